// Panels, buttons, bars, stars, markers and the full-screen pictures.
// Panels, buttons and bars carry a nine-slice border so the game can stretch
// them to any size without smearing the corners.

#include "Backdrop.h"
#include "Families.h"
#include "Hash.h"
#include "Symbols.h"

#include <cmath>

namespace lumora::artgen {

namespace {
// The full-screen painters read their size from here, but they also place horizons, moons, cards
// and titles by fixed pixel numbers, so a new size would not move those with it.
constexpr int kScreenW = 1080, kScreenH = 1920;
// The night skies' stars: how many, and the rows they are scattered over.
constexpr int kNightStars = 160;
// The lowest row a star's centre can reach in each sky. addUiJobs hands the same values to
// starsAboveFor, so the sky in the picture and the count for the sky above it are worked out from
// one figure.
constexpr double kBattleStarsTo = 700, kMenuStarsTo = 1100;

// Scatters faint dots whose centres lie anywhere in w by h, so the caller must clip if they are to
// stay inside a shape. The alpha of c is the upper limit: 0.05 gives dots between 0.015 and 0.05.
void speckle(cairo_t* cr, std::string_view seed, double w, double h, int count, const Color& c) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        circle(cr, rng.range(0, w), rng.range(0, h), rng.range(0.6, 1.8));
        setColor(cr, c.withAlpha(c.a * rng.range(0.3, 1.0)));
        cairo_fill(cr);
    }
}

// Built in layers from the shadow up, so the order of the calls matters. The shadow reaches y = h
// while the face stops at h - 4, which leaves a 4-pixel dark edge along the bottom. The corners
// end 32 pixels in, inside the 48-pixel border that addUiJobs gives both panels.
void panel(cairo_t* cr, double w, double h, bool dark) {
    const double r = 30;
    roundRect(cr, 2, 4, w - 4, h - 4, r);
    setColor(cr, Color{0, 0, 0, 0.35});
    cairo_fill(cr);
    roundRect(cr, 2, 2, w - 4, h - 6, r);
    if (dark) setLinear(cr, 0, 0, 0, h, pal::darkPanel.lighter(0.08), pal::darkPanel.darker(0.15));
    else setLinear(cr, 0, 0, 0, h, pal::parchment.lighter(0.25), pal::parchment.darker(0.06));
    cairo_fill(cr);
    // A clip can only be widened again by restoring. Without the save and restore pair the rim and
    // outline below, which lie outside this clip, would be cut away.
    cairo_save(cr);
    roundRect(cr, 8, 8, w - 16, h - 18, r - 6);
    cairo_clip(cr);
    speckle(cr, dark ? "PanelDark" : "PanelParchment", w, h, 60,
            dark ? Color{1, 1, 1, 0.05} : pal::ink.withAlpha(0.12));
    cairo_restore(cr);
    // The rim: gold on parchment, violet with a gold hairline on dark.
    roundRect(cr, 5, 5, w - 10, h - 12, r - 3);
    setColor(cr, dark ? Color::hex(0x4A3F6B) : pal::goldRim);
    // Six wide and centred 5 pixels in, the rim covers 2 to 8: from the edge of the face to
    // exactly where the speckle clip begins, so no dots show on it and no gap is left.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    roundRect(cr, 11, 11, w - 22, h - 24, r - 9);
    setColor(cr, dark ? pal::goldRim.withAlpha(0.7) : pal::goldRim.darker(0.3).withAlpha(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Retraces the outline of the face last, so the dark line lies over the outer edge of the rim.
    roundRect(cr, 2, 2, w - 4, h - 6, r);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Two slabs make the raised look: a dark one from y = 10 to h - 2 and the lit face from 3 to h -
// 13. At 132 high the face ends at 119 and the base at 130, so an 11-pixel lip shows below. The
// 4-pixel outline then just touches the bottom of the picture.
void button(cairo_t* cr, double w, double h, const Color& c) {
    const double r = 36;
    roundRect(cr, 3, 10, w - 6, h - 12, r);
    fillStroke(cr, c.darker(0.45), pal::outline, 4);
    roundRect(cr, 3, 3, w - 6, h - 16, r);
    setLinear(cr, 0, 3, 0, h - 13, c.lighter(0.25), c.darker(0.1));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The gloss covers 0.42 of the face's height. At 132 high that is 48.7 pixels, barely enough
    // for two corners of radius 24, so a lower button needs a smaller radius here.
    roundRect(cr, 14, 9, w - 28, (h - 16) * 0.42, r - 12);
    setColor(cr, Color{1, 1, 1, 0.22});
    cairo_fill(cr);
    roundRect(cr, 7, 7, w - 14, h - 24, r - 4);
    setColor(cr, c.lighter(0.45).withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The radius is half the height, which makes the ends full half circles. At 48 high the curve ends
// at 1 + 23 = 24 pixels, exactly the border set in addUiJobs, so stretching lengthens only the
// straight middle.
void barBack(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    setLinear(cr, 0, 0, 0, h, Color::hex(0x0C0A18), Color::hex(0x2A2440));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // This hairline follows the same rounded rectangle that barFill fills, so a fill laid over a
    // back of the same size sits exactly inside it. Change the two insets together.
    roundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    setColor(cr, Color{1, 1, 1, 0.08});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Leaves 4 pixels clear all round for the rim of barBack. At 48 high the ends have radius 20 and
// finish at 24, again the width of the border.
void barFill(cairo_t* cr, double w, double h, const Color& c) {
    roundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    setLinear(cr, 0, 4, 0, h - 4, c.lighter(0.3), c.darker(0.25));
    cairo_fill(cr);
    // The corner factor 0.19 is half the height factor 0.38, so the gloss keeps round ends at any
    // height.
    roundRect(cr, 12, 8, w - 24, (h - 16) * 0.38, (h - 16) * 0.19);
    setColor(cr, Color{1, 1, 1, 0.35});
    cairo_fill(cr);
}

// A volume slider's handle: a round gold knob with a dark rim and a grip groove, so it reads
// on the gold fill as well as on the dark track.
void sliderHandle(cairo_t* cr, double s) {
    circle(cr, s / 2, s / 2 + 2, s * 0.44);
    setColor(cr, Color{0, 0, 0, 0.35});
    cairo_fill(cr);
    circle(cr, s / 2, s / 2, s * 0.42);
    // The gradient is centred up and to the left of the knob's middle, which puts the light on
    // that side.
    setRadial(cr, s * 0.4, s * 0.36, 2, s * 0.46, pal::lightText, pal::gold.darker(0.1));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The three grooves are gathered as separate pieces of one path and stroked together after the
    // loop.
    for (double dx : {-0.1, 0.0, 0.1}) {
        cairo_move_to(cr, s * (0.5 + dx), s * 0.34);
        cairo_line_to(cr, s * (0.5 + dx), s * 0.66);
    }
    setColor(cr, pal::outline.withAlpha(0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A plate for a figure on a card, white so the game can tint it (a hero's colour): rounded,
// lit from above, with a dark rim.
void plate(cairo_t* cr, double w, double h) {
    // The corners end 21 pixels in, inside the 30-pixel border from addUiJobs, and the 5-pixel
    // outline stays half a pixel clear of the picture's edge.
    roundRect(cr, 3, 3, w - 6, h - 6, 18);
    setLinear(cr, 0, 0, 0, h, Color::hex(0xFFFFFF), Color::hex(0xC8C8C8));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Only colours depend on `done`: gold with a red banner, or grey throughout. The geometry is
// shared, so one picture can replace the other without anything shifting.
void medallion(cairo_t* cr, double s, bool done) {
    const Color face = done ? pal::gold : Color::hex(0x8A8A96);
    circle(cr, s / 2, s / 2, s * 0.44);
    setRadial(cr, s * 0.42, s * 0.38, 2, s * 0.48, face.lighter(0.35), face.darker(0.35));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, s / 2, s / 2, s * 0.34);
    setColor(cr, face.darker(0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A banner on a pole: the end of the level.
    const double x = s * 0.38, y0 = s * 0.24, y1 = s * 0.76;
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // The pole is 4.5 wide, so it reaches 2.25 to the right of x. Starting the flag at x + 2 makes
    // the two meet without a gap.
    polygon(cr, {{x + 2, y0}, {s * 0.72, y0 + s * 0.1}, {x + 2, y0 + s * 0.22}});
    fillStroke(cr, done ? pal::health : Color::hex(0xC8C8D0), pal::outline, 2.5);
}

void bossMarker(cairo_t* cr, double s) {
    circle(cr, s / 2, s / 2, s * 0.44);
    setRadial(cr, s * 0.45, s * 0.4, 2, s * 0.48, pal::health.lighter(0.2), pal::bleeding.darker(0.3));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Each horn is drawn once and mirrored by `side`. At s = 96 the tips land at x = 19.2 and
    // 76.8, y = 9.6, which is 48 pixels from the centre against a disc radius of about 42, so they
    // stick out past the rim.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, s / 2 + side * s * 0.14, s * 0.36);
        cairo_curve_to(cr, s / 2 + side * s * 0.3, s * 0.3, s / 2 + side * s * 0.34, s * 0.2, s / 2 + side * s * 0.3, s * 0.1);
        cairo_curve_to(cr, s / 2 + side * s * 0.26, s * 0.22, s / 2 + side * s * 0.18, s * 0.26, s / 2 + side * s * 0.08, s * 0.3);
        cairo_close_path(cr);
        fillStroke(cr, Color::hex(0xF1E8D0), pal::outline, 2);
    }
    // Drawn after the horns, so it lies on top wherever they meet.
    sym::skull(cr, s / 2, s * 0.54, s * 0.52, Color::hex(0xF1E8D0));
}

// One path serves the glow and both strokes, so it has to survive glowPath and the first stroke
// must preserve it. The corners end 30 pixels in, inside the border of 32.
void focusFrame(cairo_t* cr, double s) {
    roundRect(cr, 8, 8, s - 16, s - 16, 22);
    glowPath(cr, pal::gold, 16, 5);
    setColor(cr, pal::gold.lighter(0.3));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, Color{1, 1, 1, 0.7});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Paints the whole surface, so it must come before anything else in a picture. starsTo must be
// above zero, because the fade divides by it.
void nightSky(cairo_t* cr, std::string_view seed, double w, double h, double starsTo) {
    setLinear(cr, 0, 0, 0, h, pal::skyTop, pal::skyBottom);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < kNightStars; ++i) {
        // The draws are made in a fixed order, x, y, radius and then alpha, all from one
        // generator. An extra draw inside the loop would move every later star, while raising the
        // count only adds stars at the end.
        const double x = rng.range(0, w), y = rng.range(0, starsTo), r = rng.range(0.8, 2.6);
        circle(cr, x, y, r);
        // Stars fade towards the horizon, from full strength at y = 0 to 0.4 of it at starsTo.
        // With starsTo at 700, a star at y = 350 keeps 0.7 of its drawn alpha.
        setColor(cr, Color{1, 0.96, 0.85, rng.range(0.25, 0.9) * (1 - y / starsTo * 0.6)});
        cairo_fill(cr);
        // Only the largest stars, with a radius between 2.3 and 2.6, get a four-pointed glint,
        // which reaches about 8 to 9 pixels out.
        if (r > 2.3) {
            starPath(cr, x, y, r * 3.5, r * 0.6, 4);
            setColor(cr, Color{1, 0.96, 0.85, 0.35});
            cairo_fill(cr);
        }
    }
}

// The halo goes first and fades to nothing at 2.4 r, just where its circle ends, so it has no
// visible edge. The disc then covers its middle.
void moon(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r * 2.4);
    setRadial(cr, x, y, r, r * 2.4, Color::hex(0xF4EEDC, 0.18), Color::hex(0xF4EEDC, 0));
    cairo_fill(cr);
    circle(cr, x, y, r);
    setRadial(cr, x - r * 0.3, y - r * 0.3, r * 0.1, r, Color::hex(0xFFF8E6), Color::hex(0xD8CCB0));
    cairo_fill(cr);
    // Crater offsets are fractions of r, so they keep their places on a moon of any size.
    for (Pt c : {Pt{0.3, -0.2}, Pt{-0.25, 0.35}, Pt{0.1, 0.45}}) {
        circle(cr, x + c.x * r, y + c.y * r, r * 0.14);
        setColor(cr, Color::hex(0xC8BC9E, 0.6));
        cairo_fill(cr);
    }
}

// Fills from a rolling ridge down to `bottom`. The ridge starts at baseY and never drops below it,
// rising by at most amp.
void hills(cairo_t* cr, std::string_view seed, double w, double baseY, double amp, const Color& c, double bottom) {
    Rng rng(seed);
    cairo_move_to(cr, 0, bottom);
    double y = baseY;
    cairo_line_to(cr, 0, y);
    // Runs one step past the right edge so that the ridge covers it: at w = 1080 the last curve
    // ends at x = 1200.
    for (double x = 0; x < w + 80; x += 80) {
        const double ny = baseY - rng.range(0, amp);
        // The control points share the heights of the two ends, so each curve starts and finishes
        // level and joins the next without a kink.
        cairo_curve_to(cr, x + 30, y, x + 50, ny, x + 80, ny);
        y = ny;
    }
    cairo_line_to(cr, w, bottom);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

// Peaks rise at least half of amp and the valleys between them at most 0.4 of it, so the ridge
// stays jagged. The fill stops 200 pixels below baseY, so the caller has to paint ground or hills
// over that edge afterwards.
void mountains(cairo_t* cr, std::string_view seed, double w, double baseY, double amp, const Color& c) {
    Rng rng(seed);
    cairo_move_to(cr, 0, baseY + 200);
    cairo_line_to(cr, 0, baseY - rng.range(0, amp * 0.5));
    // The loop moves on by a random step and ends only once x has reached w, so the last slope
    // always covers the right edge.
    for (double x = 0; x < w;) {
        const double step = rng.range(90, 180);
        cairo_line_to(cr, x + step / 2, baseY - rng.range(amp * 0.5, amp));
        cairo_line_to(cr, x + step, baseY - rng.range(0, amp * 0.4));
        x += step;
    }
    cairo_line_to(cr, w, baseY + 200);
    cairo_close_path(cr);
    setLinear(cr, 0, baseY - amp, 0, baseY + 40, c.lighter(0.12), c.darker(0.2));
    cairo_fill(cr);
}

void backgroundBattle(cairo_t* cr) {
    const double w = kScreenW, h = kScreenH;
    nightSky(cr, "BackgroundBattle", w, h, kBattleStarsTo);
    moon(cr, 860, 250, 52);
    // The violet glow is strongest at y = 820, right where the ground begins, so its hard lower
    // edge falls on that seam. It is painted before the mountains and so lights only the sky
    // behind them.
    cairo_rectangle(cr, 0, 520, w, 300);
    setLinear(cr, 0, 520, 0, 820, Color::hex(0x6A4A9A, 0), Color::hex(0x6A4A9A, 0.35));
    cairo_fill(cr);
    mountains(cr, "battle-far", w, 760, 220, Color::hex(0x2E2758));
    mountains(cr, "battle-near", w, 820, 140, Color::hex(0x231E45));
    // The ground the heroes and the monster stand on.
    cairo_rectangle(cr, 0, 820, w, h - 820);
    setLinear(cr, 0, 820, 0, 900, Color::hex(0x1E2E34), Color::hex(0x141A26));
    cairo_fill(cr);
    // Four pixels high and centred on y = 820, this strip covers the seam between the mountains
    // and the ground.
    cairo_rectangle(cr, 0, 818, w, 4);
    setColor(cr, Color::hex(0x3A5A4A, 0.7));
    cairo_fill(cr);
    // All 90 blades form one path and are stroked once, so crossing blades do not build up the
    // alpha of 0.8. Their roots stay between 822 and 870, above the board's top edge at 884.
    Rng rng("battle-grass");
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, w), y = rng.range(822, 870);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-4, 4), y - rng.range(6, 14));
    }
    setColor(cr, Color::hex(0x3A5A4A, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawBattleBoard(cr, w, h);
}

// Gathers a wall and three towers into one silhouette standing on baseY, then scatters lit windows
// over it. `s` scales everything; the menu's 1.3 makes the middle tower 351 pixels high, with 91
// more for its roof above the battlements.
void castle(cairo_t* cr, double cx, double baseY, double s, const Color& c) {
    // Takes its width and height already scaled, while the battlements and roof inside it use `s`
    // themselves. It paints nothing: the fill after the last tower does.
    auto tower = [&](double x, double w, double h) {
        cairo_rectangle(cr, x - w / 2, baseY - h, w, h);
        // Each battlement is a fifth of the width and the step is two fifths, so they cover 0 to
        // 0.2, 0.4 to 0.6 and 0.8 to 1, flush with both sides of the tower.
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, x - w / 2 + i * w / 2.5, baseY - h - s * 12, w / 5, s * 12);
        // The points run the same way round as cairo_rectangle, so overlapping parts add up under
        // cairo's default winding rule. Reversing them could cut holes where shapes overlap.
        polygon(cr, {{x - w / 2 - s * 6, baseY - h - s * 12}, {x, baseY - h - s * 70}, {x + w / 2 + s * 6, baseY - h - s * 12}});
    };
    cairo_rectangle(cr, cx - s * 150, baseY - s * 110, s * 300, s * 110);
    tower(cx - s * 150, s * 60, s * 190);
    tower(cx + s * 150, s * 60, s * 190);
    tower(cx, s * 80, s * 270);
    setColor(cr, c);
    cairo_fill(cr);
    Rng rng("castle-windows");
    for (int i = 0; i < 9; ++i) {
        const double x = cx + rng.range(-160, 160) * s, y = baseY - rng.range(40, 240) * s;
        roundRect(cr, x, y, 8 * s, 14 * s, 4 * s);
        setColor(cr, Color::hex(0xFFC860, 0.85));
        cairo_fill(cr);
    }
}

// Painted from back to front. The mountains fill down to 1440 and the first hill's ridge lies
// between 1240 and 1320, so no sky shows through below the castle's foot at 1260.
void backgroundMenu(cairo_t* cr) {
    const double w = kScreenW, h = kScreenH;
    nightSky(cr, "BackgroundMenu", w, h, kMenuStarsTo);
    moon(cr, 250, 330, 80);
    mountains(cr, "menu-far", w, 1240, 260, Color::hex(0x2E2758));
    castle(cr, 700, 1260, 1.3, Color::hex(0x1A1638));
    hills(cr, "menu-hill", w, 1320, 80, Color::hex(0x1A1A36), h);
    hills(cr, "menu-front", w, 1520, 120, Color::hex(0x121026), h);
    // Mist over the valley.
    cairo_rectangle(cr, 0, 1180, w, 260);
    setLinear(cr, 0, 1180, 0, 1440, Color::hex(0x8A7AC8, 0), Color::hex(0x8A7AC8, 0.12));
    cairo_fill(cr);
    // Darkens the bottom 420 pixels gradually, from clear at y = 1500 to 0.45 black at the lower
    // edge.
    cairo_rectangle(cr, 0, h - 420, w, 420);
    setLinear(cr, 0, h - 420, 0, h, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.45});
    cairo_fill(cr);
}

// Passes the full height as the star depth, which is why addUiJobs gives kScreenH to starsAboveFor
// for this picture.
void splash(cairo_t* cr) {
    const double w = kScreenW, h = kScreenH;
    nightSky(cr, "Splash", w, h, h);
    circle(cr, w / 2, 820, 460);
    setRadial(cr, w / 2, 820, 40, 460, pal::gold.withAlpha(0.28), pal::gold.withAlpha(0));
    cairo_fill(cr);
    // Two cards fanned behind crossed swords.
    for (int i = 0; i < 2; ++i) {
        // Each card is drawn around its own centre, at x = 450 or 630, and tilted outwards by 0.22
        // radians. The gradients are set after the move and turn, so they follow the tilted card,
        // and the restore keeps the tilt off the next card and the swords.
        cairo_save(cr);
        cairo_translate(cr, w / 2 + (i == 0 ? -90 : 90), 700);
        cairo_rotate(cr, i == 0 ? -0.22 : 0.22);
        roundRect(cr, -110, -150, 220, 300, 22);
        if (i == 0) setLinear(cr, 0, -150, 0, 150, pal::cardBack.lighter(0.15), pal::cardBack.darker(0.3));
        else setLinear(cr, 0, -150, 0, 150, pal::parchment.lighter(0.2), pal::parchment.darker(0.08));
        cairo_fill_preserve(cr);
        setColor(cr, pal::goldRim);
        cairo_set_line_width(cr, 8);
        // The wide gold stroke is preserved so that the thin dark one can run along its middle,
        // leaving 2.75 pixels of gold on either side.
        cairo_stroke_preserve(cr);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (i == 0) {
            circle(cr, 0, 0, 58);
            fillStroke(cr, pal::gold, pal::outline, 3);
            starPath(cr, 0, 0, 38, 15, 8);
            setColor(cr, pal::cardBack);
            cairo_fill(cr);
        } else {
            sym::star(cr, 0, 0, 150, pal::gold);
        }
        cairo_restore(cr);
    }
    sym::crossedSwords(cr, w / 2, 720, 360, Color::hex(0xD4DCE6));
    // The title's shadow, 6 pixels right and 8 down, has to be drawn before the gold lettering.
    drawText(cr, Font::Display, 230, "Lumora", w / 2 + 6, 1118, Color{0, 0, 0, 0.45});
    drawText(cr, Font::Display, 230, "Lumora", w / 2, 1110, pal::gold.lighter(0.15), pal::outline, 14);
    drawText(cr, Font::Text, 48, "Match the cards. Win the fight.", w / 2, 1270, pal::lightText);
    hills(cr, "splash-hill", w, 1700, 90, Color::hex(0x121026), h);
}

// A full-screen picture and the sky above it for a taller screen (Backdrop.h).
void addBackdrop(JobList& jobs, const std::string& path, void (*paint)(cairo_t*), int starsAbove) {
    jobs.push_back({path, [=](const AssetSink& sink) {
                        // The job may run after this call has returned, so it holds copies of the
                        // path, painter and star count. The inner lambda drops the size it is
                        // given, because the painters use kScreenW and kScreenH directly.
                        writeBackdrop(sink, path, kScreenW, kScreenH, [paint](cairo_t* cr, double, double) { paint(cr); },
                                      starsAbove);
                    }});
}

// Captures by value, since the path and drawing function are often temporaries in addUiJobs that
// end with the call. `border` is the nine-slice margin in pixels and must enclose the rounded
// corners of what `draw` paints.
void addUi(JobList& jobs, const std::string& path, int w, int h, int border, std::function<void(cairo_t*, double, double)> draw) {
    jobs.push_back({path, [=](const AssetSink& sink) {
                        writeSingle(sink, path, SpriteSpec{"", w, h, 0.5, 0.5, border, draw});
                    }});
}
} // namespace

// The board: felt in a wooden frame with a gold inlay, over the lower part. Every battle
// background ends in the same board, whatever land it shows above it.
void drawBattleBoard(cairo_t* cr, double w, double h) {
    // The top edge is fixed while the rest follows the size given. At 1080 by 1920 the frame is
    // 1020 by 1006 and ends 30 pixels above the bottom.
    const double bx = 30, by = 884, bw = w - 60, bh = h - by - 30;
    roundRect(cr, bx - 4, by + 6, bw + 8, bh + 4, 40);
    setColor(cr, Color{0, 0, 0, 0.45});
    cairo_fill(cr);
    roundRect(cr, bx, by, bw, bh, 38);
    setLinear(cr, 0, by, 0, by + bh, Color::hex(0x6A4426), Color::hex(0x3E2616));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundRect(cr, bx + 18, by + 18, bw - 36, bh - 36, 24);
    setColor(cr, pal::felt);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Keeps the felt's path for the gradient fill as well as the clip. That fill uses the path up,
    // and restoring the state does not bring it back, so the inlay below builds it again.
    cairo_clip_preserve(cr);
    setRadial(cr, w / 2, by + bh / 2, 80, bh * 0.62, Color::hex(0x2A5048, 0.9), Color::hex(0x0E1E1A, 0.95));
    cairo_fill(cr);
    // Two sets of diagonals, 36 pixels apart, make the weave. Each line runs bh sideways as it
    // crosses the height, so starting at -bh is what fills the left side; the clip trims the
    // overhang. One stroke for all keeps the crossings from turning brighter.
    for (double d = -bh; d < bw + bh; d += 36) {
        cairo_move_to(cr, bx + d, by);
        cairo_line_to(cr, bx + d + bh, by + bh);
        cairo_move_to(cr, bx + d, by + bh);
        cairo_line_to(cr, bx + d + bh, by);
    }
    setColor(cr, Color{1, 1, 1, 0.025});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundRect(cr, bx + 18, by + 18, bw - 36, bh - 36, 24);
    setColor(cr, pal::goldRim.withAlpha(0.85));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Studs sit on the square corners of the inlay's rectangle. Its arc of radius 24 passes about
    // 10 pixels from each corner, so a stud of radius 12 covers the bend.
    for (Pt p : {Pt{bx + 18, by + 18}, Pt{bx + bw - 18, by + 18}, Pt{bx + 18, by + bh - 18}, Pt{bx + bw - 18, by + bh - 18}}) {
        circle(cr, p.x, p.y, 12);
        fillStroke(cr, pal::gold, pal::outline, 2.5);
    }
}

// Queues one job per picture; nothing is drawn here. A change to a painter's corner radius or
// inset has to be checked against the border beside it, such as 39 pixels of button corner against
// 48.
void addUiJobs(JobList& jobs) {
    addBackdrop(jobs, "UI/BackgroundBattle", backgroundBattle, starsAboveFor(kNightStars, kBattleStarsTo));
    addBackdrop(jobs, "UI/BackgroundMenu", backgroundMenu, starsAboveFor(kNightStars, kMenuStarsTo));
    addBackdrop(jobs, "UI/Splash", splash, starsAboveFor(kNightStars, kScreenH));
    addUi(jobs, "UI/PanelParchment", 192, 192, 48, [](cairo_t* cr, double w, double h) { panel(cr, w, h, false); });
    addUi(jobs, "UI/PanelDark", 192, 192, 48, [](cairo_t* cr, double w, double h) { panel(cr, w, h, true); });
    addUi(jobs, "UI/Button", 360, 132, 48, [](cairo_t* cr, double w, double h) { button(cr, w, h, Color::hex(0x3C5BC4)); });
    addUi(jobs, "UI/ButtonGreen", 360, 132, 48, [](cairo_t* cr, double w, double h) { button(cr, w, h, Color::hex(0x4CA83A)); });
    addUi(jobs, "UI/ButtonRed", 360, 132, 48, [](cairo_t* cr, double w, double h) { button(cr, w, h, Color::hex(0xD9434B)); });
    addUi(jobs, "UI/BarBack", 256, 48, 24, [](cairo_t* cr, double w, double h) { barBack(cr, w, h); });
    addUi(jobs, "UI/BarFillRed", 256, 48, 24, [](cairo_t* cr, double w, double h) { barFill(cr, w, h, pal::health); });
    addUi(jobs, "UI/BarFillGold", 256, 48, 24, [](cairo_t* cr, double w, double h) { barFill(cr, w, h, pal::gold); });
    addUi(jobs, "UI/SliderHandle", 96, 96, -1, [](cairo_t* cr, double w, double) { sliderHandle(cr, w); });
    addUi(jobs, "UI/Plate", 96, 96, 30, [](cairo_t* cr, double w, double h) { plate(cr, w, h); });
    addUi(jobs, "UI/BarFillSteel", 256, 48, 24, [](cairo_t* cr, double w, double h) { barFill(cr, w, h, pal::steel); });
    addUi(jobs, "UI/StarOn", 128, 128, -1, [](cairo_t* cr, double w, double h) {
        circle(cr, w / 2, h / 2, 60);
        setRadial(cr, w / 2, h / 2, 10, 62, pal::gold.withAlpha(0.45), pal::gold.withAlpha(0));
        cairo_fill(cr);
        sym::star(cr, w / 2, h / 2, 112, pal::gold);
    });
    // Same centre and size as the lit star, so switching between the two does not make it jump.
    addUi(jobs, "UI/StarOff", 128, 128, -1, [](cairo_t* cr, double w, double h) {
        sym::star(cr, w / 2, h / 2, 112, Color::hex(0x4A4460));
    });
    addUi(jobs, "UI/LevelComplete", 96, 96, -1, [](cairo_t* cr, double w, double) { medallion(cr, w, false); });
    addUi(jobs, "UI/LevelCompleteDone", 96, 96, -1, [](cairo_t* cr, double w, double) { medallion(cr, w, true); });
    addUi(jobs, "UI/Lock", 96, 96, -1, [](cairo_t* cr, double w, double h) { sym::padlock(cr, w / 2, h / 2, 84, pal::steel); });
    addUi(jobs, "UI/BossMarker", 96, 96, -1, [](cairo_t* cr, double w, double) { bossMarker(cr, w); });
    addUi(jobs, "UI/Focus", 96, 96, 32, [](cairo_t* cr, double w, double) { focusFrame(cr, w); });
    // One flat colour throughout, so four pixels a side are enough to stretch over any area.
    addUi(jobs, "UI/Fade", 4, 4, -1, [](cairo_t* cr, double, double) {
        setColor(cr, pal::black);
        cairo_paint(cr);
    });
}

} // namespace lumora::artgen
