// Saves kept in memory: the store's operations read and write there while it is on, the disk is
// never touched, and a folder's saves can be dropped for a new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/MemorySaves.h"
#include "platform/io/MemoryFiles.h"
#include "platform/io/Settings.h"
#include "platform/services/Analytics.h"
#include "SaveFixture.h"

namespace lumora::test {
namespace {

class MemorySavesTest : public SaveFixture {
protected:
    MemorySavesTest() { MemorySaves::SetActive(true); }
    ~MemorySavesTest() override {
        MemorySaves::SetActive(false);
        MemorySaves::ForgetAll();
    }
};

TEST_F(MemorySavesTest, RecordsGoToMemoryAndBackWithoutAFile) {
    GameManager::LoadAllRecords();
    GameManager::gameSaveData.coin = 4321;
    GameManager::SaveGameData();
    GameManager::SaveLevelCoins(3, 70, 1);
    EXPECT_TRUE(Files().empty()) << "nothing on disk";
    EXPECT_TRUE(SaveStore::KeyExists(GameManager::LevelKey(3), GameManager::saveSettings));
    EXPECT_FALSE(SaveStore::KeyExists(GameManager::LevelKey(4), GameManager::saveSettings));

    Restart();
    GameManager::LoadGameData();
    EXPECT_EQ(GameManager::gameSaveData.coin, 4321) << "a restart reads what was saved";
    GameManager::LoadLevelData(3);
    ASSERT_TRUE(GameManager::levelSaveData);
    EXPECT_EQ(GameManager::levelSaveData->gold, 70);

    // Other keys of a file stay when one is written.
    SaveStore::SaveEntry("A", Json(1), "Mixed", GameManager::saveSettings);
    SaveStore::SaveEntry("B", Json(2), "Mixed", GameManager::saveSettings);
    EXPECT_EQ(SaveStore::LoadEntry("A", "Mixed", GameManager::saveSettings), Json(1));
    EXPECT_EQ(SaveStore::LoadEntry("B", "Mixed", GameManager::saveSettings), Json(2));
}

// A new game's catalogs are kept as one shared object in every folder: loading them back gives
// the new game, a purchase saved over them is what the next load reads, and another folder's
// new game is unaffected.
TEST_F(MemorySavesTest, NewGameCatalogsAreSharedUntilSavedOver) {
    SaveSettings other = GameManager::saveSettings;
    other.directory = dir().path() + "-other";
    for (int load = 0; load < 2; ++load) GameManager::LoadAllRecords();  // first scene, then the play scene
    EXPECT_EQ(GameManager::outfitData, Outfits::NewGame());
    EXPECT_EQ(GameManager::weaponData, Weapons::NewGame());
    const auto inFolder = [](const SaveSettings& s) { return SaveStore::LoadEntry("Weapons", "weapons", s); };
    ASSERT_TRUE(inFolder(GameManager::saveSettings));
    EXPECT_EQ(*inFolder(GameManager::saveSettings), RecordToJson(Weapons::NewGame()));

    GameManager::weaponData.w53.unlocked = true;
    GameManager::outfitData.o1.unlocked = true;
    GameManager::SaveWeaponData();
    GameManager::SaveOutfitData();
    Restart();
    GameManager::LoadAllRecords();
    EXPECT_TRUE(GameManager::weaponData.w53.unlocked) << "the purchase, not the new game";
    EXPECT_TRUE(GameManager::outfitData.o1.unlocked);

    // A new game in another folder stores and loads the catalogs as new.
    const SaveSettings mine = GameManager::saveSettings;
    Restart();
    GameManager::saveSettings = other;
    for (int load = 0; load < 2; ++load) GameManager::LoadAllRecords();
    EXPECT_EQ(GameManager::weaponData, Weapons::NewGame());
    EXPECT_EQ(GameManager::outfitData, Outfits::NewGame());
    EXPECT_TRUE(SaveStore::Load<Weapons>("Weapons", "weapons", mine)->w53.unlocked);
    GameManager::saveSettings = mine;
}

// A file's entries keep the order their keys were first written in, one written again keeps its
// place, and every read sees the latest.
TEST_F(MemorySavesTest, EntriesKeepTheirOrderAndTheLatestValue) {
    for (const char* key : {"C", "A", "B"}) SaveStore::SaveEntry(key, Json(key), "Order", GameManager::saveSettings);
    SaveStore::SaveEntry("A", Json(7), "Order", GameManager::saveSettings);
    const auto shared = std::make_shared<const Json>(Json::array({1, 2}));
    SaveStore::SaveSharedEntry("D", shared, "Order", GameManager::saveSettings);
    EXPECT_TRUE(SaveStore::HoldsShared("D", shared, "Order", GameManager::saveSettings));
    EXPECT_FALSE(SaveStore::HoldsShared("D", std::make_shared<const Json>(*shared), "Order", GameManager::saveSettings))
        << "an equal copy is not the entry itself";
    const SaveStore::FileContents c = SaveStore::Read("Order", GameManager::saveSettings);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    EXPECT_EQ(c.entries.dump(), R"({"C":"C","A":7,"B":"B","D":[1,2]})");
    SaveStore::SaveEntry("D", Json(3), "Order", GameManager::saveSettings);
    EXPECT_FALSE(SaveStore::HoldsShared("D", shared, "Order", GameManager::saveSettings)) << "written over";
    EXPECT_EQ(SaveStore::LoadEntry("D", "Order", GameManager::saveSettings), Json(3));
}

TEST_F(MemorySavesTest, ForgettingAFolderIsANewGameThereOnly) {
    SaveSettings other = GameManager::saveSettings;
    other.directory = dir().path() + "-other";
    SaveStore::SaveEntry("K", Json(1), "F", GameManager::saveSettings);
    SaveStore::SaveEntry("K", Json(2), "F", other);
    MemorySaves::Forget(dir().path());
    EXPECT_FALSE(SaveStore::KeyExists("K", "F", GameManager::saveSettings));
    EXPECT_EQ(SaveStore::LoadEntry("K", "F", other), Json(2)) << "a folder whose name only starts the same stays";
}

TEST_F(MemorySavesTest, OffAgainTheDiskIsTheStore) {
    SaveStore::SaveEntry("K", Json(1), "F", GameManager::saveSettings);
    MemorySaves::SetActive(false);
    EXPECT_FALSE(SaveStore::KeyExists("K", "F", GameManager::saveSettings));
    EXPECT_TRUE(SaveStore::SaveEntry("K", Json(5), "F", GameManager::saveSettings));
    EXPECT_EQ(Files(), std::vector<std::string>{"F.sav"});
    EXPECT_EQ(SaveStore::LoadEntry("K", "F", GameManager::saveSettings), Json(5));
}

// The folder's settings and usage log go to memory with the saves: a later engine on the same
// folder (the next battle of a campaign) reads the settings back, forgetting the folder drops
// them, and off again they are files.
TEST_F(MemorySavesTest, SettingsAndTheUsageLogFollowTheSaves) {
    const std::string settingsFile = dir().path() + "/settings.json";
    const std::string logFile = dir().path() + "/events.jsonl";
    Settings(dir().path()).SetInt("Tutorial", 1);
    LocalAnalytics(logFile, nullptr).CustomEvent("Level 1 Started");
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
    EXPECT_FALSE(std::filesystem::exists(logFile));
    EXPECT_EQ(Settings(dir().path()).GetInt("Tutorial"), 1);
    ASSERT_NE(MemoryFiles::Find(logFile), nullptr);
    EXPECT_NE(MemoryFiles::Find(logFile)->find("\"event\":\"Level 1 Started\""), std::string::npos);

    MemorySaves::Forget(dir().path());
    EXPECT_FALSE(Settings(dir().path()).HasKey("Tutorial"));
    EXPECT_EQ(MemoryFiles::Find(logFile), nullptr);

    Settings(dir().path()).SetInt("Music", 3);
    MemorySaves::ForgetAll();
    EXPECT_FALSE(Settings(dir().path()).HasKey("Music"));

    MemorySaves::SetActive(false);
    EXPECT_FALSE(MemoryFiles::Active());
    Settings(dir().path()).SetInt("Tutorial", 2);
    EXPECT_TRUE(std::filesystem::exists(settingsFile));
    EXPECT_EQ(Settings(dir().path()).GetInt("Tutorial"), 2);
}

}  // namespace
}  // namespace lumora::test
