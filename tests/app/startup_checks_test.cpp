// The game program's checks before and after it draws: no display at all fails at once with the
// way out, and a screenshot that cannot be written is a failure.
#include <gtest/gtest.h>

#include "data/ProcessRun.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

const std::string kGame = LUMORA_BINARY_DIR "/src/app/lumora";

TEST(StartupChecks, NoDisplayFailsAtOnceNamingXvfbRunAndTheOffscreenDriver) {
    TempDir dir;
    const auto r = RunProcess({"sh", "-c",
                               "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LUMORA_DATA_DIR=" + dir.path() +
                                   " timeout 20 " + kGame + " 2>&1"});
    EXPECT_EQ(r.exitCode, 2) << r.out;  // 124 would be the timeout: it ran on without a window
    EXPECT_NE(r.out.find("xvfb-run"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << r.out;
}

// A display named but not there: SDL would fall back to a driver that shows nothing and the
// game would run for ever without a window, holding the folder's lock. It stops as with none.
// A screenshot on that driver, asked for by name, still works (the test above and below).
TEST(StartupChecks, ADisplayThatIsNotThereFailsAtOnceAsNoDisplayDoes) {
    const char* envs[] = {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:7391",
                          "env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=lumora-no-such-compositor"};
    for (const char* env : envs) {
        TempDir dir;
        const auto r = RunProcess({"sh", "-c", std::string(env) + " SDL_AUDIODRIVER=dummy LUMORA_DATA_DIR=" +
                                                   dir.path() + " timeout 20 " + kGame + " 2>&1"});
        EXPECT_EQ(r.exitCode, 2) << env << "\n" << r.out;  // 124: it ran on with no window
        EXPECT_NE(r.out.find("no display answers"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("xvfb-run"), std::string::npos) << r.out;
    }
}

TEST(StartupChecks, AScreenshotThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    const std::string run = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LUMORA_DATA_DIR=" + dir.path() + " " +
                            kGame + " --frames 2 --screenshot ";
    const auto full = RunProcess({"sh", "-c", run + "/dev/full 2>&1"});
    EXPECT_EQ(full.exitCode, 1) << full.out;
    EXPECT_NE(full.out.find("No space left on device"), std::string::npos) << full.out;
    const auto good = RunProcess({"sh", "-c", run + dir.File("shot.png") + " 2>&1"});
    EXPECT_EQ(good.exitCode, 0) << good.out;
}

}  // namespace
}  // namespace lumora::test
