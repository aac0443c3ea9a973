// Level records and the definitions holder.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "data/GameDefine.h"
#include "data/LevelData.h"
#include "data/StageData.h"
#include "data/SaveStore.h"
#include "platform/io/Resources.h"
#include "scenes/MonsterTemplates.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// Level and stage records are first parsed from text written in the tests, where a refusal must
// come back as an empty result with a reason. The shipped assets are then walked stage by stage
// with one running level number, so a gap between stages or inside one shows up. The last tests
// use the real play scene to check that the stage picks the battle's picture and that one
// GameDefine holder survives a scene change. Between them, a plain GameDefine is checked for its
// deal list and its lookups.
TEST(LevelDataTest, ReadsNamesOrNumbersAndRejectsWhatIsNotALevelRecord) {
    // The mode is given as a number, 2 for Turns, and the special and tier as names, so both
    // spellings are read. The Slime gives neither special nor tier and must get None and one.
    auto ok = LevelData::FromJson(nlohmann::json::parse(R"({"level": 4, "bossLevel": true, "gameMode": 2,
        "enemies": [{"enemyTemplate": "Wolf", "special": "Bleeding", "enemieTiers": "boss"},
                    {"enemyTemplate": "Slime"}]})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->level, 4);
    EXPECT_TRUE(ok->bossLevel);
    EXPECT_EQ(ok->gameMode, GameMode::Turns);
    ASSERT_EQ(ok->enemies.size(), 2u);
    EXPECT_EQ(ok->enemies[0].enemyTemplate.name, "Wolf");
    EXPECT_EQ(ok->enemies[0].special, Specials::Bleeding);
    EXPECT_EQ(ok->enemies[0].enemieTiers, EnemieTiers::boss);
    EXPECT_EQ(ok->enemies[1].special, Specials::None);
    EXPECT_EQ(ok->enemies[1].enemieTiers, EnemieTiers::one);

    // Each text breaks one rule: not an object, no level, no enemies, an unknown mode or tier
    // name, an enemy without a template, a flag that is not a boolean. The last group is about
    // range: -4294967295 cut to 32 bits would also become 1, and 1.8e22 does not fit 64 bits
    // either.
    const char* bad[] = {
        R"([1, 2])",
        R"({"enemies": [{"enemyTemplate": "Slime"}]})",
        R"({"level": 1, "enemies": []})",
        R"({"level": 1, "gameMode": "Sprint", "enemies": [{"enemyTemplate": "Slime"}]})",
        R"({"level": 1, "enemies": [{"enemyTemplate": "Slime", "enemieTiers": "five"}]})",
        R"({"level": 1, "enemies": [{"special": "Ice"}]})",
        R"({"level": 1, "bossLevel": "yes", "enemies": [{"enemyTemplate": "Slime"}]})",
        // Numbers that do not fit the field would convert to another value (4294967297 -> 1).
        R"({"level": 4294967297, "enemies": [{"enemyTemplate": "Slime"}]})",
        R"({"level": 1.8e22, "enemies": [{"enemyTemplate": "Slime"}]})",
        R"({"level": 1, "gameMode": 4294967297, "enemies": [{"enemyTemplate": "Slime"}]})",
        R"({"level": 1, "enemies": [{"enemyTemplate": "Slime", "special": -4294967295}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(LevelData::FromJson(nlohmann::json::parse(text), &why));
        // The reason must be filled for each refusal, since it is all a caller has to tell one bad
        // record from another.
        EXPECT_FALSE(why.empty());
    }
}

TEST(LevelDataTest, MissingOrBrokenResourceYieldsNoRecordAndALogLine) {
    TempDir root;
    std::filesystem::create_directories(root.path() + "/Levels/Stage_1");
    // Level_2 exists but has no enemies, while Level_1 is never made, so the two loads below fail
    // for different reasons and must log different lines. The temporary stream closes at the end
    // of the statement, so the file is complete before it is read.
    std::ofstream(root.path() + "/Levels/Stage_1/Level_2.json") << R"({"level": 2})";
    Resources res(root.path());
    LogCapture log;
    EXPECT_FALSE(LevelData::Load(res, 1, 1));
    EXPECT_TRUE(log.Contains("No level record at Levels/Stage_1/Level_1"));
    EXPECT_FALSE(LevelData::Load(res, 1, 2));
    EXPECT_TRUE(log.Contains("Levels/Stage_1/Level_2 is not a level record"));
}

// The shipped road: the stage list, and every level record of every stage in its stage's folder,
// numbered on without gaps, with registered monsters that have their art, each stage ending in a
// boss level, the specials brought in one new one a level, and damage over time on the party from
// at most one monster of a level other than a boss level.
TEST(LevelDataTest, EveryShippedLevelIsAValidRecordInItsStageFolder) {
    Resources res(LUMORA_TEST_ASSETS_DIR);
    const std::vector<StageData> stages = StageData::LoadAll(res);
    ASSERT_EQ(stages.size(), 6u);
    // One known sheet stands for the whole art set: where it is absent, the records are still
    // checked and only the art checks are left out.
    const bool withArt = res.Exists("Monsters/Slime", ".json");
    // Kept across all stages, so a special counts as new only in the first level of the road that
    // has it.
    std::set<Specials> met;
    // Never reset between stages: the inner loop leaves it one past the stage's last level. After
    // stage 1 it is 21, and stage 2 must name exactly that as its first level.
    int level = 1;
    for (const StageData& stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage.stage));
        EXPECT_EQ(stage.firstLevel, level);
        EXPECT_EQ(stage.LevelCount(), 20);
        EXPECT_FALSE(stage.name.empty());
        for (; level <= stage.lastLevel; ++level) {
            SCOPED_TRACE(LevelData::ResourcePath(stage.stage, level));
            auto data = LevelData::Load(res, stage.stage, level);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->level, level);
            // Only its own stage's folder holds it: a page reads only its own folder.
            for (const StageData& other : stages) {
                if (other.stage != stage.stage) {
                    EXPECT_FALSE(res.Exists(LevelData::ResourcePath(other.stage, level), ".json")) << other.stage;
                }
            }
            bool bossTier = false;
            int newSpecials = 0, overTime = 0;
            for (const auto& e : data->enemies) {
                bool known = false;
                for (const char* n : MonsterTemplates::kNames) known = known || e.enemyTemplate.name == n;
                EXPECT_TRUE(known) << e.enemyTemplate.name;
                if (withArt) {
                    EXPECT_TRUE(res.Exists("Monsters/" + e.enemyTemplate.name, ".json")) << e.enemyTemplate.name;
                }
                bossTier = bossTier || e.enemieTiers == EnemieTiers::boss;
                // The test for None comes first so that None never enters the set. insert reports
                // true only for a value not yet there, so two monsters of one level with the same
                // new special count once.
                if (e.special != Specials::None && met.insert(e.special).second) ++newSpecials;
                // This counts monsters and not kinds, so two Poison monsters in one ordinary level
                // already break the limit of one.
                if (e.special == Specials::Poison || e.special == Specials::Bleeding || e.special == Specials::Wither)
                    ++overTime;
            }
            if (!data->bossLevel) {
                EXPECT_LE(overTime, 1) << "damage over time on the party from one monster at most, but in a boss level";
            }
            EXPECT_LE(newSpecials, 1) << "one new special, so one tutorial, a level";
            // Equality checks both directions: a level marked as a boss level without a boss tier
            // fails, and so does a boss tier in an ordinary level.
            EXPECT_EQ(data->bossLevel, bossTier) << "a boss level fights a boss, and only a boss level does";
            if (level == stage.lastLevel) {
                EXPECT_TRUE(data->bossLevel) << "a stage ends in a boss level";
            }
        }
    }
    // The loops leave the number one past the end, so 6 stages of 20 levels stop at 121.
    EXPECT_EQ(level - 1, 120);
    EXPECT_FALSE(res.Exists(LevelData::ResourcePath(6, 121), ".json"));
    EXPECT_EQ(met.size(), 6u) << "every special is met on the road";
}

TEST(StageDataTest, ReadsTheStageListAndRejectsOneThatDoesNotRunOn) {
    // The second stage holds a single level, 4 to 4, which is valid because both ends belong to
    // the stage. The same rule gives the first stage 3 - 1 + 1 = 3 levels.
    const auto ok = StageData::FromJson(nlohmann::json::parse(R"({"stages": [
        {"stage": 1, "name": "A", "firstLevel": 1, "lastLevel": 3, "battleBackground": "B1", "pageArt": "P1"},
        {"stage": 2, "name": "B", "firstLevel": 4, "lastLevel": 4, "battleBackground": "B2", "pageArt": "P2"}]})"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[1].name, "B");
    EXPECT_EQ((*ok)[0].LevelCount(), 3);
    EXPECT_TRUE((*ok)[1].Holds(4));
    EXPECT_FALSE((*ok)[1].Holds(3));
    ASSERT_NE(StageData::Find(*ok, 2), nullptr);
    EXPECT_EQ(StageData::Find(*ok, 2)->battleBackground, "B2");
    // Looking up a stage that is not in the list gives null, so a caller has to check before using
    // the result.
    EXPECT_EQ(StageData::Find(*ok, 3), nullptr);

    // The fields that are valid in every case that uses them, so that only the numbers beside them
    // can cause the refusal.
    const char* entry = R"("name": "A", "battleBackground": "B", "pageArt": "P")";
    // In order: an empty list, a top level that is not an object, a first stage that is not 1, a
    // first level that is not 1, a range that ends before it starts, a gap (3 is followed by 5), a
    // missing battleBackground, and a stage number given as a string.
    const std::string bad[] = {
        R"({"stages": []})",
        R"([1])",
        std::string(R"({"stages": [{"stage": 2, "firstLevel": 1, "lastLevel": 3, )") + entry + "}]}",
        std::string(R"({"stages": [{"stage": 1, "firstLevel": 2, "lastLevel": 3, )") + entry + "}]}",
        std::string(R"({"stages": [{"stage": 1, "firstLevel": 1, "lastLevel": 0, )") + entry + "}]}",
        std::string(R"({"stages": [{"stage": 1, "firstLevel": 1, "lastLevel": 3, )") + entry +
            R"(}, {"stage": 2, "firstLevel": 5, "lastLevel": 6, )" + entry + "}]}",
        R"({"stages": [{"stage": 1, "firstLevel": 1, "lastLevel": 3, "name": "A", "pageArt": "P"}]})",
        R"({"stages": [{"stage": "1", "firstLevel": 1, "lastLevel": 3, "name": "A", "battleBackground": "B", "pageArt": "P"}]})",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(StageData::FromJson(nlohmann::json::parse(text), &why));
        EXPECT_FALSE(why.empty());
    }
}

class StageBackgroundTest : public PlaySceneFixture {};

// The battle is fought in the land of the page it was started from; a stage the list does not
// hold falls back to the default picture.
TEST_F(StageBackgroundTest, BattleIsFoughtInTheLandOfItsStage) {
    const struct {
        int level, stage;  // stage 0-based, as level select keeps it
        // With 20 levels a stage, level 45 lies in 41 to 60, the third stage, so its index is 2
        // and its picture Battle_3. Index 6 is one past the last of the six stages and gets the
        // default picture.
        std::string picture;
    } cases[] = {{1, 0, "Stages/Battle_1"}, {45, 2, "Stages/Battle_3"}, {120, 5, "Stages/Battle_6"},
                 {121, 6, "UI/BackgroundBattle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(c.level, c.stage);
        GameObject* canvas = engine().Find("PlayCanvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetComponent<Image>()->sprite.sheet, c.picture);
    }
}

TEST(GameDefineTest, DealListAndLookups) {
    GameDefine def;
    const std::vector<CardType> twelve = {CardType::WARRIOR1, CardType::WARRIOR2, CardType::WARRIOR3, CardType::HP,
                                          CardType::ARCHER1,  CardType::ARCHER2,  CardType::ARCHER3,  CardType::SHIELD,
                                          CardType::MAGE1,    CardType::MAGE2,    CardType::MAGE3,    CardType::ALLATTACK};
    ASSERT_EQ(def.listCardTypeCreate.size(), 25u);
    // The deal list is the twelve types twice in the same order, so entry 12 is WARRIOR1 again,
    // and a single X2 closes it as the 25th entry.
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(def.listCardTypeCreate[i], twelve[i % 12]) << i;
    EXPECT_EQ(def.listCardTypeCreate[24], CardType::X2);

    // HP is listed twice with values 1 and 3. The lookup must return the first, and null for a
    // type that is not listed.
    def.listCard = {{CardType::HP, {"a", 0}, 1}, {CardType::X2, {"b", 0}, 2}, {CardType::HP, {"c", 0}, 3}};
    ASSERT_NE(def.GetCardModuleByType(CardType::HP), nullptr);
    EXPECT_EQ(def.GetCardModuleByType(CardType::HP)->value, 1);
    EXPECT_EQ(def.GetCardModuleByType(CardType::MAGE1), nullptr);

    def.listMonsterTemplate = {{"Wolf"}, {"Slime"}, {"Wolf"}};
    // The address is compared, not the name, because both Wolf entries have the same name. The
    // result points into the vector, so it is valid only while the list is not resized. Names
    // match by exact case.
    EXPECT_EQ(def.GetMonsterTemplateByName("Wolf"), &def.listMonsterTemplate[0]);
    EXPECT_EQ(def.GetMonsterTemplateByName("wolf"), nullptr);
}

class GameDefineSceneTest : public PlaySceneFixture {};

TEST_F(GameDefineSceneTest, FirstHolderLoadsTheRecordsOnceAndASecondCopyGoes) {
    LoadLevel(Record(2, GameMode::None, {EnemieTiers::one}));
    GameDefine* first = GameDefine::instance.get();
    ASSERT_NE(first, nullptr);
    // Nothing in this test saves these records by name, so finding their keys shows that the
    // holder's start ran the load.
    EXPECT_TRUE(SaveStore::KeyExists("GameSettings", "GameSettings", GameManager::saveSettings));
    EXPECT_TRUE(SaveStore::KeyExists("Characters", "characters", GameManager::saveSettings));
    // A change not yet saved survives re-entering a scene that holds a holder: nothing reloads.
    GameManager::gameSaveData.coin = 4242;
    engine().LoadSceneNow("scn_play");  // not LoadLevel, which would save the change first
    // The scene's own copy of the holder must be gone by the end of these frames, before the
    // holders are counted.
    RunFrames(2);
    // Comparing with the first pointer shows that the old holder stayed and the new copy went,
    // which a count of one alone would not tell.
    EXPECT_EQ(GameDefine::instance.get(), first);
    EXPECT_EQ(GameManager::gameSaveData.coin, 4242);
    int holders = 0;
    engine().Walk([&](GameObject& o) { holders += o.GetComponent<GameDefine>() ? 1 : 0; });
    EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace lumora::test
