/*
 * Draws one small sprite sheet pixel by pixel, saves it with its manifest, and builds a scene
 * whose pictures all come from that sheet. WriteAssets has to succeed before the scene is drawn,
 * or its sprites cannot be found. The scene builder works from the bottom up: Box makes a placed
 * object, Label puts text on one, and MakeButton joins both with a listener. The two buttons keep
 * separate tap counts but write to one shared label.
 */
#include "platform/sdl/DemoScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

// The row step comes from the pitch, which is in bytes and may include padding, so it is divided
// by the 4 bytes of a pixel. There is no bounds check: callers must stay inside the surface.
void Put(SDL_Surface* s, int x, int y, uint32_t argb) {
    static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = argb;
}

// Position is relative to the parent; a null parent makes a top-level object.
GameObject* Box(Engine& e, GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* o = e.CreateObject(name, parent);
    o->transform.localPosition = {x, y, 0};
    o->transform.size = {w, h};
    return o;
}

Text* Label(GameObject* o, const std::string& text, float size, FontFace face, Color c) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->font = face;
    t->color = c;
    return t;
}

GameObject* MakeButton(Engine& e, GameObject* parent, const std::string& name, float x, const std::string& caption,
                       Ref<Text> counter, std::shared_ptr<int> taps) {
    GameObject* b = Box(e, parent, name, x, -420, 360, 150);
    auto* img = b->AddComponent<Image>();
    img->sprite = Sprite{DemoScene::kSheet, 1};
    img->color = Color::Hex(0xE8B13A);
    img->raycastTarget = true;
    auto* button = b->AddComponent<Button>();
    // The label is held through a Ref and looked up on each tap, so a tap after the label has gone
    // only counts. The count is in a shared_ptr so that copies of the listener share one number. A
    // second tap on Left shows "Left tapped (2)".
    button->AddListener([counter, taps, caption] {
        ++*taps;
        if (Text* t = counter.get()) t->text = caption + " tapped (" + std::to_string(*taps) + ")";
    });
    Label(Box(e, b, name + "Caption", 0, 0, 320, 110), caption, 56, FontFace::TextBold, Color::Hex(0x3A2A1A));
    return b;
}

}  // namespace

bool DemoScene::WriteAssets(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An error here is not reported at once: without the folder, the PNG save below fails and
    // returns false.
    fs::create_directories(fs::path(root) / "Demo", ec);
    // One sheet, 280x96: a coin (0..63), a nine-slice panel (72..167), a bar (176..271 x 0..31),
    // with clear gaps so turned sprites never pick up their neighbours' edges.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 280, 96, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, 0x00000000);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre 31.5 lies between pixels 31 and 32, which keeps the disc symmetric in its
            // 64 pixels.
            const float dx = x - 31.5f, dy = y - 31.5f, d = std::sqrt(dx * dx + dy * dy);
            if (d < 30) Put(s, x, y, d < 22 ? 0xFFF2C14Eu : 0xFFB8860Bu);
        }
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Distance to the nearest side: 0 to 5 is the gold rim, 6 to 9 the dark line, 10 and
            // up the cream middle. The whole frame fits in the manifest's border of 16, so
            // stretching the middle never distorts it.
            const int edge = std::min({x, y, 95 - x, 95 - y});
            Put(s, 72 + x, y, edge < 6 ? 0xFFC9A227u : edge < 10 ? 0xFF8A6A12u : 0xFFF1E3C2u);
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) {
            // Runs from 80 at the left to 255 at x = 95, so the green channel, a third of it, goes
            // from 26 to 85 and stays within its byte.
            const uint32_t g = static_cast<uint32_t>(80 + x * 175 / 95);
            Put(s, 176 + x, y, 0xFF000000u | (0xE0u << 16) | (g / 3 << 8) | 0x4Eu);
        }
    const std::string png = root + "/" + kSheet + ".png";
    const bool ok = IMG_SavePNG(s, png.c_str()) == 0;
    // Freed before the result is looked at, so both outcomes release the surface.
    SDL_FreeSurface(s);
    if (!ok) return false;
    std::ofstream json(root + "/" + kSheet + ".json", std::ios::trunc);
    // The order of the entries matters: the scene picks sprites by index, 0 coin, 1 panel, 2 bar.
    // The rectangles must match the pixels drawn above.
    json << R"({"width":280,"height":96,"sprites":[)"
         << R"({"name":"coin","x":0,"y":0,"w":64,"h":64},)"
         << R"({"name":"panel","x":72,"y":0,"w":96,"h":96,"border":16},)"
         << R"({"name":"bar","x":176,"y":0,"w":96,"h":32}]})" << "\n";
    return static_cast<bool>(json);
}

void DemoScene::Register(Engine& engine) {
    engine.RegisterScene(kName, [](Engine& e) {
        GameObject* root = Box(e, nullptr, "DemoRoot", 0, 0, 1080, 1920);
        // Night sky in two bands.
        Box(e, root, "SkyTop", 0, 480, 1080, 960)->AddComponent<Image>()->color = Color::Hex(0x2B2150);
        // Each band is 960 high and centred 480 from the middle, so the two meet at 0 and fill the
        // 1920 canvas.
        Box(e, root, "SkyLow", 0, -480, 1080, 960)->AddComponent<Image>()->color = Color::Hex(0x1E3A34);

        GameObject* panel = Box(e, root, "Panel", 0, 60, 900, 640);
        panel->AddComponent<Image>()->sprite = Sprite{kSheet, 1};

        Label(Box(e, root, "Title", 0, 800, 1000, 160), "Lumora", 120, FontFace::Display, Color::Hex(0xF4EEDC))
            ->outline = true;
        auto* status = Label(Box(e, panel, "Status", 0, 200, 820, 90), "Tap a button", 48, FontFace::Text,
                             Color::Hex(0x3A2A1A));
        Label(Box(e, panel, "Lines", 0, 40, 820, 160), "Match the cards,\nwin the battle", 52, FontFace::TextBold,
              Color::Hex(0x3A2A1A));

        for (int i = 0; i < 5; ++i) {
            GameObject* coin = Box(e, panel, "Coin" + std::to_string(i), -300 + i * 150.0f, -150, 96, 96);
            // Five coins from x = -300 to 300, turned 0 to 80 degrees and with alpha 0.4 to 1.0,
            // exercise rotation and blending together.
            coin->transform.localRotation = i * 20.0f;
            auto* img = coin->AddComponent<Image>();
            img->sprite = Sprite{kSheet, 0};
            img->color.a = 0.4f + 0.15f * i;
        }

        GameObject* bar = Box(e, root, "HpBar", 0, -250, 800, 48);
        auto* barImage = bar->AddComponent<Image>();
        barImage->sprite = Sprite{kSheet, 2};
        barImage->fillAmount = 0.65f;

        GameObject* sliderObj = Box(e, root, "Volume", 0, -620, 800, 60);
        auto* slider = sliderObj->AddComponent<Slider>();
        slider->interactable = true;
        slider->SetValue(0.3f);

        GameObject* marker = Box(e, root, "Marker", kMarkerX, kMarkerY, kMarkerW, kMarkerH);
        // With no sprite set, the renderer fills the rectangle with the plain colour.
        marker->AddComponent<Image>()->color = kMarkerColor;

        Ref<Text> counter = status;
        MakeButton(e, root, "LeftButton", -220, "Left", counter, std::make_shared<int>(0));
        MakeButton(e, root, "RightButton", 220, "Right", counter, std::make_shared<int>(0));

        // The zero size does not limit the overlay, which the renderer stretches over the whole
        // window, and it keeps the object out of the focus candidates.
        GameObject* fade = Box(e, nullptr, "Fade", 0, 0, 0, 0);
        fade->sortingOrder = 1000;
        fade->AddComponent<Overlay>();
    });
}

}  // namespace lumora
