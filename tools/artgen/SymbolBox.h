#pragma once
// What every emblem is drawn with: its 100-unit box and the dark casing round a stroke. The
// shared symbols and the tiered weapon pictures both use them, so an outline reads the same on
// a card, an icon and a panel.

#include "Canvas.h"

namespace lumora::artgen::sym {

inline constexpr Color kLine = pal::outline;
inline constexpr double kOutlineWidth = 4.5;  // in box units

// Enters a 100-unit box centred on (cx, cy), `size` pixels across, for the life of the object.
class Box {
public:
    Box(cairo_t* cr, double cx, double cy, double size, double angle = 0) : cr_(cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        cairo_scale(cr, size / 100.0, size / 100.0);
        cairo_new_path(cr);
    }
    ~Box() { cairo_restore(cr_); }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

private:
    cairo_t* cr_;
};

// Strokes the current path twice: the casing in the outline colour, then `c` inside it (bow
// limbs, arrows, strings).
inline void casedStroke(cairo_t* cr, const Color& c, double width) {
    setColor(cr, kLine);
    cairo_set_line_width(cr, width + 2 * kOutlineWidth);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace lumora::artgen::sym
