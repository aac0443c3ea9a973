// The key-value store itself: entries per file, case-sensitive names, the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/SaveEnvelope.h"
#include "data/SaveFixture.h"

namespace lumora::test {
namespace {

// Exercises the store on real files in a temporary folder, both directly and through the game's
// load and save calls. Each file holds a JSON object of named entries, and saving one entry keeps
// the others. Results are remembered per file, so the caching test tampers with bytes, inode and
// modification time separately to see what triggers a new read. The remaining tests cover exact
// letter case in names, a new IV per write, and folders that cannot be used.
class SaveStoreTest : public SaveFixture {};

TEST_F(SaveStoreTest, SavingAnEntryReplacesItAndKeepsTheOthers) {
    const SaveSettings& s = GameManager::saveSettings;
    ASSERT_TRUE(SaveStore::SaveEntry("A", Json{{"x", 1}}, "Box", s));
    ASSERT_TRUE(SaveStore::SaveEntry("B", Json{{"y", 2}}, "Box", s));
    ASSERT_TRUE(SaveStore::SaveEntry("A", Json{{"x", 3}}, "Box", s));
    auto c = SaveStore::Read("Box", s);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    // The second save of A replaced the value 1 with 3 and left B alone, so two entries remain
    // after three saves.
    EXPECT_EQ(c.entries, (Json{{"A", {{"x", 3}}}, {"B", {{"y", 2}}}}));
    EXPECT_TRUE(SaveStore::KeyExists("B", "Box", s));
    EXPECT_FALSE(SaveStore::KeyExists("C", "Box", s));
    EXPECT_FALSE(SaveStore::KeyExists("A", s)) << "the default file is another file";
    EXPECT_FALSE(SaveStore::KeyExists("A", "NoSuchFile", s));
    EXPECT_FALSE(FileExists(SavePath("NoSuchFile"))) << "a key test creates nothing";
}

// A file read or written once is not decrypted again while it is unchanged: its identity (inode,
// size, modification time) stands for its entries. Bytes swapped under the same identity are not
// seen; a new modification time, another file renamed over it, or another password is.
TEST_F(SaveStoreTest, AnUnchangedFileIsAnsweredFromMemory) {
    const SaveSettings& s = GameManager::saveSettings;
    ASSERT_TRUE(SaveStore::SaveEntry("A", Json(1), "Box", s));
    const std::string path = SavePath("Box");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string sealed = Bytes(path);
    // Opening with "r+b" writes in place without truncating or replacing the file, so inode and
    // size stay the same as long as the new bytes have the old length. The write itself changes
    // the modification time, so it is set only after the file is closed.
    auto overwriteKeepingIdentity = [&](const std::string& bytes, timespec mtime) {
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        const timespec times[2] = {before.st_atim, mtime};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    // These bytes cannot be decrypted, so any answer that still finds A must come from memory.
    overwriteKeepingIdentity(std::string(sealed.size(), 'x'), before.st_mtim);
    EXPECT_TRUE(SaveStore::KeyExists("A", "Box", s)) << "answered without reading the file";
    EXPECT_EQ(SaveStore::LoadEntry("A", "Box", s), Json(1));
    EXPECT_EQ(SaveStore::Read("Box", s).entries, (Json{{"A", 1}}));
    // Had the file been read, it would have been set aside under another name; the plain name
    // alone shows it was not.
    EXPECT_EQ(Files(), std::vector<std::string>{"Box.sav"});

    // Another file renamed over it: read again.
    overwriteKeepingIdentity(sealed, before.st_mtim);
    ASSERT_TRUE(SaveStore::SaveEntry("B", Json(2), "Other", s));
    std::filesystem::rename(SavePath("Other"), path);
    // The renamed file holds only B, so finding A here would mean the old entries were still in
    // use.
    EXPECT_FALSE(SaveStore::KeyExists("A", "Box", s));
    EXPECT_EQ(SaveStore::LoadEntry("B", "Box", s), Json(2));

    // The same inode and size with a new modification time: read again, found unreadable, kept aside.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Five seconds is a clear step in the timestamp, while inode and size stay equal, so the time
    // alone must cause the new read.
    timespec later = before.st_mtim;
    later.tv_sec += 5;
    overwriteKeepingIdentity(std::string(Bytes(path).size(), 'x'), later);
    EXPECT_FALSE(SaveStore::KeyExists("B", "Box", s));
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Files()[0].rfind("Box.sav.corrupt-", 0), 0u) << Files()[0];

    // Another password does not read what the first one did.
    ASSERT_TRUE(SaveStore::SaveEntry("C", Json(3), "Box", s));
    // A copy is changed, so the shared settings keep their password for anything that uses them
    // later.
    SaveSettings other = s;
    other.password = s.password + "-other";
    EXPECT_FALSE(SaveStore::KeyExists("C", "Box", other));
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
    // The lookups under the wrong case left no stray files behind.
    EXPECT_EQ(Files(), (std::vector<std::string>{"outfits.sav", "weapons.sav"}));
}

TEST_F(SaveStoreTest, EachWriteDrawsAFreshIv) {
    // Loading with no save present writes a default record, which supplies the first of the two
    // files compared.
    GameManager::LoadGameData();
    const std::string first = Bytes(SavePath("GameSettings"));
    GameManager::SaveGameData();
    const std::string second = Bytes(SavePath("GameSettings"));
    EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
    // Equal plaintext shows that the differing first 16 bytes come from the IV and not from
    // changed data.
    EXPECT_EQ(*SaveEnvelope::Open(first, GameManager::saveSettings.password),
              *SaveEnvelope::Open(second, GameManager::saveSettings.password));
}

TEST_F(SaveStoreTest, AnUnusableDataFolderIsNamedAtStartUp) {
    ASSERT_TRUE(WriteFileAtomic(dir().File("plainfile"), "x"));
    // A regular file stands where a parent folder is needed, so this path cannot be created.
    const std::string bad = dir().File("plainfile") + "/saves";
    auto err = GameManager::PrepareSaves(bad);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(bad), std::string::npos) << *err;

    // Neither level exists yet, so preparing the saves has to create both before the load can
    // write its file.
    const std::string good = dir().File("nested/saves");
    EXPECT_EQ(GameManager::PrepareSaves(good), std::nullopt);
    EXPECT_EQ(GameManager::saveSettings.directory, good);
    GameManager::LoadGameData();
    EXPECT_TRUE(FileExists(good + "/GameSettings.sav"));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    GameManager::LoadGameData();
    const std::string before = Bytes(SavePath("GameSettings"));
    // A file where the folder should be: the folder cannot be made, the write fails.
    std::ofstream(dir().File("blocked")) << "x";
    GameManager::saveSettings.directory = dir().File("blocked");
    LogCapture log;
    GameManager::gameSaveData.coin = 1;
    GameManager::SaveGameData();
    EXPECT_TRUE(log.Contains("not written"));
    GameManager::saveSettings.directory = dir().path();
    EXPECT_EQ(Bytes(SavePath("GameSettings")), before);
}

}  // namespace
}  // namespace lumora::test
