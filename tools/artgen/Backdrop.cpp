// A full-screen background and the sky over it (Backdrop.h).

#include "Backdrop.h"

#include "Hash.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumora::artgen {

namespace {

// The middle value of each channel along row `y` of the picture: the sky's or the ground's
// colour there, a star or a flower on the row left out.
Color rowColour(const Canvas& art, int y) {
    // Pending cairo drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(art.surface());
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(art.surface()) +
                                                             static_cast<std::ptrdiff_t>(y) *
                                                                 cairo_image_surface_get_stride(art.surface()));
    std::array<std::vector<int>, 3> channels;
    // Channels 0, 1 and 2 shift by 16, 8 and 0 bits, giving red, green and blue.
    for (int x = 0; x < art.width(); ++x)
        for (int c = 0; c < 3; ++c) channels[c].push_back(static_cast<int>((row[x] >> (16 - 8 * c)) & 0xFF));
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        auto& v = channels[c];
        // Only the middle element needs its sorted place: in a row 1080 wide that is index 540. A
        // few bright star pixels barely move it, where an average would be tinted. The row must
        // not be empty.
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        rgb[c] = v[v.size() / 2] / 255.0;
    }
    return Color{rgb[0], rgb[1], rgb[2], 1.0};
}

void drawSkyAbove(cairo_t* cr, const Color& sky, const std::string& seed, double w, double h, int stars) {
    setColor(cr, sky);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < stars; ++i) {
        circle(cr, rng.range(0, w), rng.range(0, h), rng.range(0.8, 2.4));
        setColor(cr, Color{1, 0.96, 0.85, rng.range(0.25, 0.85)});
        cairo_fill(cr);
    }
}

} // namespace

// The main picture is drawn first because both extensions take their colour from its finished
// pixels: row 0 for the sky, row h - 1 for the ground, so the flat colours meet the edges they
// continue.
void writeBackdrop(const AssetSink& sink, const std::string& path, int w, int h,
                   const std::function<void(cairo_t*, double, double)>& draw, int starsAbove) {
    Canvas art(w, h);
    cairo_new_path(art.cr());
    draw(art.cr(), w, h);
    sink.writePicture(path, art, {SpriteRect{leafName(path), 0, 0, w, h, 0.5, 0.5, -1}});

    const std::string above = path + "Above";
    Canvas sky(w, kSkyAboveHeight);
    // The output path doubles as the random seed, tying the star pattern to the asset's name.
    drawSkyAbove(sky.cr(), rowColour(art, 0), above, w, kSkyAboveHeight, starsAbove);
    sink.writePicture(above, sky, {SpriteRect{leafName(above), 0, 0, w, kSkyAboveHeight, 0.5, 0.5, -1}});

    const std::string below = path + "Below";
    Canvas ground(w, kGroundBelowHeight);
    setColor(ground.cr(), rowColour(art, h - 1));
    cairo_paint(ground.cr());
    sink.writePicture(below, ground, {SpriteRect{leafName(below), 0, 0, w, kGroundBelowHeight, 0.5, 0.5, -1}});
}

} // namespace lumora::artgen
