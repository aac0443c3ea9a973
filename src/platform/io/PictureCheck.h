#pragma once
#include <optional>
#include <string>

namespace lumora {

// A picture is checked before it is decoded: a small PNG can claim 16,384 x 16,384 pixels and
// take a gigabyte and seconds to unpack. Its header's size must be the one its manifest gives
// (when the manifest gives one) and within this many pixels a side (the largest shipped picture
// is 1920 tall).
constexpr int kMaxPictureSide = 4096;

struct PictureSize {
    int width = 0, height = 0;
};

// The size a PNG's header declares, or nothing when the bytes do not start as a PNG does.
std::optional<PictureSize> PngSize(const std::string& bytes);

// Why the PNG `bytes` must not be decoded (naming `what`, the picture), or nothing when it may.
// `expectedWidth`/`expectedHeight` of 0 mean the manifest gives no size.
std::optional<std::string> PictureRefusal(const std::string& what, const std::string& bytes, int expectedWidth,
                                          int expectedHeight);

}  // namespace lumora
