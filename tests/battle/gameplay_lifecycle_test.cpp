// The battle controller's level start, progress, loss and continue, and the player's requests,
// run in the real play scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/Character.h"
#include "data/SaveStore.h"
#include "frontend/AudioManager.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/io/Resources.h"
#include "platform/services/Analytics.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// These tests set up the static save data first and load a level after, because the controller
// reads the save as the scene starts. The three builders give levels with three enemies each, one
// builder per loss rule: hit points, time and turns.
class GameplayLifecycleTest : public PlaySceneFixture {
protected:
    static LevelData Standard(int level = 2) { return Record(level, GameMode::None, {EnemieTiers::one, EnemieTiers::two, EnemieTiers::two}); }
    static LevelData Timed(int level = 3) { return Record(level, GameMode::Timed, {EnemieTiers::one, EnemieTiers::two, EnemieTiers::three}); }
    static LevelData Turns(int level = 4) { return Record(level, GameMode::Turns, {EnemieTiers::one, EnemieTiers::three, EnemieTiers::four}); }
    // Writes the main record the next scene's definitions holder will load.
    void SaveMainRecord(int playerHP, int maxLevel = 1) {
        // Must run before LoadLevel or StartLevel. SaveGameData writes the whole record, so fields
        // such as peak, kill or gem that a test sets beforehand go to the store in the same call.
        // Leaving out maxLevel puts it back to 1, whatever it was before.
        GameManager::gameSaveData.playerHP = playerHP;
        GameManager::gameSaveData.maxLevel = maxLevel;
        GameManager::SaveGameData();
    }
    void RegisterEmptyMenu() {
        // Giving up loads this scene by name; one plain object is enough, since the test looks
        // only at which scene is active.
        engine().RegisterScene("scn_menu", [](Engine& e) { e.CreateObject("MenuRoot"); });
    }
};

TEST_F(GameplayLifecycleTest, BarMarksFollowTheNumberOfEnemies) {
    using T = EnemieTiers;
    // The expected x of both marks for each number of enemies. With two enemies the second mark
    // stands at -200, the x that both marks take with five. The values are whole numbers that a
    // float holds exactly, so they can be compared with EXPECT_EQ.
    const struct {
        LevelData record;
        size_t enemies;
        float x1, x2;
    } cases[] = {{Record(2, GameMode::None, {T::one, T::two}), 2, 0.0f, -200.0f},
                 {Record(3, GameMode::Timed, {T::one, T::two, T::three}), 3, -67.0f, 66.0f},
                 {Record(4, GameMode::Turns, {T::one, T::two, T::three, T::four, T::boss}), 5, -200.0f, -200.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        LoadLevel(c.record);
        ASSERT_TRUE(gc().levelData);
        ASSERT_EQ(gc().levelData->enemies.size(), c.enemies);
        const Vec3 m1 = gc().sliderMark1->transform.localPosition;
        const Vec3 m2 = gc().sliderMark2->transform.localPosition;
        EXPECT_EQ(m1.x, c.x1);
        EXPECT_EQ(m2.x, c.x2);
        EXPECT_EQ(m1.y, 14.0f);
        EXPECT_EQ(m2.y, 14.0f);
        // The bar's range is the number of enemies, so one defeated monster is worth one unit of
        // it.
        EXPECT_EQ(gc().levelSlider->maxValue(), static_cast<float>(c.enemies));
        EXPECT_EQ(TextOf(gc().totalMonsterText), std::to_string(c.enemies));
    }
}

TEST_F(GameplayLifecycleTest, LevelStartShowsTheRecordsAndStartsTheParty) {
    GameManager::gameSaveData.peak = 4;
    GameManager::gameSaveData.kill = 7;
    // A quarter has an exact binary form, so the value can be compared for equality after its trip
    // through the save and the slider.
    GameManager::gameSaveData.musicVolume = 0.25f;
    SaveMainRecord(150);
    LoadLevel(Standard());
    EXPECT_EQ(TextOf(gc().checkerText), "4");
    EXPECT_EQ(TextOf(gc().killText), "7");
    EXPECT_EQ(gc().musicVol, 0.25f);
    EXPECT_EQ(gc().musicVolSlider->value(), 0.25f);
    EXPECT_EQ(TextOf(gc().tLevel), "Level 2");
    EXPECT_EQ(TextOf(gc().pauseLevelText), "Level 2");
    EXPECT_EQ(gc().hp(), 150);
    EXPECT_EQ(TextOf(gc().tHp), "150");
    EXPECT_EQ(gc().playerHPSlider->maxValue(), 150.0f);
    EXPECT_EQ(gc().playerHPSlider->value(), 150.0f);
    ASSERT_TRUE(gc().monster);
    EXPECT_EQ(gc().monsterHp(), gc().monster->hp);
    EXPECT_TRUE(gc().monster->characterControl);
    const auto& events = app().analytics()->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Level 2 Started"), 1);
}

TEST_F(GameplayLifecycleTest, HealingAboveFullKeepsTheTextAboveTheBar) {
    SaveMainRecord(10);
    LoadLevel(Standard());
    // Full health is 10 here. The hit points and their text go to 16, while the bar stops at its
    // maximum of 10 and that maximum does not grow.
    gc().SetHp(16);
    EXPECT_EQ(gc().hp(), 16);
    EXPECT_EQ(TextOf(gc().tHp), "16");
    EXPECT_EQ(gc().playerHPSlider->value(), 10.0f);
    EXPECT_EQ(gc().playerHPSlider->maxValue(), 10.0f);
}

TEST_F(GameplayLifecycleTest, MonsterDiesOnceWhenTwoHitsReachZero) {
    LoadLevel(Standard());
    ASSERT_GT(gc().monsterHp(), 0);
    // The first call takes the monster to zero, starts its death and moves round from 0 to 1. The
    // second must change nothing: another death sequence would move round to 2 and skip a monster.
    gc().SetMonsterHp(0);
    gc().SetMonsterHp(-3);  // a pending hit landing on the dead monster
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(TextOf(gc().tMonsterHp), "0");
    EXPECT_EQ(gc().round, 1);  // one death sequence, one step of the progress bar
    EXPECT_EQ(GameManager::gameState, GameState::DYING);
}

TEST_F(GameplayLifecycleTest, ContinueInAStandardLevelRestoresAQuarterOfFullHealth) {
    SaveMainRecord(150);
    LoadLevel(Standard());
    // A blow bigger than what is left ends at 0, not at -4, and reaching 0 is what brings the loss
    // and its popup.
    gc().SetHp(-4);
    EXPECT_EQ(gc().hp(), 0);
    EXPECT_EQ(GameManager::gameState, GameState::LOSE);
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_TRUE(Shown(gc().continueGO));
    EXPECT_EQ(TextOf(gc().continueText), "Continue where you died with\n25% health recovered");
    EXPECT_EQ(log().Count("GameOver Activated"), 1);

    engine().time().timeScale = 0.0f;  // as the lose popup leaves it
    gc().Continue_Watch_Complete();
    // 150 / 4 is 37.5, and the fraction is dropped, which leaves 37.
    EXPECT_EQ(gc().hp(), 37);
    EXPECT_EQ(TextOf(gc().tHp), "37");
    EXPECT_FALSE(Shown(gc().losePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_TRUE(gc().isContinueUsed());
}

TEST_F(GameplayLifecycleTest, TimedLevelLostByTimeKeepsHitPointsAndGetsTwentyThreeSeconds) {
    SaveMainRecord(10);
    ASSERT_TRUE(StartLevel(Timed()));  // play open: the deal's own level timer runs
    ASSERT_EQ(gc().levelData->gameMode, GameMode::Timed);
    // Below full on purpose: hit points kept at 6 can be told apart from a refill to 10 and from
    // the quarter given after a hit point loss, 10 / 4 = 2.
    gc().SetHp(6);
    // Takes the place of the deal's own timer, so that time runs out after two seconds; the extra
    // 0.1 s in the wait covers the frames on which the ticks land.
    gc().StartLevelTimer(2);
    RunSeconds(2.1);
    EXPECT_EQ(log().Count("GameOver Activated"), 1);
    EXPECT_EQ(TextOf(gc().continueText), "Continue where you died with\n20 seconds added to timer");
    EXPECT_TRUE(Shown(gc().continueGO));

    gc().Continue();
    EXPECT_EQ(gc().hp(), 6);
    // The counter shows minutes, a line break, then seconds. Nothing was left on the timer, so it
    // restarts at 23, three seconds more than the popup's text promises.
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n23");
    // Each 1 s wait resumes on the first frame at or past its second (60 fps): allow a frame per tick.
    RunSeconds(10.2);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n13");
    RunSeconds(13.3);
    // The second loss: no second continue on offer.
    EXPECT_EQ(log().Count("GameOver Activated"), 2);
    EXPECT_TRUE(Shown(gc().losePopup));
    // The continue was spent on the first loss, so the popup returns without its button.
    EXPECT_FALSE(Shown(gc().continueGO));
}

TEST_F(GameplayLifecycleTest, ContinueAfterAHitPointLossReplacesTheRunningTimer) {
    SaveMainRecord(10);
    ASSERT_TRUE(StartLevel(Timed()));
    gc().StartLevelTimer(60);
    // The handle is kept from before the loss, so that the old routine itself can be seen stopped
    // after levelTimer() has moved on to the new one.
    const RoutineHandle first = gc().levelTimer();
    ASSERT_TRUE(app().RunUntil([this] { return gc().timeLeft() == 55; }, 6.0));
    gc().SetHp(0);
    gc().Continue();
    EXPECT_EQ(first.State(), RoutineState::Stopped);
    EXPECT_TRUE(gc().levelTimer().Running());
    EXPECT_EQ(gc().hp(), 2);  // 10 / 4
    // One timer counts down from what was left plus the continue's 23 s.
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "1\n18");
    // A first timer still running would reach zero after about 55 seconds and log a second loss
    // within this wait. The count staying at 1 shows that it is gone; the new timer has some 18
    // seconds to go, and its loss comes in the next wait.
    RunSeconds(60.0);
    EXPECT_EQ(log().Count("GameOver Activated"), 1);
    EXPECT_TRUE(app().RunUntil([this] { return gc().battleLost(); }, 20.0));
    EXPECT_EQ(log().Count("GameOver Activated"), 2);
}

TEST_F(GameplayLifecycleTest, TurnsContinueGivesFiveTurnsAndTurnsRunOutAtZeroOrBelow) {
    SaveMainRecord(10);
    LoadLevel(Turns());
    ASSERT_EQ(gc().levelData->gameMode, GameMode::Turns);
    gc().turnsLeft = 1;
    EXPECT_FALSE(gc().OutOfTurns());
    gc().turnsLeft = 0;
    EXPECT_TRUE(gc().OutOfTurns());
    gc().turnsLeft = -1;
    EXPECT_TRUE(gc().OutOfTurns());
    gc().GameOver(LossCause::Turns);
    EXPECT_EQ(TextOf(gc().continueText), "Continue where you died with\n5 more turns added");
    gc().Continue();
    // The count stood at -1 when the level was lost, and the result is 5, not 4: the overdrawn
    // turn is not charged against the five new ones.
    EXPECT_EQ(gc().turnsLeft, 5);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "05");
    EXPECT_EQ(gc().hp(), 10);  // not lost by hit points: kept
    EXPECT_FALSE(gc().OutOfTurns());
}

TEST_F(GameplayLifecycleTest, ContinueWithGemsNeedsTwoGems) {
    // One gem short of the price. The refused call must leave the popup open, the state at LOSE
    // and the continue unspent.
    GameManager::gameSaveData.gem = 1;
    SaveMainRecord(10);
    LoadLevel(Standard());
    gc().SetHp(0);
    gc().Continue_Gem();
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_EQ(GameManager::gameState, GameState::LOSE);
    EXPECT_FALSE(gc().isContinueUsed());
}

TEST_F(GameplayLifecycleTest, NextClickSavesARecordForANewLevelAndLoadsIt) {
    // Level 3 has to be unlocked, as NextClick does nothing at the highest unlocked level; the end
    // of this test relies on the same rule.
    SaveMainRecord(10, 3);
    LoadLevel(Standard());
    ASSERT_FALSE(SaveStore::KeyExists("Level_3", GameManager::saveSettings));
    // Read before NextClick, because the scene load that follows replaces the controller that gc()
    // returns.
    const int coins = gc().CoinsAmount();
    gc().NextClick();
    EXPECT_EQ(GameManager::currentLevel, 3);
    ASSERT_TRUE(SaveStore::KeyExists("Level_3", GameManager::saveSettings));
    auto saved = SaveStore::Load<LevelSaveData>("Level_3", SaveStore::kDefaultFile, GameManager::saveSettings);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gold, coins);
    EXPECT_EQ(saved->gem, 1);
    EXPECT_FALSE(saved->complete);
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_play");
    ASSERT_TRUE(gc().levelData);
    EXPECT_EQ(gc().levelData->level, 3);

    // At the highest unlocked level nothing happens.
    gc().NextClick();
    EXPECT_EQ(GameManager::currentLevel, 3);
    EXPECT_FALSE(SaveStore::KeyExists("Level_4", GameManager::saveSettings));
}

TEST_F(GameplayLifecycleTest, NextClickFromTheLastLevelOfAStageMovesToTheNextStage) {
    const Resources& res = *engine().resources();
    // The last level of stage 1 is found by probing the level files, so the test follows the data
    // when levels are added. Level numbers run on across stages: stage 2 begins at last + 1, not
    // at 1.
    int last = 1;
    while (res.Exists(LevelData::ResourcePath(1, last + 1), ".json")) ++last;
    ASSERT_TRUE(res.Exists(LevelData::ResourcePath(2, last + 1), ".json")) << "stage 2 starts at " << last + 1;
    SaveMainRecord(10, last + 5);
    LoadLevel(last);
    ASSERT_TRUE(gc().levelData);
    gc().NextClick();
    // currentStage counts from zero, so 1 is the second stage, the one ResourcePath calls 2.
    EXPECT_EQ(LevelManager::currentStage, 1);
    RunSeconds(1.0);
    ASSERT_TRUE(gc().levelData);
    EXPECT_EQ(gc().levelData->level, last + 1);
}

TEST_F(GameplayLifecycleTest, ProgressBarSlidesOneStepPerMonsterAndMarksTheEnd) {
    LoadLevel(Record(2, GameMode::None, {EnemieTiers::one, EnemieTiers::one}));
    // The end marker takes the completion picture when the bar reaches its end, not before.
    const Sprite before = gc().levelCompleteImage->sprite;
    ASSERT_FALSE(before == gc().levelCompleteSprite);
    gc().UpdateLevelSlider();
    EXPECT_EQ(gc().round, 1);
    EXPECT_EQ(TextOf(gc().currentMonsterText), "1");
    RunSeconds(1.0);
    // The slide ends a little past the whole step, hence a range instead of an exact value. The
    // second step ends at exactly 2, the bar's maximum for two enemies.
    EXPECT_GT(gc().levelSlider->value(), 1.0f);
    EXPECT_LT(gc().levelSlider->value(), 1.1f);
    EXPECT_EQ(gc().levelCompleteImage->sprite, before) << "one monster of two: the marker is unchanged";
    EXPECT_EQ(gc().levelCompletText->color, Color::White());
    gc().UpdateLevelSlider();
    RunSeconds(1.0);
    EXPECT_EQ(gc().levelSlider->value(), 2.0f);
    EXPECT_EQ(gc().levelCompleteImage->sprite, gc().levelCompleteSprite);
    EXPECT_NE(gc().levelCompleteImage->sprite, before) << "the end marker changes picture";
    EXPECT_EQ(gc().levelCompleteImage->sprite.sheet, "Icons/ChestOpen");
    // Comparing sprites only compares names, so the picture itself is looked for on disk as well.
    EXPECT_TRUE(std::filesystem::exists(std::string(LUMORA_TEST_ASSETS_DIR) + "/Icons/ChestOpen.png"));
    // The label changes colour, and stays light: it stands on the night sky by the chest.
    const Color won = gc().levelCompletText->color;
    EXPECT_EQ(won, gc().levelCompleteTextColor);
    EXPECT_NE(won, Color::White());
    // These are the usual luminance weights for red, green and blue. They add up to 1, so white
    // scores 1, and green counts the most.
    EXPECT_GT(0.2126f * won.r + 0.7152f * won.g + 0.0722f * won.b, 0.6f) << "readable on a dark sky";
}

TEST_F(GameplayLifecycleTest, NextEnemyCreatesTheNextMonsterThenCompletesTheLevel) {
    LoadLevel(Standard());
    gc().poisonedTurns = 2;
    gc().enemyPoisonedIcon->SetActive(true);
    // Set by hand in place of a death sequence. Round is the index of the next enemy, so 1 picks
    // the second one, of tier two.
    gc().round = 1;
    gc().NextEnemy();
    EXPECT_EQ(gc().poisonedTurns, 0);
    EXPECT_FALSE(Shown(gc().enemyPoisonedIcon));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    ASSERT_TRUE(gc().monster && gc().monster->characterControl);
    EXPECT_EQ(gc().monster->characterControl->gameObject()->name, "Slime");
    EXPECT_EQ(gc().monsterHPSlider->maxValue(), static_cast<float>(gc().monster->hp));

    // Started so that the win has a running timer to stop; otherwise the last check would pass
    // without proving anything.
    gc().StartLevelTimer(50);
    // Equal to the number of enemies, so there is no next monster and the level completes. The log
    // line comes at once, while the WIN state and the popup follow some frames later.
    gc().round = 3;
    gc().NextEnemy();
    EXPECT_EQ(GameManager::gameState, GameState::CHANGING_ENEMY);
    EXPECT_EQ(log().Count("Level Complete"), 1);
    EXPECT_FALSE(Shown(gc().winPopup));
    RunFrames(2);
    EXPECT_EQ(GameManager::gameState, GameState::WIN);
    EXPECT_TRUE(Shown(gc().winPopup));
    EXPECT_FALSE(gc().levelTimer().Running());
}

TEST_F(GameplayLifecycleTest, PauseGiveUpAndRestart) {
    RegisterEmptyMenu();
    LoadLevel(Standard());
    gc().Pause(true);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_TRUE(Shown(gc().pausePopup));
    gc().Pause(false);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(Shown(gc().pausePopup));

    // With false the request opens its question panel, and with true it is carried out; GiveUp
    // works the same way.
    gc().ResetLevel(false);
    EXPECT_TRUE(Shown(gc().restartLevelPanel));
    // This reference does not keep the controller alive: it turns empty once the object is
    // destroyed, which is how the test sees that the restart built a new scene.
    Ref<GameplayControl> first(&gc());
    // A restart can be asked for while the game is paused; unless the scale went back to 1, the
    // new level would begin frozen.
    engine().time().timeScale = 0.0f;
    gc().ResetLevel(true);
    RunFrames(2);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(first);  // the old scene's controller is gone
    ASSERT_TRUE(GameplayControl::instance);
    EXPECT_EQ(gc().round, 0);

    gc().GiveUp(false);
    EXPECT_TRUE(Shown(gc().giveUpPanel));
    EXPECT_EQ(engine().activeScene(), "scn_play");
    gc().GiveUp(true);
    RunFrames(1);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
}

TEST_F(GameplayLifecycleTest, VolumeLevelsAreDecibelsAndAreSaved) {
    LoadLevel(Standard());
    float db = 1.0f;
    gc().SetMusicLevel(0.1f);
    ASSERT_TRUE(engine().mixer().GetFloat("MusicVol", db));
    // Decibels are 20 * log10(level), so 0.1 gives -20. Zero has no logarithm and takes the floor
    // of -80 instead.
    EXPECT_NEAR(db, -20.0f, 1e-4);
    gc().SetSoundEffectLevel(0.0f);
    ASSERT_TRUE(engine().mixer().GetFloat("SoundEffectVol", db));
    EXPECT_EQ(db, -80.0f);
    gc().SaveVolume();
    // Overwrites the value in memory, so that the 0.1 found after loading can only have come from
    // the store.
    GameManager::gameSaveData.musicVolume = 1.0f;
    GameManager::LoadGameData();
    EXPECT_FLOAT_EQ(GameManager::gameSaveData.musicVolume, 0.1f);
    EXPECT_EQ(GameManager::gameSaveData.soundEffectVolume, 0.0f);
}

TEST_F(GameplayLifecycleTest, OutfitShieldSumsOwnedOutfitsAndAnUnownedOneGivesNothing) {
    LoadLevel(Standard());
    CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    ASSERT_NE(inventory, nullptr);
    // Finds an owned outfit by path name, or null when the party does not own it. The pointer
    // leads to the inventory's own entry, so the shields written through it below are the ones
    // OutfitShieldEffect adds up.
    auto owned = [&](const std::string& pathName) -> OutfitData* {
        for (OutfitData* o : inventory->listUnlockedOutfits)
            if (o->pathName == pathName) return o;
        return nullptr;
    };
    Characters& heroes = GameManager::characterData;
    OutfitData* warrior = owned(heroes.warrior.outfit);
    OutfitData* archer = owned(heroes.archer.outfit);
    OutfitData* axeman = owned(heroes.axeman.outfit);
    ASSERT_TRUE(warrior && archer && axeman);
    EXPECT_EQ(gc().playerShieldLevel(), warrior->shield + archer->shield + axeman->shield);
    warrior->shield = 2;
    archer->shield = 1;
    axeman->shield = 4;
    EXPECT_EQ(gc().OutfitShieldEffect(), 7);

    heroes.archer.outfit = "NoSuchOutfit";
    // 2 + 4: the archer's 1 drops out because no owned outfit has that name, and the name is
    // logged.
    EXPECT_EQ(gc().OutfitShieldEffect(), 6);
    EXPECT_TRUE(log().Contains("NoSuchOutfit"));
}

}  // namespace
}  // namespace lumora::test
