#pragma once
// A generated PNG read back through cairo, for the art tests to look at its pixels.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lumora::artgen::test {

struct Decoded {
    int width = 0, height = 0, stride = 0;
    std::vector<std::uint32_t> pixels; // premultiplied ARGB
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * (stride / 4) + x]; }
};

inline Decoded decode(const std::filesystem::path& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    Decoded d;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        d.width = cairo_image_surface_get_width(s);
        d.height = cairo_image_surface_get_height(s);
        d.stride = cairo_image_surface_get_stride(s);
        const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
        d.pixels.assign(data, data + static_cast<std::size_t>(d.stride / 4) * d.height);
    }
    cairo_surface_destroy(s);
    return d;
}

} // namespace lumora::artgen::test
