// One writer per data folder: the game and the saving simulator refuse a folder another process
// holds, with a message naming it; the read-only support tool does not need the lock.
#include <gtest/gtest.h>

#include "data/ProcessRun.h"
#include "data/SaveFixture.h"
#include "platform/io/DataDirLock.h"

namespace lumora::test {
namespace {

// Holds the folder's lock in the test process while the real programs run as child processes
// against it. Both writers must stop with the same message but their own exit status, while the
// reading tool goes ahead. Releasing the lock then lets the same simulator command succeed, which
// shows that the lock alone had stopped it.
class SingleWriterTest : public SaveFixture {};

TEST_F(SingleWriterTest, ASecondWriterSaysTheGameIsRunningThereAndStops) {
    GameManager::LoadAllRecords();
    std::string error;
    // The lock lasts as long as this object, so it must stay alive through the loop and the verify
    // run.
    auto held = DataDirLock::Acquire(dir().path(), &error);
    ASSERT_TRUE(held) << error;
    const std::string bin = LUMORA_BINARY_DIR "/src/app/";
    const std::string expected = "the game is already running on the data folder '" + dir().path() + "'";
    struct Case {
        const char* what;
        std::string command;
        int exitCode;
    };
    const Case cases[] = {
        {"the game", bin + "lumora --data-dir " + dir().path() + " --screenshot " + dir().File("x.png") + " --frames 1",
         1},
        {"the simulator on the player's save",
         bin + "lumora-sim --levels 1-1 --runs 1 --save-progress --data-dir " + dir().path(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Error output is merged into standard output so that the message can be found in the
        // captured text.
        const auto r = RunProcess({"sh", "-c", "SDL_VIDEODRIVER=offscreen " + c.command + " 2>&1"});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
    }
    const auto list = RunProcess({"sh", "-c", bin + "lumora-save --data-dir " + dir().path() + " verify 2>&1"});
    EXPECT_EQ(list.exitCode, 0) << "reading needs no lock: " << list.out;
    // Without this release the simulator below would stop with status 2, as it did in the loop.
    held.reset();
    const auto sim = RunProcess(
        {"sh", "-c", bin + "lumora-sim --levels 1-1 --runs 1 --save-progress --data-dir " + dir().path() + " 2>&1"});
    EXPECT_EQ(sim.exitCode, 0) << sim.out;
}

}  // namespace
}  // namespace lumora::test
