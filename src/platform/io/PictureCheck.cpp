/*
 * Reads a picture's size from the first 24 bytes of its PNG data, without decoding it, and judges
 * whether decoding may go ahead. PictureRefusal gets the size through PngSize and returns a
 * message for the first rule that fails, or nothing when none does.
 */
#include "platform/io/PictureCheck.h"

#include <cstdint>

namespace lumora {

namespace {

// Each byte goes through unsigned char, since a plain char of 0x80 or more could sign-extend and
// spoil the higher bytes. Bytes 00 00 07 80 give 1920. The caller must have checked that four
// bytes exist at `at`.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return (uint32_t{static_cast<unsigned char>(b[at])} << 24) | (uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
           (uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) | uint32_t{static_cast<unsigned char>(b[at + 3])};
}

std::string Size(uint32_t w, uint32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

std::optional<PictureSize> PngSize(const std::string& bytes) {
    // The 8-byte signature, then the first chunk, which must be the header: length 13, "IHDR",
    // width and height as big-endian 32-bit numbers.
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just past the height, which takes bytes 20 to 23, so both reads below stay in
    // range.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // The format allows up to 2^31 - 1; anything past that is not a PNG.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<std::string> PictureRefusal(const std::string& what, const std::string& bytes, int expectedWidth,
                                          int expectedHeight) {
    const auto size = PngSize(bytes);
    if (!size) return "picture '" + what + "' is not a PNG file";
    const auto w = static_cast<uint32_t>(size->width), h = static_cast<uint32_t>(size->height);
    // The comparison needs both expected sides; with either at 0 only the limit below applies.
    if (expectedWidth > 0 && expectedHeight > 0 &&
        (size->width != expectedWidth || size->height != expectedHeight))
        return "picture '" + what + "' is " + Size(w, h) + " pixels, but its manifest says " +
               Size(static_cast<uint32_t>(expectedWidth), static_cast<uint32_t>(expectedHeight));
    // A side of exactly 4096 passes, 4097 is refused.
    if (size->width > kMaxPictureSide || size->height > kMaxPictureSide)
        return "picture '" + what + "' is " + Size(w, h) + " pixels, more than the " + std::to_string(kMaxPictureSide) +
               " a side any picture of the game can be";
    return std::nullopt;
}

}  // namespace lumora
