// The 52 hair colours a hero can wear are clearly different from each other and spread over
// hue and lightness, so the customisation's arrows always show a visible change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "heroes/CharacterManagerMaster.h"

namespace lumora {
namespace {

// CIE L*a*b* of an sRGB colour (D65).
std::array<double, 3> Lab(const Color& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(HairColours, FiftyTwoClearlyApartOverHueAndLightness) {
    const std::vector<Color> colours = CharacterManagerMaster::DefaultHairColors();
    ASSERT_EQ(colours.size(), 52u);
    double closest = 1e9;
    std::set<int> hueSectors;
    double darkest = 100, lightest = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        const auto a = Lab(colours[i]);
        darkest = std::min(darkest, a[0]);
        lightest = std::max(lightest, a[0]);
        const double chroma = std::hypot(a[1], a[2]);
        if (chroma > 20) {
            const double hue = std::atan2(a[2], a[1]) * 180.0 / M_PI + 180.0;
            hueSectors.insert(static_cast<int>(hue / 30.0) % 12);
        }
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const auto b = Lab(colours[j]);
            const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                       (a[2] - b[2]) * (a[2] - b[2]));
            EXPECT_GE(d, 10.0) << "colours " << i << " and " << j;
            closest = std::min(closest, d);
        }
    }
    // Lightness from near black to near white, and colour all round the wheel.
    EXPECT_LT(darkest, 10);
    EXPECT_GT(lightest, 90);
    EXPECT_GE(hueSectors.size(), 11u);
}

}  // namespace
}  // namespace lumora
