#pragma once
#include <cstdint>

#include "platform/core/Transform.h"

namespace lumora {

class Engine;

// A 64-bit digest of everything the window would draw for the engine's tree now: per active
// object its rectangle (in whole pixels of an output of the given size), turn (tenths of a
// degree) and scale, its control look (ControlLook.h) and every field the renderer reads from
// its Image, Slider, Text and Overlay components, in drawing order; plus the output size and
// the keyboard focus frame. Frames with equal digests look the same (to within a pixel's
// movement), so the window skips drawing a frame whose digest did not change.
uint64_t FrameFingerprint(const Engine& engine, int outputWidth, int outputHeight, const Rect* focus);

}  // namespace lumora
