/*
 * Takes the smaller of the two axis ratios as the single scale, then converts points through it
 * and the bar offsets.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace lumora {

void Letterbox::Resize(int pixelWidth, int pixelHeight) {
    // At least one pixel keeps the scale above zero, since PixelToCanvas divides by it.
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    scale_ = std::min(pixelWidth_ / kCanvasWidth, pixelHeight_ / kCanvasHeight);
    left_ = (pixelWidth_ - width()) * 0.5f;
    top_ = (pixelHeight_ - height()) * 0.5f;
}

Vec2 Letterbox::CanvasToPixel(Vec2 c) const {
    return Vec2{left_ + (c.x + kCanvasWidth * 0.5f) * scale_, top_ + (kCanvasHeight * 0.5f - c.y) * scale_};
}

Vec2 Letterbox::PixelToCanvas(Vec2 p) const {
    return Vec2{(p.x - left_) / scale_ - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (p.y - top_) / scale_};
}

bool Letterbox::OnCanvas(Vec2 p) const {
    return p.x >= left_ && p.x < left_ + width() && p.y >= top_ && p.y < top_ + height();
}

}  // namespace lumora
