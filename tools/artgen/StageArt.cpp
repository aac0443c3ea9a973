// The six lands of the road: meadow, forest, caves, marsh, ruins and citadel. Each is one
// scenery painter used twice: as the battle background (the land above the card board, the
// fighters standing on its ground line) and as the stage's level-select page (the same land
// seen from further away, dimmed so the buttons read over it).

#include "Backdrop.h"
#include "Families.h"
#include "Hash.h"

#include <cmath>
#include <string>

namespace lumora::artgen {

namespace {
constexpr int kScreenW = 1080, kScreenH = 1920;
constexpr double kBattleGround = 820; // the line the heroes and the monster stand on
constexpr double kPageGround = 1250;  // the level-select page's horizon, low under the buttons
constexpr double kStarRows = 0.7;     // the share of the sky, from its top, that has stars

struct Land {
    Color skyTop, skyBottom, glow; // sky gradient and the haze over the horizon
    Color far, mid, near;          // three layers of silhouettes, back to front
    Color ground, groundEdge;
    int stars;                     // scattered over the top 70% of the sky
};

// Every land's palette: the meadow under a clear day sky, the others at night, each tinted
// towards the land's own colour.
constexpr Land kLands[6] = {
    // Meadow: a sunny day over green hills.
    {Color::hex(0x3F8FD8), Color::hex(0xB8E2F8), Color::hex(0xFFF1B8), Color::hex(0x7DB8A0), Color::hex(0x5FA45A),
     Color::hex(0x4A8E48), Color::hex(0x4F9A3E), Color::hex(0x9AD86A), 0},
    // Forest: deep teal, rows of pines.
    {Color::hex(0x0E1A22), Color::hex(0x1E3A40), Color::hex(0x6CC24A), Color::hex(0x1C3A3A), Color::hex(0x15302C),
     Color::hex(0x0F2420), Color::hex(0x12261E), Color::hex(0x3A6A3A), 60},
    // Caves: violet rock, cyan crystals.
    {Color::hex(0x120E1E), Color::hex(0x2A2040), pal::gem, Color::hex(0x2E2648), Color::hex(0x231C3A),
     Color::hex(0x1A142C), Color::hex(0x1A1628), Color::hex(0x5A4A8A), 0},
    // Marsh: grey-green mist over still water.
    {Color::hex(0x121A1E), Color::hex(0x2E3E3A), Color::hex(0x9FC8B0), Color::hex(0x2A3A36), Color::hex(0x20302A),
     Color::hex(0x18261F), Color::hex(0x1A2A24), Color::hex(0x4A6A50), 40},
    // Ruins: dusk violet over broken stone.
    {pal::skyTop, Color::hex(0x3A2A5A), Color::hex(0xC78CE0), Color::hex(0x3A3050), Color::hex(0x2E2840),
     Color::hex(0x241F34), Color::hex(0x221C2E), Color::hex(0x8A7A9A), 120},
    // Citadel: ember red under black towers.
    {Color::hex(0x140A12), Color::hex(0x3A1420), Color::hex(0xE0464E), Color::hex(0x2A1420), Color::hex(0x20101A),
     Color::hex(0x160A12), Color::hex(0x1A0E14), Color::hex(0x8A2A2E), 50},
};

void sky(cairo_t* cr, const Land& l, const std::string& seed, double w, double groundY) {
    cairo_rectangle(cr, 0, 0, w, groundY);
    setLinear(cr, 0, 0, 0, groundY, l.skyTop, l.skyBottom);
    cairo_fill(cr);
    Rng rng(seed + "-stars");
    for (int i = 0; i < l.stars; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, groundY * kStarRows), r = rng.range(0.8, 2.4);
        circle(cr, x, y, r);
        setColor(cr, Color{1, 0.96, 0.85, rng.range(0.2, 0.8) * (1 - y / groundY)});
        cairo_fill(cr);
    }
    // Haze over the horizon in the land's colour.
    cairo_rectangle(cr, 0, groundY - 360, w, 360);
    setLinear(cr, 0, groundY - 360, 0, groundY, l.glow.withAlpha(0), l.glow.withAlpha(0.28));
    cairo_fill(cr);
}

// Builds one row of hills or rocks as a closed shape. Crest points lie between baseY - amp and
// baseY, and the shape is filled down to bottom, so whatever stands in front must be drawn
// afterwards.
void ridge(cairo_t* cr, const std::string& seed, double w, double baseY, double amp, double step, const Color& c,
           double bottom, bool sharp) {
    Rng rng(seed);
    cairo_move_to(cr, 0, bottom);
    double y = baseY - rng.range(0, amp);
    cairo_line_to(cr, 0, y);
    // Runs past the right edge so that the crest never ends inside the picture. With w = 1080 and
    // step = 160 the last point is at x = 1280.
    for (double x = 0; x < w + step; x += step) {
        const double ny = baseY - rng.range(0, amp);
        // Sharp rows join the points with straight lines. The curve keeps each control point level
        // with its own end, so it leaves and arrives flat and neighbouring hills meet without a
        // kink.
        if (sharp) cairo_line_to(cr, x + step, ny);
        else cairo_curve_to(cr, x + step * 0.4, y, x + step * 0.6, ny, x + step, ny);
        y = ny;
    }
    cairo_line_to(cr, w, bottom);
    cairo_close_path(cr);
    // The gradient stops 60 below the base line. Further down cairo carries on with the last
    // colour, so the foot of the ridge is a flat dark tone.
    setLinear(cr, 0, baseY - amp, 0, baseY + 60, c.lighter(0.1), c.darker(0.15));
    cairo_fill(cr);
}

// Call this after the ridges and whatever stands behind the ground line, since it covers their
// lower parts, and before pools, flowers and grass that lie on it. The shading takes just the
// first 90 pixels and stays dark from there to the bottom.
void groundBand(cairo_t* cr, const Land& l, double w, double groundY, double h) {
    cairo_rectangle(cr, 0, groundY, w, h - groundY);
    setLinear(cr, 0, groundY, 0, groundY + 90, l.ground, l.ground.darker(0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, groundY - 2, w, 4);
    setColor(cr, l.groundEdge.withAlpha(0.7));
    cairo_fill(cr);
}

// All blades go into one path and are stroked once after the loop, so blades that cross do not
// show a darker spot at this partial alpha.
void grassTufts(cairo_t* cr, const std::string& seed, double w, double groundY, int count, const Color& c) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, w), y = groundY + rng.range(2, 48);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-5, 5), y - rng.range(8, 18));
    }
    setColor(cr, c.withAlpha(0.8));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void pine(cairo_t* cr, double x, double baseY, double hgt, const Color& c) {
    const double wid = hgt * 0.42;
    // Three triangles overlap and widen downwards. For a height of 100 the tops are 100, 78 and 56
    // above the base, the lower edges 25, 15 and 5, and the half widths about 23, 32 and 42.
    for (int k = 0; k < 3; ++k) {
        const double top = baseY - hgt + k * hgt * 0.22, bot = baseY - hgt * 0.25 + k * hgt * 0.1;
        const double half = wid * (0.55 + k * 0.22);
        polygon(cr, {{x, top}, {x + half, bot}, {x - half, bot}});
    }
    cairo_rectangle(cr, x - hgt * 0.03, baseY - hgt * 0.2, hgt * 0.06, hgt * 0.2);
    setColor(cr, c);
    cairo_fill(cr);
}

void deadTree(cairo_t* cr, double x, double baseY, double hgt, const Color& c) {
    cairo_move_to(cr, x - 8, baseY);
    cairo_curve_to(cr, x - 4, baseY - hgt * 0.5, x - 10, baseY - hgt * 0.8, x - 2, baseY - hgt);
    cairo_move_to(cr, x - 4, baseY - hgt * 0.55);
    cairo_line_to(cr, x + hgt * 0.3, baseY - hgt * 0.8);
    cairo_move_to(cr, x - 6, baseY - hgt * 0.7);
    cairo_line_to(cr, x - hgt * 0.28, baseY - hgt * 0.95);
    cairo_move_to(cr, x + hgt * 0.18, baseY - hgt * 0.7);
    cairo_line_to(cr, x + hgt * 0.22, baseY - hgt * 0.9);
    setColor(cr, c);
    cairo_set_line_width(cr, hgt * 0.05);
    // Round ends suit the bare twigs. The cap is part of the drawing state and no save surrounds
    // it, so it is set back to butt after the stroke to leave later lines unchanged.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// lean moves the tip sideways by its full amount and the shoulders by half, while the foot stays
// put, so the crystal tilts without losing its shape.
void crystal(cairo_t* cr, double x, double baseY, double hgt, double lean, const Color& c) {
    const double wid = hgt * 0.28;
    polygon(cr, {{x - wid / 2, baseY}, {x - wid / 2 + lean * 0.5, baseY - hgt * 0.75}, {x + lean, baseY - hgt},
                 {x + wid / 2 + lean * 0.5, baseY - hgt * 0.75}, {x + wid / 2, baseY}});
    // The outline is copied before the glow and put back afterwards, so that the solid crystal
    // lies exactly on top of its glow. The copy belongs to this function and is destroyed once it
    // has been appended and filled.
    cairo_path_t* path = cairo_copy_path(cr);
    glowPath(cr, c.withAlpha(0.25), 18, 4);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    fillGradientStroke(cr, baseY - hgt, baseY, c.lighter(0.45), c.darker(0.35), pal::outline, 2);
    cairo_path_destroy(path);
    cairo_move_to(cr, x + lean, baseY - hgt);
    cairo_line_to(cr, x, baseY);
    setColor(cr, Color{1, 1, 1, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void column(cairo_t* cr, double x, double baseY, double hgt, double wid, bool broken, const Color& c) {
    cairo_rectangle(cr, x - wid / 2, baseY - hgt, wid, hgt);
    setLinear(cr, x - wid / 2, 0, x + wid / 2, 0, c.lighter(0.12), c.darker(0.2));
    cairo_fill(cr);
    // Grooves divide the shaft into five. The margin of 2 stops rounding from adding one on the
    // right edge: for a width of 54 they fall at 10.8, 21.6, 32.4 and 43.2, and the next, at 54,
    // is left out.
    for (double fx = x - wid / 2 + wid / 5; fx < x + wid / 2 - 2; fx += wid / 5) {
        cairo_move_to(cr, fx, baseY - hgt + 6);
        cairo_line_to(cr, fx, baseY - 10);
    }
    setColor(cr, c.darker(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - wid * 0.7, baseY - 14, wid * 1.4, 14);
    setColor(cr, c.darker(0.1));
    cairo_fill(cr);
    if (broken) {
        polygon(cr, {{x - wid / 2 - 1, baseY - hgt - 1}, {x - wid * 0.1, baseY - hgt + 22}, {x + wid * 0.2, baseY - hgt + 4},
                     {x + wid / 2 + 1, baseY - hgt + 30}, {x + wid / 2 + 1, baseY - hgt - 40}, {x - wid / 2 - 1, baseY - hgt - 40}});
        setColor(cr, Color{0, 0, 0, 1});
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else {
        cairo_rectangle(cr, x - wid * 0.7, baseY - hgt - 16, wid * 1.4, 16);
        setColor(cr, c.lighter(0.05));
        cairo_fill(cr);
    }
}

void tower(cairo_t* cr, double x, double baseY, double hgt, double wid, const Color& c, const Color& window) {
    cairo_rectangle(cr, x - wid / 2, baseY - hgt, wid, hgt);
    // Four teeth, each a seventh of the width, with gaps of the same size. The last starts at 3 /
    // 3.5 of the width and ends flush with the right wall.
    for (int i = 0; i < 4; ++i) cairo_rectangle(cr, x - wid / 2 + i * wid / 3.5, baseY - hgt - 16, wid / 7, 16);
    polygon(cr, {{x - wid / 2 - 8, baseY - hgt - 16}, {x, baseY - hgt - wid * 1.3}, {x + wid / 2 + 8, baseY - hgt - 16}});
    setColor(cr, c);
    cairo_fill(cr);
    // Windows start 30 below the wall top, repeat every 70 and stop 40 above the ground. A tower
    // of 400 gets five, one of 560 gets seven.
    for (double y = baseY - hgt + 30; y < baseY - 40; y += 70) {
        roundRect(cr, x - 6, y, 12, 24, 6);
        setColor(cr, window);
        cairo_fill(cr);
    }
    // A banner from the spire.
    cairo_move_to(cr, x, baseY - hgt - wid * 1.3);
    cairo_line_to(cr, x, baseY - hgt - wid * 1.3 - 40);
    setColor(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {{x, baseY - hgt - wid * 1.3 - 40}, {x + 34, baseY - hgt - wid * 1.3 - 32}, {x, baseY - hgt - wid * 1.3 - 22}});
    setColor(cr, pal::bleeding);
    cairo_fill(cr);
}

// A soft white cloud of a few puffs, flat underneath.
void cloud(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_new_path(cr);
    const double puffs[][3] = {{-0.55, 0.05, 0.32}, {-0.2, -0.18, 0.42}, {0.2, -0.1, 0.38}, {0.55, 0.06, 0.3}};
    for (const auto& p : puffs) circle(cr, x + p[0] * size, y + p[1] * size, p[2] * size);
    cairo_rectangle(cr, x - 0.6 * size, y, 1.2 * size, 0.22 * size);
    setColor(cr, Color{1, 1, 1, alpha});
    cairo_fill(cr);
}

void meadow(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "meadow", w, g);
    // The sun in a clear sky with a bright halo, and a few drifting clouds: all of it between
    // the battle's top bar and the figures' heads, so white captions keep the blue behind them.
    const double sunX = 170, sunY = g - 400;
    circle(cr, sunX, sunY, 170);
    setRadial(cr, sunX, sunY, 30, 170, Color::hex(0xFFF6C8, 0.7), Color::hex(0xFFF6C8, 0));
    cairo_fill(cr);
    circle(cr, sunX, sunY, 62);
    setRadial(cr, sunX - 12, sunY - 12, 6, 64, Color::hex(0xFFFDF0), Color::hex(0xFFE27A));
    cairo_fill(cr);
    Rng clouds("meadow-clouds");
    for (int i = 0; i < 4; ++i)
        cloud(cr, clouds.range(300, w - 60), clouds.range(g - 450, g - 300), clouds.range(90, 150), clouds.range(0.7, 0.9));
    ridge(cr, "meadow-far", w, g - 110, 90, 160, l.far, h, false);
    ridge(cr, "meadow-mid", w, g - 40, 70, 120, l.mid, h, false);
    // A lone tree and a fence on the near hill.
    circle(cr, 860, g - 200, 70);
    circle(cr, 810, g - 170, 50);
    circle(cr, 910, g - 160, 55);
    setColor(cr, l.near.darker(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, 852, g - 150, 16, 120);
    cairo_fill(cr);
    groundBand(cr, l, w, g, h);
    Rng rng("meadow-flowers");
    for (int i = 0; i < 70; ++i) {
        circle(cr, rng.range(0, w), g + rng.range(6, 60), rng.range(2, 4));
        const int k = rng.between(0, 2);
        setColor(cr, (k == 0 ? pal::gold : k == 1 ? Color::hex(0xF4EEDC) : Color::hex(0xE07BA0)).withAlpha(0.85));
        cairo_fill(cr);
    }
    grassTufts(cr, "meadow-grass", w, g, 120, l.groundEdge);
}

void forest(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "forest", w, g);
    circle(cr, 820, g - 520, 44);
    setColor(cr, Color::hex(0xF4EEDC, 0.85));
    cairo_fill(cr);
    Rng rng("forest-trees");
    for (int layer = 0; layer < 3; ++layer) {
        const Color c = layer == 0 ? l.far : layer == 1 ? l.mid : l.near;
        const double base = g - 60 + layer * 30, tall = 300 + layer * 110;
        for (double x = -40; x < w + 60; x += 70 + layer * 40)
            pine(cr, x + rng.range(-20, 20), base, tall * rng.range(0.7, 1.1), c);
    }
    groundBand(cr, l, w, g, h);
    // Fireflies.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(0, w), y = rng.range(g - 380, g - 20);
        circle(cr, x, y, 9);
        setRadial(cr, x, y, 1, 9, pal::poison.lighter(0.5).withAlpha(0.7), pal::poison.withAlpha(0));
        cairo_fill(cr);
    }
    grassTufts(cr, "forest-ferns", w, g, 90, l.groundEdge);
}

void caves(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "caves", w, g);
    // The cave's far wall and its ceiling of stalactites.
    ridge(cr, "caves-wall", w, g - 80, 160, 110, l.far, h, true);
    Rng rng("caves-ceiling");
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= w + 60; x += 60) {
        const double tip = rng.range(80, 260) * (g / kBattleGround);
        cairo_line_to(cr, x + 30, tip);
        cairo_line_to(cr, x + 60, rng.range(20, 60));
    }
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, 260, l.near, l.mid);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i)
        crystal(cr, rng.range(40, w - 40), g + rng.range(-6, 10), rng.range(70, 170), rng.range(-20, 20),
                i % 3 == 0 ? pal::withering.lighter(0.2) : pal::gem);
    groundBand(cr, l, w, g, h);
    for (int i = 0; i < 30; ++i) {
        ellipse(cr, rng.range(0, w), g + rng.range(10, 60), rng.range(8, 22), rng.range(4, 8));
        setColor(cr, l.far.lighter(0.1));
        cairo_fill(cr);
    }
}

void marsh(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "marsh", w, g);
    circle(cr, 760, g - 420, 60);
    setColor(cr, Color::hex(0xDCE8D0, 0.55));
    cairo_fill(cr);
    ridge(cr, "marsh-far", w, g - 70, 60, 140, l.far, h, false);
    Rng rng("marsh-trees");
    for (int i = 0; i < 6; ++i) deadTree(cr, 60 + i * 190 + rng.range(-40, 40), g - 10, rng.range(180, 320), l.near);
    groundBand(cr, l, w, g, h);
    // Pools of still water with the sky in them, and reeds.
    for (int i = 0; i < 5; ++i) {
        const double x = rng.range(80, w - 80), y = g + rng.range(18, 56);
        ellipse(cr, x, y, rng.range(70, 150), rng.range(8, 14));
        setLinear(cr, 0, y - 12, 0, y + 12, l.glow.withAlpha(0.35), l.skyBottom.withAlpha(0.6));
        cairo_fill(cr);
    }
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, w), y = g + rng.range(0, 40);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 2, y - 20, x + rng.range(-8, 8), y - 30, x + rng.range(-10, 10), y - rng.range(30, 50));
    }
    setColor(cr, l.groundEdge);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Low mist over the water.
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, rng.range(0, w), g - rng.range(0, 60), rng.range(220, 380), rng.range(24, 40));
        setColor(cr, l.glow.withAlpha(0.1));
        cairo_fill(cr);
    }
}

void ruins(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "ruins", w, g);
    circle(cr, 240, g - 480, 54);
    setColor(cr, Color::hex(0xF4EEDC, 0.8));
    cairo_fill(cr);
    ridge(cr, "ruins-far", w, g - 90, 110, 180, l.far, h, true);
    // A broken arch and a row of columns.
    const double ax = 740, aw = 260;
    cairo_rectangle(cr, ax - aw / 2, g - 330, 50, 330);
    cairo_rectangle(cr, ax + aw / 2 - 50, g - 250, 50, 250);
    setColor(cr, l.mid);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ax, g - 330, aw / 2, M_PI, M_PI * 1.55);
    cairo_arc_negative(cr, ax, g - 330, aw / 2 - 50, M_PI * 1.55, M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    Rng rng("ruins-columns");
    for (int i = 0; i < 4; ++i)
        column(cr, 90 + i * 150, g, rng.range(160, 300), 54, i % 2 == 1, l.near.lighter(0.18));
    groundBand(cr, l, w, g, h);
    for (int i = 0; i < 18; ++i) {
        const double x = rng.range(0, w), y = g + rng.range(4, 50), s = rng.range(10, 26);
        polygon(cr, {{x - s, y}, {x - s * 0.6, y - s * 0.7}, {x + s * 0.5, y - s * 0.8}, {x + s, y}});
        setColor(cr, l.near.lighter(0.25));
        cairo_fill(cr);
    }
    grassTufts(cr, "ruins-grass", w, g, 60, l.groundEdge);
}

void citadel(cairo_t* cr, const Land& l, double w, double g, double h) {
    sky(cr, l, "citadel", w, g);
    ridge(cr, "citadel-far", w, g - 100, 140, 120, l.far, h, true);
    // The citadel itself on the horizon.
    const Color stone = l.mid;
    const Color window = pal::gold.withAlpha(0.9);
    cairo_rectangle(cr, 330, g - 300, 420, 300);
    setColor(cr, stone);
    cairo_fill(cr);
    tower(cr, 330, g, 400, 90, stone, window);
    tower(cr, 750, g, 400, 90, stone, window);
    tower(cr, 540, g, 560, 120, stone.darker(0.1), window);
    // The gate: a dark doorway with a faint ember glow. It stands in the middle of the screen
    // just under the row of hit-point bars, so a bright red one read as part of the bars.
    roundRect(cr, 508, g - 130, 64, 130, 32);
    setColor(cr, stone.darker(0.55));
    cairo_fill(cr);
    roundRect(cr, 518, g - 110, 44, 110, 22);
    setColor(cr, Color::hex(0xFFB030, 0.18));
    cairo_fill(cr);
    groundBand(cr, l, w, g, h);
    // Embers drifting up from the cracks in the ground.
    Rng rng("citadel-embers");
    for (int i = 0; i < 12; ++i) {
        const double x = rng.range(0, w), y = g + rng.range(10, 50);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(30, 80), y + rng.range(-4, 6));
        setColor(cr, pal::health.withAlpha(0.6));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 50; ++i) {
        circle(cr, rng.range(0, w), rng.range(g - 600, g), rng.range(1.2, 3));
        setColor(cr, Color::hex(0xFFB030, rng.range(0.3, 0.9)));
        cairo_fill(cr);
    }
}

// stage counts from 1 and must be 1 to 6, because it indexes kLands before the switch is reached.
// The default case stands for stage 6 and does not catch bad values.
void scenery(cairo_t* cr, int stage, double w, double groundY, double h) {
    const Land& l = kLands[stage - 1];
    switch (stage) {
    case 1: meadow(cr, l, w, groundY, h); break;
    case 2: forest(cr, l, w, groundY, h); break;
    case 3: caves(cr, l, w, groundY, h); break;
    case 4: marsh(cr, l, w, groundY, h); break;
    case 5: ruins(cr, l, w, groundY, h); break;
    default: citadel(cr, l, w, groundY, h); break;
    }
}

// The sky above a land's picture gets its stars as thick as they are in the land's own sky.
int starsAbove(int stage, double groundY) { return starsAboveFor(kLands[stage - 1].stars, groundY * kStarRows); }

// The board goes on last because the scenery fills the whole screen, including the area below the
// fighters.
void battleBackground(cairo_t* cr, int stage) {
    scenery(cr, stage, kScreenW, kBattleGround, kScreenH);
    drawBattleBoard(cr, kScreenW, kScreenH);
}

void pageArt(cairo_t* cr, int stage) {
    const double w = kScreenW, h = kScreenH;
    // The whole land on the page, its horizon low so the ground shows below the last row of
    // buttons, under a light veil that keeps the buttons and their numbers readable.
    scenery(cr, stage, w, kPageGround, h);
    cairo_rectangle(cr, 0, 0, w, h);
    setLinear(cr, 0, 0, 0, h, Color{0, 0, 0, 0.25}, Color{0, 0, 0, 0});
    cairo_fill(cr);
}
} // namespace

void addStageJobs(JobList& jobs) {
    for (int stage = 1; stage <= 6; ++stage) {
        const std::string battle = "Stages/Battle_" + std::to_string(stage);
        jobs.push_back({battle, [battle, stage](const AssetSink& sink) {
                            writeBackdrop(sink, battle, kScreenW, kScreenH,
                                          [stage](cairo_t* cr, double, double) { battleBackground(cr, stage); },
                                          starsAbove(stage, kBattleGround));
                        }});
        const std::string page = "Stages/Page_" + std::to_string(stage);
        jobs.push_back({page, [page, stage](const AssetSink& sink) {
                            writeBackdrop(sink, page, kScreenW, kScreenH, [stage](cairo_t* cr, double, double) { pageArt(cr, stage); },
                                          starsAbove(stage, kPageGround));
                        }});
    }
}

} // namespace lumora::artgen
