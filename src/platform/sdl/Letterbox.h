#pragma once
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenFit.h"

namespace lumora {

// Where the portrait canvas sits in a window (platform/ui/ScreenFit.h has the rule): the design
// at the largest scale that fits the safe area, standing on its foot; a taller window shows
// more canvas above it, a wider one bars at the sides. All figures in drawable pixels (which
// differ from window points on HiDPI screens).
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int pixelWidth, int pixelHeight, SafeInsets insets = {}) { Resize(pixelWidth, pixelHeight, insets); }

    void Resize(int pixelWidth, int pixelHeight, SafeInsets insets = {});

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The drawn canvas area: left, top, width, height in pixels (y down).
    float left() const { return fit_.left; }
    float top() const { return fit_.top; }
    float width() const { return fit_.width; }
    float height() const { return fit_.height; }
    // Pixels per canvas unit.
    float scale() const { return fit_.scale; }
    // What the window shows of the canvas, in canvas units.
    const CanvasView& view() const { return fit_.view; }

    // Canvas point (origin at the centre, y up) to pixel (origin top-left, y down) and back.
    Vec2 CanvasToPixel(Vec2 canvas) const { return fit_.CanvasToPixel(canvas); }
    Vec2 PixelToCanvas(Vec2 pixel) const { return fit_.PixelToCanvas(pixel); }
    // True when the pixel lies on the canvas, not on a bar.
    bool OnCanvas(Vec2 pixel) const;

private:
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    ScreenFit fit_;
};

}  // namespace lumora
