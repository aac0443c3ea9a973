/*
 * Sizes a desktop window by one scale for both sides, so its shape holds up to rounding. A
 * remembered size is range-checked, fitted, then checked again, since raising to the minimum can
 * overshoot the screen.
 */
#include "platform/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace lumora {

Vec2 FitWindowToDisplay(Vec2 wanted, Vec2 usable, float decoration, Vec2 minimum) {
    if (wanted.x <= 0 || wanted.y <= 0) return minimum;
    const float roomW = usable.x, roomH = usable.y - decoration;
    float scale = 1.0f;
    if (roomW > 0 && roomH > 0) scale = std::min({1.0f, roomW / wanted.x, roomH / wanted.y});
    Vec2 size{std::floor(wanted.x * scale), std::floor(wanted.y * scale)};
    if (size.x < minimum.x || size.y < minimum.y) {
        // The larger ratio lifts both sides to the minimum: 90x400 against 180x320 doubles to
        // 180x800.
        const float up = std::max(minimum.x / wanted.x, minimum.y / wanted.y);
        size = {std::ceil(wanted.x * up), std::ceil(wanted.y * up)};
    }
    return size;
}

std::optional<Vec2> RememberedWindowSize(Vec2 stored, Vec2 usable, float decoration, Vec2 minimum) {
    // Negated as a whole so that NaN, which fails each comparison, is rejected too.
    if (!(stored.x >= minimum.x && stored.y >= minimum.y && stored.x <= kMaxWindowSide && stored.y <= kMaxWindowSide))
        return std::nullopt;
    if (usable.x <= 0 || usable.y <= 0) return stored;
    const Vec2 fitted = FitWindowToDisplay(stored, usable, decoration, minimum);
    if (fitted.x > usable.x || fitted.y > usable.y - decoration) return std::nullopt;
    return fitted;
}

}  // namespace lumora
