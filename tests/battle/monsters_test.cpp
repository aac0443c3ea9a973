// Monster creation and the level's time and turn limits, in the real play scene.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "combat/Character.h"
#include "data/LevelData.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"
#include "scenes/MonsterTemplates.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// The tests set up a level record, choose the level and round, then call the controller's own
// creation and limit methods and compare the figures they give. Level and round feed the seed of
// the random draws, so the same pair gives the same monster, and running through many levels
// samples the range of a figure. For this reason level, round and record must be in place before a
// call. The last tests follow a boss from its record to the sheet it is drawn from, first over the
// records and then in a running battle.
class MonstersTest : public PlaySceneFixture {
protected:
    // A one-monster record of the given tier in place of the loaded one.
    void UseSingleMonster(EnemieTiers tier, const char* tpl = "Slime") {
        // The record takes its number from GameManager::currentLevel, so a caller that wants
        // another level has to set that first.
        LevelData data;
        data.level = GameManager::currentLevel;
        data.enemies.push_back({ObjectTemplate{tpl}, Specials::None, tier});
        gc().levelData = data;
        // The record has a single entry. A round left over from a longer level would point past
        // its end.
        gc().round = 0;
    }
};

TEST_F(MonstersTest, LevelOneMonsterIsFixedWhateverItsTier) {
    LoadLevel(Record(1, GameMode::None, {EnemieTiers::one}));
    // The lowest tier and the boss tier must give the same figures, so the tier has no say on
    // level 1.
    for (EnemieTiers tier : {EnemieTiers::one, EnemieTiers::boss}) {
        UseSingleMonster(tier);
        gc().CreateEnemy();
        ASSERT_TRUE(gc().monster);
        EXPECT_EQ(gc().monster->atk, 0);
        EXPECT_EQ(gc().monster->hp, 15);
        EXPECT_EQ(gc().monster->turn, 99);
        EXPECT_EQ(gc().monsterHp(), 15);
        EXPECT_EQ(gc().monsterHPSlider->maxValue(), 15.0f);
        EXPECT_EQ(gc().turnCount(), 99);
    }
}

TEST_F(MonstersTest, SameLevelAndRoundGiveTheSameFiguresFromTheLevelRoundSeed) {
    using T = EnemieTiers;
    LoadLevel(Record(12, GameMode::Turns, {T::one, T::two, T::three, T::four, T::boss}));
    gc().round = 3;  // a tier-four entry
    gc().CreateEnemy();
    // This is a copy by value, since the next CreateEnemy call puts new figures in the
    // controller's monster.
    const MonsterModule first = *gc().monster;
    gc().CreateEnemy();
    EXPECT_EQ(gc().monster->hp, first.hp);
    EXPECT_EQ(gc().monster->atk, first.atk);
    EXPECT_EQ(gc().monster->turn, first.turn);

    // Seed 123: percent, then factor, then turn count, drawn in that order.
    Random r(123);
    const int percent = r.Int(90, 124);
    const float factor = r.Real(0.9f, 1.3f);
    const int turns = r.Int(2, 3);
    // The product is cut off, not rounded: a percent of 90 gives 15.3 and so 15 hit points. The
    // attack is rounded and is at least 1: a factor of 0.9 gives 1.17 and so 1, a factor of 1.3
    // gives 1.69 and so 2. A draw added or moved before these would change the figures.
    EXPECT_EQ(first.hp, static_cast<int>(17.0f / 100.0f * static_cast<float>(percent)));
    EXPECT_EQ(first.atk, std::max(1, RoundHalfEven(13.0f / 100.0f * 10.0f * factor)));
    EXPECT_EQ(first.turn, turns);
    // The back link and the figure's object.
    ASSERT_TRUE(gc().monster->characterControl);
    EXPECT_EQ(gc().monster->characterControl->monster, gc().monster);
    EXPECT_FALSE(gc().monster->characterControl->isPlayer);
}

TEST_F(MonstersTest, NewGameRangesByTier) {
    LoadLevel(Record(2, GameMode::None, {EnemieTiers::one}));
    const struct {
        EnemieTiers tier;
        int hpMin, hpMax, atk;
    } cases[] = {{EnemieTiers::one, 10, 18, 1}, {EnemieTiers::boss, 18, 25, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        std::set<int> hps;
        // Each level gives another seed, so 118 levels serve as 118 samples. Level 1 is left out
        // because its monster is fixed.
        for (int level = 2; level < 120; ++level) {
            GameManager::currentLevel = level;
            UseSingleMonster(c.tier);
            gc().CreateEnemy();
            hps.insert(gc().monster->hp);
            EXPECT_EQ(gc().monster->atk, c.atk);
            EXPECT_GE(gc().monster->turn, 2);
            EXPECT_LE(gc().monster->turn, 3);
        }
        // The set is sorted, so its two ends are the smallest and largest hit points seen. They
        // must equal the limits exactly: a range that is too narrow fails just like one that is
        // too wide.
        EXPECT_EQ(*hps.begin(), c.hpMin);
        EXPECT_EQ(*hps.rbegin(), c.hpMax);
    }
}

TEST_F(MonstersTest, TimeAndTurnLimitsOfAThreeMonsterLevel) {
    using T = EnemieTiers;
    const struct {
        LevelData record;
        bool timed;
        int min, max;
    } cases[] = {{Record(3, GameMode::Timed, {T::one, T::boss, T::four}), true, 150, 270},
                 {Record(4, GameMode::Turns, {T::one, T::three, T::two}), false, 30, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timed);
        LoadLevel(c.record);
        ASSERT_EQ(gc().levelData->enemies.size(), 3u);
        ASSERT_EQ(gc().levelData->enemies[0].enemieTiers, EnemieTiers::one);
        int lo = 100000, hi = -1;
        for (int level = 2; level < 400; ++level) {
            GameManager::currentLevel = level;
            gc().levelData->bossLevel = false;
            const int plain = c.timed ? gc().GameTimerTotal() : gc().GameMovesTotal();
            gc().levelData->bossLevel = true;
            const int boss = c.timed ? gc().GameTimerTotal() : gc().GameMovesTotal();
            // Both totals are taken at the same level and so from the same draws. The random part
            // cancels out, and the difference is exactly the boss allowance of 60 or 10.
            EXPECT_EQ(boss - plain, c.timed ? 60 : 10);
            lo = std::min(lo, plain);
            hi = std::max(hi, plain);
        }
        // For the timed record the smallest total must lie in 150 to 165 and the largest in 255 to
        // 270. For the turns record the ranges are 30 to 45 and 36 to 51.
        EXPECT_GE(lo, c.min);
        EXPECT_LE(hi, c.max);
        EXPECT_LE(lo, c.min + 15);  // the draws do cover the range
        EXPECT_GE(hi, c.max - 15);
    }
}

TEST_F(MonstersTest, FirstTimerDrawIsTheFirstMonstersPercent) {
    LoadLevel(Record(9, GameMode::Timed, {EnemieTiers::two, EnemieTiers::one, EnemieTiers::one}));
    gc().round = 0;
    gc().CreateEnemy();
    const int firstHp = gc().monster->hp;
    // Same seed: the first repetition of the limit sum draws exactly that percent.
    LevelData one = *gc().levelData;
    // Cut to its first monster, the sum has one term, which can be compared with the hit points
    // found above: 17 hit points would give 17 * 10 * 0.5 = 85.
    one.enemies.resize(1);
    gc().levelData = one;
    EXPECT_EQ(gc().GameTimerTotal(), RoundHalfEven(static_cast<float>(firstHp) * 10.0f * 0.5f));
}

TEST_F(MonstersTest, TimerShowsMinutesAndSecondsAndEndsTheLevelAtZero) {
    ASSERT_TRUE(StartLevel(Record(3, GameMode::Timed, {EnemieTiers::one})));
    gc().StartLevelTimer(75);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "1\n15");
    // Starting the timer again replaces the 75 s still running. Seconds below ten are shown with a
    // leading zero.
    gc().StartLevelTimer(9);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n09");
    // Half a second is left and the text still says 1, so zero appears when the time is really
    // over. The next 0.6 s take it to 9.1 s, past the end.
    RunSeconds(8.5);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n01");
    EXPECT_EQ(log().Count("GameOver Activated"), 0);
    RunSeconds(0.6);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n00");
    EXPECT_EQ(log().Count("GameOver Activated"), 1);
    EXPECT_FALSE(gc().levelTimer().Running());
    // Game time stands still under a popup: so does the timer.
    gc().StartLevelTimer(5);
    engine().time().timeScale = 0.0f;
    RunSeconds(3.0);
    EXPECT_EQ(TextOf(gc().gameModeUICounterText), "0\n05");
}

TEST_F(MonstersTest, BossIsSmallLocksTheKillButtonAndItsBannerHidesAfterTwoAndAHalfSeconds) {
    LoadLevel(Record(5, GameMode::None, {EnemieTiers::one, EnemieTiers::two, EnemieTiers::boss}));
    ASSERT_EQ(gc().levelData->enemies[2].enemieTiers, EnemieTiers::boss);
    EXPECT_FALSE(Shown(gc().bossBattleGO));
    // Round counts from 0, so 2 picks the third entry, the boss. Before this the first monster was
    // in play and the banner had to be hidden.
    gc().round = 2;
    gc().CreateEnemy();
    ASSERT_TRUE(gc().monster->characterControl);
    const Vec3 scale = gc().monster->characterControl->gameObject()->transform.localScale;
    EXPECT_EQ(scale.x, 0.4f);
    EXPECT_EQ(scale.y, 0.4f);
    EXPECT_EQ(scale.z, 0.4f);
    EXPECT_FALSE(gc().killBtn->interactable);
    EXPECT_TRUE(Shown(gc().bossBattleGO));
    RunSeconds(2.4);
    EXPECT_TRUE(Shown(gc().bossBattleGO));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(gc().bossBattleGO));
}

TEST_F(MonstersTest, SpecialIconNamesTheMonstersSpecial) {
    LevelData record = Record(2, GameMode::None, {EnemieTiers::one});
    // The special has to be in the record before LoadLevel, because the icons are read right after
    // it without another CreateEnemy call.
    record.enemies[0].special = Specials::Ice;
    LoadLevel(record);
    EXPECT_TRUE(Shown(gc().enemyIceIcon));
    EXPECT_FALSE(Shown(gc().enemySwapIcon));
}

TEST_F(MonstersTest, BoardDamageOfTheDefaultTableAndAfterUpgrades) {
    LoadLevel(Record(2, GameMode::None, {EnemieTiers::one}));
    EXPECT_EQ(gc().CurrentBoardTotalDamage(), 17);
    GameManager::cardAtkData.WARRIOR1.attack = 10;  // S = 18
    GameManager::cardAtkData.ALLATTACK.attack = 9;
    // The changed attack values take effect on the next call without loading the level again: 18 +
    // 4 + 9 = 31.
    EXPECT_EQ(gc().CurrentBoardTotalDamage(), 18 + 2 * 2 + 9);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// Every stage's bosses are figures of their own: over all the level records, no boss sheet is
// drawn in two stages (the marsh's levels name the meadow's slime king; the marsh has its own
// figure for it), and every sheet a boss is drawn from exists.
TEST_F(MonstersTest, EachStagesBossesAreDrawnFromSheetsNoOtherStageUses) {
    const Resources& res = *engine().resources();
    std::map<std::string, std::set<int>> stagesOf;
    int bosses = 0;
    for (int stage = 1; stage <= 6; ++stage)
        for (int level = 1; level <= 120; ++level) {
            const std::optional<LevelData> record = LevelData::Load(res, stage, level);
            // Not each stage has a record for all 120 numbers; a number without one is skipped.
            if (!record) continue;
            for (const EnemyData& e : record->enemies) {
                if (e.enemieTiers != EnemieTiers::boss) continue;
                ++bosses;
                const std::string sheet = MonsterTemplates::SheetOf(e.enemyTemplate.name, stage, &res);
                EXPECT_TRUE(res.Exists(sheet, ".png")) << sheet;
                // Stages are kept in a set, so a boss that appears in several levels of one stage
                // still counts as one stage.
                stagesOf[sheet].insert(stage);
            }
        }
    // If no records were loaded, the loops would pass without checking anything. This lower bound
    // rules that out.
    EXPECT_GE(bosses, 12);
    for (const auto& [sheet, stages] : stagesOf) EXPECT_EQ(stages.size(), 1u) << sheet << " is drawn in several stages";
    EXPECT_EQ(MonsterTemplates::SheetOf("SlimeKing", 1, &res), "Monsters/SlimeKing");
    EXPECT_EQ(MonsterTemplates::SheetOf("SlimeKing", 4, &res), "Monsters/SlimeKing_Stage4");
    EXPECT_EQ(MonsterTemplates::SheetOf("GoblinChief", 4, &res), "Monsters/GoblinChief") << "no figure of its own there";
}

// The battle draws the boss it creates from its stage's sheet.
TEST_F(MonstersTest, TheMarshsSlimeKingIsDrawnAsTheMarshsOwnFigure) {
    struct Case {
        int level, stage;
        const char* sheet;
    };
    // StartLevel is given the stage counted from 0, while SheetOf above counts from 1: stage 3
    // here goes with the sheet of stage 4.
    for (const Case c : {Case{5, 0, "Monsters/SlimeKing"}, Case{70, 3, "Monsters/SlimeKing_Stage4"}}) {
        SCOPED_TRACE(c.level);
        GameManager::gameSaveData.maxLevel = c.level;
        ASSERT_TRUE(StartLevel(c.level, c.stage));
        // With three monsters, rounds 0 and 1 are ended by taking the hit points to 0, and the
        // loop stops at round 2. The 2.7 s give the next monster time to come in; the loop ends
        // because the round moves on after each kill.
        while (gc().round + 1 < static_cast<int>(gc().levelData->enemies.size())) {
            gc().SetMonsterHp(0);
            RunSeconds(2.7);
        }
        ASSERT_EQ(gc().levelData->enemies.back().enemieTiers, EnemieTiers::boss);
        const Character* boss = gc().monster ? gc().monster->characterControl.get() : nullptr;
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->gameObject()->GetComponent<Image>()->sprite.sheet, c.sheet);
    }
}

}  // namespace
}  // namespace lumora::test
