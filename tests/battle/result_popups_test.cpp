/*
 * Plays battles to a win, a defeat or a pause in the play scene and checks the stars, saved
 * progress, game time, music, advert counts and scene changes that follow. A test puts the saved
 * values it depends on into GameManager's static data, loads a level, drives the battle through
 * gc(), then reads the scene, the static data or a record loaded back from the store. Part of a
 * popup's work happens in its first frame, so several tests must run a frame between the trigger
 * and the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameplayControl.h"
#include "battle/LosePopupControl.h"
#include "battle/PausePopupControl.h"
#include "battle/RewardItem.h"
#include "battle/WinPopupControl.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "economy/AdsControl.h"
#include "frontend/AudioManager.h"
#include "frontend/LoadSceneFading.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class ResultPopupsTest : public PlaySceneFixture {
protected:
    // Counts exact matches of the whole event name, so a result of 1 proves both that the event
    // was sent and that it was not sent twice.
    int Events(const std::string& name) {
        const auto& ev = app().analytics()->events();
        return static_cast<int>(std::count(ev.begin(), ev.end(), name));
    }
    WinPopupControl& win() { return *engine().Find("WinPopup")->GetComponent<WinPopupControl>(); }
    // Which of the three stars are lit, in display order.
    std::vector<bool> Lit() {
        std::vector<bool> out;
        // A null star reference reads as unlit instead of crashing. The vector has one entry per
        // listed star, so comparing it with three values also checks the length of the list.
        for (const Ref<Image>& s : win().listStars) out.push_back(s && s->gameObject()->activeSelf());
        return out;
    }
    // Reads the record back through the store, not from GameManager's memory, so a check on it
    // fails if the game changed a value without saving. A missing record comes back as default
    // values.
    GameSaveData Saved() {
        return SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file,
                                             GameManager::saveSettings)
            .value_or(GameSaveData{});
    }
    // Starts a level and closes the intro panel the first level opens with, so taps reach the
    // battle's own popups.
    void StartWithoutIntro(int level) {
        // An ASSERT in a helper leaves just the helper, not the calling test, which would go on
        // and report further failures after this one.
        ASSERT_TRUE(StartLevel(level));
        if (Shown(gc().introGO)) {
            ASSERT_TRUE(Tap(gc().introGO->Find("CloseButton")));
        }
        ASSERT_FALSE(Shown(gc().introGO));
    }
    // Since a missing level record also comes back as defaults, this cannot show that a record is
    // absent; a test for that has to ask SaveStore::KeyExists.
    LevelSaveData SavedLevel(int level) {
        return SaveStore::Load<LevelSaveData>(GameManager::LevelKey(level), SaveStore::kDefaultFile,
                                              GameManager::saveSettings)
            .value_or(LevelSaveData{});
    }
};

TEST_F(ResultPopupsTest, StarsFollowTheShareOfHitPointsLeft) {
    struct Case {
        int full, hp, stars;
    };
    // The rows sit close to the limits. 6 of 10 earns three stars but 6 of 11 (0.545) only two, so
    // a cut at the integer half, 11 / 2 = 5, would fail. 3 of 11 (0.27) still earns two stars
    // while 2 of 10 earns one. 14 of 10 covers a share above one.
    const Case cases[] = {{10, 6, 3}, {10, 5, 2}, {10, 3, 2}, {10, 2, 1}, {10, 1, 1},
                          {11, 7, 3}, {11, 6, 2}, {11, 3, 2}, {10, 14, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "M " << c.full << " h " << c.hp);
        GameManager::gameSaveData.playerHP = c.full;
        LoadLevel(1);
        gc().SetHp(c.hp);
        win().InitStar();
        EXPECT_EQ(win().stars(), c.stars);
        std::vector<bool> expected(3, false);
        // Stars must light from the front of the list: two stars means lit, lit, unlit. The right
        // number of stars in the wrong places fails here even though the count above passes.
        std::fill_n(expected.begin(), c.stars, true);
        EXPECT_EQ(Lit(), expected);
    }
}

TEST_F(ResultPopupsTest, NoHitPointsLeftShowsNoStar) {
    GameManager::gameSaveData.playerHP = 10;
    LoadLevel(1);
    gc().SetHp(0);
    // InitStar is called directly, with no win behind it, because a battle at zero hit points is a
    // defeat and would not open this popup by itself.
    win().InitStar();
    EXPECT_EQ(win().stars(), 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
}

TEST_F(ResultPopupsTest, WinningTheHighestLevelUnlocksTheNextOnce) {
    GameManager::gameSaveData.maxLevel = 3;
    GameManager::SaveGameData();
    // The level needs a record before it is won: LevelComplete marks an existing record as
    // complete and gives it stars, but does not create one.
    GameManager::SaveLevelCoins(3, 120, 1);
    LoadLevel(3);
    gc().SetHp(4);  // of 10: two stars
    gc().LevelComplete();
    EXPECT_EQ(GameManager::gameSaveData.maxLevel, 4);
    EXPECT_EQ(Saved().maxLevel, 4);
    EXPECT_EQ(Events("Level 3 Completed"), 1);
    const LevelSaveData rec = SavedLevel(3);
    EXPECT_TRUE(rec.complete);
    EXPECT_EQ(rec.stars, 2);
    EXPECT_EQ(GameManager::gameState, GameState::WIN);

    // The same level again, now below maxLevel: nothing more unlocks, the first stars stay.
    LoadLevel(3);
    // A better result on purpose. The popup must show the three stars of this battle while the
    // record keeps the two from the first win, so the shown and the stored number differ.
    gc().SetHp(10);
    gc().LevelComplete();
    EXPECT_EQ(win().stars(), 3);
    EXPECT_EQ(Saved().maxLevel, 4);
    EXPECT_EQ(SavedLevel(3).stars, 2);
    // An older level unlocks nothing either, with or without a record.
    LoadLevel(1);
    gc().LevelComplete();
    EXPECT_EQ(Saved().maxLevel, 4);
}

TEST_F(ResultPopupsTest, TheUnlockHappensEvenForALevelWithoutAProgressRecord) {
    // Makes level 4 the highest one reached, which is the condition for the unlock. Its record is
    // left out to show that the unlock does not depend on it.
    GameManager::gameSaveData.maxLevel = 4;
    LoadLevel(4);
    gc().LevelComplete();
    EXPECT_EQ(Saved().maxLevel, 5);
    EXPECT_FALSE(SaveStore::KeyExists(GameManager::LevelKey(4), GameManager::saveSettings))
        << "no record is made up for it";
}

TEST_F(ResultPopupsTest, WinPopupCrossFadesToTheVictoryMusic) {
    StartWithoutIntro(1);
    AudioManager* audio = AudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    ASSERT_GT(audio->listAudioStruct.size(), 2u);
    const AudioClipPtr victory = audio->listAudioStruct[2].clip;
    if (!victory) GTEST_SKIP() << "the build has no generated audio (LUMORA_ARTGEN off)";
    // Without this precondition the check after the fade would also pass if the victory clip had
    // been playing from the start.
    ASSERT_NE(audio->AS_MUSIC->clip, victory);
    gc().LevelComplete();
    // Gives the cross-fade time to end. The clip and the volume are checked afterwards because
    // both change on the way.
    RunSeconds(2.0);
    EXPECT_EQ(audio->AS_MUSIC->clip, victory);
    EXPECT_FLOAT_EQ(audio->AS_MUSIC->volume, 0.5f);
}

TEST_F(ResultPopupsTest, EachResultCountsTowardsTheInterstitialBeforeThePopupsFirstFrame) {
    LoadLevel(1);
    ScriptedAdService& scripted = ads();
    AdsControl& control = *AdsControl::instance;
    control.adCount = 0;
    // With a gap of 1 the first result finds the count at 0, below the gap, and raises it to 1
    // without showing an advert. The second finds 1, shows the interstitial and sets the count
    // back to 0. Comparing after raising the count would show the advert one battle too early.
    control.adShowCount = 1;
    gc().LevelComplete();
    EXPECT_EQ(control.adCount, 0) << "counted in the popup's first frame, not when shown";
    RunFrames(1);
    EXPECT_EQ(control.adCount, 1);
    EXPECT_EQ(scripted.interstitialsShown, 0);
    // Next battle: a defeat counts alike and this time reaches the gap.
    LoadLevel(1);
    // The count has to survive the scene load for the gap to span battles. It also keeps the
    // reference taken above valid for the checks below.
    ASSERT_EQ(AdsControl::instance.get(), &control) << "one advertising control for the run";
    gc().SetHp(0);
    RunFrames(1);
    EXPECT_EQ(scripted.interstitialsShown, 1);
    EXPECT_EQ(control.adCount, 0);
}

TEST_F(ResultPopupsTest, DefeatStopsTimeEachTimeButReportsAndCountsOnce) {
    GameManager::gameSaveData.gem = 5;
    ASSERT_TRUE(StartLevel(1));
    ads();
    AdsControl& control = *AdsControl::instance;
    control.adCount = 0;
    // A gap of 2 leaves room to notice a repeated count: if the second defeat were counted too,
    // adCount would read 2 at the end instead of 1.
    control.adShowCount = 2;
    gc().SetHp(0);
    RunFrames(1);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_EQ(Events("Level 1 Failed"), 1);
    EXPECT_EQ(control.adCount, 1);

    // Continue with gems: play resumes with game time running.
    ASSERT_TRUE(Click("ContinueGemButton"));
    EXPECT_FALSE(Shown(gc().losePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    const double gameTime = engine().time().time;
    RunSeconds(1.0);
    // Checks game time itself as well as timeScale. One second of running should add about one
    // second; the 0.1 of slack allows for frame steps.
    EXPECT_GT(engine().time().time, gameTime + 0.9) << "the battle must not stay frozen after a continue";

    // Second defeat in the same visit: time stops again, no second event, no second count.
    gc().SetHp(0);
    RunFrames(2);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_EQ(Events("Level 1 Failed"), 1);
    EXPECT_EQ(control.adCount, 1);
}

TEST_F(ResultPopupsTest, ContinueByVideoResumesTimeOnlyWhenWatched) {
    ASSERT_TRUE(StartLevel(1));
    ScriptedAdService& scripted = ads();
    // With no outcome set, the scripted video stays open until EndRewarded is called, so the test
    // can look at the state while it plays.
    scripted.rewardedOutcome.reset();  // the test ends the video itself
    gc().SetHp(0);
    RunFrames(1);
    ASSERT_TRUE(Click("ContinueWatchButton"));
    ASSERT_TRUE(scripted.RewardedOpen());
    EXPECT_EQ(AdsControl::instance->rewardedADType(), "Continue");
    // A skipped video must leave the defeat exactly as it was, popup, frozen time and LOSE state
    // included, so that the same button can be pressed again below.
    scripted.EndRewarded(AdResult::Skipped);
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_EQ(GameManager::gameState, GameState::LOSE);

    ASSERT_TRUE(Click("ContinueWatchButton"));
    scripted.EndRewarded(AdResult::Finished);
    EXPECT_FALSE(Shown(gc().losePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    // The revived player gets a quarter of the full hit points by integer division: 10 / 4 gives
    // 2.
    EXPECT_EQ(gc().hp(), GameManager::gameSaveData.playerHP / 4);
}

TEST_F(ResultPopupsTest, PauseContinueReturnsToPlaying) {
    StartWithoutIntro(1);
    gc().Pause(true);
    RunFrames(1);
    EXPECT_EQ(GameManager::gameState, GameState::PAUSING);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    ASSERT_TRUE(Tap(engine().Find("PausePopup")->Find("ContinueButton")));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(Shown(gc().pausePopup));

    // Closing the popup another way leaves the state to whoever closed it.
    gc().Pause(true);
    gc().Pause(false);
    // Pause(false) hides the popup and restarts time but does not touch gameState. The change to
    // PLAYING belongs to the Continue button, so other callers of Pause(false) must set the state
    // they want themselves.
    EXPECT_EQ(GameManager::gameState, GameState::PAUSING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(ResultPopupsTest, PauseReplayRestartsTheLevelThroughTheFade) {
    ASSERT_TRUE(StartLevel(2));
    // A Ref reads as empty once its object is destroyed, so it can still be asked about the old
    // battle after the reload, where a plain pointer would dangle.
    Ref<GameplayControl> first(&gc());
    gc().Pause(true);
    RunFrames(1);
    ASSERT_TRUE(Click("ReplayButton"));
    // The battle could go on: the restart asks first, and nothing leaves until Yes.
    ASSERT_TRUE(Shown(gc().restartLevelPanel));
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_FALSE(LoadSceneFading::instance && LoadSceneFading::instance->loading());
    // Looked up under its own panel because the leave panel has a YesButton as well.
    engine().Find("RestartLevelPanel")->Find("YesButton")->GetComponent<Button>()->Click();
    // Time must run again as soon as Yes is pressed, while the fade is still going, or the new
    // battle would inherit a timeScale of 0.
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    ASSERT_TRUE(LoadSceneFading::instance && LoadSceneFading::instance->loading());
    RunSeconds(1.0);
    EXPECT_TRUE(first.Empty()) << "the old battle is gone";
    ASSERT_NE(GameplayControl::instance.get(), nullptr) << "and a new one runs";
    EXPECT_EQ(GameManager::currentLevel, 2);
}

TEST_F(ResultPopupsTest, PauseMenuLeavesForLevelSelectThroughTheFade) {
    ASSERT_TRUE(StartLevel(1));
    gc().Pause(true);
    RunFrames(1);
    // Two buttons are called MenuButton (win and pause popups): press the pause popup's.
    engine().Find("PausePopup")->Find("MenuButton")->GetComponent<Button>()->Click();
    ASSERT_TRUE(Shown(gc().leaveLevelPanel)) << "the battle could go on: it asks first";
    EXPECT_FALSE(LoadSceneFading::instance && LoadSceneFading::instance->loading());
    engine().Find("LeaveLevelPanel")->Find("YesButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    ASSERT_TRUE(LoadSceneFading::instance && LoadSceneFading::instance->loading());
    // Captures from before the scene change, so that a log line naming the target scene is caught.
    // Either that line or the active scene is accepted as proof of the move.
    LogCapture log;
    RunSeconds(1.0);
    EXPECT_TRUE(log.Contains("scn_select_level") || engine().activeScene() == "scn_select_level");
}

TEST_F(ResultPopupsTest, PauseSoundButtonMutesAndRestoresBothVolumes) {
    StartWithoutIntro(1);
    gc().Pause(true);
    RunFrames(1);
    GameObject* pause = engine().Find("PausePopup");
    Button* sound = pause->GetComponent<PausePopupControl>()->bSound.get();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(Tap(sound->gameObject()));
    // The button acts through the two sliders, and they write the volumes to the save data. The
    // first tap sets both to 0 and the second puts them back to 1; the save data is checked for
    // one volume on each tap.
    EXPECT_EQ(gc().musicVolSlider->value(), 0.0f);
    EXPECT_EQ(gc().soundEffectSlider->value(), 0.0f);
    EXPECT_EQ(GameManager::gameSaveData.musicVolume, 0.0f) << "the sliders save what they set";
    ASSERT_TRUE(Tap(sound->gameObject()));
    EXPECT_EQ(gc().musicVolSlider->value(), 1.0f);
    EXPECT_EQ(GameManager::gameSaveData.soundEffectVolume, 1.0f);
}

TEST_F(ResultPopupsTest, PopupsAreReadableAndEasyToTap) {
    LoadLevel(1);
    for (const char* name : {"WinPopup", "LosePopup", "PausePopup"}) {
        SCOPED_TRACE(name);
        GameObject* popup = engine().Find(name);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->activeSelf()) << "popups start hidden";
        std::vector<Text*> texts;
        // The second argument includes inactive children. The popups are hidden here, so without
        // it their contents would be left out and the size checks would have nothing to test.
        popup->GetComponentsInChildren(texts, true);
        for (Text* t : texts) EXPECT_GE(t->fontSize, 36.0f) << t->gameObject()->name;
        std::vector<Button*> buttons;
        popup->GetComponentsInChildren(buttons, true);
        // Keeps the loop below from passing on an empty list.
        EXPECT_GE(buttons.size(), 3u);
        for (Button* b : buttons) {
            EXPECT_GE(b->gameObject()->transform.size.x, 120.0f) << b->gameObject()->name;
            EXPECT_GE(b->gameObject()->transform.size.y, 120.0f) << b->gameObject()->name;
        }
    }
    // The reward box template too.
    GameObject* box = engine().Instantiate(gc().rewardItemGO, gc().rewardTransform.get());
    ASSERT_NE(box, nullptr);
    std::vector<Text*> texts;
    box->GetComponentsInChildren(texts, true);
    for (Text* t : texts) EXPECT_GE(t->fontSize, 36.0f) << t->gameObject()->name;
    // The reward ids used by the battle run from 0 to 8, so nine icons are needed to have a
    // picture for every id.
    EXPECT_GE(box->GetComponent<RewardItem>()->rewardIcons.size(), 9u);
}

}  // namespace
}  // namespace lumora::test
