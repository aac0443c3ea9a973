/*
 * Owns a cairo image surface with its drawing context, encodes the picture as PNG bytes, and
 * supplies free functions that draw on a given cairo context. Shape functions add outlines to the
 * current path, a colour or gradient setter picks the source, and a fill or stroke call then uses
 * the path up. Text goes through one shared table of font faces, loaded under a once-flag by the
 * first text call or by initFonts. Settings made on a context outlast the call unless the function
 * saves and restores them.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace lumora::artgen {

// Members are initialised in the order the class declares them, so surface_ must stay declared
// before cr_, which is created from it.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports a failed creation through an error object, not a null pointer, so the status
    // has to be asked for.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a cairo surface");
    // Helpers such as fillStroke set only the line width, so their round joins and caps come from
    // these defaults.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
// Cairo may call this several times with consecutive pieces of the PNG, so each piece goes at the
// end of the vector behind closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::vector<std::uint8_t> Canvas::encodePng() const {
    // Pending drawing must reach the surface before its pixels are read.
    cairo_surface_flush(surface_);
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode PNG");
    return bytes;
}

const char* fontFile(Font font) {
    switch (font) {
    case Font::Display: return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
    case Font::Text: return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
    case Font::TextBold: return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
    }
    return "";
}

namespace {
// Indexed by the numeric value of Font: a new enumerator needs a larger table, a higher loop bound
// in loadFaces and a path in fontFile.
cairo_font_face_t* g_faces[3] = {nullptr, nullptr, nullptr};
std::once_flag g_fontsOnce;

void loadFaces() {
    for (int i = 0; i < 3; ++i) {
        // A pattern holding only the file: cairo opens it directly, with no
        // font matching, so the glyphs never depend on the machine's fonts.
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(fontFile(static_cast<Font>(i))));
        FcPatternAddInteger(pattern, FC_INDEX, 0);
        g_faces[i] = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
        // Throwing leaves the once-flag unset, so the next text call or initFonts tries the load
        // again.
        if (cairo_font_face_status(g_faces[i]) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("cannot load font ") + fontFile(static_cast<Font>(i)));
    }
}

void useFont(cairo_t* cr, Font font, double size) {
    std::call_once(g_fontsOnce, loadFaces);
    cairo_set_font_face(cr, g_faces[static_cast<int>(font)]);
    cairo_set_font_size(cr, size);
    // Fixed rendering options: no hinting keeps outlines identical across runs.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}
} // namespace

void initFonts() { std::call_once(g_fontsOnce, loadFaces); }

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side so that opposite corners cannot overlap: w =
    // 10, h = 6, r = 5 gives r = 3.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path the first arc would be joined by a line to wherever the path last
    // ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle is drawn under a scaled matrix. The matrix is restored before the caller
    // strokes, so the outline keeps an even width. Both radii must be non-zero, since cairo
    // rejects a scale of zero.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The explicit vector selects the other overload, so this does not call itself.
void polygon(cairo_t* cr, std::initializer_list<Pt> pts) { polygon(cr, std::vector<Pt>(pts)); }

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn makes the first outer point face up when rotation is 0. With
        // points = 4 the step is 45 degrees, alternating between outer and inner radius over 8
        // vertices.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fillStroke(cairo_t* cr, const Color& fill, const Color& line, double lineWidth) {
    setColor(cr, fill);
    if (lineWidth > 0) {
        // The fill keeps the path for the stroke, which then covers the edge of the fill with half
        // its width inside the shape.
        cairo_fill_preserve(cr);
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c0, const Color& c1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so only the local one is dropped here.
    cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Color& c0, const Color& c1) {
    // Both circles share a centre, so c0 is solid up to r0, blends to c1 at r1 and stays c1 beyond
    // it.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void fillGradientStroke(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom, const Color& line,
                        double lineWidth) {
    setLinear(cr, 0, y0, 0, y1, top, bottom);
    cairo_fill_preserve(cr);
    if (lineWidth > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    } else {
        // The fill above kept the path, so it is cleared here to leave the same empty path as the
        // stroking branch.
        cairo_new_path(cr);
    }
}

void glowPath(cairo_t* cr, const Color& c, double width, int steps) {
    for (int i = steps; i >= 1; --i) {
        const double t = static_cast<double>(i) / steps;
        // Wide strokes are faint and narrow ones stronger, and they add up towards the path. With
        // 6 steps and c.a = 1, the full-width stroke has alpha 0.032 and the last, a sixth as
        // wide, about 0.165.
        setColor(cr, c.withAlpha(c.a * 0.16 * (1.2 - t)));
        cairo_set_line_width(cr, width * t);
        cairo_stroke_preserve(cr);
    }
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashing y turns a circle of radius rx into the wanted ellipse, and the gradient set
    // afterwards is flattened with it. For rx = 40 and ry = 10 the factor is 0.25; rx must not be
    // 0.
    cairo_scale(cr, 1.0, ry / rx);
    setRadial(cr, 0, 0, 0, rx, Color{0, 0, 0, alpha}, Color{0, 0, 0, 0});
    circle(cr, 0, 0, rx);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawText(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy, const Color& fill,
              const Color& line, double lineWidth) {
    cairo_save(cr);
    useFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // Centring uses the inked box, not the advance, so the left bearing is taken off. With cx =
    // 100, width 40 and bearing 2, the text starts at 78 and its ink spans 80 to 120.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    // Centre on the cap height so numerals and words sit the same way.
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (lineWidth > 0 && line.a > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes under the fill, which hides its inner half: a width of 5 shows about
        // 2.5 outside the letters.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Returns the width of the ink, so leading and trailing spaces do not count. Save and restore keep
// the caller's font unchanged.
double textWidth(cairo_t* cr, Font font, double size, const std::string& text) {
    cairo_save(cr);
    useFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    return ext.width;
}

} // namespace lumora::artgen
