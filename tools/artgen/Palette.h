/*
 * Keeps colours as four doubles and derives the shades that drawings need from a small set of
 * named values. Hex codes enter through Color::hex, and lighter and darker are both built on mix,
 * so tints are worked out the same way everywhere. A separate lookup turns an equipment tier into
 * a set of material colours. Everything is constexpr and nothing changes at run time, so constant
 * tables elsewhere can be built from it and calls may come in any order.
 */
#pragma once
// The one palette of the game. Every family draws from these names so the
// screens read as one piece.

#include <algorithm>
#include <cstdint>

namespace lumora::artgen {

// Channels run from 0 to 1 and alpha is stored separately, not multiplied in. No range is enforced
// here.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Takes 0xRRGGBB and ignores the top byte, so alpha has to come as the second argument. For
    // 0xE8B13A the red part is 0xE8 = 232, which gives 232 / 255, about 0.91.
    static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
        return Color{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    constexpr Color withAlpha(double alpha) const { return Color{r, g, b, alpha}; }
    // Mix towards another colour: t = 0 keeps this one, t = 1 gives the other.
    constexpr Color mix(const Color& o, double t) const {
        // Alpha is mixed like the other channels. A t outside 0 to 1 is not clamped and runs past
        // either colour.
        return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // White is given this colour's own alpha, so a see-through colour stays just as see-through. A
    // channel of 0.2 with t = 0.25 becomes 0.2 + 0.8 * 0.25 = 0.4.
    constexpr Color lighter(double t) const { return mix(Color{1, 1, 1, a}, t); }
    // Amounts to multiplying each colour channel by 1 - t: 0.8 with t = 0.25 becomes 0.6.
    constexpr Color darker(double t) const { return mix(Color{0, 0, 0, a}, t); }
    // The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
    constexpr double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

namespace pal {
inline constexpr Color skyTop = Color::hex(0x14122B);
inline constexpr Color skyBottom = Color::hex(0x2B2150);
inline constexpr Color felt = Color::hex(0x1E3A34);
inline constexpr Color parchment = Color::hex(0xF1E3C2);
inline constexpr Color ink = Color::hex(0x3A2A1A);
inline constexpr Color goldRim = Color::hex(0xC9A227);
inline constexpr Color darkPanel = Color::hex(0x221C33);
inline constexpr Color lightText = Color::hex(0xF4EEDC);
inline constexpr Color gold = Color::hex(0xE8B13A);
inline constexpr Color gem = Color::hex(0x46D2E8);
inline constexpr Color health = Color::hex(0xE0464E);
inline constexpr Color steel = Color::hex(0x8FA7C4);
inline constexpr Color poison = Color::hex(0x6CC24A);
inline constexpr Color bleeding = Color::hex(0xB3122E);
inline constexpr Color withering = Color::hex(0x8A5CC7);
inline constexpr Color ice = Color::hex(0x9FE3FF);
inline constexpr Color mud = Color::hex(0x6B4E2E);
inline constexpr Color cardBack = Color::hex(0x1F3478);
inline constexpr Color warriorBand = Color::hex(0xC93A3F);
inline constexpr Color archerBand = Color::hex(0x4E9A3A);
inline constexpr Color axemanBand = Color::hex(0xE07B28);
inline constexpr Color outline = Color::hex(0x1A1426);
inline constexpr Color skin = Color::hex(0xE9B98F);
inline constexpr Color wood = Color::hex(0x8A5A32);
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color black = Color::hex(0x000000);
} // namespace pal

// Equipment material, cheap to precious. Index 0 is undyed cloth for the
// free outfits; 1..10 follow the shop's price tiers.
struct Material {
    Color base;
    Color shade;
    Color shine;
    // Set from tier 2 upwards, while glow is set for the last tier alone.
    bool metal;
    bool glow;
};

// Has to match the rows in materialForTier. Too many rows would not compile, but a missing one
// would silently leave a black, non-metal entry at the end.
inline constexpr int kMaterialCount = 11;

inline constexpr Material materialForTier(int tier) {
    constexpr Material table[kMaterialCount] = {
        {Color::hex(0xB8A584), Color::hex(0x7D6B50), Color::hex(0xDCCCAA), false, false}, // linen
        {Color::hex(0x8B5A2B), Color::hex(0x5A3818), Color::hex(0xB88250), false, false}, // leather
        {Color::hex(0x7A8088), Color::hex(0x4A4F57), Color::hex(0xB2B8C0), true, false},  // iron
        {Color::hex(0x8A9BB0), Color::hex(0x55627A), Color::hex(0xC8D4E4), true, false},  // steel
        {Color::hex(0xB47A3C), Color::hex(0x7A4A1E), Color::hex(0xE6B47A), true, false},  // bronze
        {Color::hex(0xC4CCD6), Color::hex(0x808A98), Color::hex(0xF4F8FC), true, false},  // silver
        {Color::hex(0xE2B33C), Color::hex(0x9C7415), Color::hex(0xFFE89A), true, false},  // gold
        {Color::hex(0x2FA36B), Color::hex(0x176040), Color::hex(0x8CEBB8), true, false},  // emerald
        {Color::hex(0xC2283E), Color::hex(0x7A1022), Color::hex(0xFF8A9A), true, false},  // ruby
        {Color::hex(0x2E5FD0), Color::hex(0x173580), Color::hex(0x9AB8FF), true, false},  // sapphire
        {Color::hex(0x2A2238), Color::hex(0x120E1A), Color::hex(0x6E5A9A), true, true},   // obsidian
    };
    // Out-of-range tiers take the nearest end: -3 gives linen and 25 gives obsidian. The entry is
    // returned by value, so no reference to the local table gets out.
    return table[std::clamp(tier, 0, kMaterialCount - 1)];
}

inline constexpr Color obsidianGlow = Color::hex(0xB58CFF);

} // namespace lumora::artgen
