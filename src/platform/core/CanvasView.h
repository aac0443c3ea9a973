#pragma once
#include "platform/core/Transform.h"

namespace lumora {

// What the screen shows of the canvas, in canvas units: `visible` is all of it (more than the
// 1080x1920 design on a screen taller than 9:16), `safe` the part clear of notches, rounded
// corners and the home bar, which always holds the whole design. Set by the window backend
// each frame (platform/ui/ScreenFit.h has the rule); the design rectangle where no screen is.
struct CanvasView {
    Rect visible{-540.0f, -960.0f, 1080.0f, 1920.0f};
    Rect safe{-540.0f, -960.0f, 1080.0f, 1920.0f};
    bool operator==(const CanvasView& o) const {
        auto same = [](const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
        return same(visible, o.visible) && same(safe, o.safe);
    }
};

}  // namespace lumora
