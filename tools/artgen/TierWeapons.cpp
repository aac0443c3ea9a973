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

// A claymore: a long two-handed blade whose guard arms sweep up towards the point and end in
// rings of four lobes, over a long grip and a round pommel.
void claymore(cairo_t* cr) {
    polygon(cr, {{0, -54}, {8, -44}, {8, 8}, {-8, 8}, {-8, -44}});
    bladeFill(cr, 8);
    cairo_move_to(cr, 0, -42);
    cairo_line_to(cr, 0, 2);
    setColor(cr, kBlade.darker(0.35));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The guard: a V whose arms rise towards the blade.
    for (double sx : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, 14);
        cairo_line_to(cr, 30 * sx, -6);
        sym::casedStroke(cr, Color::hex(0x9AA4B0), 6);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2 + M_PI / 4;
            circle(cr, 33 * sx + 5 * std::cos(a), -9 + 5 * std::sin(a), 4);
            fillStroke(cr, Color::hex(0xB8C2CE), kLine, 2.5);
        }
    }
    roundRect(cr, -6, 8, 12, 10, 2);
    fillStroke(cr, Color::hex(0x9AA4B0), kLine, 3);
    roundRect(cr, -4.5, 18, 9, 30, 2);
    fillStroke(cr, pal::wood.darker(0.25), kLine, kW);
    for (double y : {24.0, 32.0, 40.0}) {
        cairo_move_to(cr, -4.5, y);
        cairo_line_to(cr, 4.5, y + 3);
    }
    setColor(cr, pal::wood.lighter(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circle(cr, 0, 52, 6);
    fillStroke(cr, Color::hex(0x9AA4B0), kLine, kW);
}

// A longsword: a long straight blade of even width with a wide bar guard.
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

// A greatsword: the broadest blade of the three, straight and heavy with a deep fuller, a
// square ricasso with two parrying lugs, a wide straight guard and a long grip.
void greatSword(cairo_t* cr) {
    polygon(cr, {{0, -66}, {16, -52}, {16, -2}, {-16, -2}, {-16, -52}});
    bladeFill(cr, 16);
    roundRect(cr, -4, -52, 8, 46, 3);
    setColor(cr, kBlade.darker(0.3));
    cairo_fill(cr);
    // Ricasso and lugs.
    roundRect(cr, -11, -2, 22, 12, 2);
    fillStroke(cr, kBlade.darker(0.15), kLine, 3);
    for (double sx : {-1.0, 1.0}) {
        polygon(cr, {{11 * sx, 0}, {20 * sx, -6}, {17 * sx, 6}});
        fillStroke(cr, kBlade, kLine, 2.5);
    }
    roundRect(cr, -38, 10, 76, 11, 4);
    fillStroke(cr, pal::gold.darker(0.1), kLine, kW);
    circle(cr, 0, 15.5, 4.5);
    fillStroke(cr, pal::health, kLine, 2.5);
    roundRect(cr, -5.5, 21, 11, 26, 2);
    fillStroke(cr, Color::hex(0x5A2A6A), kLine, kW);
    circle(cr, 0, 51, 7);
    fillStroke(cr, pal::gold.darker(0.1), kLine, kW);
}

// A crossbow seen from above, pointing up: the bow across the front of a long stock, its string
// drawn back to the nut, a bolt laid in the groove and the trigger under the stock.
void crossbow(cairo_t* cr) {
    roundRect(cr, -7, -30, 14, 78, 4);
    fillStroke(cr, pal::wood.lighter(0.05), kLine, kW);
    roundRect(cr, -9, 32, 18, 18, 5);
    fillStroke(cr, pal::wood.darker(0.2), kLine, kW);
    // The prod, bent forward, and its string back to the nut.
    cairo_move_to(cr, -44, -14);
    cairo_line_to(cr, 0, 4);
    cairo_line_to(cr, 44, -14);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -44, -14);
    cairo_curve_to(cr, -30, -30, 30, -30, 44, -14);
    sym::casedStroke(cr, Color::hex(0x6A7480), 7);
    roundRect(cr, -10, -28, 20, 10, 3);
    fillStroke(cr, Color::hex(0x55627A), kLine, 3);
    // The bolt in its groove.
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, 0, -44);
    sym::casedStroke(cr, Color::hex(0xC89B62), 3.5);
    polygon(cr, {{0, -56}, {-7, -42}, {0, -45}, {7, -42}});
    fillStroke(cr, Color::hex(0xC9D2DC), kLine, 3);
    circle(cr, 0, 4, 4);
    fillStroke(cr, pal::gold, kLine, 2.5);
    // Trigger.
    cairo_move_to(cr, 7, 18);
    cairo_curve_to(cr, 16, 20, 16, 30, 10, 32);
    sym::casedStroke(cr, Color::hex(0x9AA4B0), 3);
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

// A quiver: a tall leather case on its strap, slanted, with a fan of fletched arrows standing
// out of its mouth.
void quiver(cairo_t* cr) {
    // Arrows first, so the case covers their shafts.
    const double tilts[] = {-0.32, -0.1, 0.12, 0.34};
    const Color fletch[] = {pal::health, Color::hex(0xF4EEDC), pal::health, Color::hex(0xF4EEDC)};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, -6 + i * 4, -8);
        cairo_rotate(cr, tilts[i]);
        cairo_move_to(cr, 0, 10);
        cairo_line_to(cr, 0, -40);
        sym::casedStroke(cr, Color::hex(0xC89B62), 3);
        polygon(cr, {{0, -36}, {-8, -52}, {-2, -50}, {0, -40}});
        fillStroke(cr, fletch[i], kLine, 2.5);
        polygon(cr, {{0, -36}, {8, -52}, {2, -50}, {0, -40}});
        fillStroke(cr, fletch[i].darker(0.15), kLine, 2.5);
        cairo_restore(cr);
    }
    // The strap behind the case.
    cairo_move_to(cr, -20, -6);
    cairo_curve_to(cr, -40, 10, -34, 40, -12, 50);
    sym::casedStroke(cr, Color::hex(0x7A4A22), 5);
    // The case.
    cairo_save(cr);
    cairo_rotate(cr, 0.12);
    cairo_move_to(cr, -16, -8);
    cairo_line_to(cr, 16, -8);
    cairo_line_to(cr, 13, 48);
    cairo_curve_to(cr, 8, 54, -8, 54, -13, 48);
    cairo_close_path(cr);
    setLinear(cr, -16, 0, 16, 0, Color::hex(0x9A6A3A).lighter(0.2), Color::hex(0x6A4424));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    for (double y : {-4.0, 20.0, 42.0}) {
        roundRect(cr, -16 + (y > 30 ? 2 : 0), y - 3, 32 - (y > 30 ? 4 : 0), 7, 2);
        fillStroke(cr, pal::gold.darker(0.1), kLine, 2.5);
    }
    cairo_restore(cr);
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

// A gothic axe: two rounded blades either side of a medium haft, a spike on top.
void gothicAxe(cairo_t* cr) {
    polygon(cr, {{0, -62}, {6, -44}, {-6, -44}});
    fillStroke(cr, kHead, kLine, 3.5);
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

// A battle axe: a great crescent blade with a top spike and a back hook on a long haft.
void battleAxe(cairo_t* cr) {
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

namespace {

// Each card's picture with its name and how it sits on the face. The middle tier leans one way
// and the top tier the other, so the three read apart even as outlines.
struct Pictured {
    const char* name;
    void (*draw)(cairo_t*);
    double scale, angle, dx, dy;
};
constexpr Pictured kPictured[3][3] = {
    {{"Claymore", claymore, 1.05, 0.0, 0, 0},
     {"Longsword", broadsword, 1.0, 0.5, 0, 0},
     {"Greatsword", greatSword, 1.05, -0.55, 0, 4}},
    {{"Crossbow", crossbow, 1.1, 0.0, 0, 0}, {"Quiver", quiver, 1.05, 0.0, 0, 0}, {"Longbow", longbow, 1.05, 0.0, 0, 0}},
    {{"Hatchet", hatchet, 1.45, 0.35, 6, 8},
     {"Gothic Axe", gothicAxe, 1.0, 0.0, 0, 0},
     {"Battle Axe", battleAxe, 1.0, -0.3, 10, 0}},
};

const Pictured& pictured(Hero hero, int tier) {
    return kPictured[static_cast<int>(hero)][tier < 0 ? 0 : tier > 2 ? 2 : tier];
}

}  // namespace

const char* weaponName(Hero hero, int tier) { return pictured(hero, tier).name; }

void weapon(cairo_t* cr, Hero hero, int tier, double cx, double cy, double size) {
    const Pictured& p = pictured(hero, tier);
    Box box(cr, cx + p.dx, cy + p.dy, size * p.scale, p.angle);
    p.draw(cr);
}

} // namespace lumora::artgen::tiers
