#pragma once

namespace lumora {

// The virtual portrait canvas every layout is made in; the window letter-boxes it.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

}  // namespace lumora
