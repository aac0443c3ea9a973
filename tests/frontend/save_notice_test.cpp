// What the player is told about the saves, in the real scenes: a save that could not be written
// (each cause once, in real time, also while a popup stops game time), written later by the
// retry or the next save; the data folder deleted while the game runs, made again with every
// file written back; files kept aside at start-up; a data folder that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "data/GameManager.h"
#include "data/MemorySaves.h"
#include "data/SaveEnvelope.h"
#include "data/SaveProblems.h"
#include "data/SaveStore.h"
#include "economy/LocalTestStore.h"
#include "frontend/SaveProblemNotice.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "support/KeptFiles.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public PlaySceneFixture {
protected:
    GameObject* Banner() {
        SaveProblemNotice* n = SaveProblemNotice::instance.get();
        return n ? n->banner.get() : nullptr;
    }
    bool Shown() {
        GameObject* b = Banner();
        return b && b->activeInHierarchy();
    }
    // The text on screen (the banner's label, read from the scene), or empty when hidden.
    std::string OnScreen() {
        if (!Shown()) return {};
        Text* text = Banner()->GetComponentInChildren<Text>(true);
        return text ? text->text : "<no text>";
    }
    static bool Says(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The game record as the file on disk holds it, read past every cache.
    std::optional<Json> StoredGame() {
        auto c = SaveStore::Inspect(SaveStore::PathOf("GameSettings", GameManager::saveSettings),
                                    GameManager::saveSettings.password);
        if (c.state != SaveStore::FileState::Readable || !c.entries.contains("GameSettings")) return std::nullopt;
        return c.entries["GameSettings"];
    }
    std::optional<int> StoredCoins() {
        auto g = StoredGame();
        return g ? std::optional<int>(g->at("coin").get<int>()) : std::nullopt;
    }

    void EnterMenu() {
        InstallLocalTestStore(engine());
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
    }
    // The first coin pack of the menu's shop, bought through the test store's dialog.
    void BuyCoinPack() {
        if (!engine().Find("ShopPanel")->activeSelf()) {
            ASSERT_TRUE(Click("ShopButton"));
            RunFrames(1);
        }
        ASSERT_TRUE(Tap(engine().Find("ShopPanel/GoldTab/GoldPack1")));
        auto* store = dynamic_cast<LocalTestStore*>(engine().services()->purchases.get());
        ASSERT_NE(store, nullptr);
        ASSERT_NE(store->dialog(), nullptr);
        ASSERT_TRUE(Tap(store->dialog()->Find("Panel/BuyButton")));
    }
};

// Each cause of a failed write is told once, with what failed, what it means for progress and
// what to do; the write is retried every few seconds with nothing else saved, and the coins
// bought meanwhile reach the disk once it takes them.
TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceForEachCauseAndRetriedUntilTheDiskTakesIt) {
    GameManager::gameSaveData.coin = 240;
    SaveChangedRecords();
    EnterMenu();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Shown()) << "nothing to say yet";
    struct Case {
        const char* what;
        int code;
        const char* says;  // what failed
        const char* todo;
    };
    const Case cases[] = {
        {"permission denied", EACCES, "the game may not\nwrite its save folder", "Let it write there"},
        {"a full disk", ENOSPC, SaveProblemNotice::kDiskFullText, "Free some disk space"},
        {"a read-only disk", EROFS, "may not\nwrite its save folder", "Let it write there"},
        {"an input/output error", EIO, "writing GameSettings.sav failed", "Check the save folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = GameManager::gameSaveData.coin;
        FailNextWritesForTests(c.code, 1000);  // until the disk takes writes again
        BuyCoinPack();
        const int bought = GameManager::gameSaveData.coin;
        ASSERT_GT(bought, before);
        EXPECT_EQ(StoredCoins(), before) << "the old file is kept";
        RunFrames(1);
        const std::string text = OnScreen();
        if (c.code == EROFS) {
            // The same cause as permission denied: not told again, and the retry is all it takes.
            EXPECT_EQ(text, "") << text;
        } else {
            EXPECT_TRUE(Says(text, c.says)) << text;
            EXPECT_TRUE(Says(text, "Progress since then is lost if the game closes")) << text;
            EXPECT_TRUE(Says(text, c.todo)) << text;
        }
        EXPECT_EQ(SaveStore::PendingWrites(), 1);
        RunSeconds(SaveProblemNotice::kRetrySeconds + 0.5);
        EXPECT_EQ(StoredCoins(), before) << "retried, and refused again";
        // Writes go through again; no save happens meanwhile: the retry writes it.
        FailNextWritesForTests(0, 0);
        RunSeconds(SaveProblemNotice::kRetrySeconds + 0.5);
        EXPECT_EQ(SaveStore::PendingWrites(), 0);
        EXPECT_EQ(StoredCoins(), bought) << "the coins bought reached the disk";
        RunSeconds(SaveProblemNotice::kShowSeconds);
        EXPECT_FALSE(Shown());
    }
    // The same cause again later in the run: not told again.
    FailNextWritesForTests(ENOSPC, 1);
    BuyCoinPack();
    RunFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log().Contains("the old file is kept"));
}

TEST_F(SaveNoticeTest, TheNoticeTimesOutInRealTimeWhileGameTimeStandsStill) {
    engine().LoadSceneNow("scn_menu");
    RunFrames(2);
    FailNextWritesForTests(ENOSPC, 1);
    engine().time().timeScale = 0.0f;  // a popup is open: game time stands still, the notice still times out
    GameManager::gameSaveData.coin += 5;
    GameManager::SaveGameData();
    RunFrames(1);
    EXPECT_TRUE(Says(OnScreen(), SaveProblemNotice::kDiskFullText));
    RunSeconds(SaveProblemNotice::kShowSeconds - 0.5);
    EXPECT_TRUE(Shown()) << "still up just before its time";
    RunSeconds(1.0);
    EXPECT_FALSE(Shown());
    engine().time().timeScale = 1.0f;
    // Across a scene change and a second full disk: not shown again; the next save writes it.
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    FailNextWritesForTests(ENOSPC, 1);
    GameManager::SaveGameData();
    RunFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SaveStore::PendingWrites(), 1);
    GameManager::SaveGameData();
    EXPECT_EQ(SaveStore::PendingWrites(), 0) << "the next save with space writes it";
}

// The data folder deleted while the game runs: the next save makes it again and writes back
// every file the game knows, not only the one saved; a folder that cannot be made yet (a file
// in its place) fails the write, is told, and is made by a retry once it can be.
TEST_F(SaveNoticeTest, ADeletedDataFolderIsMadeAgainWithEveryFileWrittenBack) {
    GameManager::gameSaveData.coin = 240;
    SaveChangedRecords();
    GameManager::SaveLevelCoins(4, 130, 1);
    EnterMenu();
    const std::string folder = dir().path();
    const auto files = [&] { return SaveStore::ListFiles(folder); };
    const auto before = files();
    ASSERT_GE(before.size(), 6u) << "the five records and the level records";

    fs::remove_all(folder);
    BuyCoinPack();
    const int bought = GameManager::gameSaveData.coin;
    EXPECT_EQ(bought, 240 + 1000);
    RunFrames(1);
    EXPECT_TRUE(Says(OnScreen(), "The save folder was deleted while the game ran")) << OnScreen();
    EXPECT_EQ(files(), before) << "every file is back";
    EXPECT_EQ(StoredCoins(), bought);
    auto levels = SaveStore::Inspect(SaveStore::PathOf("SaveFile", GameManager::saveSettings),
                                     GameManager::saveSettings.password);
    EXPECT_EQ(levels.entries["Level_4"]["gold"], 130) << "the level records were written back too";
    RunSeconds(SaveProblemNotice::kShowSeconds + 0.5);

    // Now a file where the folder was: the write fails and is told; once the file goes, the
    // retry makes the folder and writes everything back.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    BuyCoinPack();
    const int second = GameManager::gameSaveData.coin;
    RunFrames(1);
    EXPECT_TRUE(Says(OnScreen(), "Progress could not be saved")) << OnScreen();
    EXPECT_TRUE(log().Contains("there is no earlier file")) << "no old file is claimed kept";
    EXPECT_GE(SaveStore::PendingWrites(), 1);
    fs::remove(folder);
    RunSeconds(SaveProblemNotice::kRetrySeconds + 0.5);
    EXPECT_EQ(SaveStore::PendingWrites(), 0);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(StoredCoins(), second) << "the coins bought survive";

    // A new run reads them back.
    GameManager::ResetForTests(folder);
    GameManager::LoadAllRecords();
    EXPECT_EQ(GameManager::gameSaveData.coin, second);
    EXPECT_TRUE(SaveStore::KeyExists(GameManager::LevelKey(4), GameManager::saveSettings));
}

// Files that cannot be read at start-up (damaged, or written with another password) are kept
// aside and the player is told under which names and where the recovery is described.
class KeptAsideNoticeTest : public SaveNoticeTest {
protected:
    static std::string Seal(const std::string& json, const std::string& password) {
        return SaveEnvelope::Seal(json, password).value();
    }
    // Starts the run (its first scene loads the records) and checks what the notice says.
    void ExpectToldOf(size_t kept) {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        const std::string text = OnScreen();
        const auto game = KeptFiles(SaveStore::PathOf("GameSettings", GameManager::saveSettings), "corrupt");
        ASSERT_EQ(game.size(), 1u);
        EXPECT_TRUE(Says(text, fs::path(game[0]).filename().string())) << text;
        EXPECT_TRUE(Says(text, "docs/save-files.md says how to recover")) << text;
        if (kept > 1) {
            EXPECT_TRUE(Says(text, std::to_string(kept) + " save files that could not be read")) << text;
            EXPECT_TRUE(Says(text, "and " + std::to_string(kept - 2) + " more")) << text;
        } else {
            EXPECT_TRUE(Says(text, "A save file that could not be read was kept")) << text;
        }
        EXPECT_EQ(GameManager::gameSaveData.coin, 500) << "a new game's coins";
        RunSeconds(SaveProblemNotice::kShowSeconds + 0.5);
        EXPECT_FALSE(Shown());
    }
};

TEST_F(KeptAsideNoticeTest, ADamagedGameRecordIsNamedOnScreen) {
    std::ofstream(SaveStore::PathOf("GameSettings", GameManager::saveSettings)) << "not a save";
    ExpectToldOf(1);
}

TEST_F(KeptAsideNoticeTest, FilesOfAnotherPasswordAreNamedOnScreenAsOne) {
    for (const char* f : {"GameSettings", "CardData", "outfits", "weapons", "characters", "SaveFile"})
        std::ofstream(SaveStore::PathOf(f, GameManager::saveSettings)) << Seal("{}", "AnotherPassword1");
    ExpectToldOf(6);
}

TEST_F(SaveNoticeTest, AFolderThatCannotBeUsedIsToldAndTheRunPlaysInMemory) {
    const std::string folder = dir().File("file/data");
    std::ofstream(dir().File("file")) << "x";
    ASSERT_FALSE(GameManager::PrepareSavesInMemory(folder, "the data folder cannot be used: Not a directory"));
    engine().LoadSceneNow("scn_menu");
    RunFrames(2);
    const std::string text = OnScreen();
    EXPECT_TRUE(Says(text, "The save folder cannot be used")) << text;
    EXPECT_TRUE(Says(text, "file/data")) << text;
    EXPECT_TRUE(Says(text, "Nothing of this run is kept")) << text;
    EXPECT_TRUE(Says(text, "docs/save-files.md")) << text;
    GameManager::gameSaveData.coin = 1234;
    GameManager::SaveGameData();
    EXPECT_EQ(SaveStore::PendingWrites(), 0) << "kept in memory, not failing";
    EXPECT_TRUE(fs::is_regular_file(dir().File("file"))) << "nothing written there";
    MemorySaves::SetActive(false);
    MemorySaves::ForgetAll();
}

// With quiet frames stepped cheaply (the simulator), the notice still comes in the frame after
// the failed write: a pending notice makes the frame a full one.
TEST_F(SaveNoticeTest, AFullDiskIsToldInTheNextFrameWhenQuietFramesAreSkipped) {
    engine().SetQuietFrames(Engine::QuietFrames::Skip);
    // A player who has had the first battle's pointer and the level's tutorial: nothing moves
    // until a tap.
    for (const char* seen : {"PairPointerTutorial", "MudTutorial", "Tutorial"}) engine().settings()->SetInt(seen, 1);
    ASSERT_TRUE(StartLevel(3));
    ASSERT_TRUE(app().RunUntil([&] { return engine().lastFrameQuiet(); }, 10.0)) << "the battle waits quietly";
    RunFrames(1);
    ASSERT_TRUE(engine().lastFrameQuiet());
    FailNextWritesForTests(ENOSPC, 1);
    GameManager::gameSaveData.coin += 5;
    GameManager::SaveGameData();
    RunFrames(1);
    EXPECT_FALSE(engine().lastFrameQuiet());
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace lumora::test
