#pragma once
// A full-screen background and the sky over it. The game's design is 1080x1920; a taller phone
// shows up to kSkyAboveHeight more rows above it, where "<path>Above" is drawn: the picture's
// own top row carried up with stars as thick as its own, and nothing else, so whatever the
// picture holds near its top (a moon, the sun, a spire) shows once.

#include "Assets.h"

#include <functional>
#include <string>

namespace lumora::artgen {

// The tallest screen's canvas (2560 rows) less the design's.
inline constexpr int kSkyAboveHeight = 640;

// Writes `path` (one sprite drawn by `draw`) and `path + "Above"` (w x kSkyAboveHeight) with
// `starsAbove` stars scattered over it.
void writeBackdrop(const AssetSink& sink, const std::string& path, int w, int h,
                   const std::function<void(cairo_t*, double, double)>& draw, int starsAbove);

// How many stars the sky above gets for a painter that scatters `stars` over its top `rows`.
constexpr int starsAboveFor(int stars, double rows) {
    return rows > 0 ? static_cast<int>(stars * kSkyAboveHeight / rows + 0.5) : 0;
}

} // namespace lumora::artgen
