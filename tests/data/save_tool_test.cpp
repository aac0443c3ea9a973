// The support tool reads what the game wrote and says which files are sound.
#include <gtest/gtest.h>

#include <sstream>

#include "data/SaveFixture.h"
#include "data/SaveTool.h"

namespace lumora::test {
namespace {

// Runs the support tool in-process on a folder the game has just filled, and checks its exit
// status and text. Status 0 means success, 1 a problem with the data or folder, and 2 a wrong
// command line. The main test goes from sound files to damaged ones, then lets the game load the
// damage so that the tool meets a file set aside.
class SaveToolTest : public SaveFixture {
protected:
    // Both streams are emptied first, so each check sees the output of the latest run only. The
    // folder option goes ahead of the command given.
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        args.insert(args.begin(), {"--data-dir", dir().path()});
        return RunSaveTool(args, out_, err_);
    }
    std::ostringstream out_, err_;
};

TEST_F(SaveToolTest, ListDumpAndVerifyAGoodFolderThenADamagedOne) {
    GameManager::LoadAllRecords();
    GameManager::gameSaveData.coin = 321;
    GameManager::SaveGameData();
    GameManager::SaveLevelCoins(4, 90, 1);

    EXPECT_EQ(Run({"list"}), 0);
    EXPECT_NE(out_.str().find("outfits.sav: Outfits\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("SaveFile.sav: Level_4\n"), std::string::npos) << out_.str();

    EXPECT_EQ(Run({"dump", "GameSettings", "GameSettings"}), 0);
    EXPECT_EQ(Json::parse(out_.str()), RecordToJson(GameManager::gameSaveData));
    EXPECT_EQ(Run({"dump", "outfits", "outfits"}), 1) << "keys are case-sensitive";
    EXPECT_EQ(Run({"dump", "Nothing", "x"}), 1);

    EXPECT_EQ(Run({"verify"}), 0) << out_.str();
    EXPECT_NE(out_.str().find("6 save file(s) checked, 0 bad"), std::string::npos) << out_.str();

    // A record missing a field, and a truncated file: both reported, nothing moved.
    Json game = RecordToJson(GameManager::gameSaveData);
    // This file still decrypts and parses; only the check of the record's fields can find the
    // fault.
    game.erase("gem");
    ASSERT_TRUE(SaveStore::SaveEntry("GameSettings", game, "GameSettings", GameManager::saveSettings));
    const std::string weapons = Bytes(SavePath("weapons"));
    // Dropping three bytes leaves a partial cipher block, so this file fails before any record can
    // be examined.
    ASSERT_TRUE(WriteFileAtomic(SavePath("weapons"), weapons.substr(0, weapons.size() - 3)));
    EXPECT_EQ(Run({"verify"}), 1);
    EXPECT_NE(out_.str().find("GameSettings.gem is missing"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("BAD weapons.sav"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("6 save file(s) checked, 2 bad"), std::string::npos) << out_.str();
    // Verifying only reports; it is the game's own load below that moves the damaged file aside.
    EXPECT_TRUE(FileExists(SavePath("weapons")));

    // The game keeps the damaged file aside; the tool can still dump the sound ones and names the kept one.
    Restart();
    GameManager::LoadWeaponData();
    // Listing succeeds even though one file is unreadable, whereas verifying the damaged folder
    // returned 1.
    EXPECT_EQ(Run({"list"}), 0);
    EXPECT_NE(out_.str().find("weapons.sav.corrupt-"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("-1 (kept aside): cannot be read"), std::string::npos) << out_.str();
}

TEST_F(SaveToolTest, WrongUsageIsExplained) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err_.str().find("usage"), std::string::npos);
    EXPECT_EQ(Run({"dump", "GameSettings"}), 2);
    EXPECT_EQ(Run({"frobnicate"}), 2);
    // Calls the tool directly because the helper would put the existing folder in front.
    EXPECT_EQ(RunSaveTool({"--data-dir", dir().File("missing"), "list"}, out_, err_), 1);
}

}  // namespace
}  // namespace lumora::test
