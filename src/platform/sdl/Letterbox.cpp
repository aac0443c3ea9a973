/*
 * Clamps the window size to at least one pixel each way before fitting the canvas, and tests
 * pixels against a half-open rectangle.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace lumora {

void Letterbox::Resize(int pixelWidth, int pixelHeight, SafeInsets insets) {
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    fit_ = FitScreen({static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)}, insets);
}

bool Letterbox::OnCanvas(Vec2 p) const {
    return p.x >= left() && p.x < left() + width() && p.y >= top() && p.y < top() + height();
}

}  // namespace lumora
