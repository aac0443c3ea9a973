// Saves kept in memory: the store's operations read and write there while it is on, the disk is
// never touched, and a folder's saves can be dropped for a new game.
#include <gtest/gtest.h>

#include <filesystem>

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
