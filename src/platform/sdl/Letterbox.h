#pragma once
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace lumora {

// Where the portrait canvas sits in a window: the largest rectangle of the canvas's shape that
// fits the drawable pixels, centred, with bars on the other axis. All figures in drawable
// pixels (which differ from window points on HiDPI screens).
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int pixelWidth, int pixelHeight) { Resize(pixelWidth, pixelHeight); }

    void Resize(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The canvas area: left, top, width, height in pixels (y down).
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return kCanvasWidth * scale_; }
    float height() const { return kCanvasHeight * scale_; }
    // Pixels per canvas unit.
    float scale() const { return scale_; }

    // Canvas point (origin at the centre, y up) to pixel (origin top-left, y down) and back.
    Vec2 CanvasToPixel(Vec2 canvas) const;
    Vec2 PixelToCanvas(Vec2 pixel) const;
    // True when the pixel lies on the canvas, not on a bar.
    bool OnCanvas(Vec2 pixel) const;

private:
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace lumora
