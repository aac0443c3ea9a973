// The save store against files a player's machine can really hold: nested too deep, huge, links
// to devices, FIFOs, folders, entries of the wrong kind, names that cannot be kept aside, a full
// disk, and values edited to the edge of int32.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>

#include "data/SaveEnvelope.h"
#include "data/SaveProblems.h"
#include "data/SaveFixture.h"
#include "data/SaveTool.h"
#include "platform/core/Log.h"
#include "support/KeptFiles.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Each test plants a hostile file in the fixture's data folder or makes coming writes fail, then
// runs the game's ordinary load and save calls. The outcome is checked in memory through
// GameManager, on disk through SaveStore::Inspect or the raw bytes, and in what the log,
// SaveProblems or the support tool says. GameManager and SaveStore keep their state in statics, so
// a case that must start from the files calls Restart first, which keeps the folder.
// FailNextWritesForTests stays armed until its count is used up or it is set back to zero.
class HostileSaveTest : public SaveFixture {
public:
    // Seals with the game's own password, so that the envelope opens and only the JSON inside can
    // be at fault. It is public because the lambdas of the case table call it through a
    // HostileSaveTest&, which gives a derived test body no access to protected members.
    std::string Sealed(const std::string& content) const {
        return *SaveEnvelope::Seal(content, GameManager::saveSettings.password);
    }
protected:
    // Runs the support tool in this process on the test's folder and joins its two streams, so a
    // caller can search one text. The tool reads files, not the statics, so a change in memory
    // must be saved before it can be reported. It returns 0 for a good folder and 1 when something
    // is bad.
    int Verify(std::string& out) {
        std::ostringstream o, e;
        const int rc = RunSaveTool({"--data-dir", dir().path(), "verify"}, o, e);
        out = o.str() + e.str();
        return rc;
    }
};

// Depth 3 gives {"GameSettings":[[[]]]}. At 60,000 the text is only about 120 KB, so it is refused
// for its nesting and not for its size.
std::string DeepEntry(int depth) {
    return "{\"GameSettings\":" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
           "}";
}

TEST_F(HostileSaveTest, AnUnreadableFileOfAnyKindIsMovedAsideAndTheGameStartsOnDefaults) {
    struct Case {
        const char* name;
        std::function<void(HostileSaveTest&, const std::string& path)> make;
        const char* why;  // in the log line
    };
    // The links and special files need a check of the file's type before any read: /dev/zero never
    // ends, and opening a FIFO for reading blocks while nobody writes to it. The 5 MB case is not
    // sealed, since its size alone must be enough to refuse it.
    const Case cases[] = {
        {"a correct envelope around JSON 60,000 deep",
         [](HostileSaveTest& t, const std::string& p) { ASSERT_TRUE(WriteFileAtomic(p, t.Sealed(DeepEntry(60000)))); },
         "nested deeper than"},
        {"5 MB", [](HostileSaveTest&, const std::string& p) { ASSERT_TRUE(WriteFileAtomic(p, std::string(5 << 20, 'x'))); },
         "more than the"},
        {"a link to /dev/zero", [](HostileSaveTest&, const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a FIFO", [](HostileSaveTest&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](HostileSaveTest&, const std::string& p) { fs::create_directory(p); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left: the store's memory, the fresh file written at the
        // path, and the kept-aside file, which would otherwise make the count below 2. The error
        // code overloads let a path that does not exist pass.
        Restart();
        const std::string path = SavePath("GameSettings");
        std::error_code ec;
        fs::remove_all(path, ec);
        for (const auto& k : KeptFiles(path, "corrupt")) fs::remove_all(k, ec);
        c.make(*this, path);

        // The tool has to run before the load, because the load moves the bad file away and leaves
        // a readable one in its place.
        std::string report;
        EXPECT_EQ(Verify(report), 1) << "the support tool reads it without crashing and calls it bad";
        EXPECT_NE(report.find("BAD GameSettings.sav"), std::string::npos) << report;

        LogCapture log;
        // A marker in memory, so that the comparison with a default record shows the load itself
        // put the defaults back.
        GameManager::gameSaveData.coin = 1;
        GameManager::LoadGameData();
        EXPECT_EQ(GameManager::gameSaveData, GameSaveData{});
        EXPECT_TRUE(log.Contains(c.why)) << "the log says why";
        EXPECT_EQ(KeptFiles(path, "corrupt").size(), 1u) << "moved aside, not removed";
        EXPECT_EQ(SaveStore::Inspect(path, GameManager::saveSettings.password).state, SaveStore::FileState::Readable);
    }
}

TEST_F(HostileSaveTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    // The name fits, but no kept-aside name beside it does.
    const std::string file(235, 'f');
    const std::string path = SavePath(file);
    ASSERT_TRUE(WriteFileAtomic(path, "the player's only copy"));
    LogCapture log;
    // The first access finds the file unreadable and answers that the key is absent, without
    // throwing.
    EXPECT_FALSE(SaveStore::KeyExists("k", file, GameManager::saveSettings));
    // Both saves must report failure: the refusal to write lasts, and a second try does not get
    // through to the player's bytes. The value 2 of the later call is the one memory keeps.
    EXPECT_FALSE(SaveStore::SaveEntry("k", Json(1), file, GameManager::saveSettings));
    EXPECT_FALSE(SaveStore::SaveEntry("k", Json(2), file, GameManager::saveSettings));
    EXPECT_EQ(Bytes(path), "the player's only copy");
    EXPECT_TRUE(log.Contains("cannot be moved aside"));
    // What the game meant to write stays readable in memory for the rest of the run.
    EXPECT_EQ(SaveStore::LoadEntry("k", file, GameManager::saveSettings), Json(2));
}

// Here the file decrypts and parses, and only one entry is an array where an object belongs. The
// file is therefore copied and not moved, since its other entries are still good and must stay in
// place.
TEST_F(HostileSaveTest, AWholeRecordOfTheWrongKindIsCopiedBeforeItStartsOver) {
    const std::string path = SavePath("GameSettings");
    const std::string original = Sealed(R"({"GameSettings":[],"Extra":{"kept":true}})");
    ASSERT_TRUE(WriteFileAtomic(path, original));
    LogCapture log;
    GameManager::LoadGameData();
    EXPECT_EQ(GameManager::gameSaveData, GameSaveData{});
    const auto kept = KeptFiles(path, "corrupt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept[0]), original) << "the copy is the file as it was before the reset";
    EXPECT_TRUE(log.Contains("is not a record"));
    // The first save writes the reset record beside the other entries, which stay.
    GameManager::SaveGameData();
    auto c = SaveStore::Inspect(path, GameManager::saveSettings.password);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    EXPECT_TRUE(c.entries["GameSettings"].is_object());
    EXPECT_EQ(c.entries["Extra"], Json::parse(R"({"kept":true})"));
}

TEST_F(HostileSaveTest, AFullDiskKeepsTheOldFileReadsTheNewStateAndWritesItAtTheNextSave) {
    // Loading first puts a file on disk, so there is an old version for the failed save to leave
    // alone.
    GameManager::LoadAllRecords();
    // The counter is compared with this starting value, so failures counted earlier do not matter.
    const int failedBefore = SaveStore::FailedWrites();
    const std::string gamePath = SavePath("GameSettings");
    const std::string onDisk = Bytes(gamePath);

    // Two failures are armed: the save just below uses the first, and the retry made during the
    // level's save uses the second.
    FailNextWritesForTests(ENOSPC, 2);
    GameManager::gameSaveData.coin = 777;
    GameManager::SaveGameData();  // fails
    EXPECT_EQ(Bytes(gamePath), onDisk) << "the old file is kept";
    EXPECT_EQ(SaveStore::PendingWrites(), 1);
    EXPECT_EQ(SaveStore::FailedWrites(), failedBefore + 1);
    // Take also empties the list, which is why a later call can show that nothing new was told.
    const std::vector<SaveProblem> told = SaveProblems::Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, SaveProblem::Kind::WriteFailed);
    EXPECT_EQ(told[0].cause, SaveProblem::Cause::DiskFull);
    EXPECT_EQ(told[0].path, gamePath);

    // A level started meanwhile: its record is new in memory only (the retry of GameSettings
    // takes the second failure) and must still be found by the level's own reads.
    GameManager::SaveLevelCoins(5, 120, 2);
    ASSERT_TRUE(GameManager::levelSaveData);
    EXPECT_EQ(GameManager::levelSaveData->level, 5);
    GameManager::SaveLevelData(5, 3, true);
    // Both armed failures are used up by now, yet the counter has risen by one only: a retry that
    // fails again is not counted as a new failure.
    EXPECT_EQ(SaveStore::PendingWrites(), 0) << "the disk took the level's file and then the retried one";
    EXPECT_EQ(SaveStore::FailedWrites(), failedBefore + 1);
    EXPECT_TRUE(SaveProblems::Take().empty()) << "the second full disk is not told again";

    auto game = SaveStore::Inspect(gamePath, GameManager::saveSettings.password);
    ASSERT_EQ(game.state, SaveStore::FileState::Readable);
    EXPECT_EQ(game.entries["GameSettings"]["coin"], 777);
    auto levels = SaveStore::Inspect(SavePath("SaveFile"), GameManager::saveSettings.password);
    ASSERT_EQ(levels.state, SaveStore::FileState::Readable);
    EXPECT_EQ(levels.entries["Level_5"]["complete"], true);
    EXPECT_EQ(levels.entries["Level_5"]["stars"], 3);
}

TEST_F(HostileSaveTest, AWinDuringAFullDiskIsKeptUntilTheDiskTakesIt) {
    GameManager::LoadAllRecords();
    // Far more failures than this test makes writes, so the disk stays full until the count is set
    // back to zero.
    FailNextWritesForTests(ENOSPC, 1000);
    GameManager::SaveLevelCoins(7, 50, 1);
    GameManager::SaveLevelData(7, 2, true);
    GameManager::gameSaveData.maxLevel = 8;
    GameManager::SaveGameData();
    // Pending writes are counted by file, not by save: the three saves above touch SaveFile twice
    // and GameSettings once, which makes 2.
    EXPECT_EQ(SaveStore::PendingWrites(), 2);
    FailNextWritesForTests(0, 0);  // space again
    // Nothing retries by itself when space returns; the next save, here of a different record,
    // also sends the waiting files.
    GameManager::SaveCardAtkData();
    EXPECT_EQ(SaveStore::PendingWrites(), 0);
    // Drops the state in memory, so the values checked below can only come from the disk.
    Restart();
    GameManager::LoadAllRecords();
    EXPECT_EQ(GameManager::gameSaveData.maxLevel, 8);
    GameManager::LoadLevelData(7);
    ASSERT_TRUE(GameManager::levelSaveData);
    EXPECT_TRUE(GameManager::levelSaveData->complete);
}

TEST_F(HostileSaveTest, ALinkedSaveIsWrittenThroughToItsTarget) {
    fs::create_directory(dir().File("backup"));
    const std::string target = dir().File("backup/GameSettings.sav");
    // Creates the file that the rename then moves to the link's target.
    GameManager::LoadGameData();
    fs::rename(SavePath("GameSettings"), target);
    fs::create_symlink(target, SavePath("GameSettings"));
    GameManager::gameSaveData.coin = 4242;
    GameManager::SaveGameData();
    // An atomic write ends in a rename, and renaming onto the link would replace it with a plain
    // file and leave the target old. Both the link and the target's new content are checked for
    // that reason.
    EXPECT_TRUE(fs::is_symlink(SavePath("GameSettings")));
    auto c = SaveStore::Inspect(target, GameManager::saveSettings.password);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    EXPECT_EQ(c.entries["GameSettings"]["coin"], 4242);
}

TEST_F(HostileSaveTest, ManyKeysLoadAndListInFileOrder) {
    std::string text = "{";
    // Keys count down while values count up: the first entry is Level_100000 with 0 and the last
    // is Level_1 with 99999. A container that sorted its keys would put Level_1 first, so the
    // check of begin() tells file order from sorted order.
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"Level_" : "\"Level_") + std::to_string(100000 - i) + "\":" + std::to_string(i);
    text += "}";
    ASSERT_TRUE(WriteFileAtomic(SavePath("SaveFile"), Sealed(text)));
    auto c = SaveStore::Inspect(SavePath("SaveFile"), GameManager::saveSettings.password);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    ASSERT_EQ(c.entries.size(), 100000u);
    EXPECT_EQ(c.entries.begin().key(), "Level_100000");
    EXPECT_EQ(c.entries["Level_1"], 99999);
}

TEST_F(HostileSaveTest, VerifyReportsValuesOutsideWhatPlayCanReach) {
    GameManager::LoadAllRecords();
    std::string report;
    // Untouched records must pass, or a failure below would say nothing about the edits.
    ASSERT_EQ(Verify(report), 0) << report;
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"GameSettings.gem is 2147483647", [] { GameManager::gameSaveData.gem = INT32_MAX; }},
        {"GameSettings.coin is -1", [] { GameManager::gameSaveData.coin = -1; }},
        {"GameSettings.musicVolume is 3", [] { GameManager::gameSaveData.musicVolume = 3.0f; }},
        {"CardData.WARRIOR1.attack is 2147483647", [] { GameManager::cardAtkData.WARRIOR1.attack = INT32_MAX; }},
        // Names of things the game does not have: a path out of the assets, a name it never had.
        {"Characters.archer.weapon names '../../../../etc/passwd', which is no weapon of the game",
         [] { GameManager::characterData.archer.weapon = "../../../../etc/passwd"; }},
        {"Characters.warrior.outfit names 'Nowhere', which is no outfit of the game",
         [] { GameManager::characterData.warrior.outfit = "Nowhere"; }},
        {"Outfits lists '/tmp/pic', which is no outfit of the game", [] { GameManager::outfitData.o7.pathName = "/tmp/pic"; }},
        {"Weapons lists 'Warrior/../x', which is no weapon of the game",
         [] { GameManager::weaponData.w3.pathName = "Warrior/../x"; }},
    };
    for (const auto& [line, edit] : edits) {
        SCOPED_TRACE(line);
        // Restart keeps the folder, so the files saved by earlier cases are read again. The exit
        // code alone therefore does not point to this case's edit; the search for its own line
        // does.
        Restart();
        GameManager::LoadAllRecords();
        edit();
        // An edit can be in any of these five records, so all five are saved before the tool reads
        // the files.
        GameManager::SaveGameData();
        GameManager::SaveCardAtkData();
        GameManager::SaveCharacterData();
        GameManager::SaveOutfitData();
        GameManager::SaveWeaponData();
        EXPECT_EQ(Verify(report), 1);
        EXPECT_NE(report.find(line), std::string::npos) << report;
    }
}

}  // namespace
}  // namespace lumora::test
