// The battle's effect pictures: a hero's swing and chop trails, the flying arrow, the hit spark,
// the sparkle of a matched card, the "not now" mark, and the specials' ice, mud, poison, bleeding
// and withering.

#include "Families.h"
#include "Symbols.h"

#include <cmath>

namespace lumora::artgen {

namespace {

// A crescent trail: the arc a blade leaves, thick in the middle and fading at its ends.
void trail(cairo_t* cr, double w, double h, const Color& core, double thickness) {
    // The circle's centre sits near the bottom edge, and angles 1.15 to 1.85 pi pass over its top
    // because y grows downwards. On a 220 by 140 picture the centre is (110, 133) and the radius
    // 112, so the arch peaks at y 21 and its ends hang at about y 82.
    const double cx = w / 2, cy = h * 0.95, r = h * 0.8;
    for (int i = 0; i < 24; ++i) {
        const double t0 = i / 24.0, t1 = (i + 1) / 24.0;
        const double a0 = M_PI * (1.15 + 0.7 * t0), a1 = M_PI * (1.15 + 0.7 * t1);
        // Taken at the middle of the segment, so the arch is symmetric: about 0.07 in the first
        // and last of the 24 pieces and almost 1 at the top. It drives both alpha and width.
        const double fade = std::sin(M_PI * (t0 + t1) / 2);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        // The core colour tints just the wide, faint underlay; the narrower stroke on top is white
        // whatever colour is passed.
        setColor(cr, core.withAlpha(0.25 * fade));
        cairo_set_line_width(cr, thickness * 1.8 * fade + 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Keeps the arc so that the white stroke below can follow the same path.
        cairo_stroke_preserve(cr);
        setColor(cr, Color{1, 1, 1, 0.9 * fade});
        cairo_set_line_width(cr, thickness * fade + 1);
        cairo_stroke(cr);
    }
}

// Painted from back to front: a soft glow, a coloured star, then a small white star as the hot
// centre. Sizes follow the width alone, which suits a square picture.
void spark(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    circle(cr, cx, cy, w * 0.42);
    // The gradient reaches zero alpha at the circle's own radius, so the glow ends without a
    // visible rim.
    setRadial(cr, cx, cy, 2, w * 0.42, Color::hex(0xFFF4C0, 0.85), Color::hex(0xFFB030, 0));
    cairo_fill(cr);
    starPath(cr, cx, cy, w * 0.46, w * 0.12, 8, 0.2);
    fillStroke(cr, Color::hex(0xFFF0A0), Color::hex(0xE07020), 3);
    starPath(cr, cx, cy, w * 0.22, w * 0.07, 4);
    setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double w, double h) {
    starPath(cr, w / 2, h / 2, w * 0.48, w * 0.1, 4);
    setRadial(cr, w / 2, h / 2, 1, w * 0.48, Color{1, 1, 1, 1}, pal::gold.withAlpha(0.6));
    cairo_fill(cr);
}

// A dark see-through disc inside a red ring, with a bar across it. The disc's path is kept for the
// ring, and the bar reuses the ring's colour and line width.
void notNow(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w * 0.4;
    circle(cr, cx, cy, r);
    setColor(cr, pal::outline.withAlpha(0.55));
    cairo_fill_preserve(cr);
    setColor(cr, Color::hex(0xFF5A4E));
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke(cr);
    // Ends of 0.7 r on both axes lie 0.99 r from the centre, so the bar meets the ring without
    // sticking out past it.
    cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
    cairo_stroke(cr);
}

// Overlapping see-through puffs build up the body, and the skulls go on last so the puffs don't
// veil them. Radii scale with the width, which keeps the puffs round on a 200 by 160 picture. The
// third puff already touches the bottom edge there: 104 + 56 = 160.
void cloud(cairo_t* cr, double w, double h) {
    for (auto [x, y, r] : {std::tuple{0.35, 0.55, 0.26}, std::tuple{0.6, 0.45, 0.3}, std::tuple{0.5, 0.65, 0.28},
                           std::tuple{0.72, 0.62, 0.22}}) {
        circle(cr, w * x, h * y, w * r);
        setRadial(cr, w * x, h * y, 1, w * r, pal::poison.withAlpha(0.75), pal::poison.darker(0.3).withAlpha(0.1));
        cairo_fill(cr);
    }
    for (auto [x, y] : {std::pair{0.4, 0.5}, std::pair{0.62, 0.58}}) {
        sym::skull(cr, w * x, h * y, w * 0.16, Color::hex(0xE8FFD8, 0.8));
    }
}

// Bleeding: a cluster of red drops, the largest in front.
void bleedDrops(cairo_t* cr, double w, double h) {
    // List order is paint order, so the 0.46 drop has to stay last.
    for (auto [x, y, s] : {std::tuple{0.28, 0.38, 0.3}, std::tuple{0.74, 0.34, 0.26}, std::tuple{0.5, 0.6, 0.46}}) {
        sym::drop(cr, w * x, h * y, w * s, pal::bleeding);
    }
}

// Withering: violet wisps curling up, thick at their root and thinning out.
void witherWisps(cairo_t* cr, double w, double h) {
    for (auto [x, bend] : {std::pair{0.3, -0.16}, std::pair{0.52, 0.12}, std::pair{0.74, -0.1}}) {
        // The first pass lays a wide, dark, fainter stroke and the second a narrow bright one
        // along the same curve, giving each wisp a lit core.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, w * x, h * 0.92);
            // The two control points lean to opposite sides of the root, which makes the S shape.
            // For x 0.3 and bend -0.16 they sit at 0.14 and 0.46, and the tip ends at 0.22.
            cairo_curve_to(cr, w * (x + bend), h * 0.65, w * (x - bend), h * 0.35, w * (x + bend * 0.5), h * 0.08);
            setColor(cr, pass == 0 ? pal::withering.darker(0.2).withAlpha(0.45) : pal::withering.lighter(0.35).withAlpha(0.9));
            cairo_set_line_width(cr, pass == 0 ? w * 0.13 : w * 0.05);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

// A chunky arrow pointing up and to the left, its tip at the picture's top-left corner.
void pointerArrow(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    // The polygon is built around the origin pointing right; minus 135 degrees turns it up and to
    // the left. On the 120 picture the tip is 55.2 from the centre, so it lands near (21, 21).
    cairo_rotate(cr, -M_PI * 0.75);
    const double s = w / 100.0;
    polygon(cr, {{46 * s, 0}, {8 * s, -30 * s}, {8 * s, -12 * s}, {-40 * s, -12 * s}, {-40 * s, 12 * s}, {8 * s, 12 * s},
                 {8 * s, 30 * s}});
    // The glow goes first to lie beneath the arrow. No new path is built before fillStroke, so the
    // polygon must still be current after this call.
    glowPath(cr, pal::gold.withAlpha(0.5), 18);
    fillStroke(cr, pal::gold.lighter(0.25), pal::outline, 5);
    cairo_restore(cr);
}

// The job runs later, on a worker thread, so it holds its own copies of the path, size and drawing
// function. The empty sprite name is filled in by writeSingle ("Fx/Slash" gives "Slash"), and
// border -1 keeps that key out of the sidecar.
void addFx(JobList& jobs, const std::string& path, int w, int h, std::function<void(cairo_t*, double, double)> draw) {
    jobs.push_back({path, [path, w, h, draw](const AssetSink& sink) {
                        writeSingle(sink, path, SpriteSpec{"", w, h, 0.5, 0.5, -1, draw});
                    }});
}

} // namespace

void addFxJobs(JobList& jobs) {
    addFx(jobs, "Fx/Slash", 220, 140, [](cairo_t* cr, double w, double h) { trail(cr, w, h, Color::hex(0xA8D8FF), 16); });
    addFx(jobs, "Fx/Chop", 220, 140, [](cairo_t* cr, double w, double h) { trail(cr, w, h, Color::hex(0xFFB060), 24); });
    addFx(jobs, "Fx/Arrow", 140, 40, [](cairo_t* cr, double w, double h) { sym::arrow(cr, w / 2, h / 2, w * 0.95); });
    // Filtering generate by "Fx/Spark" runs Fx/Sparkle as well, because the filter matches
    // prefixes.
    addFx(jobs, "Fx/Spark", 160, 160, spark);
    addFx(jobs, "Fx/Sparkle", 64, 64, sparkle);
    addFx(jobs, "Fx/NotNow", 96, 96, notNow);
    addFx(jobs, "Fx/Ice", 96, 96, [](cairo_t* cr, double w, double h) {
        sym::snowflake(cr, w / 2, h / 2, w * 0.9, Color::hex(0xE6F8FF));
    });
    addFx(jobs, "Fx/Mud", 96, 96, [](cairo_t* cr, double w, double h) {
        sym::splat(cr, w / 2, h / 2, w * 0.9, pal::mud.lighter(0.1), 11);
    });
    addFx(jobs, "Fx/Poison", 200, 160, cloud);
    addFx(jobs, "Fx/Bleed", 96, 96, bleedDrops);
    addFx(jobs, "Fx/Wither", 120, 160, witherWisps);
    addFx(jobs, "Fx/Pointer", 120, 120, pointerArrow);
}

} // namespace lumora::artgen
