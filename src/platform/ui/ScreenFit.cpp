#include "platform/ui/ScreenFit.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace lumora {

ScreenFit FitScreen(Vec2 pixels, SafeInsets in) {
    const float w = std::max(pixels.x, 1.0f), h = std::max(pixels.y, 1.0f);
    in.top = std::clamp(in.top, 0.0f, h * 0.25f);
    in.bottom = std::clamp(in.bottom, 0.0f, h * 0.25f);
    in.left = std::clamp(in.left, 0.0f, w * 0.25f);
    in.right = std::clamp(in.right, 0.0f, w * 0.25f);
    ScreenFit f;
    const float safeW = w - in.left - in.right, safeH = h - in.top - in.bottom;
    f.scale = std::max(std::min(safeW / kCanvasWidth, safeH / kCanvasHeight), 1e-4f);
    // Across: the design's width, centred in the safe area.
    f.width = kCanvasWidth * f.scale;
    f.left = in.left + (safeW - f.width) * 0.5f;
    // Down: the whole screen up to the tallest canvas, centred; the insets within it.
    f.height = std::min(h, kTallestCanvasHeight * f.scale);
    f.top = (h - f.height) * 0.5f;
    const float insetTop = std::max(in.top - f.top, 0.0f), insetBottom = std::max(in.bottom - f.top, 0.0f);
    const float designBottom = f.top + f.height - insetBottom;  // the design stands on the safe foot
    f.origin = {f.left + f.width * 0.5f, designBottom - kCanvasHeight * 0.5f * f.scale};
    const Vec2 topLeft = f.PixelToCanvas({f.left, f.top});
    const float bottom = f.PixelToCanvas({0.0f, f.top + f.height}).y;
    f.view.visible = {topLeft.x, bottom, kCanvasWidth, topLeft.y - bottom};
    const float safeTop = f.PixelToCanvas({0.0f, f.top + insetTop}).y;
    f.view.safe = {topLeft.x, -kCanvasHeight * 0.5f, kCanvasWidth, safeTop + kCanvasHeight * 0.5f};
    return f;
}

}  // namespace lumora
