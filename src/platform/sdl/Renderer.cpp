/*
 * Turns the engine's tree into SDL copies, one frame for each call of Draw. An object with
 * something to show gets one Placement in window pixels, and its images, sliders and texts are
 * drawn from that, ending in Quad or the nine-slice loop, which tint a texture and copy it. Flat
 * colours take the same road as a stretched white pixel. Overlays met on the walk are only
 * collected, then drawn last with the canvas clip lifted. The text cache's frame opens before the
 * first draw, and both caches' frames close after the last one.
 */
#include "platform/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/io/Resources.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

// Clamping comes before the cast, so a channel above 1 stays at 255 instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The modulation stays on the texture until it is set again, so it must be set before each use of
// a texture that may be drawn in several colours.
void Tint(SDL_Texture* tex, Color c) {
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
}

}  // namespace

// An object's rectangle in window pixels, with what turns and mirrors it.
struct Renderer::Placement {
    float x = 0, y = 0, w = 0, h = 0;  // top-left and size in pixels
    float cx = 0, cy = 0;              // centre in pixels: rotation turns about it
    double angle = 0;                  // degrees clockwise on screen
    bool flipX = false, flipY = false;
    float scale = 1;                   // pixels per sprite pixel (canvas scale x |world scale|)
    float scaleY = 1;
};

// The SDL renderer is borrowed: whoever made it must keep it alive until this object is gone,
// since the destructor still releases a texture made with it.
Renderer::Renderer(SDL_Renderer* renderer, std::string assetsRoot)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, std::move(assetsRoot))) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // If the texture cannot be made, white_ stays null and Quad skips each flat fill.
    if (white_) {
        const Uint32 px = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
        // Blending lets the alpha set by Tint make a fill translucent.
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    // Gives letterbox() real figures before the first Draw.
    UpdateViewport();
}

Renderer::~Renderer() {
    textures_.reset();
    texts_.reset();
    if (white_) SDL_DestroyTexture(white_);
}

// Measures the output in drawable pixels and applies the insets stored last, so SetSafeInsets has
// to come before this call to count.
void Renderer::UpdateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_.Resize(w, h, insets_);
}

Renderer::Placement Renderer::Place(const GameObject& o) const {
    const Rect r = o.WorldRect();
    const Vec3 s = o.WorldScale();
    float rot = 0;
    // Turns in one plane add up: an object at 30 degrees under a parent at 15 stands at 45, and
    // goes to SDL as -45.
    for (const GameObject* g = &o; g; g = g->parent()) rot += g->transform.localRotation;
    Placement p;
    // The canvas has y up, so the upper edge is r.y + r.h: a rectangle with y 10 and height 40
    // starts on screen at canvas height 50.
    const Vec2 tl = letterbox_.CanvasToPixel(Vec2{r.x, r.y + r.h});
    const float k = letterbox_.scale();
    p.x = tl.x;
    p.y = tl.y;
    p.w = r.w * k;
    p.h = r.h * k;
    p.cx = p.x + p.w * 0.5f;
    p.cy = p.y + p.h * 0.5f;
    p.angle = -rot;  // the canvas turns counter-clockwise, the screen's y runs down
    p.flipX = s.x < 0;
    p.flipY = s.y < 0;
    // The size of the scale goes here and its sign into the flips: k = 2 with s.x = -1.5 gives
    // scale 3 and flipX.
    p.scale = k * std::fabs(s.x);
    p.scaleY = k * std::fabs(s.y);
    return p;
}

// src points to an SDL_Rect within the texture, or is null for the whole of it; the void pointer
// keeps that SDL type out of the header.
void Renderer::Quad(SDL_Texture* tex, const void* src, float x, float y, float w, float h, Color c,
                    const Placement& p, int flip) {
    if (!tex || w <= 0 || h <= 0 || c.a <= 0) return;
    Tint(tex, c);
    const SDL_FRect dst{x, y, w, h};
    // SDL wants the pivot relative to the piece's own corner. With the object's centre at x 100, a
    // piece starting at 90 gets 10, so partial pieces still turn about the object's centre.
    const SDL_FPoint centre{p.cx - x, p.cy - y};
    const auto* srcRect = static_cast<const SDL_Rect*>(src);
    if (p.angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex, srcRect, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, srcRect, &dst, p.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::Fill(float x, float y, float w, float h, Color c, const Placement& p) {
    Quad(white_, nullptr, x, y, w, h, c, p);
}

void Renderer::Draw(const Engine& engine, const Rect* focus) {
    texts_->BeginFrame(engine.time().frameCount);
    UpdateViewport();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, the bar and background colours replace the last frame's pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(kBars.r), Byte(kBars.g), Byte(kBars.b), 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect canvas{static_cast<int>(std::lround(letterbox_.left())), static_cast<int>(std::lround(letterbox_.top())),
                          static_cast<int>(std::lround(letterbox_.width())),
                          static_cast<int>(std::lround(letterbox_.height()))};
    SDL_SetRenderDrawColor(renderer_, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
    SDL_RenderFillRect(renderer_, &canvas);
    // The scene stays inside the canvas; the bars stay clean.
    SDL_RenderSetClipRect(renderer_, &canvas);

    // Holds bare pointers into the tree, so it is rebuilt on each Draw and not used between
    // frames.
    overlays_.clear();
    engine.Walk([&](GameObject& o) {
        // Placement and look are worked out at the first drawable component and kept for the rest,
        // so the selected mark is drawn once, beneath everything of this object.
        bool placed = false;
        bool dim = false;
        Placement p;
        for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            Component* comp = c.get();
            if (auto* ov = dynamic_cast<const Overlay*>(comp)) {
                overlays_.push_back(ov);
                continue;
            }
            auto* image = dynamic_cast<const Image*>(comp);
            auto* slider = image ? nullptr : dynamic_cast<const Slider*>(comp);
            auto* text = image || slider ? nullptr : dynamic_cast<const Text*>(comp);
            if (!image && !slider && !text) continue;
            if (!placed) {
                p = Place(o);
                placed = true;
                const ControlLook look = LookOf(o);
                dim = look == ControlLook::Dimmed;
                if (look == ControlLook::Selected) DrawSelectedMark(p);
            }
            if (image)
                DrawImage(engine, *image, p, dim);
            else if (slider)
                DrawSlider(*slider, p, dim);
            else
                DrawText(*text, p, dim);
        }
    });

    // Still under the canvas clip, so a frame around something at the edge is cut off there.
    if (focus) DrawFocus(*focus);

    SDL_RenderSetClipRect(renderer_, nullptr);
    // Greater depths are drawn first and end up underneath; depths 1, 5, 5 become 5, 5, 1. The
    // stable sort keeps walk order among equals.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay* a, const Overlay* b) { return a->drawDepth > b->drawDepth; });
    for (const Overlay* ov : overlays_) DrawOverlay(engine, *ov);
    texts_->EndFrame(engine.time().frameCount);
    textures_->EndFrame();
}

void Renderer::DrawSelectedMark(const Placement& p) {
    // Behind the button: its picture covers the middle, the gold shows around it.
    const float m = kSelectedMarkWidth * letterbox_.scale();
    // Passing the button's own placement makes the mark turn about the same centre as the button.
    Fill(p.x - m, p.y - m, p.w + 2 * m, p.h + 2 * m, kSelectedMark, p);
}

void Renderer::DrawImage(const Engine& engine, const Image& image, const Placement& p, bool dim) {
    const Color colour = dim ? Dimmed(image.color) : image.color;
    if (p.w <= 0 || p.h <= 0 || colour.a <= 0) return;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (image.sprite.Empty()) {
        Fill(p.x, p.y, p.w * fill, p.h, colour, p);
        return;
    }
    TextureCache::Resolved res;
    if (!textures_->Resolve(engine.resources(), image.sprite, res)) {
        // Ignores the fill amount and the image's colour, so the whole box shows.
        Fill(p.x, p.y, p.w, p.h, kMissing, p);
        return;
    }
    const SpriteInfo& info = *res.info;
    float x = p.x, y = p.y, w = p.w, h = p.h;
    if (image.preserveAspect && info.w > 0 && info.h > 0) {
        const float aspect = static_cast<float>(info.w) / info.h;
        // The box is wider than the picture, so the width gives way: a 200x100 sprite in a 300x100
        // box is drawn 200 wide, moved right by 50.
        if (w / h > aspect) {
            const float nw = h * aspect;
            x += (w - nw) * 0.5f;
            w = nw;
        } else {
            const float nh = w / aspect;
            y += (h - nh) * 0.5f;
            h = nh;
        }
    }
    // Limited to half the sprite so that opposite borders cannot overlap: a border of 20 on a
    // sprite 30 wide becomes 15.
    const int border = std::min({info.border, info.w / 2, info.h / 2});
    if (border > 0) {
        // A partly filled sliced image is a narrower panel with both ends whole, not a cut
        // picture: fill 0.5 of 200 pixels gives a panel 100 wide.
        DrawNineSlice(res.texture, info.x, info.y, info.w, info.h, border, x, y, w * fill, h,
                      border * std::min(p.scale, p.scaleY), colour, p);
        return;
    }
    // A bar fill shows the left share of the picture over the left share of the rectangle.
    SDL_Rect src{info.x, info.y, std::max(1, static_cast<int>(std::lround(info.w * fill))), info.h};
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    Quad(res.texture, &src, x, y, w * fill, h, colour, p, flip);
}

void Renderer::DrawNineSlice(SDL_Texture* tex, int sx, int sy, int sw, int sh, int b, float x, float y, float w,
                             float h, float pb, Color c, const Placement& p) {
    // Corners keep their size, edges stretch one way, the middle both; on a rectangle smaller
    // than two borders the borders shrink to fit.
    pb = std::min({pb, w * 0.5f, h * 0.5f});
    // Four cut lines on each axis; piece i lies between lines i and i + 1, in the source and on
    // screen alike.
    const int srcX[4] = {sx, sx + b, sx + sw - b, sx + sw};
    const int srcY[4] = {sy, sy + b, sy + sh - b, sy + sh};
    float dstX[4] = {x, x + pb, x + w - pb, x + w};
    float dstY[4] = {y, y + pb, y + h - pb, y + h};
    // Upright slices meet on whole pixels: the software renderer rounds each fractional
    // rectangle on its own, which left one-pixel seams across buttons and panels.
    if (p.angle == 0)
        for (int k = 0; k < 4; ++k) {
            // Neighbours share these edges, so rounding the edges rather than each size leaves no
            // gap between them.
            dstX[k] = std::round(dstX[k]);
            dstY[k] = std::round(dstY[k]);
        }
    if (c.a <= 0) return;
    Tint(tex, c);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j]};
            // The middle is empty when the two borders use up the whole sprite.
            if (src.w <= 0 || src.h <= 0) continue;
            const float dw = dstX[i + 1] - dstX[i], dh = dstY[j + 1] - dstY[j];
            if (dw <= 0 || dh <= 0) continue;
            const SDL_FRect dst{dstX[i], dstY[j], dw, dh};
            const SDL_FPoint centre{p.cx - dst.x, p.cy - dst.y};
            if (p.angle == 0)
                SDL_RenderCopyF(renderer_, tex, &src, &dst);
            else
                SDL_RenderCopyExF(renderer_, tex, &src, &dst, p.angle, &centre, SDL_FLIP_NONE);
        }
}

void Renderer::DrawSlider(const Slider& slider, const Placement& p, bool dim) {
    if (p.w <= 0 || p.h <= 0) return;
    Fill(p.x, p.y, p.w, p.h, dim ? Dimmed(slider.backColor) : slider.backColor, p);
    // A value outside its range cannot draw the bar beyond its background.
    const float share = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    if (share > 0) Fill(p.x, p.y, p.w * share, p.h, dim ? Dimmed(slider.fillColor) : slider.fillColor, p);
}

void Renderer::DrawText(const Text& text, const Placement& p, bool dim) {
    const Color colour = dim ? Dimmed(text.color) : text.color;
    if (text.text.empty() || colour.a <= 0) return;
    // Glyphs are rendered at the canvas scale and stretched by the object's own scale, so a
    // label that grows or shrinks in a tween keeps one texture.
    const int px = std::max(4, static_cast<int>(std::lround(text.fontSize * letterbox_.scale())));
    TextCache::Label label;
    if (!texts_->Get(text.text, text.font, px, text.outline, text.align, label)) return;
    const float k = letterbox_.scale();
    // The label's pixels already include the canvas scale, so it is divided out: k = 2 and p.scale
    // = 3 leave a stretch of 1.5.
    const float sx = k > 0 ? p.scale / k : 1.0f, sy = k > 0 ? p.scaleY / k : 1.0f;
    float w = label.width * sx, h = label.height * sy;
    // Too big for its box: shrink to fit rather than spill over the layout.
    float fit = 1.0f;
    // One factor serves both axes to keep the letters' proportions: a 300x40 label in a 200x50 box
    // shrinks by 2/3. A box side of zero sets no limit.
    if (p.w > 0 && w > p.w) fit = std::min(fit, p.w / w);
    if (p.h > 0 && h > p.h) fit = std::min(fit, p.h / h);
    w *= fit;
    h *= fit;
    float x = p.cx - w * 0.5f;
    if (p.w > 0 && text.align == TextAlign::Left) x = p.x;
    if (p.w > 0 && text.align == TextAlign::Right) x = p.x + p.w - w;
    const float y = p.cy - h * 0.5f;
    Quad(label.texture, nullptr, x, y, w, h, colour, p);
}

void Renderer::DrawOverlay(const Engine& engine, const Overlay& overlay) {
    Color c = overlay.color;
    c.a *= std::clamp(overlay.alpha, 0.0f, 1.0f);
    if (c.a <= 0) return;
    Placement whole;
    whole.w = static_cast<float>(letterbox_.pixelWidth());
    whole.h = static_cast<float>(letterbox_.pixelHeight());
    whole.cx = whole.w * 0.5f;
    whole.cy = whole.h * 0.5f;
    if (!overlay.texture.Empty()) {
        TextureCache::Resolved res;
        if (textures_->Resolve(engine.resources(), overlay.texture, res)) {
            const SDL_Rect src{res.info->x, res.info->y, res.info->w, res.info->h};
            Quad(res.texture, &src, 0, 0, whole.w, whole.h, c, whole);
            return;
        }
    }
    // Also reached when the texture does not resolve: the overlay then covers the window in its
    // plain colour.
    Fill(0, 0, whole.w, whole.h, c, whole);
}

void Renderer::DrawFocus(const Rect& r) {
    const float k = letterbox_.scale();
    const Vec2 tl = letterbox_.CanvasToPixel(Vec2{r.x, r.y + r.h});
    Placement flat;
    // The minimums keep the frame visible on a small canvas: at k = 0.1 the gold would be 0.8
    // pixels thick and is drawn at 2.
    const float pad = 6 * k, t = std::max(2.0f, 8 * k), dark = std::max(1.0f, 3 * k);
    const float x = tl.x - pad, y = tl.y - pad, w = r.w * k + 2 * pad, h = r.h * k + 2 * pad;
    // A dark rim outside a gold frame reads on light and dark art alike.
    const Color shade = Color::Hex(0x100A18, 0.85f);
    // Each dark strip is t + dark thick; the gold drawn afterwards covers its inner t and leaves
    // the rim outside.
    Fill(x - dark, y - dark, w + 2 * dark, t + dark, shade, flat);
    Fill(x - dark, y + h - t, w + 2 * dark, t + dark, shade, flat);
    Fill(x - dark, y, t + dark, h, shade, flat);
    Fill(x + w - t, y, t + dark, h, shade, flat);
    Fill(x, y, w, t, kFocus, flat);
    Fill(x, y + h - t, w, t, kFocus, flat);
    Fill(x, y, t, h, kFocus, flat);
    Fill(x + w - t, y, t, h, kFocus, flat);
}

}  // namespace lumora
