// The key-value store itself: entries per file, case-sensitive names, the data folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/SaveEnvelope.h"
#include "data/SaveFixture.h"

namespace lumora::test {
namespace {

class SaveStoreTest : public SaveFixture {};

TEST_F(SaveStoreTest, SavingAnEntryReplacesItAndKeepsTheOthers) {
    const SaveSettings& s = GameManager::saveSettings;
    ASSERT_TRUE(SaveStore::SaveEntry("A", Json{{"x", 1}}, "Box", s));
    ASSERT_TRUE(SaveStore::SaveEntry("B", Json{{"y", 2}}, "Box", s));
    ASSERT_TRUE(SaveStore::SaveEntry("A", Json{{"x", 3}}, "Box", s));
    auto c = SaveStore::Read("Box", s);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    EXPECT_EQ(c.entries, (Json{{"A", {{"x", 3}}}, {"B", {{"y", 2}}}}));
    EXPECT_TRUE(SaveStore::KeyExists("B", "Box", s));
    EXPECT_FALSE(SaveStore::KeyExists("C", "Box", s));
    EXPECT_FALSE(SaveStore::KeyExists("A", s)) << "the default file is another file";
    EXPECT_FALSE(SaveStore::KeyExists("A", "NoSuchFile", s));
    EXPECT_FALSE(FileExists(SavePath("NoSuchFile"))) << "a key test creates nothing";
}

TEST_F(SaveStoreTest, FileAndKeyNamesAreCaseSensitive) {
    GameManager::LoadOutfitData();
    GameManager::LoadWeaponData();
    const SaveSettings& s = GameManager::saveSettings;
    EXPECT_TRUE(SaveStore::KeyExists("Outfits", "outfits", s));
    EXPECT_FALSE(SaveStore::KeyExists("outfits", "outfits", s));
    EXPECT_FALSE(SaveStore::KeyExists("Outfits", "Outfits", s));
    EXPECT_TRUE(SaveStore::KeyExists("Weapons", "weapons", s));
    EXPECT_FALSE(SaveStore::KeyExists("Weapons", "Weapons", s));
    EXPECT_EQ(Files(), (std::vector<std::string>{"outfits.sav", "weapons.sav"}));
}

TEST_F(SaveStoreTest, EachWriteDrawsAFreshIv) {
    GameManager::LoadGameData();
    const std::string first = Bytes(SavePath("GameSettings"));
    GameManager::SaveGameData();
    const std::string second = Bytes(SavePath("GameSettings"));
    EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
    EXPECT_EQ(*SaveEnvelope::Open(first, GameManager::saveSettings.password),
              *SaveEnvelope::Open(second, GameManager::saveSettings.password));
}

TEST_F(SaveStoreTest, AnUnusableDataFolderIsNamedAtStartUp) {
    ASSERT_TRUE(WriteFileAtomic(dir().File("plainfile"), "x"));
    const std::string bad = dir().File("plainfile") + "/saves";
    auto err = GameManager::PrepareSaves(bad);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(bad), std::string::npos) << *err;

    const std::string good = dir().File("nested/saves");
    EXPECT_EQ(GameManager::PrepareSaves(good), std::nullopt);
    EXPECT_EQ(GameManager::saveSettings.directory, good);
    GameManager::LoadGameData();
    EXPECT_TRUE(FileExists(good + "/GameSettings.sav"));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    GameManager::LoadGameData();
    const std::string before = Bytes(SavePath("GameSettings"));
    GameManager::saveSettings.directory = dir().File("gone");
    LogCapture log;
    GameManager::gameSaveData.coin = 1;
    GameManager::SaveGameData();
    EXPECT_TRUE(log.Contains("not written"));
    GameManager::saveSettings.directory = dir().path();
    EXPECT_EQ(Bytes(SavePath("GameSettings")), before);
}

}  // namespace
}  // namespace lumora::test
