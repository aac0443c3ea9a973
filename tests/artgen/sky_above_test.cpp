// The sky drawn above each full-screen picture for a tall screen and the ground below it
// (Backdrop.h): they meet the picture's top and bottom rows without a seam, and hold nothing
// but sky (no second moon or sun) and one colour of ground (no second board frame), where the
// mirrored copies of the picture's edges they replaced showed those again.

#include "Backdrop.h"
#include "DecodedPng.h"
#include "Generator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace lumora::artgen::test {
namespace {

double luma(std::uint32_t p) {
    return (0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF)) / 255.0;
}

// The middle value of each channel along row `y`.
std::array<int, 3> rowColour(const Decoded& img, int y) {
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c) {
        std::vector<int> v;
        for (int x = 0; x < img.width; ++x) v.push_back(static_cast<int>((img.at(x, y) >> (16 - 8 * c)) & 0xFF));
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        out[c] = v[v.size() / 2];
    }
    return out;
}

// How much brighter than the sky's own colour the brightest 32x32 block of rows [top, top +
// rows) is, on average: a star or two add a few hundredths, a moon or the sun most of the way to
// white.
double brightestBlockOverSky(const Decoded& img, int top, int rows) {
    const std::array<int, 3> sky = rowColour(img, top);
    const double skyLuma = luma(static_cast<std::uint32_t>(sky[0] << 16 | sky[1] << 8 | sky[2]));
    constexpr int kBlock = 32;
    double brightest = 0;
    for (int by = top; by + kBlock <= top + rows; by += kBlock / 2)
        for (int bx = 0; bx + kBlock <= img.width; bx += kBlock / 2) {
            double sum = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) sum += luma(img.at(x, y));
            brightest = std::max(brightest, sum / (kBlock * kBlock) - skyLuma);
        }
    return brightest;
}

class SkyAbove : public ::testing::Test {
protected:
    static fs::path dir;
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("lumora_sky_above_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* only : {"UI/Background", "UI/Splash", "Stages/"}) generate(dir, 0, only);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }
};
fs::path SkyAbove::dir;

const char* const kBackdrops[] = {"UI/BackgroundMenu", "UI/BackgroundBattle", "UI/Splash",
                                  "Stages/Battle_1",   "Stages/Battle_2",     "Stages/Battle_3",
                                  "Stages/Battle_4",   "Stages/Battle_5",     "Stages/Battle_6",
                                  "Stages/Page_1",     "Stages/Page_2",       "Stages/Page_3",
                                  "Stages/Page_4",     "Stages/Page_5",       "Stages/Page_6"};

TEST_F(SkyAbove, SkyAndGroundMeetTheirPictureWithoutASeamAndHoldNothingElse) {
    for (const char* backdrop : kBackdrops) {
        SCOPED_TRACE(backdrop);
        const Decoded art = decode(dir / (std::string(backdrop) + ".png"));
        const Decoded sky = decode(dir / (std::string(backdrop) + "Above.png"));
        ASSERT_GT(art.width, 0);
        ASSERT_EQ(sky.width, art.width);
        ASSERT_EQ(sky.height, kSkyAboveHeight);
        // Where they meet: the sky's bottom row is the picture's top row's colour.
        const std::array<int, 3> seamBelow = rowColour(art, 0), seamAbove = rowColour(sky, sky.height - 1);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(seamAbove[c], seamBelow[c], 2) << "channel " << c;
        EXPECT_LT(brightestBlockOverSky(sky, 0, sky.height), 0.1);

        const Decoded ground = decode(dir / (std::string(backdrop) + "Below.png"));
        ASSERT_EQ(ground.width, art.width);
        ASSERT_EQ(ground.height, kGroundBelowHeight);
        const std::array<int, 3> foot = rowColour(art, art.height - 1);
        for (int y = 0; y < ground.height; ++y)
            for (int x = 0; x < ground.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(static_cast<int>((ground.at(x, y) >> (16 - 8 * c)) & 0xFF), foot[c], 2)
                        << "at " << x << "," << y << " channel " << c;
    }
}

// The measure sees what the mirrored top showed a second time: the menu's moon and the night
// battle's, both within the rows a tall screen shows above the design.
TEST_F(SkyAbove, TheRowsAMirrorWouldShowHoldTheMoonOrTheSun) {
    for (const char* backdrop : {"UI/BackgroundMenu", "UI/BackgroundBattle"}) {
        SCOPED_TRACE(backdrop);
        const Decoded art = decode(dir / (std::string(backdrop) + ".png"));
        ASSERT_GT(art.height, kSkyAboveHeight);
        EXPECT_GT(brightestBlockOverSky(art, 0, kSkyAboveHeight), 0.1);
    }
}

} // namespace
} // namespace lumora::artgen::test
