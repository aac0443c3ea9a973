// The window draws a frame only when something on screen changed, in the real menu: a still
// menu and an open panel are stepped but not drawn, a tap that opens a panel is drawn at once,
// and every frame of a scene fade is drawn (the overlay changes each frame) until the new
// screen stands still. The CPU this saves is measured by bench/idle_cpu.sh.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include "support/GameWindowFixture.h"

namespace lumora::test {
namespace {

class StillScreenWindow : public GameWindowFixture {
protected:
    // Frames drawn while `frames` more frames are stepped.
    long DrawnOver(int frames) {
        const long drawn = app().framesDrawn(), stepped = app().framesStepped();
        app().RunFrames(frames);
        EXPECT_EQ(app().framesStepped() - stepped, frames);
        return app().framesDrawn() - drawn;
    }
};

TEST_F(StillScreenWindow, OnlyFramesThatChangeAreDrawn) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(60);  // the menu music fades in; nothing on screen moves
    EXPECT_EQ(DrawnOver(120), 0) << "a still menu";

    Click("SettingsButton", 0);
    EXPECT_EQ(DrawnOver(1), 1) << "the panel opens on the next frame";
    EXPECT_EQ(DrawnOver(120), 0) << "an open panel";
    Click("SettingsPanel/CloseButton", 0);
    EXPECT_EQ(DrawnOver(1), 1);

    // A capture always draws, even of a still screen.
    const long before = app().framesDrawn();
    app().RunFrames(1, /*captureLast=*/true);
    EXPECT_EQ(app().framesDrawn() - before, 1);
    EXPECT_FALSE(app().lastCapture().Empty());

    // The fade to level select darkens and clears frame by frame (0.5 s each way at 60 fps).
    Click("PlayButton", 0);
    EXPECT_GE(DrawnOver(30), 29) << "darkening";
    EXPECT_GE(DrawnOver(30), 29) << "clearing";
    app().RunFrames(30);
    EXPECT_EQ(engine().activeScene(), Scenes::kSelectLevel);
    EXPECT_EQ(DrawnOver(120), 0) << "level select standing still";
}

}  // namespace
}  // namespace lumora::test
#endif
