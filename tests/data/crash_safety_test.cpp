// A save killed at any instant leaves a file that decrypts to one whole record: the old one or
// the new one, never a torn one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "data/SaveFixture.h"
#include "platform/core/Random.h"

namespace lumora::test {
namespace {

class CrashSafetyTest : public SaveFixture {};

// Every record the child writes is self-consistent, so a mix of two writes would show.
void FillRecord(int i) {
    // All four fields follow from i, so coin alone tells what the rest must be. For i = 100: gem
    // 201, shopTime "write 100" with 3 dots (100 % 97), currentOffer 2. The changing length also
    // varies the file's size.
    GameSaveData& g = GameManager::gameSaveData;
    g.coin = i;
    g.gem = i * 2 + 1;
    g.shopTime = "write " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), '.');
    g.currentOffer = i % 7;
}

TEST_F(CrashSafetyTest, KilledMidSaveTheFileAlwaysHoldsACompleteRecord) {
    FillRecord(0);
    GameManager::SaveGameData();
    const std::string path = SavePath("GameSettings");
    Random random(99);
    int lastSeen = 0;
    int changes = 0;
    constexpr int kKills = 220;
    for (int round = 0; round < kKills; ++round) {
        // Through this pipe the child reports its first finished save, so the kill never comes
        // before the round has written something new.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Counts on from the last value found on disk, so coin only grows over the rounds. The
            // loop has no end: the child leaves it only by being killed and never runs the
            // parent's checks.
            for (int i = lastSeen + 1;; ++i) {
                FillRecord(i);
                GameManager::SaveGameData();
                if (i == lastSeen + 1) {
                    const char byte = 1;
                    (void)!::write(ready[1], &byte, 1);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(random.Int(0, 6000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto c = SaveStore::Inspect(path, GameManager::saveSettings.password);
        ASSERT_EQ(c.state, SaveStore::FileState::Readable) << "round " << round << ": " << c.error;
        ASSERT_TRUE(c.entries.contains("GameSettings"));
        std::vector<std::string> problems;
        const GameSaveData got = RecordFromJson(c.entries["GameSettings"], GameSaveData{}, "GameSettings", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        GameSaveData expected;
        // FillRecord writes only to the global record. The global is swapped for a default one,
        // filled, and swapped back, which leaves the wanted record in expected and the parent's
        // own data untouched.
        std::swap(expected, GameManager::gameSaveData);
        FillRecord(got.coin);
        std::swap(expected, GameManager::gameSaveData);
        ASSERT_EQ(got, expected) << "round " << round;
        // A smaller value would mean that an older record had come back.
        ASSERT_GE(got.coin, lastSeen);
        changes += got.coin != lastSeen;
        lastSeen = got.coin;
    }
    EXPECT_GT(changes, kKills / 2) << "the child should have been killed mid-loop, after saving";
    EXPECT_FALSE(FileExists(path + ".corrupt-1"));
    // Start-up clears the temporary files that killed writes left behind.
    ASSERT_EQ(GameManager::PrepareSaves(dir().path()), std::nullopt);
    for (const auto& e : std::filesystem::directory_iterator(dir().path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// Start-up removes what killed writes of any of the folder's files leave (the saves' and the
// settings' temporaries) and nothing else: not a file that only looks like one.
TEST_F(CrashSafetyTest, StartUpRemovesTheTemporariesOfEveryKilledWriteAndNothingElse) {
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {".GameSettings.sav.tmp-a1B2c3", true},
        {".SaveFile.sav.tmp-XXXXXX", true},
        {".settings.json.tmp-Qw3rty", true},
        {"settings.json", false},
        {"GameSettings.sav", false},
        {".settings.json.tmp-short", false},       // not mkstemp's six characters
        {".notes.txt.tmp-a1B2c3", false},          // not a file of the game's
        {"settings.json.tmp-a1B2c3", false},       // no leading dot: not a temporary of ours
        {".settings.json.bak-a1B2c3", false},
    };
    for (const auto& c : cases) std::ofstream(dir().File(c.name)) << "x";
    ASSERT_EQ(GameManager::PrepareSaves(dir().path()), std::nullopt);
    for (const auto& c : cases) EXPECT_EQ(!FileExists(dir().File(c.name)), c.removed) << c.name;
}

}  // namespace
}  // namespace lumora::test
