// A won battle is recorded so that a crash at any moment pays its first-win reward at most once
// and loses nothing the player was shown: the real play scene wins a level while the disk stops
// taking writes after the first k of them (what a kill leaves on disk), for every k; the next
// start must find the game as before the win or as after it, and winning the level again then
// must end exactly as one uninterrupted win does.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/io/AtomicFile.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 3;

struct Saved {
    GameSaveData game;
    LevelSaveData level;
    bool operator==(const Saved&) const = default;
};

void PrintTo(const Saved& s, std::ostream* os) {
    *os << "coin " << s.game.coin << " gem " << s.game.gem << " hp " << s.game.playerHP << " maxLevel "
        << s.game.maxLevel << " power-ups " << s.game.peak << "/" << s.game.match << "/" << s.game.heal << "/"
        << s.game.kill << ", level complete " << s.level.complete << " stars " << s.level.stars;
}

class WinRecordTest : public PlaySceneFixture {
protected:
    // A start of the game: the records read from the files (a noted win finished).
    Saved Start() {
        GameManager::ResetForTests(dir().path());
        GameManager::LoadAllRecords();
        return Now();
    }
    Saved Now() {
        return {GameManager::gameSaveData,
                SaveStore::Load<LevelSaveData>(GameManager::LevelKey(kLevel), SaveStore::kDefaultFile,
                                               GameManager::saveSettings)
                    .value_or(LevelSaveData{})};
    }
    // A new game whose highest open level is kLevel, the level started as level select starts it.
    void NewGameAtTheLevel() {
        for (const auto& e : fs::directory_iterator(dir().path())) fs::remove_all(e.path());
        Start();
        GameManager::gameSaveData.maxLevel = kLevel;
        GameManager::SaveGameData();
        GameManager::SaveLevelCoins(kLevel, 120, 1);
    }
    // The battle of the level won with every hit point left; the disk takes only the first
    // `writesTaken` writes of the win (-1: all). Returns how many writes the win made.
    int Win(int writesTaken = -1) {
        LoadLevel(kLevel);
        gc().SetHp(GameManager::gameSaveData.playerHP);
        engine().random().InitState(7);  // the same bonus draw every time
        int writes = 0;
        SetAtomicWriteHook([&](const std::string&) {
            if (++writes == writesTaken) FailNextWritesForTests(EIO, 1 << 30);  // the kill
        });
        if (writesTaken == 0) FailNextWritesForTests(EIO, 1 << 30);
        gc().LevelComplete();
        SetAtomicWriteHook({});
        FailNextWritesForTests(0, 0);
        return writes;
    }
};

TEST_F(WinRecordTest, ACrashBetweenAnyTwoWritesOfAFirstWinPaysItOnceAndKeepsWhatWasShown) {
    NewGameAtTheLevel();
    const Saved before = Start();
    ASSERT_FALSE(before.level.complete);
    const int writes = Win();
    const Saved after = Start();
    ASSERT_TRUE(after.level.complete);
    ASSERT_GE(after.game.coin, before.game.coin + 120);
    ASSERT_EQ(after.game.playerHP, before.game.playerHP + 2);
    ASSERT_EQ(after.game.maxLevel, kLevel + 1);
    EXPECT_EQ(writes, 3) << "the rewards with the note of the win, the level's record, the note cleared";

    for (int taken = 0; taken < writes; ++taken) {
        SCOPED_TRACE(::testing::Message() << "the disk took " << taken << " of the win's writes");
        NewGameAtTheLevel();
        Win(taken);
        const Saved restarted = Start();
        EXPECT_TRUE(restarted == before || restarted == after) << ::testing::PrintToString(restarted);
        // The player wins the level (again, if it was recorded): one win's worth, no more.
        Win();
        EXPECT_EQ(Start(), after);
    }
}

// A win while the level's record cannot be written keeps the note until it is on disk: reads
// in the run see the level complete, and a start-up after a crash completes it.
TEST_F(WinRecordTest, ANoteOfAWinOutlivesAFailedWriteOfTheLevelsRecord) {
    NewGameAtTheLevel();
    const Saved before = Start();
    Win(1);  // the rewards and the note on disk, nothing after
    const auto noted = SaveStore::Inspect(SaveStore::PathOf("GameSettings", GameManager::saveSettings),
                                          GameManager::saveSettings.password);
    ASSERT_TRUE(noted.entries.contains(GameManager::kWinJournalKey));
    EXPECT_EQ(noted.entries[GameManager::kWinJournalKey], Json::parse(R"({"Level_3": 3})"));
    EXPECT_GE(noted.entries["GameSettings"]["coin"].get<int>(), before.game.coin + 120) << "paid with the note";
    const Saved restarted = Start();
    EXPECT_TRUE(restarted.level.complete);
    EXPECT_EQ(restarted.level.stars, 3);
    const auto cleared = SaveStore::Inspect(SaveStore::PathOf("GameSettings", GameManager::saveSettings),
                                            GameManager::saveSettings.password);
    EXPECT_EQ(cleared.entries[GameManager::kWinJournalKey], Json::object()) << "finished at start-up";
}

}  // namespace
}  // namespace lumora::test
