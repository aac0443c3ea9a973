// Hair styles and the three heroes' heads. Hair is drawn in white and light
// grey with grey strands so the game can multiply it by any hair colour; the
// head and hair sprites share one size and pivot (the neck) so they stack.

#include "Families.h"
#include "Hash.h"

#include <cmath>

namespace lumora::artgen {

namespace {
// The drawing code below works in absolute units, not fractions of the size, so changing this
// enlarges or crops the canvas without scaling the hair or heads.
constexpr int kSize = 120;
// 0.85 * 120 = 102, which is also the bottom edge of the neck in drawHead (58 + 18 + 26). Move one
// and the other has to follow.
constexpr double kPivotY = 0.85;
// drawHair and drawHead both measure from this circle, which is what makes a style fit a head.
constexpr double kFx = 60, kFy = 58, kFr = 34; // face circle

const Color kHair = Color::hex(0xF4F4F4);
const Color kHairShade = Color::hex(0xD2D2D2);
// Multiplied by a hair colour, 0x4A out of 0xFF leaves about 29 percent of it, so the outline
// becomes a dark shade of the same hair.
const Color kHairLine = Color::hex(0x4A4A4A);

// Ponytail, Braid, Bun and Afro are painted before the cap, which then covers their roots;
// Undercut, Mohawk, Topknot and Curls are painted over it.
enum Extra { None, Ponytail, Bun, Braid, Mohawk, Topknot, Curls, Afro, Undercut };

struct Style {
    // Also the index into backBottom in drawHair, so it must stay within 0 to 4.
    int length; // 0 crop, 1 short, 2 ear, 3 shoulder, 4 long
    int fringe; // 0 swept, 1 spiky, 2 bangs, 3 side part, 4 receding
    Extra extra;
    // Scales the cap's width and height about the face circle: 1.0 puts the crown at y 18, 1.3 at
    // about y 8. Most extras keep fixed sizes.
    double volume;
};

// Row i becomes the file Hair_(i + 1) and also seeds its strands, so inserting or reordering rows
// changes what existing names show. A missing row would be zero-filled, with volume 0, and still
// compile.
constexpr Style kStyles[kHairStyles] = {
    {1, 0, None, 1.0},     {0, 4, None, 0.9},     {1, 1, None, 1.05},    {2, 2, None, 1.0},
    {3, 3, None, 1.0},     {4, 0, None, 1.05},    {2, 0, Ponytail, 1.0}, {1, 3, Bun, 1.0},
    {3, 2, Braid, 1.0},    {0, 1, Mohawk, 1.0},   {1, 0, Topknot, 1.0},  {2, 1, Curls, 1.1},
    {2, 0, Afro, 1.3},     {0, 3, Undercut, 1.0}, {4, 2, None, 1.1},     {3, 1, None, 1.1},
    {2, 3, Ponytail, 1.0}, {1, 2, None, 0.95},    {0, 0, None, 0.92},    {4, 3, Braid, 1.0},
    {1, 1, Mohawk, 1.1},   {3, 0, Bun, 1.05},     {2, 4, None, 1.0},     {4, 1, Curls, 1.15},
    {1, 3, Ponytail, 1.0}, {0, 2, Topknot, 0.95}, {3, 4, Ponytail, 1.0}, {2, 2, Undercut, 1.0},
};

// Fills and outlines the current path, then clears it. y0 and y1 say where the light-to-shade
// gradient runs and don't limit the fill.
void hairFill(cairo_t* cr, double y0, double y1) {
    setLinear(cr, 0, y0, 0, y1, kHair, kHairShade);
    cairo_fill_preserve(cr);
    setColor(cr, kHairLine);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// Collects n curves in one path and strokes them together. It needs an empty path on entry, which
// the hairFill before each call provides. Each strand takes three random numbers.
void strands(cairo_t* cr, Rng& rng, double x0, double x1, double y0, double y1, int n) {
    for (int i = 0; i < n; ++i) {
        // Strands sit at the middle of n equal slots, moved by up to 2. With x0 22, x1 52 and n 4
        // the slots are 7.5 wide and the first centre is 25.75.
        const double x = x0 + (x1 - x0) * (i + 0.5) / n + rng.range(-2, 2);
        cairo_move_to(cr, x, y0 + rng.range(0, 6));
        cairo_curve_to(cr, x - 3, (y0 + y1) / 2, x + 2, (y0 + y1) / 2, x - 2, y1 - rng.range(0, 8));
    }
    setColor(cr, kHairShade.darker(0.12));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Paints from back to front: hanging hair and rear extras, the cap, then extras on top. The head
// faces right, so the rear parts lie to the left of kFx. The index counts from 0.
void drawHair(cairo_t* cr, int index) {
    const Style& st = kStyles[index];
    // The seed matches the file's leaf name, so a style redraws identically. Draws are taken in
    // sequence: one more call anywhere shifts the strands or spikes that come after it.
    Rng rng("Hair_" + std::to_string(index + 1));
    const double v = st.volume;
    const double top = kFy - kFr * v - 6;

    // Behind the head first: long hair, ponytail, braid, bun.
    const double backBottom[] = {62, 70, 84, 108, 118};
    // The y the hanging hair reaches: 84 for length 2, 118 for length 4, just inside the 120 high
    // picture.
    const double bb = backBottom[st.length];
    if (st.length >= 2) {
        // Goes down the outside of the back, across the tips at bb, and returns up the inner side
        // towards the middle of the head.
        cairo_move_to(cr, kFx - kFr * v - 2, kFy - 8);
        cairo_curve_to(cr, kFx - kFr * v - 10, kFy + 20, kFx - kFr - 8, bb - 10, kFx - kFr + 4, bb);
        cairo_line_to(cr, kFx - 2, bb - 14);
        cairo_curve_to(cr, kFx - 12, kFy + 20, kFx - 10, kFy, kFx, kFy - 10);
        cairo_close_path(cr);
        hairFill(cr, kFy - 10, bb);
        strands(cr, rng, kFx - kFr - 4, kFx - 8, kFy, bb - 4, 4);
    }
    if (st.extra == Ponytail) {
        cairo_move_to(cr, kFx - kFr + 2, kFy - 14);
        cairo_curve_to(cr, kFx - kFr - 22, kFy - 8, kFx - kFr - 20, kFy + 30, kFx - kFr - 12, kFy + 52);
        cairo_curve_to(cr, kFx - kFr - 4, kFy + 30, kFx - kFr - 4, kFy + 4, kFx - kFr + 10, kFy - 4);
        cairo_close_path(cr);
        hairFill(cr, kFy - 14, kFy + 52);
        // The tie is drawn over the ponytail's root so the hair seems to pass through it.
        roundRect(cr, kFx - kFr - 8, kFy - 16, 10, 10, 3);
        fillStroke(cr, kHairShade, kHairLine, 1.5);
    }
    if (st.extra == Braid) {
        for (int i = 0; i < 5; ++i) {
            // Link centres are 11 apart from y 64 to 108 while each reaches 7 up and down, so
            // neighbours overlap by 3. Each link is filled on its own, so its outline separates it
            // from the one above.
            ellipse(cr, kFx - kFr - 2 + i * 1.5, kFy + 6 + i * 11, 8 - i * 0.6, 7);
            hairFill(cr, kFy + i * 11, kFy + 12 + i * 11);
        }
    }
    if (st.extra == Bun) {
        circle(cr, kFx - kFr * 0.55, top + 2, 13);
        hairFill(cr, top - 11, top + 15);
    }
    if (st.extra == Afro) {
        for (int i = 0; i < 14; ++i) {
            // Steps of 0.1 pi from 0.85 to 2.15 pi go from just below the back of the head, over
            // the crown, to just below the front. At radius 42 the centres are about 13 apart, so
            // circles of radius 12 overlap.
            const double a = M_PI * (0.85 + 1.3 * i / 13.0);
            circle(cr, kFx - 2 + (kFr + 8) * std::cos(a), kFy - 2 + (kFr + 8) * std::sin(a), 12);
        }
        hairFill(cr, kFy - kFr - 20, kFy + 20);
    }

    // The cap over the skull, its front edge shaped by the fringe.
    const double capW = (kFr + 4) * v;
    // The outline runs clockwise from the back of the head over the crown to the forehead. The
    // chosen fringe carries on from that point back across the brow, and the curve after the
    // switch leads down to the ear. A fringe case may therefore only extend the path, not restart
    // it. Cropped hair starts 10 higher.
    cairo_move_to(cr, kFx - capW, kFy + (st.length == 0 ? -2 : 8));
    cairo_curve_to(cr, kFx - capW - 2, top + 4, kFx - 16, top - 2, kFx + 4, top);
    cairo_curve_to(cr, kFx + capW * 0.7, top, kFx + capW + 2, kFy - 24, kFx + capW - 2, kFy - 10);
    switch (st.fringe) {
    case 0: // swept to the front
        cairo_curve_to(cr, kFx + 22, kFy - 22, kFx + 10, kFy - 14, kFx - 4, kFy - 18);
        break;
    case 1: // spikes
        // Each turn adds a downward tip at y 36 to 41, then a notch near y 24. With volume 1 the
        // tips fall at x 88, 76, 64 and 52.
        for (int i = 0; i < 4; ++i) {
            const double x = kFx + capW - 6 - i * 12;
            cairo_line_to(cr, x - 4, kFy - 22 + rng.range(0, 5));
            cairo_line_to(cr, x - 8, kFy - 34 + rng.range(-3, 3));
        }
        break;
    case 2: // straight bangs
        cairo_line_to(cr, kFx + capW - 4, kFy - 12);
        cairo_line_to(cr, kFx - 8, kFy - 12);
        break;
    case 3: // side part
        cairo_curve_to(cr, kFx + 16, kFy - 32, kFx + 6, kFy - 26, kFx - 2, kFy - 26);
        break;
    default: // receding
        // Taken for fringe 4 and for values outside 0 to 3. Its control points are the highest of
        // the curved fringes, which bares more forehead.
        cairo_curve_to(cr, kFx + 18, kFy - 34, kFx + 4, kFy - 36, kFx - 6, kFy - 30);
        break;
    }
    cairo_curve_to(cr, kFx - 14, kFy - 20, kFx - 16, kFy - 6, kFx - 14, kFy + 4);
    // Sideburn down to the ear.
    cairo_line_to(cr, kFx - 20, kFy + (st.length == 0 ? 2 : 12));
    cairo_close_path(cr);
    hairFill(cr, top, kFy + 10);
    strands(cr, rng, kFx - capW + 8, kFx + capW - 10, top + 4, kFy - 18, 5);
    if (st.extra == Undercut) {
        cairo_move_to(cr, kFx - capW + 4, kFy - 4);
        cairo_line_to(cr, kFx - 16, kFy - 8);
        setColor(cr, kHairLine.withAlpha(0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (st.extra == Mohawk) {
        for (int i = 0; i < 6; ++i) {
            // Six triangles fan from 189 to 333 degrees, from back to front over the crown. Each
            // tip lies 16 further out along its own angle and is then raised by 4.
            const double a = M_PI * (1.05 + 0.8 * i / 5.0);
            const double bx = kFx + (kFr + 2) * std::cos(a), by = kFy + (kFr + 2) * std::sin(a);
            polygon(cr, {{bx - 5, by + 4}, {bx + 16 * std::cos(a), by + 16 * std::sin(a) - 4}, {bx + 6, by + 2}});
        }
        hairFill(cr, top - 16, kFy);
    }
    if (st.extra == Topknot) {
        ellipse(cr, kFx - 4, top - 6, 9, 8);
        hairFill(cr, top - 14, top + 2);
        // The band is drawn after the knot because it hides the knot's lower edge, which reaches
        // top + 2.
        roundRect(cr, kFx - 10, top - 1, 12, 5, 2);
        fillStroke(cr, kHairShade, kHairLine, 1.5);
    }
    if (st.extra == Curls) {
        for (int i = 0; i < 7; ++i) {
            // Seven circles over 171 degrees lie about 18 apart at radius 36. That is more than
            // their width of 14, so they read as separate curls, unlike the closed mass of the
            // afro.
            const double a = M_PI * (1.0 + 0.95 * i / 6.0);
            circle(cr, kFx + (kFr + 2) * std::cos(a), kFy - 4 + (kFr + 2) * std::sin(a), 7);
        }
        hairFill(cr, top - 6, kFy);
    }
}

// Three faces: 0 warrior, 1 archer, 2 axeman. Skin and features only; hair is separate.
void drawHead(cairo_t* cr, int who) {
    const Color skinC = who == 2 ? pal::skin.darker(0.08) : (who == 1 ? pal::skin.lighter(0.05) : pal::skin);
    const Color line = pal::outline;
    // Neck.
    roundRect(cr, kFx - 12, kFy + 18, 24, 26, 6);
    fillStroke(cr, skinC.darker(0.15), line, 2);
    // Ear at the back, head shape with the jaw forward (facing right).
    const double jaw = who == 2 ? 6 : (who == 1 ? -2 : 3);
    cairo_move_to(cr, kFx - kFr, kFy - 4);
    cairo_curve_to(cr, kFx - kFr, kFy - kFr - 4, kFx + kFr, kFy - kFr - 4, kFx + kFr, kFy - 6);
    cairo_curve_to(cr, kFx + kFr + 2, kFy + 8, kFx + kFr - 2, kFy + 18 + jaw, kFx + 14, kFy + 30 + jaw);
    cairo_curve_to(cr, kFx + 4, kFy + 36 + jaw, kFx - 16, kFy + 34, kFx - 26, kFy + 20);
    cairo_curve_to(cr, kFx - kFr, kFy + 12, kFx - kFr, kFy + 4, kFx - kFr, kFy - 4);
    cairo_close_path(cr);
    setRadial(cr, kFx + 8, kFy - 8, 4, kFr + 10, skinC.lighter(0.12), skinC.darker(0.12));
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // Drawn after the face so that the ear's whole outline stays visible on top of it.
    ellipse(cr, kFx - 18, kFy + 4, 6, 9);
    fillStroke(cr, skinC.darker(0.1), line, 2);
    // Eyes and brows.
    for (double ex : {kFx + 8.0, kFx + 24.0}) {
        ellipse(cr, ex, kFy + 2, 3.2, 4.2);
        setColor(cr, line);
        cairo_fill(cr);
        circle(cr, ex + 1, kFy + 0.5, 1.1);
        setColor(cr, pal::white);
        cairo_fill(cr);
        cairo_move_to(cr, ex - 6, kFy - 8 + (who == 0 ? 1 : 0));
        cairo_line_to(cr, ex + 5, kFy - (who == 0 ? 6 : 9));
    }
    setColor(cr, Color::hex(0x3A2A22));
    cairo_set_line_width(cr, who == 0 ? 3.4 : 2.4);
    cairo_stroke(cr);
    // Nose and mouth.
    cairo_move_to(cr, kFx + 18, kFy + 4);
    cairo_curve_to(cr, kFx + 24, kFy + 10, kFx + 22, kFy + 14, kFx + 16, kFy + 14);
    setColor(cr, skinC.darker(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, kFx + 8, kFy + 22 + jaw * 0.5);
    cairo_curve_to(cr, kFx + 14, kFy + 24 + jaw * 0.5, kFx + 20, kFy + 23 + jaw * 0.5, kFx + 24, kFy + 20 + jaw * 0.5);
    setColor(cr, Color::hex(0x8A4A3A));
    // The width of 2 set for the nose still applies, since stroking clears the path but not the
    // line width.
    cairo_stroke(cr);
    if (who == 0) { // a battle scar over the cheek
        cairo_move_to(cr, kFx + 26, kFy + 8);
        cairo_line_to(cr, kFx + 30, kFy + 18);
        setColor(cr, Color::hex(0xB0584A));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    if (who == 2) { // stubble
        cairo_move_to(cr, kFx - 10, kFy + 24);
        cairo_curve_to(cr, kFx, kFy + 40, kFx + 20, kFy + 38, kFx + kFr - 4, kFy + 14);
        setColor(cr, Color{0.2, 0.15, 0.12, 0.18});
        // One broad stroke at 0.18 alpha gives an even shadow along the jaw, where several
        // overlapping strokes would darken in patches.
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    // Cheek blush.
    circle(cr, kFx + 26, kFy + 14, 5);
    setColor(cr, Color::hex(0xE07A6A, 0.25));
    cairo_fill(cr);
}
} // namespace

void addHairJobs(JobList& jobs) {
    for (int i = 0; i < kHairStyles; ++i) {
        const std::string path = "Hair/Hair_" + std::to_string(i + 1);
        // Path and index are copied because the job runs after this loop has ended. The draw
        // callback ignores the size it is given, as drawHair uses the constants above.
        jobs.push_back({path, [path, i](const AssetSink& sink) {
                            writeSingle(sink, path, SpriteSpec{"", kSize, kSize, 0.5, kPivotY, -1,
                                                               [i](cairo_t* cr, double, double) { drawHair(cr, i); }});
                        }});
    }
    jobs.push_back({"Heroes/Head", [](const AssetSink& sink) {
                        std::vector<SpriteSpec> heads;
                        const char* names[] = {"warrior", "archer", "axeman"};
                        // who picks both the sprite's name and its face, so names must keep
                        // drawHead's order. On the sheet the heads land at x 0, 122 and 244.
                        for (int who = 0; who < 3; ++who)
                            heads.push_back(SpriteSpec{names[who], kSize, kSize, 0.5, kPivotY, -1,
                                                       [who](cairo_t* cr, double, double) { drawHead(cr, who); }});
                        writeSheet(sink, "Heroes/Head", heads);
                    }});
}

} // namespace lumora::artgen
