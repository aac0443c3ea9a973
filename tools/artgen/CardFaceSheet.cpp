/*
 * Reads finished card face PNGs back from a folder, compares them as small grey pictures and lays
 * them out on one sheet. phoneGrey scales a face down and returns its brightness values, which
 * greyDistance compares pair by pair. writeCardFaceSheet places every listed face at two sizes and
 * can strip the colour at the end. Both routes share the same loader and scaler, so the sheet
 * shows faces scaled as they are measured.
 */
#include "CardFaceSheet.h"

#include "Canvas.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace lumora::artgen {

namespace fs = std::filesystem;

namespace {

// Luma of an ARGB32 pixel, 0..1 (alpha taken as coverage over white card paper).
double luma(uint32_t px) {
    // Channels are already multiplied by alpha, so only the uncovered white is added: a fully
    // transparent pixel gives 1, opaque black 0, and black with alpha 128 about 0.498.
    const double a = ((px >> 24) & 0xFF) / 255.0;
    const double r = ((px >> 16) & 0xFF) / 255.0, g = ((px >> 8) & 0xFF) / 255.0, b = (px & 0xFF) / 255.0;
    // premultiplied: add the white under the uncovered share
    return 0.299 * r + 0.587 * g + 0.114 * b + (1.0 - a);
}

// Returns null for a missing or unreadable file; otherwise the caller owns the surface and must
// destroy it.
cairo_surface_t* loadFace(const fs::path& root, const std::string& path) {
    const fs::path png = root / (path + ".png");
    if (!fs::exists(png)) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

void paintFace(cairo_t* cr, cairo_surface_t* face, double x, double y, double w, double h) {
    const double sw = cairo_image_surface_get_width(face), sh = cairo_image_surface_get_height(face);
    cairo_save(cr);
    // Moving before scaling keeps x and y in target units. The filter belongs to the current
    // source, so it can only be set after the source is.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / sw, h / sh);
    cairo_set_source_surface(cr, face, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Direct pixel access needs a flush before and mark_dirty after, or cairo may work with stale
// contents. The weights add up to 1, so the grey value stays within 255; pure red becomes 76.
void toGrey(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const auto v = static_cast<uint32_t>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
            row[x] = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace

const std::vector<std::string>& cardFacePaths() {
    static const std::vector<std::string> kPaths = {
        "Cards/WARRIOR1", "Cards/WARRIOR2", "Cards/WARRIOR3", "Cards/ARCHER1", "Cards/ARCHER2",
        "Cards/ARCHER3",  "Cards/MAGE1",    "Cards/MAGE2",    "Cards/MAGE3",   "Cards/SHIELD",
        "Cards/HP",       "Cards/ALLATTACK", "Cards/X2"};
    return kPaths;
}

// A readable face gives 65 * 86 = 5590 values.
std::vector<double> phoneGrey(const fs::path& assetsDir, const std::string& path) {
    cairo_surface_t* face = loadFace(assetsDir, path);
    if (!face) return {};
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPhoneCardW, kPhoneCardH);
    cairo_t* cr = cairo_create(small);
    paintFace(cr, face, 0, 0, kPhoneCardW, kPhoneCardH);
    cairo_destroy(cr);
    cairo_surface_flush(small);
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(kPhoneCardW) * kPhoneCardH);
    // Rows may be padded, so they are stepped by stride and not by width.
    const int stride = cairo_image_surface_get_stride(small);
    const unsigned char* data = cairo_image_surface_get_data(small);
    for (int y = 0; y < kPhoneCardH; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < kPhoneCardW; ++x) out.push_back(luma(row[x]));
    }
    cairo_surface_destroy(small);
    cairo_surface_destroy(face);
    return out;
}

// Empty or unequal inputs give 0, the same as identical pictures, so callers must check for an
// empty result first. {0, 1} against {0.5, 1} gives 0.25.
double greyDistance(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.empty() || a.size() != b.size()) return 0.0;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

void writeCardFaceSheet(const fs::path& assetsDir, const fs::path& file, bool grey) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 540, 960);
    cairo_t* cr = cairo_create(sheet);
    setLinear(cr, 0, 0, 0, 960, Color::hex(0x2A2140), Color::hex(0x151022));
    cairo_paint(cr);
    initFonts();
    drawText(cr, Font::Display, 26, "Card faces at phone size", 270, 28, pal::lightText);
    const auto& paths = cardFacePaths();
    // Phone size: as on the board, 5 to a row with its gaps.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        cairo_surface_t* face = loadFace(assetsDir, paths[i]);
        if (!face) throw std::runtime_error("card face sheet: missing " + paths[i]);
        // Face 7 lands in column 2, row 1: the small copy at (238, 154), the large one at (218,
        // 538). Thirteen faces fill three rows; the small ones end at y = 338, above the caption
        // at 370.
        const int col = static_cast<int>(i % 5), row = static_cast<int>(i / 5);
        paintFace(cr, face, 80 + col * (kPhoneCardW + 14), 56 + row * (kPhoneCardH + 12), kPhoneCardW, kPhoneCardH);
        // Larger below, for review.
        paintFace(cr, face, 2 + col * 108, 392 + row * 146, 104, 138);
        cairo_surface_destroy(face);
    }
    drawText(cr, Font::Display, 22, "1.6 times as large", 270, 370, pal::lightText);
    cairo_destroy(cr);
    // Greying rewrites the pixels, so it runs after all drawing, captions included.
    if (grey) toGrey(sheet);
    // A bare file name has an empty parent path, so the current folder stands in for it.
    fs::create_directories(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(sheet);
        throw std::runtime_error("card face sheet: cannot write " + file.string());
    }
    cairo_surface_destroy(sheet);
}

} // namespace lumora::artgen
