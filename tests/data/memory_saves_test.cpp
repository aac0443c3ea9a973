// Saves kept in memory: the store's operations read and write there while it is on, the disk is
// never touched, and a folder's saves can be dropped for a new game.
#include <gtest/gtest.h>

#include "data/MemorySaves.h"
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

}  // namespace
}  // namespace lumora::test
