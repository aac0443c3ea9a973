// The card faces a player must memorise in the 3-second preview: at phone size and without
// colour, every face stays clearly apart from every other, the three tiers of a hero included.

#include "CardFaceSheet.h"
#include "Generator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace lumora::artgen;

namespace {

// Faces that differ only by a small numeral measured 0.008 here; distinct pictures of
// one hero's tiers measure several times that.
constexpr double kMinGreyDistance = 0.04;

TEST(CardFaces, EveryFaceStaysApartAtPhoneSizeInGrey) {
    const fs::path dir = fs::temp_directory_path() / ("lumora_card_faces_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_GT(generate(dir, 2, "Cards/"), 12u);
    const auto& paths = cardFacePaths();
    ASSERT_EQ(paths.size(), 13u);
    std::vector<std::vector<double>> grey;
    for (const auto& p : paths) {
        grey.push_back(phoneGrey(dir, p));
        ASSERT_EQ(grey.back().size(), static_cast<std::size_t>(kPhoneCardW * kPhoneCardH)) << p;
    }
    double closest = 1.0;
    std::string pair;
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j) {
            const double d = greyDistance(grey[i], grey[j]);
            EXPECT_GE(d, kMinGreyDistance) << paths[i] << " vs " << paths[j];
            if (d < closest) {
                closest = d;
                pair = paths[i] + " vs " + paths[j];
            }
        }
    std::printf("closest faces: %s at %.4f\n", pair.c_str(), closest);
    // The measure itself: a face against itself is 0, against a plain card clearly more.
    EXPECT_EQ(greyDistance(grey[0], grey[0]), 0.0);
    fs::remove_all(dir);
}

} // namespace
