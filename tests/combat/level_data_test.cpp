// Level records and the definitions holder.
#include <gtest/gtest.h>

#include <fstream>

#include "combat/GameDefine.h"
#include "combat/LevelData.h"
#include "data/SaveStore.h"
#include "platform/io/Resources.h"
#include "scenes/MonsterTemplates.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// Numbers and names are both accepted for enum fields: gameMode 2 reads as Turns, while the
// special and the tier are given by name. The second enemy leaves both out and gets None and one,
// so only its template has to be written.
TEST(LevelDataTest, ReadsNamesOrNumbersAndRejectsWhatIsNotALevelRecord) {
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

    // Each text breaks one rule: the root must be an object, level must be present, enemies must
    // not be empty, mode and tier names must be known, every enemy needs a template, and bossLevel
    // must be a real boolean.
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
    // A refusal has to come with a reason in why, which starts empty for each text so that an
    // earlier message cannot satisfy the check.
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(LevelData::FromJson(nlohmann::json::parse(text), &why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(LevelDataTest, MissingOrBrokenResourceYieldsNoRecordAndALogLine) {
    TempDir root;
    std::filesystem::create_directories(root.path() + "/Levels/Stage_1");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file. The text is valid JSON but has no enemies, which separates a rejected
    // record from the absent Level_1.
    std::ofstream(root.path() + "/Levels/Stage_1/Level_2.json") << R"({"level": 2})";
    Resources res(root.path());
    LogCapture log;
    EXPECT_FALSE(LevelData::Load(res, 1, 1));
    EXPECT_TRUE(log.Contains("No level record at Levels/Stage_1/Level_1"));
    EXPECT_FALSE(LevelData::Load(res, 1, 2));
    EXPECT_TRUE(log.Contains("Levels/Stage_1/Level_2 is not a level record"));
}

TEST(LevelDataTest, EveryShippedLevelIsAValidRecordOfRegisteredMonsters) {
    Resources res(LUMORA_TEST_ASSETS_DIR);
    // Level numbers run on across stages and do not restart: if stage 1 ended at level 3, stage 2
    // would have to begin with Level_4.
    int level = 1, found = 0;
    for (int stage = 1; stage <= 50; ++stage) {
        // A stage that lacks the next number ends the scan, so the count at the end is what
        // catches a missing or misplaced folder, where the loops would check nothing.
        if (!res.Exists(LevelData::ResourcePath(stage, level), ".json")) break;
        while (res.Exists(LevelData::ResourcePath(stage, level), ".json")) {
            SCOPED_TRACE(LevelData::ResourcePath(stage, level));
            auto data = LevelData::Load(res, stage, level);
            // Stops the test here on a failed load, since the lines below dereference data.
            ASSERT_TRUE(data);
            EXPECT_EQ(data->level, level);
            for (const auto& e : data->enemies) {
                bool known = false;
                for (const char* n : MonsterTemplates::kNames) known = known || e.enemyTemplate.name == n;
                EXPECT_TRUE(known) << e.enemyTemplate.name;
            }
            ++level;
            ++found;
        }
    }
    EXPECT_GE(found, 6);
}

TEST(GameDefineTest, DealListAndLookups) {
    GameDefine def;
    const std::vector<CardType> twelve = {CardType::WARRIOR1, CardType::WARRIOR2, CardType::WARRIOR3, CardType::HP,
                                          CardType::ARCHER1,  CardType::ARCHER2,  CardType::ARCHER3,  CardType::SHIELD,
                                          CardType::MAGE1,    CardType::MAGE2,    CardType::MAGE3,    CardType::ALLATTACK};
    // Two rounds of the twelve plus one X2 make 25. The size is asserted first because the loop
    // indexes up to 23 and the last check reads 24; index 13, for example, wraps to 1, WARRIOR2.
    ASSERT_EQ(def.listCardTypeCreate.size(), 25u);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(def.listCardTypeCreate[i], twelve[i % 12]) << i;
    EXPECT_EQ(def.listCardTypeCreate[24], CardType::X2);

    // HP is listed twice with values 1 and 3; the lookup must return the first entry, and null for
    // a type that is not listed.
    def.listCard = {{CardType::HP, {"a", 0}, 1}, {CardType::X2, {"b", 0}, 2}, {CardType::HP, {"c", 0}, 3}};
    ASSERT_NE(def.GetCardModuleByType(CardType::HP), nullptr);
    EXPECT_EQ(def.GetCardModuleByType(CardType::HP)->value, 1);
    EXPECT_EQ(def.GetCardModuleByType(CardType::MAGE1), nullptr);

    def.listMonsterTemplate = {{"Wolf"}, {"Slime"}, {"Wolf"}};
    // The result points into the list itself, at the first of the two equal names, and the match
    // is case-sensitive.
    EXPECT_EQ(def.GetMonsterTemplateByName("Wolf"), &def.listMonsterTemplate[0]);
    EXPECT_EQ(def.GetMonsterTemplateByName("wolf"), nullptr);
}

class GameDefineSceneTest : public PlaySceneFixture {};

TEST_F(GameDefineSceneTest, FirstHolderLoadsTheRecordsOnceAndASecondCopyGoes) {
    LoadLevel(Record(2, GameMode::None, {EnemieTiers::one}));
    GameDefine* first = GameDefine::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SaveStore::KeyExists("GameSettings", "GameSettings", GameManager::saveSettings));
    EXPECT_TRUE(SaveStore::KeyExists("Characters", "characters", GameManager::saveSettings));
    // A change not yet saved survives re-entering a scene that holds a holder: nothing reloads.
    GameManager::gameSaveData.coin = 4242;
    engine().LoadSceneNow("scn_play");  // not LoadLevel, which would save the change first
    RunFrames(2);
    EXPECT_EQ(GameDefine::instance.get(), first);
    EXPECT_EQ(GameManager::gameSaveData.coin, 4242);
    // The instance pointer alone would not reveal a leftover copy, so the holders in the whole
    // scene tree are counted.
    int holders = 0;
    engine().Walk([&](GameObject& o) { holders += o.GetComponent<GameDefine>() ? 1 : 0; });
    EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace lumora::test
