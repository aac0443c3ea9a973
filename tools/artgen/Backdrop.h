#pragma once
// A full-screen background and what continues it on a taller screen. The game's design is
// 1080x1920; a taller phone shows up to kSkyAboveHeight more rows, most of them above it, where
// "<path>Above" is drawn: the picture's own top row carried up with stars as thick as its own,
// and nothing else, so whatever the picture holds near its top (a moon, the sun) shows once.
// Under a safe area's foot (a home bar) "<path>Below" is drawn: the picture's bottom row's
// colour, so the card board's frame does not start again there. It is one colour, so a few
// rows stretched serve.

#include "Assets.h"

#include <functional>
#include <string>

namespace lumora::artgen {

// The tallest screen's canvas (2560 rows) less the design's.
inline constexpr int kSkyAboveHeight = 640;
inline constexpr int kGroundBelowHeight = 8;

// Writes `path` (one sprite drawn by `draw`), `path + "Above"` (w x kSkyAboveHeight) with
// `starsAbove` stars scattered over it and `path + "Below"` (w x kGroundBelowHeight).
void writeBackdrop(const AssetSink& sink, const std::string& path, int w, int h,
                   const std::function<void(cairo_t*, double, double)>& draw, int starsAbove);

// How many stars the sky above gets for a painter that scatters `stars` over its top `rows`.
constexpr int starsAboveFor(int stars, double rows) {
    return rows > 0 ? static_cast<int>(stars * kSkyAboveHeight / rows + 0.5) : 0;
}

} // namespace lumora::artgen
