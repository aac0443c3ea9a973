#pragma once

namespace lumora {

// The virtual portrait canvas every layout is made in; the window letter-boxes it.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
// The most of the canvas's height a screen shows (about 9:21, the tallest phones): a taller
// screen shows more of the canvas above the design, up to this (platform/ui/ScreenFit.h).
constexpr float kTallestCanvasHeight = 2560.0f;
// A full-screen layer's height (a popup's shade, a tap guard): over the tallest canvas,
// wherever the design stands in it.
constexpr float kScreenCoverHeight = 2.0f * kTallestCanvasHeight;

}  // namespace lumora
