#if LUMORA_HAVE_SDL
// The player's window: the first one fits the display keeping the portrait shape, and the size
// the player gives it comes back at the next start.
#include <ostream>

#include "platform/io/Settings.h"
#include "platform/sdl/WindowFit.h"
#include "SdlFixture.h"

namespace lumora {
namespace {

using test::SdlFixture;

struct FitCase {
    const char* name;
    Vec2 wanted, usable;
    float decoration;
    Vec2 expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, ShrinksToTheUsableAreaKeepingTheShape) {
    const FitCase c = GetParam();
    const Vec2 got = FitWindowToDisplay(c.wanted, c.usable, c.decoration, {180, 320});
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    ::testing::Values(
        // A 1366x768 laptop less its 28-point panel: the title bar and the window fit below it.
        FitCase{"Laptop", {540, 960}, {1366, 740}, 30, {399, 710}},
        FitCase{"RoomyDesktop", {540, 960}, {1920, 1050}, 30, {540, 960}},
        // Never grown past the size asked for, even on a big screen.
        FitCase{"StoredSizeKept", {700, 1000}, {2560, 1400}, 30, {700, 1000}},
        FitCase{"NarrowScreen", {540, 960}, {270, 2000}, 30, {270, 480}},
        // Below the window's smallest size: the smallest portrait size instead.
        FitCase{"TinyScreen", {540, 960}, {200, 300}, 30, {180, 320}},
        // No usable area known: the size asked for.
        FitCase{"UnknownDisplay", {540, 960}, {0, 0}, 30, {540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

using SdlWindowSize = SdlFixture;

TEST_F(SdlWindowSize, TheSizeThePlayerChoseComesBackAtTheNextStart) {
    Configure([](SdlApp::Options& o) { o.rememberSize = true; });
    LUMORA_OPEN_OR_SKIP(540, 960);
    app().RunFrames(2);
    // Opened and closed without a change: nothing stored, the next window has the default.
    app().SaveWindowSize();
    ASSERT_NE(engine().settings(), nullptr);
    EXPECT_FALSE(engine().settings()->HasKey(kWindowWidthKey));

    app().PushWindowResize({600, 1000});
    app().RunFrames(2);
    ASSERT_EQ(app().windowSize().x, 600);
    app().SaveWindowSize();
    EXPECT_EQ(engine().settings()->GetInt(kWindowWidthKey), 600);
    EXPECT_EQ(engine().settings()->GetInt(kWindowHeightKey), 1000);
    CloseApp();

    LUMORA_OPEN_OR_SKIP(540, 960);
    EXPECT_EQ(app().windowSize().x, 600);
    EXPECT_EQ(app().windowSize().y, 1000);
    CloseApp();

    // A window that does not remember (tests, screenshots) keeps the size it is asked for.
    Configure({});
    LUMORA_OPEN_OR_SKIP(540, 960);
    EXPECT_EQ(app().windowSize().x, 540);
}

// The game's quit after a few frames of its own loop.
class QuitAfterFrames : public Component {
public:
    int frames = 3;
    void Update() override {
        if (--frames == 0) engine().RequestQuit();
    }
};

// The size is kept by the end of the game's own loop, however it ends: no test calls the save.
TEST_F(SdlWindowSize, TheSizeIsSavedWhenTheGameLoopEnds) {
    Configure([](SdlApp::Options& o) { o.rememberSize = true; });
    LUMORA_OPEN_OR_SKIP(540, 960);
    app().PushWindowResize({620, 1040});
    const int status = app().Run([](Engine& e) { e.CreateObject("Quit")->AddComponent<QuitAfterFrames>(); });
    EXPECT_EQ(status, 0);
    const Settings onDisk(data().path());  // read from the file, as the next start does
    EXPECT_EQ(onDisk.GetInt(kWindowWidthKey), 620);
    EXPECT_EQ(onDisk.GetInt(kWindowHeightKey), 1040);
}

TEST_F(SdlWindowSize, QuitFromTheGameEndsTheFrameLoop) {
    LUMORA_OPEN_OR_SKIP(540, 960);
    engine().RequestQuit();
    EXPECT_TRUE(app().quitRequested());
    const double before = engine().time().realtimeSinceStartup;
    app().RunFrames(5);
    EXPECT_EQ(engine().time().realtimeSinceStartup, before);
}

}  // namespace
}  // namespace lumora
#endif
