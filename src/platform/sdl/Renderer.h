#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lumora {

class Engine;
class GameObject;
class Image;
class Overlay;
class Slider;
class Text;
class TextCache;
class TextureCache;

// Draws the engine's tree, in drawing order, into the letter-boxed canvas of an SDL renderer:
// each active object's Image, Slider and Text components in the order they sit on it (rotated
// about the object's centre and mirrored by a negative scale; dimmed on a button that cannot be
// pressed, a gold mark behind a selected one), then the keyboard focus frame, then every
// Overlay across the whole window. A sprite that cannot be drawn is a magenta box.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, std::string assetsRoot);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static constexpr Color kBackground = Color::Hex(0x14122B);
    static constexpr Color kBars = Color::Black();
    static constexpr Color kMissing = Color::Hex(0xFF00FF);
    static constexpr Color kFocus = Color::Hex(0xE8B13A);

    // Resizes the letterbox to the renderer's output (call after a window resize).
    void UpdateViewport();
    // The screen's safe edges in drawable pixels (a phone's notch and home bar), for the letterbox.
    void SetSafeInsets(SafeInsets insets) { insets_ = insets; }
    const Letterbox& letterbox() const { return letterbox_; }

    // One frame; `focus` (optional) is the canvas rectangle to frame.
    void Draw(const Engine& engine, const Rect* focus);

    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }

private:
    struct Placement;
    Placement Place(const GameObject& o) const;
    // `dim`: the object sits on a button that cannot be pressed (ControlLook.h).
    void DrawImage(const Engine& engine, const Image& image, const Placement& p, bool dim);
    void DrawSlider(const Slider& slider, const Placement& p, bool dim);
    void DrawText(const Text& text, const Placement& p, bool dim);
    void DrawSelectedMark(const Placement& p);
    void DrawOverlay(const Engine& engine, const Overlay& overlay);
    void DrawFocus(const Rect& canvasRect);
    void DrawNineSlice(SDL_Texture* tex, int sx, int sy, int sw, int sh, int border, float x, float y, float w, float h,
                       float pixelBorder, Color c, const Placement& p);
    void Quad(SDL_Texture* tex, const void* srcRect, float x, float y, float w, float h, Color c, const Placement& p,
              int flip = 0);
    void Fill(float x, float y, float w, float h, Color c, const Placement& p);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    SafeInsets insets_;
    SDL_Texture* white_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::vector<const Overlay*> overlays_;
};

}  // namespace lumora
