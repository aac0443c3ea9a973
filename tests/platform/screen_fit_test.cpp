// Where the portrait design sits on screens of every shape: one rule for phones, browser
// windows and desktop windows (platform/ui/ScreenFit.h). Figures worked out by hand.
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/MatchWidth.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenFit.h"

namespace lumora {
namespace {

struct FitCase {
    const char* name;
    Vec2 pixels;
    SafeInsets insets;
    float scale;
    float left, top, width, height;         // the drawn part, pixels
    float visibleBottom, visibleTop;        // canvas units
    float safeTop;                          // canvas units
    float foot;                             // the design's foot, pixels from the top
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class ScreenFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitCases, PlacesTheDesignOnTheSafeFootAndShowsMoreAboveIt) {
    const FitCase c = GetParam();
    const ScreenFit f = FitScreen(c.pixels, c.insets);
    EXPECT_NEAR(f.scale, c.scale, 1e-4f);
    EXPECT_NEAR(f.left, c.left, 0.05f);
    EXPECT_NEAR(f.top, c.top, 0.05f);
    EXPECT_NEAR(f.width, c.width, 0.05f);
    EXPECT_NEAR(f.height, c.height, 0.05f);
    EXPECT_NEAR(f.view.visible.y, c.visibleBottom, 0.05f);
    EXPECT_NEAR(f.view.visible.y + f.view.visible.h, c.visibleTop, 0.05f);
    EXPECT_NEAR(f.view.safe.y + f.view.safe.h, c.safeTop, 0.05f);
    // The design always stands whole inside the safe part, its foot on the safe foot.
    EXPECT_FLOAT_EQ(f.view.safe.y, -kCanvasHeight / 2);
    EXPECT_GE(f.view.safe.y + f.view.safe.h, kCanvasHeight / 2 - 1e-3f);
    EXPECT_GE(f.view.safe.y, f.view.visible.y - 1e-3f);
    const Vec2 back = f.PixelToCanvas(f.CanvasToPixel({123, -456}));
    EXPECT_NEAR(back.x, 123, 0.01f);
    EXPECT_NEAR(back.y, -456, 0.01f);
    // The design's foot stands on the safe area's foot.
    EXPECT_NEAR(f.CanvasToPixel({0, -kCanvasHeight / 2}).y, c.foot, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitCases,
    ::testing::Values(
        // The design's own shape: all of it, nothing more.
        FitCase{"Design", {1080, 1920}, {}, 1.0f, 0, 0, 1080, 1920, -960, 960, 960, 1920},
        // A 390x844 phone at pixel ratio 3: the width matched, 417 units more above the design.
        FitCase{"Phone390x844", {1170, 2532}, {}, 1.083333f, 0, 0, 1170, 2532, -960, 1377.23f, 1377.23f, 2532},
        // The same phone with its notch (47 CSS px) and home bar (34): the design stands on the
        // bar's top edge, the top rows come down to the notch's foot.
        FitCase{"Phone390x844Notched", {1170, 2532}, {141, 102, 0, 0}, 1.083333f, 0, 0, 1170, 2532, -1054.15f,
                1283.08f, 1152.92f, 2430},
        // A desktop browser: bars at the sides.
        FitCase{"Wide1280x800", {1280, 800}, {}, 0.416667f, 415, 0, 450, 800, -960, 960, 960, 800},
        // Taller than the tallest canvas: bars above and below what is shown.
        FitCase{"Tall500x1300", {500, 1300}, {}, 0.462963f, 0, 57.41f, 500, 1185.19f, -960, 1600, 1600, 1242.59f},
        // A short phone whose safe area is narrower than the design's shape: the design shrinks
        // to the safe height, bars at the sides.
        FitCase{"ShortNotched", {1080, 1920}, {120, 120, 0, 0}, 0.875f, 67.5f, 0, 945, 1920, -1097.14f, 1097.14f,
                960, 1800}),
    [](const auto& info) { return std::string(info.param.name); });

// Below the tallest canvas the screen shows exactly what the camera fitter keeps in view: the
// design's width across, the screen's shape down.
TEST(ScreenFit, ShowsAsMuchHeightAsMatchingTheWidthGives) {
    for (const Vec2 px : {Vec2{1170, 2532}, Vec2{1236, 2745}, Vec2{540, 1200}, Vec2{1080, 1920}}) {
        const ScreenFit f = FitScreen(px);
        EXPECT_NEAR(f.view.visible.h, 2.0f * MatchWidth::HalfHeight(kCanvasWidth, px.x, px.y), 0.01f) << px.x;
    }
}

}  // namespace
}  // namespace lumora
