#pragma once
#include "platform/core/CanvasView.h"
#include "platform/core/Transform.h"

namespace lumora {

// A screen's edges that the game's controls keep clear of (notches, rounded corners, the home
// bar), in pixels; zero on a desktop.
struct SafeInsets {
    float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;
};

// Where the 1080x1920 portrait design sits on a screen of `pixels`, one rule for every screen
// (a phone, a browser window, a desktop window made taller):
// - the design fits inside the safe area at the largest scale that keeps its shape, centred
//   across it; a wider screen shows bars at the sides;
// - it stands on the safe area's foot, where the thumbs are; a taller screen shows more of the
//   canvas above it (the scenes' backgrounds reach there, the top rows move up to the safe
//   top), up to kTallestCanvasHeight units in all; past that, bars above and below.
struct ScreenFit {
    float scale = 1.0f;   // pixels per canvas unit
    Vec2 origin{};        // the pixel (from the top-left, y down) of canvas (0, 0)
    // The drawn part of the screen in pixels (the rest are bars).
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    CanvasView view;      // the same in canvas units

    Vec2 CanvasToPixel(Vec2 c) const { return {origin.x + c.x * scale, origin.y - c.y * scale}; }
    Vec2 PixelToCanvas(Vec2 p) const { return {(p.x - origin.x) / scale, (origin.y - p.y) / scale}; }
};

ScreenFit FitScreen(Vec2 pixels, SafeInsets insets = {});

}  // namespace lumora
