/*
 * Draws the emblems, such as weapons, status marks and interface signs, as cairo vector shapes.
 * Apart from the crossed swords, which call sword twice, a function first opens a Box, which moves
 * the origin to the emblem's centre and scales 100 units to the requested size; its destructor
 * restores the caller's transform on return. Inside, y grows downwards and shapes are painted back
 * to front. A plain fill or stroke uses up the current path, so the _preserve forms appear where
 * one shape is both filled and outlined.
 */
#include "Symbols.h"

#include "Hash.h"

#include <cmath>

namespace lumora::artgen::sym {

namespace {
// In box units, so outlines scale with the emblem: at size 64 this is about 2.9 pixels. A stroke
// is centred on its edge, so half of it, 2.25 units, lies outside the shape.
constexpr double kW = kOutlineWidth;
} // namespace

// Points up at angle 0. The parts run from the tip down, each hiding the joint before it: the
// guard covers the blade's foot at y 17 and the pommel covers the end of the grip. The box does
// not clip, and the pommel's outline reaches y 53.75, a little past the box's edge at 50.
void sword(cairo_t* cr, double cx, double cy, double size, const Color& blade, const Color& hilt, double angle) {
    Box box(cr, cx, cy, size, angle);
    polygon(cr, {{0, -49}, {8, -38}, {8, 17}, {-8, 17}, {-8, -38}});
    // The gradient runs across the blade, light on the left and dark on the right, so the lit side
    // turns with the sword when it is rotated.
    setLinear(cr, -8, 0, 8, 0, blade.lighter(0.45), blade.darker(0.15));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -40);
    cairo_line_to(cr, 0, 12);
    setColor(cr, blade.darker(0.3).withAlpha(0.7));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    roundRect(cr, -24, 16, 48, 10, 4);
    fillStroke(cr, hilt, kLine, kW);
    roundRect(cr, -5.5, 26, 11, 16, 2);
    fillStroke(cr, hilt.darker(0.35), kLine, kW);
    circle(cr, 0, 45, 6.5);
    fillStroke(cr, hilt, kLine, kW);
}

// The string stands at x 14 and the limbs bulge to the left. The string is painted first so the
// thick limb ends cover its tips.
void bow(cairo_t* cr, double cx, double cy, double size, const Color& wood, double angle) {
    Box box(cr, cx, cy, size, angle);
    cairo_move_to(cr, 14, -46);
    cairo_line_to(cr, 14, 46);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, -46);
    // The handles at x -34 only pull the curve; its middle passes x = (2 * 14 - 6 * 34) / 8 = -22.
    // The grip is placed by that figure, so moving the handles means moving the grip too.
    cairo_curve_to(cr, -34, -34, -34, 34, 14, 46);
    casedStroke(cr, wood, 9);
    roundRect(cr, -22, -10, 12, 20, 3);
    fillStroke(cr, wood.darker(0.45), kLine, 3);
}

// Points right at angle 0, unlike the sword and axe, which stand upright; an angle that suits one
// does not suit the other. Head and feathers go on last and cover both ends of the shaft.
void arrow(cairo_t* cr, double cx, double cy, double size, double angle) {
    Box box(cr, cx, cy, size, angle);
    cairo_move_to(cr, -42, 0);
    cairo_line_to(cr, 30, 0);
    casedStroke(cr, Color::hex(0xC89B62), 4.5);
    polygon(cr, {{48, 0}, {28, -10}, {32, 0}, {28, 10}});
    fillStroke(cr, Color::hex(0xC9D2DC), kLine, 3.5);
    polygon(cr, {{-48, -10}, {-34, -10}, {-26, 0}, {-34, 10}, {-48, 10}, {-40, 0}});
    fillStroke(cr, pal::health, kLine, 3.5);
}

void axe(cairo_t* cr, double cx, double cy, double size, const Color& head, double angle) {
    Box box(cr, cx, cy, size, angle);
    roundRect(cr, -5, -44, 11, 92, 4);
    fillStroke(cr, pal::wood, kLine, kW);
    // The blade's path starts and ends at x 3, inside the haft's -5 to 6, so no gap can open where
    // they meet. The back spike starts at x 4 for the same reason.
    cairo_move_to(cr, 3, -36);
    cairo_line_to(cr, -16, -34);
    cairo_curve_to(cr, -26, -48, -46, -42, -48, -24);
    cairo_curve_to(cr, -50, -4, -34, 12, -18, 0);
    cairo_line_to(cr, 3, -6);
    cairo_close_path(cr);
    setLinear(cr, -48, 0, 3, 0, head.lighter(0.5), head.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    polygon(cr, {{4, -32}, {22, -22}, {4, -12}});
    fillStroke(cr, head.darker(0.15), kLine, kW);
    roundRect(cr, -6, 34, 13, 12, 3);
    fillStroke(cr, pal::wood.darker(0.4), kLine, 3);
}

void shield(cairo_t* cr, double cx, double cy, double size, const Color& face) {
    Box box(cr, cx, cy, size);
    // Leaves the shield outline, scaled about the centre, as the current path for the caller to
    // paint. It multiplies the coordinates instead of calling cairo_scale, so line widths stay the
    // same at either scale.
    auto heater = [cr](double s) {
        cairo_move_to(cr, -38 * s, -42 * s);
        cairo_line_to(cr, 38 * s, -42 * s);
        cairo_line_to(cr, 38 * s, -6 * s);
        cairo_curve_to(cr, 38 * s, 22 * s, 18 * s, 38 * s, 0, 48 * s);
        cairo_curve_to(cr, -18 * s, 38 * s, -38 * s, 22 * s, -38 * s, -6 * s);
        cairo_close_path(cr);
    };
    heater(1.0);
    setLinear(cr, -38, -42, 38, 48, face.lighter(0.35), face.darker(0.25));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    // The inner rim's sides fall at 38 * 0.78 = 29.6, just outside the crossbar's ends at 28, so
    // the cross stays within the rim.
    heater(0.78);
    setColor(cr, face.lighter(0.55).withAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -32);
    cairo_line_to(cr, 0, 34);
    cairo_move_to(cr, -28, -10);
    cairo_line_to(cr, 28, -10);
    setColor(cr, face.darker(0.35));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void potion(cairo_t* cr, double cx, double cy, double size, const Color& liquid) {
    Box box(cr, cx, cy, size);
    roundRect(cr, -9, -40, 18, 22, 2);
    fillStroke(cr, Color::hex(0xDCE8F0), kLine, kW);
    roundRect(cr, -12, -50, 24, 12, 3);
    fillStroke(cr, pal::wood, kLine, kW);
    circle(cr, 0, 12, 35);
    setColor(cr, Color::hex(0xDCE8F0));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip confines the liquid to the round bulb, so a plain rectangle is enough: its top edge
    // at y -2 becomes the liquid's level and its lower corners are cut off. The restore that
    // follows lifts the clip before the highlights are added.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -40, -2, 80, 60);
    setLinear(cr, 0, -2, 0, 48, liquid.lighter(0.25), liquid.darker(0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    ellipse(cr, -14, 0, 6, 11);
    setColor(cr, Color{1, 1, 1, 0.75});
    cairo_fill(cr);
    circle(cr, 8, 24, 4);
    circle(cr, -4, 32, 2.5);
    setColor(cr, Color{1, 1, 1, 0.45});
    cairo_fill(cr);
}

// lineScale thickens or thins the outline alone: 0.5 gives 2.25 units while the star keeps its
// size.
void star(cairo_t* cr, double cx, double cy, double size, const Color& fill, double lineScale) {
    Box box(cr, cx, cy, size);
    // A five-pointed star reaches less far down than up, so its centre is lowered by 4. With
    // radius 50 the top point is at -46 and the lower ones at 4 + 50 * cos 36° = 44.5, which
    // balances it in the box and matches the gradient's ends.
    starPath(cr, 0, 4, 50, 22, 5);
    setLinear(cr, 0, -46, 0, 44, fill.lighter(0.4), fill.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW * lineScale);
    cairo_stroke(cr);
    starPath(cr, 0, 4, 30, 13, 5);
    setColor(cr, Color{1, 1, 1, 0.22});
    cairo_fill(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, 0, 44);
    // The two curves mirror each other in x, so a change to one must be made to the other with its
    // signs flipped. The lobes peak near y -31, well short of the handles at -52.
    cairo_curve_to(cr, -62, 2, -44, -52, 0, -22);
    cairo_curve_to(cr, 44, -52, 62, 2, 0, 44);
    cairo_close_path(cr);
    setLinear(cr, 0, -40, 0, 44, fill.lighter(0.3), fill.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    ellipse(cr, -20, -18, 8, 5);
    setColor(cr, Color{1, 1, 1, 0.6});
    cairo_fill(cr);
}

void skull(cairo_t* cr, double cx, double cy, double size, const Color& bone) {
    Box box(cr, cx, cy, size);
    // The jaw comes first so that the cranium, which reaches down to y 28, hides its upper edge.
    roundRect(cr, -21, 10, 42, 30, 8);
    fillStroke(cr, bone.darker(0.1), kLine, kW);
    circle(cr, 0, -8, 36);
    fillStroke(cr, bone, kLine, kW);
    // Both sockets share one fill, which needs ellipse to add to the path instead of replacing it.
    // The outline colour set here stays current and also paints the nose and teeth below.
    ellipse(cr, -14, -4, 10, 11);
    ellipse(cr, 14, -4, 10, 11);
    setColor(cr, kLine);
    cairo_fill(cr);
    polygon(cr, {{0, 8}, {-5, 17}, {5, 17}});
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 9.0, 26);
        cairo_line_to(cr, i * 9.0, 38);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 16, -22, 32, -6, 32, 14);
    // With y downwards, 0 to pi runs from the right side through the bottom to the left. The arc
    // starts exactly where the first curve ends, (32, 14), and that curve's last handle lies
    // straight above, so the sides flow into the round without a corner.
    cairo_arc(cr, 0, 14, 32, 0, M_PI);
    cairo_curve_to(cr, -32, -6, -16, -22, 0, -48);
    cairo_close_path(cr);
    setLinear(cr, 0, -48, 0, 46, fill.lighter(0.35), fill.darker(0.25));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    ellipse(cr, -12, 12, 6, 11);
    setColor(cr, Color{1, 1, 1, 0.5});
    cairo_fill(cr);
}

void check(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, -34, 0);
    cairo_line_to(cr, -10, 26);
    cairo_line_to(cr, 36, -28);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 26);
    // The path is kept so the colour can follow the same line. The rim is (26 - 16) / 2 = 5 units
    // a side, slightly more than the usual casing.
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
}

void swapArrows(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    for (int half = 0; half < 2; ++half) {
        // The second arc is the first turned by half a circle. Each covers 0.72 pi, about 130
        // degrees, which leaves some 50 degrees after it for the arrowhead.
        const double a0 = half == 0 ? M_PI * 1.08 : M_PI * 0.08;
        const double a1 = a0 + M_PI * 0.72;
        // cairo_arc draws a straight line from any current point to its start, so the path is
        // emptied first.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 32, a0, a1);
        setColor(cr, kLine);
        cairo_set_line_width(cr, 12 + 2 * kW);
        cairo_stroke_preserve(cr);
        setColor(cr, fill);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        // The head is built from the arc's end point and two unit vectors, tangent and radial. The
        // tip lies 20 units ahead and the base 17 to each side, 2 units back so it overlaps the
        // stroke. For the first half, a1 = 1.8 pi puts the end at about (25.9, -18.8) and the tip
        // at (37.7, -2.6).
        const double ex = 32 * std::cos(a1), ey = 32 * std::sin(a1);
        const double tx = -std::sin(a1), ty = std::cos(a1); // direction of travel
        const double nx = std::cos(a1), ny = std::sin(a1);
        polygon(cr, {{ex + tx * 20, ey + ty * 20}, {ex + nx * 17 - tx * 2, ey + ny * 17 - ty * 2},
                     {ex - nx * 17 - tx * 2, ey - ny * 17 - ty * 2}});
        fillStroke(cr, fill, kLine, kW);
    }
}

void snowflake(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    // All dark strokes are made before any coloured one. Outlining arm by arm would let one arm's
    // casing cut across the colour of another near the centre. The rim comes to (16 - 7) / 2 = 4.5
    // units.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            // Arms stand 60 degrees apart, and the quarter turn taken off makes the first point
            // straight up.
            const double a = i * M_PI / 3 - M_PI / 2;
            const double c = std::cos(a), s = std::sin(a);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 44 * c, 44 * s);
            for (double d : {20.0, 32.0}) {
                // Twigs shorten outwards, 13 units at distance 20 and 9 at 32, so the arm tapers
                // and the outer pair ends before the arm's tip at 44. The exact comparison works
                // because d holds these very literals.
                const double bl = d == 20.0 ? 13 : 9;
                for (int side : {-1, 1}) {
                    const double b = a + side * 0.8;
                    cairo_move_to(cr, d * c, d * s);
                    cairo_line_to(cr, d * c + bl * std::cos(b), d * s + bl * std::sin(b));
                }
            }
        }
        setColor(cr, pass == 0 ? kLine : fill);
        cairo_set_line_width(cr, pass == 0 ? 9 + 2 * kW - 2 : 7);
        cairo_stroke(cr);
    }
    circle(cr, 0, 0, 8);
    fillStroke(cr, fill, kLine, 3);
}

// The seed alone decides the shape, so the same seed gives the same splat. The generator is read
// in a fixed order, first the blob's points and then the droplets; a draw added in between changes
// everything after it.
void splat(cairo_t* cr, double cx, double cy, double size, const Color& fill, unsigned seed) {
    Box box(cr, cx, cy, size);
    Rng rng(0xA11CEull + seed);
    constexpr int n = 9;
    Pt p[n];
    for (int i = 0; i < n; ++i) {
        // Points sit 40 degrees apart and jitter by at most 0.15 radians, about 8.6 degrees.
        // Neighbours therefore keep at least 22 degrees between them and stay in order, and the
        // outline does not loop back around the centre.
        const double a = i * 2 * M_PI / n + rng.range(-0.15, 0.15);
        const double r = rng.range(32, 46);
        p[i] = Pt{r * std::cos(a), r * std::sin(a)};
    }
    // A smooth blob: curves through the midpoints with the points as handles.
    auto mid = [&](int i) { return Pt{(p[i % n].x + p[(i + 1) % n].x) / 2, (p[i % n].y + p[(i + 1) % n].y) / 2}; };
    cairo_new_sub_path(cr);
    // The outline starts at the midpoint between the last point and the first, which is also where
    // the last curve ends, so it closes without a seam.
    const Pt m0 = mid(n - 1);
    cairo_move_to(cr, m0.x, m0.y);
    for (int i = 0; i < n; ++i) {
        const Pt c = p[i], m = mid(i);
        // Adding n - 1 steps back one point and keeps the index from going negative, which the
        // remainder in mid could not wrap. The result equals the current point, since the previous
        // curve ended there.
        const Pt from = mid(i + n - 1);
        // Cairo has only cubic curves, so a quadratic one with handle c is converted by placing
        // each cubic handle two thirds of the way from an end to c: from x 0 with c at 30, the
        // first handle is at 20.
        cairo_curve_to(cr, from.x + (c.x - from.x) * 2 / 3, from.y + (c.y - from.y) * 2 / 3, m.x + (c.x - m.x) * 2 / 3,
                       m.y + (c.y - m.y) * 2 / 3, m.x, m.y);
    }
    cairo_close_path(cr);
    setRadial(cr, -10, -12, 4, 48, fill.lighter(0.22), fill.darker(0.22));
    cairo_fill_preserve(cr);
    setColor(cr, fill.darker(0.6));
    cairo_set_line_width(cr, kW * 0.8);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        // Droplets sit across the box's edge: at distance 50 with radius 6 one reaches 56, so
        // leave some margin around a splat.
        const double d = rng.range(44, 50);
        circle(cr, d * std::cos(a), d * std::sin(a), rng.range(3, 6));
        fillStroke(cr, fill, fill.darker(0.6), 2.5);
    }
    ellipse(cr, -14, -16, 11, 6);
    circle(cr, 12, -20, 3.5);
    setColor(cr, Color{1, 1, 1, 0.28});
    cairo_fill(cr);
}

void witheredLeaf(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, -30, 40);
    cairo_curve_to(cr, -46, 0, -20, -40, 26, -44);
    cairo_curve_to(cr, 34, -14, 20, 30, -30, 40);
    cairo_close_path(cr);
    setLinear(cr, -30, 40, 26, -44, fill.darker(0.25), fill.lighter(0.3));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    cairo_move_to(cr, -36, 48);
    cairo_curve_to(cr, -22, 20, -4, -8, 18, -34);
    // Two short veins join the midrib in the same path, so one stroke draws all three: t = -16
    // runs from (-24, 32) to (-8, 34), and t = 0 from (-8, 16) to (8, 18).
    for (double t : {-16.0, 0.0}) {
        cairo_move_to(cr, t - 8, 16 - t);
        cairo_line_to(cr, t + 8, 18 - t);
    }
    setColor(cr, fill.darker(0.55));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The bite out of the edge reads as decay even in grey.
    circle(cr, 24, 4, 9);
    circle(cr, 8, 26, 6);
    cairo_save(cr);
    // CLEAR erases to transparency whatever the surface holds inside the circles, including a
    // background painted earlier, so draw this emblem on a layer of its own if something lies
    // beneath. The operator belongs to the saved state, so the restore brings normal painting back
    // for the crumbs.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    circle(cr, 30, 30, 5);
    circle(cr, 40, 18, 3.5);
    fillStroke(cr, fill.darker(0.2), kLine, 2.5);
}

void coin(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    circle(cr, 0, 0, 46);
    setLinear(cr, -30, -40, 30, 40, Color::hex(0xFFE08A), Color::hex(0xB9841C));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    // The darker ring at radius 35 sets the raised rim apart from the face, and the star stays
    // well inside it.
    circle(cr, 0, 0, 35);
    setColor(cr, Color::hex(0x9C6E12));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    starPath(cr, 0, 2, 20, 9, 5);
    setColor(cr, Color::hex(0xFFF2C0));
    cairo_fill_preserve(cr);
    setColor(cr, Color::hex(0x9C6E12));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void gemStone(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
    Box box(cr, cx, cy, size);
    const Pt a{-44, -12}, b{-24, -36}, c{24, -36}, d{44, -12}, e{0, 44};
    const Pt t1{-14, -12}, t2{14, -12};
    // Paints one facet; light is signed, so 0.55 lightens the fill and -0.25 darkens it by 0.25.
    // Each facet gets a thin edge of its own.
    auto face = [&](std::initializer_list<Pt> pts, double light) {
        polygon(cr, pts);
        setColor(cr, light >= 0 ? fill.lighter(light) : fill.darker(-light));
        cairo_fill_preserve(cr);
        setColor(cr, fill.darker(0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    face({b, c, t2, t1}, 0.55);
    face({a, b, t1}, 0.3);
    face({c, d, t2}, 0.1);
    face({a, t1, e}, 0.0);
    face({t1, t2, e}, 0.25);
    face({t2, d, e}, -0.25);
    // The silhouette is stroked after the facets so its heavy line covers their thin outer edges.
    // It uses the same corner points, so moving one changes facet and outline together.
    polygon(cr, {a, b, c, d, e});
    setColor(cr, kLine);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
}

void chest(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    const Color woodC = Color::hex(0x9A5B2C);
    roundRect(cr, -44, -4, 88, 44, 5);
    fillGradientStroke(cr, -4, 40, woodC.lighter(0.1), woodC.darker(0.25), kLine, kW);
    cairo_move_to(cr, -44, -4);
    cairo_line_to(cr, -44, -22);
    // The lid's handles reach y -44 but the curve tops out at (2 * -22 + 6 * -44) / 8 = -38.5,
    // close to where its gradient starts.
    cairo_curve_to(cr, -44, -44, 44, -44, 44, -22);
    cairo_line_to(cr, 44, -4);
    cairo_close_path(cr);
    fillGradientStroke(cr, -40, -4, woodC.lighter(0.25), woodC.darker(0.1), kLine, kW);
    for (double x : {-30.0, 30.0}) {
        // The bands run from y -36 to 40, across lid and body alike, so they must follow both. The
        // lock plate then straddles the seam at y -4.
        cairo_rectangle(cr, x - 5, -36, 10, 76);
        fillStroke(cr, pal::gold, kLine, 3);
    }
    roundRect(cr, -10, -14, 20, 24, 4);
    fillStroke(cr, pal::gold.lighter(0.2), kLine, 3);
    circle(cr, 0, -3, 3.5);
    setColor(cr, kLine);
    cairo_fill(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double size, const Color& body) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, -22, -6);
    cairo_line_to(cr, -22, -20);
    // From pi to 2 pi the arc passes over the top, since y grows downwards. The legs end at y -6,
    // below the body's top edge at -10, so the body painted next hides their open ends.
    cairo_arc(cr, 0, -20, 22, M_PI, 2 * M_PI);
    cairo_line_to(cr, 22, -6);
    casedStroke(cr, Color::hex(0xB8C2CE), 9);
    roundRect(cr, -34, -10, 68, 54, 10);
    fillGradientStroke(cr, -10, 44, body.lighter(0.3), body.darker(0.25), kLine, kW);
    circle(cr, 0, 10, 7);
    polygon(cr, {{-4, 12}, {4, 12}, {6, 28}, {-6, 28}});
    setColor(cr, kLine);
    cairo_fill(cr);
}

void eye(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, -48, 0);
    // The lids bulge to three quarters of the handle height, 28.5 units, which leaves room for the
    // iris of radius 20.
    cairo_curve_to(cr, -22, -38, 22, -38, 48, 0);
    cairo_curve_to(cr, 22, 38, -22, 38, -48, 0);
    cairo_close_path(cr);
    fillStroke(cr, Color::hex(0xF7F3EA), kLine, kW);
    circle(cr, 0, 0, 20);
    fillStroke(cr, pal::gem, kLine, 3);
    circle(cr, 0, 0, 9);
    setColor(cr, kLine);
    cairo_fill(cr);
    circle(cr, -7, -7, 5);
    setColor(cr, Color{1, 1, 1, 0.9});
    cairo_fill(cr);
}

void hourglass(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    cairo_move_to(cr, -26, -38);
    // The outline goes down the left side and back up the right in mirrored curves, narrowing to a
    // neck 12 units wide at y 0. The wooden caps come last and cover the glass rims.
    cairo_curve_to(cr, -26, -10, -6, -6, -6, 0);
    cairo_curve_to(cr, -6, 6, -26, 10, -26, 38);
    cairo_line_to(cr, 26, 38);
    cairo_curve_to(cr, 26, 10, 6, 6, 6, 0);
    cairo_curve_to(cr, 6, -6, 26, -10, 26, -38);
    cairo_close_path(cr);
    fillStroke(cr, Color::hex(0xDCEEF6), kLine, kW);
    polygon(cr, {{-18, -22}, {18, -22}, {0, -4}});
    polygon(cr, {{0, 10}, {-20, 36}, {20, 36}});
    setColor(cr, pal::gold);
    cairo_fill(cr);
    for (double y : {-44.0, 38.0}) {
        roundRect(cr, -34, y, 68, 8, 3);
        fillStroke(cr, pal::wood, kLine, 3.5);
    }
}

void speaker(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    polygon(cr, {{-44, -14}, {-22, -14}, {2, -36}, {2, 36}, {-22, 14}, {-44, 14}});
    fillStroke(cr, pal::lightText, kLine, kW);
    // Sound waves share a centre at x 6 and open 0.8 radians up and down from the right. The outer
    // one ends at 6 + 34 + 3 + 4.5 = 47.5 with its casing, still inside the box.
    for (double r : {18.0, 34.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 6, 0, r, -0.8, 0.8);
        casedStroke(cr, pal::lightText, 6);
    }
}

void note(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    polygon(cr, {{-18, -30}, {36, -42}, {36, -28}, {-18, -16}});
    fillStroke(cr, pal::lightText, kLine, kW);
    // The right side sits 12 units above the left throughout, in beam, stem and head, so both
    // stems can be 58 long. The heads are painted last and hide the stem feet.
    roundRect(cr, -22, -28, 8, 58, 3);
    roundRect(cr, 32, -40, 8, 58, 3);
    fillStroke(cr, pal::lightText, kLine, 3.5);
    ellipse(cr, -28, 32, 15, 11);
    ellipse(cr, 26, 20, 15, 11);
    fillStroke(cr, pal::lightText, kLine, kW);
}

void pauseBars(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    roundRect(cr, -30, -38, 22, 76, 6);
    roundRect(cr, 8, -38, 22, 76, 6);
    fillStroke(cr, pal::lightText, kLine, kW);
}

void cardWithArrow(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    roundRect(cr, -42, -38, 50, 70, 7);
    fillStroke(cr, pal::cardBack.lighter(0.15), kLine, kW);
    roundRect(cr, -28, -46, 50, 70, 7);
    fillStroke(cr, pal::parchment, kLine, kW);
    starPath(cr, -3, -12, 14, 6, 5);
    setColor(cr, pal::gold);
    cairo_fill(cr);
    // The arrow overlaps the front card's lower right corner and is painted after both cards, so
    // it stays whole.
    polygon(cr, {{6, 20}, {28, 20}, {28, 8}, {48, 28}, {28, 48}, {28, 36}, {6, 36}});
    fillStroke(cr, pal::poison, kLine, kW);
}

void turnArrow(cairo_t* cr, double cx, double cy, double size) {
    Box box(cr, cx, cy, size);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 32, -M_PI * 0.35, M_PI * 1.35);
    casedStroke(cr, pal::lightText, 12);
    // Repeats the arc's start angle so the head sits on that end of the ring, near (14.5, -28.5),
    // and covers it. Changing one angle without the other would separate them.
    const double a = -M_PI * 0.35;
    const double ex = 32 * std::cos(a), ey = 32 * std::sin(a);
    polygon(cr, {{ex - 18, ey - 14}, {ex + 20, ey - 14}, {ex, ey + 14}});
    fillStroke(cr, pal::lightText, kLine, kW);
}

// Each call opens and closes its own Box, so the first tilt does not carry into the second. The
// angles are about 37 degrees either way; the sword leaning right is painted last and lies on top.
void crossedSwords(cairo_t* cr, double cx, double cy, double size, const Color& blade) {
    sword(cr, cx, cy, size, blade, pal::gold, -0.65);
    sword(cr, cx, cy, size, blade, pal::gold, 0.65);
}

} // namespace lumora::artgen::sym
