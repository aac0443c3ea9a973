#if LUMORA_HAVE_SDL
#include <ostream>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "SdlFixture.h"

namespace lumora {
namespace {

using test::SdlFixture;
using SdlRender = SdlFixture;

struct WindowCase {
    float w, h;
    const char* shape;
};
// Test names and failure messages print the case's name, not its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.shape; }

class SdlRenderWindows : public SdlFixture, public ::testing::WithParamInterface<WindowCase> {};

// The demo drawn into windows of three shapes: the marker lands where the letterbox puts it,
// the bars stay black, and the written PNG holds the same picture.
TEST_P(SdlRenderWindows, DemoMarkerLandsAtTheLetterboxedPixel) {
    const WindowCase wc = GetParam();
    LUMORA_OPEN_OR_SKIP(wc.w, wc.h);
    const Capture& shot = Render(3);
    ASSERT_EQ(shot.width, static_cast<int>(wc.w));
    ASSERT_EQ(shot.height, static_cast<int>(wc.h));

    // Not blank: a real picture has many colours.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < shot.pixels.size(); i += 7) colours.insert(shot.pixels[i] & 0xFFFFFF);
    EXPECT_GT(colours.size(), 50u);

    float px, py;
    ExpectedPixel(wc.w, wc.h, DemoScene::kMarkerX, DemoScene::kMarkerY, px, py);
    const uint32_t centre = shot.At(static_cast<int>(px), static_cast<int>(py));
    EXPECT_TRUE(Near(centre, DemoScene::kMarkerColor)) << wc.shape << ": marker centre is " << Hex(centre);
    // Just outside the marker's right edge (a few canvas units) it is sky again.
    ExpectedPixel(wc.w, wc.h, DemoScene::kMarkerX + DemoScene::kMarkerW / 2 + 12, DemoScene::kMarkerY, px, py);
    const uint32_t beside = shot.At(static_cast<int>(px), static_cast<int>(py));
    EXPECT_FALSE(Near(beside, DemoScene::kMarkerColor, 40)) << wc.shape << ": beside is " << Hex(beside);
    EXPECT_TRUE(Near(beside, Color::Hex(0x2B2150))) << wc.shape << ": beside is " << Hex(beside);

    // The bars (if any) are black: the canvas never spills into them.
    if (wc.w / wc.h > kCanvasWidth / kCanvasHeight + 0.01f) {
        EXPECT_TRUE(Near(shot.At(2, static_cast<int>(wc.h / 2)), Color::Black(), 0));
    }
    if (wc.w / wc.h < kCanvasWidth / kTallestCanvasHeight - 0.01f) {
        EXPECT_TRUE(Near(shot.At(static_cast<int>(wc.w / 2), 2), Color::Black(), 0));
    }

    const std::string png = data().File("shot.png");
    ASSERT_TRUE(app().WritePng(shot, png));
    const Capture back = SdlApp::ReadPng(png);
    ASSERT_EQ(back.width, shot.width);
    ASSERT_EQ(back.height, shot.height);
    EXPECT_EQ(back.pixels[back.pixels.size() / 2] & 0xFFFFFF, shot.pixels[shot.pixels.size() / 2] & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SdlRenderWindows,
                         ::testing::Values(WindowCase{540, 960, "portrait"}, WindowCase{800, 900, "wide"},
                                           WindowCase{500, 1300, "tall"}),
                         [](const auto& info) { return std::string(info.param.shape); });

TEST_F(SdlRender, RunFramesAndScreenshotWritesTheDrawnWindow) {
    LUMORA_OPEN_OR_SKIP(540, 960, false);
    const std::string png = data().File("demo.png");
    ASSERT_TRUE(app().RunFramesAndScreenshot(4, png, [](Engine& e) {
        DemoScene::Register(e);
        e.LoadSceneNow(DemoScene::kName);
    }));
    const Capture c = SdlApp::ReadPng(png);
    ASSERT_EQ(c.width, 540);
    float px, py;
    ExpectedPixel(540, 960, DemoScene::kMarkerX, DemoScene::kMarkerY, px, py);
    EXPECT_TRUE(Near(c.At(static_cast<int>(px), static_cast<int>(py)), DemoScene::kMarkerColor));
    EXPECT_GE(app().firstFrameSeconds(), 0.0);
}

struct MissingCase {
    const char* name;
    Sprite sprite;
    const char* logFragment;
};
// Test names and failure messages print the case's name, not its bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class SdlMissingPicture : public SdlFixture, public ::testing::WithParamInterface<MissingCase> {};

// A picture that cannot be drawn shows as a magenta box and is reported once, however many
// frames draw it.
TEST_P(SdlMissingPicture, DrawsMagentaAndLogsOnce) {
    const MissingCase mc = GetParam();
    LUMORA_OPEN_OR_SKIP(540, 960);
    // A manifest whose picture file is absent.
    {
        std::ofstream j(assets().File("Demo/NoPixels.json"));
        j << R"({"width":8,"height":8,"sprites":[{"x":0,"y":0,"w":8,"h":8}]})";
    }
    LogCapture log;
    GameObject* o = engine().CreateObject("Broken");
    o->transform.localPosition = {300, -800, 0};
    o->transform.size = {160, 100};
    o->sortingOrder = 10;
    o->AddComponent<Image>()->sprite = mc.sprite;
    const Capture& shot = Render(5);
    float px, py;
    ExpectedPixel(540, 960, 300, -800, px, py);
    const uint32_t c = shot.At(static_cast<int>(px), static_cast<int>(py));
    EXPECT_TRUE(Near(c, Renderer::kMissing, 0)) << Hex(c);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find(mc.logFragment) != std::string::npos;
    EXPECT_EQ(lines, 1) << mc.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlMissingPicture,
                         ::testing::Values(MissingCase{"NoManifest", Sprite{"Nope/Missing", 0}, "Nope/Missing"},
                                           MissingCase{"NoSuchSprite", Sprite{"Demo/Sheet", 9}, "Demo/Sheet"},
                                           MissingCase{"NoPictureFile", Sprite{"Demo/NoPixels", 0}, "Demo/NoPixels"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The overlay covers the whole window, bars included, above everything else; with two, the
// more negative depth is on top; at alpha 0 it draws nothing.
TEST_F(SdlRender, OverlayCoversTheWholeWindowByDepth) {
    LUMORA_OPEN_OR_SKIP(800, 900);
    auto* fade = engine().Find("Fade")->GetComponent<Overlay>();
    ASSERT_NE(fade, nullptr);
    float mx, my;
    ExpectedPixel(800, 900, DemoScene::kMarkerX, DemoScene::kMarkerY, mx, my);

    EXPECT_TRUE(Near(Render().At(static_cast<int>(mx), static_cast<int>(my)), DemoScene::kMarkerColor));

    fade->color = Color::Hex(0xFF0000);
    fade->alpha = 0.5f;
    const Capture& half = Render();
    EXPECT_TRUE(Near(half.At(2, 450), Color::Hex(0x800000), 3)) << Hex(half.At(2, 450));  // over a black bar
    const Color c = DemoScene::kMarkerColor;
    EXPECT_TRUE(Near(half.At(static_cast<int>(mx), static_cast<int>(my)), Color{(c.r + 1) / 2, c.g / 2, c.b / 2, 1}, 4));

    GameObject* other = engine().CreateObject("Other");
    other->sortingOrder = 2000;  // later in the tree, but not as deep
    auto* blue = other->AddComponent<Overlay>();
    blue->color = Color::Hex(0x0000FF);
    blue->alpha = 1.0f;
    blue->drawDepth = -50;
    fade->alpha = 1.0f;
    fade->drawDepth = -100;
    EXPECT_TRUE(Near(Render().At(400, 450), Color::Hex(0xFF0000), 0));
    blue->drawDepth = -200;
    EXPECT_TRUE(Near(Render().At(400, 450), Color::Hex(0x0000FF), 0));
}

struct TransformCase {
    const char* name;
    float rotation;
    float scale;
    // Canvas offsets from the centre that must be filled and that must not.
    Vec2 filled;
    Vec2 empty;
};
// Test names and failure messages print the case's name, not its bytes.
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class SdlRenderTransforms : public SdlFixture, public ::testing::WithParamInterface<TransformCase> {};

// Rotation turns the rectangle about its centre (counter-clockwise); scale grows it.
TEST_P(SdlRenderTransforms, RectangleFollowsRotationAndScale) {
    const TransformCase tc = GetParam();
    LUMORA_OPEN_OR_SKIP(1080, 1920);
    GameObject* o = engine().CreateObject("Bar");
    o->sortingOrder = 10;
    o->transform.localPosition = {0, 300, 0};
    o->transform.size = {300, 40};
    o->transform.localRotation = tc.rotation;
    o->transform.localScale = {tc.scale, tc.scale, 1};
    o->AddComponent<Image>()->color = Color::Hex(0xFFFFFF);
    const Capture& shot = Render();
    float px, py;
    ExpectedPixel(1080, 1920, tc.filled.x, 300 + tc.filled.y, px, py);
    EXPECT_TRUE(Near(shot.At(static_cast<int>(px), static_cast<int>(py)), Color::White(), 2)) << tc.name;
    ExpectedPixel(1080, 1920, tc.empty.x, 300 + tc.empty.y, px, py);
    EXPECT_FALSE(Near(shot.At(static_cast<int>(px), static_cast<int>(py)), Color::White(), 60)) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlRenderTransforms,
                         ::testing::Values(TransformCase{"Flat", 0, 1, {120, 0}, {0, 60}},
                                           TransformCase{"Upright", 90, 1, {0, 120}, {120, 0}},
                                           TransformCase{"Diagonal", 45, 1, {80, 80}, {80, -80}},
                                           TransformCase{"Doubled", 0, 2, {250, 30}, {320, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Labels: line breaks stack lines, the outline adds a dark rim, and the same label is drawn
// from one cached texture whatever its colour.
TEST_F(SdlRender, TextLabelsBreakLinesOutlineAndShareTextures) {
    LUMORA_OPEN_OR_SKIP(540, 960);
    TextCache& texts = app().renderer().texts();
    ASSERT_FALSE(texts.FontFile(FontFace::Text).empty());
    TextCache::Label one, two, ringed;
    ASSERT_TRUE(texts.Get("Battle", FontFace::Text, 40, false, TextAlign::Center, one));
    ASSERT_TRUE(texts.Get("Battle\nBattle", FontFace::Text, 40, false, TextAlign::Center, two));
    ASSERT_TRUE(texts.Get("Battle", FontFace::Text, 40, true, TextAlign::Center, ringed));
    EXPECT_GT(two.height, one.height * 3 / 2);
    EXPECT_GT(ringed.width, one.width);

    // The title: light glyphs with a dark rim, inside its box.
    const Capture& shot = Render();
    bool light = false, dark = false;
    float x0, y0, x1, y1;
    ExpectedPixel(540, 960, -500, 880, x0, y0);
    ExpectedPixel(540, 960, 500, 720, x1, y1);
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
            const uint32_t p = shot.At(x, y);
            light = light || Near(p, Color::Hex(0xF4EEDC), 12);
            dark = dark || Near(p, Color::Hex(0x100A18), 12);
        }
    EXPECT_TRUE(light);
    EXPECT_TRUE(dark);

    // A caption far too long for its box is shrunk into it, not spilled over its neighbours.
    GameObject* tight = engine().CreateObject("Tight");
    tight->sortingOrder = 10;
    tight->transform.localPosition = {0, -850, 0};
    tight->transform.size = {240, 80};
    auto* caption = tight->AddComponent<Text>();
    caption->text = "A far too long caption for this box";
    caption->fontSize = 60;
    caption->color = Color::Hex(0xFF0000);
    const Capture& fitted = Render();
    int inside = 0, outside = 0;
    float bx0, by0, bx1, by1;
    ExpectedPixel(540, 960, -120, -810, bx0, by0);
    ExpectedPixel(540, 960, 120, -890, bx1, by1);
    for (int y = static_cast<int>(by0) - 20; y < static_cast<int>(by1) + 20; ++y)
        for (int x = 0; x < 540; ++x) {
            if (!Near(fitted.At(x, y), Color::Hex(0xFF0000), 60)) continue;
            const bool in = x >= bx0 - 1 && x <= bx1 + 1 && y >= by0 - 1 && y <= by1 + 1;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);

    const size_t before = texts.LabelCount();
    engine().Find("Title")->GetComponent<Text>()->color = Color::Hex(0xE8B13A);
    Render();
    EXPECT_EQ(texts.LabelCount(), before);
}

}  // namespace
}  // namespace lumora
#endif
