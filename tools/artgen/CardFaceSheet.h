#pragma once
// The card faces as a player sees them on a 540x960 phone window (65x86 pixels each), read back
// from a generated tree, and how far apart two faces are once colour is gone.

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::artgen {

// The thirteen faces a board can hold, in the order the sheet shows them.
const std::vector<std::string>& cardFacePaths();
// The card's size on a 540x960 window.
inline constexpr int kPhoneCardW = 65, kPhoneCardH = 86;

// A face scaled to phone size in grey levels 0..1, row by row (empty when it cannot be read).
std::vector<double> phoneGrey(const std::filesystem::path& assetsDir, const std::string& path);
// Mean absolute difference of two grey pictures of one size (0 same .. 1 opposite).
double greyDistance(const std::vector<double>& a, const std::vector<double>& b);

// A 540x960 review sheet: the faces at phone size and, under them, 1.6 times larger; `grey`
// draws it without colour.
void writeCardFaceSheet(const std::filesystem::path& assetsDir, const std::filesystem::path& file, bool grey);

} // namespace lumora::artgen
