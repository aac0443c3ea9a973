#if LUMORA_HAVE_SDL
#include <ostream>
#include "platform/sdl/FocusNavigator.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "SdlFixture.h"

namespace lumora {
namespace {

using test::SdlFixture;
using SdlInputTest = SdlFixture;
using SdlFocus = SdlFixture;

std::string Status(Engine& e) { return e.Find("Status")->GetComponent<Text>()->text; }

// The design's top-left corner and the drawn area: at the design's shape both at the window's
// corner; wider, bars at the sides; taller, more canvas above the design (up to the tallest
// canvas, then bars above and below).
TEST(SdlLetterbox, FitsTheCanvasAndMapsBothWays) {
    struct Case {
        int w, h;
        float left, top, scale, designTop;
    } cases[] = {{540, 960, 0, 0, 0.5f, 0},
                 {800, 900, 146.875f, 0, 0.46875f, 0},
                 {540, 1200, 0, 0, 0.5f, 240},
                 {500, 1300, 0, 57.407f, 0.462963f, 353.704f}};
    for (const auto& c : cases) {
        const Letterbox box(c.w, c.h);
        EXPECT_NEAR(box.left(), c.left, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.top(), c.top, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.scale(), c.scale, 1e-5f);
        const Vec2 corner = box.CanvasToPixel({-540, 960});
        EXPECT_NEAR(corner.x, c.left, 0.01f);
        EXPECT_NEAR(corner.y, c.designTop, 0.01f);
        // Above the design on a tall window is canvas, not a bar.
        EXPECT_EQ(box.OnCanvas({c.left + 10, c.designTop - 10}), c.designTop > c.top + 10);
        const Vec2 back = box.PixelToCanvas(box.CanvasToPixel({123, -456}));
        EXPECT_NEAR(back.x, 123, 0.01f);
        EXPECT_NEAR(back.y, -456, 0.01f);
        EXPECT_FALSE(box.OnCanvas({c.left - 1, c.top + 10}) && c.left > 0);
    }
}

struct TapCase {
    const char* name;
    float winW, winH;
    bool finger;
    Vec2 canvas;  // where the tap lands on the canvas
    const char* status;
};
// Test names and failure messages print the case's name, not its bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class SdlTaps : public SdlFixture, public ::testing::WithParamInterface<TapCase> {};

// A tap given in window pixels reaches the button under it once mapped through the letterbox,
// for the mouse and for a finger; a tap on a bar reaches nothing.
TEST_P(SdlTaps, WindowTapReachesTheButtonUnderIt) {
    const TapCase tc = GetParam();
    LUMORA_OPEN_OR_SKIP(tc.winW, tc.winH);
    app().RunFrames(1);
    float px, py;
    ExpectedPixel(tc.winW, tc.winH, tc.canvas.x, tc.canvas.y, px, py);
    if (tc.finger)
        app().PushFingerTap({px / tc.winW, py / tc.winH});
    else
        app().PushMouseTap({px, py});
    app().RunFrames(2);
    EXPECT_EQ(Status(engine()), tc.status) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlTaps,
    ::testing::Values(TapCase{"MouseLeft", 800, 900, false, {-220 - 150, -420 + 60}, "Left tapped (1)"},
                      TapCase{"MouseRight", 540, 960, false, {220, -420}, "Right tapped (1)"},
                      TapCase{"FingerRight", 500, 1300, true, {220 + 150, -420 - 60}, "Right tapped (1)"},
                      TapCase{"MouseBetween", 800, 900, false, {0, -420}, "Tap a button"},
                      TapCase{"MouseOnBar", 800, 900, false, {-560, -420}, "Tap a button"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlInputTest, DraggingAnInteractableSliderSetsItsValue) {
    LUMORA_OPEN_OR_SKIP(540, 960);
    app().RunFrames(1);
    auto* slider = engine().Find("Volume")->GetComponent<Slider>();
    ASSERT_NEAR(slider->value(), 0.3f, 1e-6f);
    // The slider spans canvas x -400..400 at y -620; drag from its middle to three quarters.
    const Vec2 from = app().CanvasToWindow({0, -620}), to = app().CanvasToWindow({200, -620});
    app().PushMouseDrag(from, to);
    app().RunFrames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    // Past the end clamps.
    app().PushMouseDrag(to, app().CanvasToWindow({700, -620}));
    app().RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

// Arrows move a visible focus between the two buttons, Enter taps the focused one; a control
// covered by something that takes taps cannot take the focus.
TEST_F(SdlFocus, ArrowsMoveBetweenButtonsAndEnterClicks) {
    LUMORA_OPEN_OR_SKIP(1080, 1920);
    app().RunFrames(1);
    GameObject* left = engine().Find("LeftButton");
    GameObject* right = engine().Find("RightButton");
    auto frameAt = [&](GameObject* o) {
        // A pixel 3 canvas units outside the left edge of the object: inside the focus frame.
        const Rect r = o->WorldRect();
        const Capture& shot = Render(1);
        float px, py;
        ExpectedPixel(1080, 1920, r.x - 3, r.y + r.h / 2, px, py);
        return Near(shot.At(static_cast<int>(px), static_cast<int>(py)), Color::Hex(0xE8B13A), 8);
    };
    EXPECT_EQ(app().focus().focused(), nullptr);
    EXPECT_FALSE(frameAt(left));

    app().PushKey(Key::Right);  // first press shows the focus near the middle
    app().RunFrames(1);
    ASSERT_EQ(app().focus().focused(), left);
    EXPECT_TRUE(frameAt(left));
    EXPECT_FALSE(frameAt(right));

    app().PushKey(Key::Right);
    app().RunFrames(1);
    EXPECT_EQ(app().focus().focused(), right);
    EXPECT_TRUE(frameAt(right));
    app().PushKey(Key::Left);
    app().RunFrames(1);
    EXPECT_EQ(app().focus().focused(), left);
    app().PushKey(Key::Right);
    app().PushKey(Key::Enter);
    app().RunFrames(2);
    EXPECT_EQ(Status(engine()), "Right tapped (1)");

    // Down goes to the slider under the buttons; left/right then move its value.
    app().PushKey(Key::Down);
    app().RunFrames(1);
    auto* slider = engine().Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(app().focus().focused(), slider->gameObject());
    app().PushKey(Key::Right);
    app().RunFrames(1);
    EXPECT_NEAR(slider->value(), 0.4f, 1e-5f);

    // A sheet over the right button: it drops out, the focus cannot reach it.
    app().PushKey(Key::Up);
    GameObject* sheet = engine().CreateObject("Sheet");
    sheet->sortingOrder = 50;
    sheet->transform.localPosition = right->transform.localPosition;
    sheet->transform.size = {400, 200};
    auto* img = sheet->AddComponent<Image>();
    img->raycastTarget = true;
    img->color = Color::Hex(0x221C33);
    app().RunFrames(1);
    ASSERT_EQ(app().focus().focused(), left);
    app().PushKey(Key::Right);  // the covered button is passed over: the slider is next that way
    app().RunFrames(1);
    EXPECT_EQ(app().focus().focused(), slider->gameObject());
    for (int i = 0; i < 3; ++i) {
        app().PushKey(Key::Tab);
        app().RunFrames(1);
        EXPECT_NE(app().focus().focused(), right);
    }
    app().PushKey(Key::Up);
    app().RunFrames(1);
    ASSERT_EQ(app().focus().focused(), left);
    app().PushKey(Key::Enter);
    app().RunFrames(2);
    EXPECT_EQ(Status(engine()), "Left tapped (1)");

    // Using the pointer hides the frame.
    app().PushMouseTap(app().CanvasToWindow({0, 0}));
    app().RunFrames(1);
    EXPECT_FALSE(frameAt(left));
}

TEST_F(SdlFocus, TabWalksInReadingOrderAndWraps) {
    LUMORA_OPEN_OR_SKIP(540, 960);
    app().RunFrames(1);
    const std::vector<std::string> expected = {"LeftButton", "RightButton", "Volume", "LeftButton"};
    for (const auto& name : expected) {
        app().PushKey(Key::Tab);
        app().RunFrames(1);
        ASSERT_NE(app().focus().focused(), nullptr);
        EXPECT_EQ(app().focus().focused()->name, name);
    }
}

TEST_F(SdlInputTest, NoDisplayMessageNamesXvfbAndTheHeadlessOptions) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = was ? was : "";
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    SdlApp::Options o;
    o.dataDir = data().path();
    SdlApp app(o);
    std::string err;
    EXPECT_FALSE(app.Open(&err));
    if (was) setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
    EXPECT_NE(err.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << err;
    EXPECT_NE(err.find("--screenshot"), std::string::npos) << err;
}

}  // namespace
}  // namespace lumora
#endif
