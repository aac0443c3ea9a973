#if LUMORA_HAVE_SDL
// The player's window: the first one fits the display keeping the portrait shape, and the size
// the player gives it comes back at the next start.
#include <csignal>
#include <cstdlib>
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

struct RememberedCase {
    const char* name;
    Vec2 stored;
    bool fitToDisplay;
};
void PrintTo(const RememberedCase& c, std::ostream* os) { *os << c.name; }

class SdlRememberedWindow : public SdlFixture, public ::testing::WithParamInterface<RememberedCase> {};

// A remembered size that cannot be a window on this screen (the window manager stretched it,
// or settings.json was edited) never keeps the game from starting: the default window opens.
TEST_P(SdlRememberedWindow, ASizeThatCannotBeAWindowHereOpensTheDefault) {
    const RememberedCase c = GetParam();
    Configure([&](SdlApp::Options& o) {
        o.rememberSize = true;
        o.fitToDisplay = c.fitToDisplay;
    });
    // Nothing remembered yet: what the default opens as on this screen.
    LUMORA_OPEN_OR_SKIP(540, 960);
    const Vec2 byDefault = app().windowSize();
    CloseApp();
    {
        Settings stored(data().path());
        stored.SetInt(kWindowWidthKey, static_cast<int>(c.stored.x));
        stored.SetInt(kWindowHeightKey, static_cast<int>(c.stored.y));
    }
    ASSERT_TRUE(OpenApp(540, 960)) << skipReason();
    EXPECT_EQ(app().windowSize().x, byDefault.x);
    EXPECT_EQ(app().windowSize().y, byDefault.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlRememberedWindow,
    ::testing::Values(
        // Fitted, its width would fall below the smallest and its height come back far past the screen.
        RememberedCase{"FarTallerThanTheScreen", {540, 100000}, true},
        RememberedCase{"FarWiderThanTheScreen", {9000, 320}, true},
        // Not fitted (no display size to fit to): past the largest window SDL makes.
        RememberedCase{"PastTheLargestWindow", {20000, 30000}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RememberedWindowSizeTest, KeptWhenItFitsRefusedWhenNoWindowOfItsShapeFits) {
    const Vec2 screen{1366, 740}, min{180, 320};
    auto got = RememberedWindowSize({600, 1000}, screen, 30, min);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->y, 710);  // shrunk into the screen, shape kept
    EXPECT_TRUE(RememberedWindowSize({600, 1000}, {0, 0}, 30, min));  // no screen known: as stored
    EXPECT_FALSE(RememberedWindowSize({540, 100000}, screen, 30, min));
    EXPECT_FALSE(RememberedWindowSize({100, 900}, screen, 30, min));      // below the smallest window
    EXPECT_FALSE(RememberedWindowSize({600, 17000}, {0, 0}, 30, min));    // past the largest
}

// A window that cannot be made at its default size either says so, with the size and SDL's
// reason, and without the no-display advice: the display is there.
TEST_F(SdlWindowSize, AWindowThatCannotBeMadeSaysWhyWithoutBlamingTheDisplay) {
    LUMORA_OPEN_OR_SKIP(540, 960);  // a driver starts here
    CloseApp();
    ASSERT_FALSE(OpenApp(20000, 30000));
    EXPECT_NE(skipReason().find("cannot open a 20000x30000 window"), std::string::npos) << skipReason();
    EXPECT_EQ(skipReason().find("No display?"), std::string::npos) << skipReason();
}

// A hang-up ends the frame loop the way closing the window does, so the size the player gave
// the window is kept; without a handler the signal would end the process on the spot.
TEST_F(SdlWindowSize, AHangUpEndsTheLoopAndKeepsTheWindowSize) {
    Configure([](SdlApp::Options& o) { o.rememberSize = true; });
    LUMORA_OPEN_OR_SKIP(540, 960);
    app().PushWindowResize({600, 1000});
    app().RunFrames(2);
    ASSERT_EQ(::raise(SIGHUP), 0);
    app().RunFrames(1);
    ASSERT_TRUE(app().quitRequested());  // seen at the next frame (else Run would not return)
    EXPECT_EQ(app().Run(), 0);           // the loop's end, as for a closed window
    EXPECT_EQ(engine().settings()->GetInt(kWindowWidthKey), 600);
    EXPECT_EQ(engine().settings()->GetInt(kWindowHeightKey), 1000);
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
