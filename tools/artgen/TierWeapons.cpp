#include "TierWeapons.h"

#include "SymbolBox.h"

#include <cmath>

namespace lumora::artgen::tiers {

namespace {

using sym::Box;
using sym::kLine;
constexpr double kW = sym::kOutlineWidth;
const Color kBlade = Color::hex(0xC9D4E0);
const Color kHead = Color::hex(0xC0CAD4);

void bladeFill(cairo_t* cr, double halfWidth) {
    setLinear(cr, -halfWidth, 0, halfWidth, 0, kBlade.lighter(0.45), kBlade.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
}

// A short, broad leaf-shaped blade with a round guard: stubby, upright.
void shortSword(cairo_t* cr) {
    cairo_move_to(cr, 0, -34);
    cairo_curve_to(cr, 14, -20, 13, 0, 9, 10);
    cairo_line_to(cr, -9, 10);
    cairo_curve_to(cr, -13, 0, -14, -20, 0, -34);
    cairo_close_path(cr);
    bladeFill(cr, 13);
    circle(cr, 0, 14, 9);
    fillStroke(cr, pal::gold, kLine, kW);
    roundRect(cr, -5, 20, 10, 16, 2);
    fillStroke(cr, pal::wood, kLine, kW);
    circle(cr, 0, 40, 5);
    fillStroke(cr, pal::gold, kLine, kW);
}

// A long straight blade of even width with a wide bar guard.
void broadsword(cairo_t* cr) {
    polygon(cr, {{0, -50}, {10, -40}, {10, 18}, {-10, 18}, {-10, -40}});
    bladeFill(cr, 10);
    cairo_move_to(cr, 0, -40);
    cairo_line_to(cr, 0, 12);
    setColor(cr, kBlade.darker(0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundRect(cr, -30, 18, 60, 9, 4);
    fillStroke(cr, Color::hex(0x9C7415), kLine, kW);
    roundRect(cr, -5, 27, 10, 15, 2);
    fillStroke(cr, pal::wood.darker(0.2), kLine, kW);
    circle(cr, 0, 46, 6);
    fillStroke(cr, Color::hex(0x9C7415), kLine, kW);
}

// A huge two-handed blade with a flamed edge, swept wings and a long grip, across the card.
void greatSword(cairo_t* cr) {
    cairo_move_to(cr, 0, -54);
    for (int i = 0; i < 4; ++i) {
        const double y = -44 + i * 14;
        cairo_curve_to(cr, 16, y, 9, y + 7, 14, y + 14);
    }
    cairo_line_to(cr, 13, 12);
    cairo_line_to(cr, -13, 12);
    for (int i = 3; i >= 0; --i) {
        const double y = -44 + i * 14;
        cairo_curve_to(cr, -9, y + 7, -16, y, -14, y);
    }
    cairo_close_path(cr);
    bladeFill(cr, 15);
    // Wings of the guard, swept up.
    cairo_move_to(cr, -36, 2);
    cairo_curve_to(cr, -20, 14, 20, 14, 36, 2);
    cairo_line_to(cr, 30, 20);
    cairo_curve_to(cr, 12, 24, -12, 24, -30, 20);
    cairo_close_path(cr);
    fillStroke(cr, pal::gold, kLine, kW);
    circle(cr, 0, 17, 5);
    fillStroke(cr, pal::gem, kLine, 3);
    roundRect(cr, -5.5, 24, 11, 22, 2);
    fillStroke(cr, Color::hex(0x5A2A6A), kLine, kW);
    starPath(cr, 0, 50, 8, 4, 4);
    fillStroke(cr, pal::gold, kLine, 3);
}

// A small simple arc with its string and one short arrow.
void shortBow(cairo_t* cr) {
    cairo_move_to(cr, 8, -30);
    cairo_line_to(cr, 8, 30);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, -30);
    cairo_curve_to(cr, -26, -22, -26, 22, 8, 30);
    sym::casedStroke(cr, pal::wood.lighter(0.15), 8);
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 28, 0);
    sym::casedStroke(cr, Color::hex(0xC89B62), 4);
    polygon(cr, {{40, 0}, {26, -8}, {29, 0}, {26, 8}});
    fillStroke(cr, Color::hex(0xC9D2DC), kLine, 3.5);
}

// A tall, thin bow from the card's top to its bottom with a long arrow nocked across it.
void longbow(cairo_t* cr) {
    cairo_move_to(cr, 16, -52);
    cairo_line_to(cr, 16, 52);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 16, -52);
    cairo_curve_to(cr, -18, -40, -18, 40, 16, 52);
    sym::casedStroke(cr, pal::wood.darker(0.1), 6);
    roundRect(cr, -7, -8, 9, 16, 3);
    fillStroke(cr, Color::hex(0x3A2A1A), kLine, 3);
    cairo_move_to(cr, -44, 0);
    cairo_line_to(cr, 34, 0);
    sym::casedStroke(cr, Color::hex(0xC89B62), 3.5);
    polygon(cr, {{50, 0}, {32, -9}, {36, 0}, {32, 9}});
    fillStroke(cr, Color::hex(0xC9D2DC), kLine, 3.5);
    polygon(cr, {{-50, -8}, {-38, -8}, {-32, 0}, {-38, 8}, {-50, 8}, {-44, 0}});
    fillStroke(cr, pal::health, kLine, 3);
}

// A heavy recurve bow whose tips curl back, with blades on the tips and three arrows fanned.
void warBow(cairo_t* cr) {
    cairo_move_to(cr, 6, -40);
    cairo_line_to(cr, 6, 40);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, -48);
    cairo_curve_to(cr, 2, -46, 10, -36, -6, -30);
    cairo_curve_to(cr, -34, -18, -34, 18, -6, 30);
    cairo_curve_to(cr, 10, 36, 2, 46, 14, 48);
    sym::casedStroke(cr, Color::hex(0x3A2A1A), 9);
    for (double s : {-1.0, 1.0}) {
        polygon(cr, {{14, 48 * s}, {26, 40 * s}, {20, 56 * s}});
        fillStroke(cr, kHead, kLine, 3);
    }
    roundRect(cr, -30, -10, 12, 20, 3);
    fillStroke(cr, pal::gold, kLine, 3);
    for (double a : {-0.35, 0.0, 0.35}) {
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, 36, 0);
        sym::casedStroke(cr, Color::hex(0xC89B62), 3);
        polygon(cr, {{48, 0}, {34, -7}, {37, 0}, {34, 7}});
        fillStroke(cr, Color::hex(0xC9D2DC), kLine, 3);
        cairo_restore(cr);
    }
}

// A small one-sided axe on a short handle.
void hatchet(cairo_t* cr) {
    roundRect(cr, -4, -26, 9, 62, 4);
    fillStroke(cr, pal::wood, kLine, kW);
    cairo_move_to(cr, 2, -24);
    cairo_line_to(cr, -14, -24);
    cairo_curve_to(cr, -22, -32, -32, -28, -32, -16);
    cairo_curve_to(cr, -32, -4, -22, 0, -14, -6);
    cairo_line_to(cr, 2, -8);
    cairo_close_path(cr);
    setLinear(cr, -32, 0, 2, 0, kHead.lighter(0.5), kHead.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
}

// A double-bitted axe: two rounded blades either side of a medium haft.
void battleAxe(cairo_t* cr) {
    roundRect(cr, -5, -46, 10, 96, 4);
    fillStroke(cr, pal::wood.darker(0.1), kLine, kW);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 4 * s, -36);
        cairo_curve_to(cr, 20 * s, -34, 34 * s, -48, 40 * s, -50);
        cairo_curve_to(cr, 50 * s, -30, 50 * s, -6, 40 * s, 12);
        cairo_curve_to(cr, 32 * s, 4, 20 * s, -8, 4 * s, -6);
        cairo_close_path(cr);
        setLinear(cr, 4 * s, 0, 48 * s, 0, kHead.darker(0.15), kHead.lighter(0.45));
        cairo_fill_preserve(cr);
        setColor(cr, kLine);
        cairo_set_line_width(cr, kW);
        cairo_stroke(cr);
    }
    roundRect(cr, -7, -40, 14, 38, 3);
    fillStroke(cr, Color::hex(0x55627A), kLine, 3);
}

// A great crescent blade with a top spike and a back hook on a long two-handed haft.
void greatAxe(cairo_t* cr) {
    roundRect(cr, -4.5, -40, 9, 96, 4);
    fillStroke(cr, Color::hex(0x3A2A1A), kLine, kW);
    // top spike
    polygon(cr, {{0, -56}, {6, -40}, {-6, -40}});
    fillStroke(cr, kHead, kLine, 3.5);
    // the crescent
    cairo_move_to(cr, -2, -38);
    cairo_curve_to(cr, -24, -40, -48, -52, -52, -54);
    cairo_curve_to(cr, -66, -24, -64, 14, -52, 30);
    cairo_curve_to(cr, -44, 18, -26, 4, -2, 2);
    cairo_close_path(cr);
    setLinear(cr, -60, 0, -2, 0, kHead.lighter(0.55), kHead.darker(0.25));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    // the back hook
    cairo_move_to(cr, 3, -30);
    cairo_curve_to(cr, 16, -30, 26, -24, 30, -12);
    cairo_curve_to(cr, 22, -16, 12, -12, 3, -8);
    cairo_close_path(cr);
    fillStroke(cr, kHead.darker(0.1), kLine, kW);
    for (double y : {20.0, 32.0, 44.0}) {
        cairo_move_to(cr, -5, y);
        cairo_line_to(cr, 5, y + 4);
    }
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void weapon(cairo_t* cr, Hero hero, int tier, double cx, double cy, double size) {
    // The middle tier leans one way and the top tier the other, so the three read apart even
    // as outlines.
    switch (hero) {
        case Hero::Warrior: {
            const double angle = tier == 0 ? 0.0 : tier == 1 ? 0.5 : -0.62;
            Box box(cr, cx, cy, size * (tier == 0 ? 1.2 : tier == 1 ? 1.0 : 1.12), angle);
            if (tier == 0) shortSword(cr);
            else if (tier == 1) broadsword(cr);
            else greatSword(cr);
            break;
        }
        case Hero::Archer: {
            Box box(cr, cx, cy, size * (tier == 0 ? 1.15 : 1.05), tier == 2 ? -0.3 : 0.0);
            if (tier == 0) shortBow(cr);
            else if (tier == 1) longbow(cr);
            else warBow(cr);
            break;
        }
        case Hero::Axeman: {
            const double angle = tier == 0 ? 0.35 : tier == 1 ? 0.0 : -0.3;
            Box box(cr, cx + (tier == 2 ? 10 : tier == 0 ? 6 : 0), cy + (tier == 0 ? 8 : 0), size * (tier == 0 ? 1.45 : 1.0), angle);
            if (tier == 0) hatchet(cr);
            else if (tier == 1) battleAxe(cr);
            else greatAxe(cr);
            break;
        }
    }
}

void badge(cairo_t* cr, int tier, double cx, double cy, const Color& band) {
    static const char* kRoman[] = {"I", "II", "III"};
    const double w = 46 + 18 * tier;
    roundRect(cr, cx - w / 2, cy - 20, w, 40, 16);
    fillStroke(cr, band.darker(0.15), pal::outline, 3);
    drawText(cr, Font::Display, 34, kRoman[tier], cx, cy + 1, pal::lightText, pal::outline, 3.5);
    // Pips on both sides, one per tier: a count that needs no colour and no reading.
    for (int side : {-1, 1})
        for (int i = 0; i <= tier; ++i) {
            const double x = cx + side * (w / 2 + 9 + i * 12);
            starPath(cr, x, cy, 6.5, 3, 4);
            fillStroke(cr, pal::gold, pal::outline, 2);
        }
}

} // namespace lumora::artgen::tiers
