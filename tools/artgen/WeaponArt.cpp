// Weapons: every catalog weapon as a sprite drawn upright (point or head up,
// pivot on the grip) and every bow as a three-sprite sheet (whole bow, limb,
// riser). Price rank picks the metal; status effects add a coloured glow.

#include "CatalogNames.h"
#include "Families.h"
#include "Hash.h"

#include <cmath>

namespace lumora::artgen {

namespace {
// Shared by outline() and by the dark underlay of the bow limbs, so both follow one line colour.
const Color kLine = pal::outline;

// The look of one weapon, settled once by forgeFor and copied into the draw callbacks, so the
// three sprites of a bow share the same wood, grip and glows. Not every field applies everywhere:
// guard and pommel are read only by hilt, and widthScale and fuller only by straightBlade.
struct Forge {
    Material metal;
    Color grip;
    Color wood;
    bool rusty;
    // Zero to three colours in the order poison, bleed, wither, or the metal's own glow alone.
    // Code that reads glows[0] or back() must test for empty first and fall back to the metal's
    // shine.
    std::vector<Color> glows;
    int guard;  // 0 straight, 1 swept up, 2 swept down, 3 disc
    int pommel; // 0 round, 1 diamond, 2 ring
    double widthScale;
    bool fuller;
};

// Every random choice here comes from one generator seeded with the path name, so the look belongs
// to the name. Adding or removing a draw shifts the values that all later draws receive and
// restyles existing weapons.
Forge forgeFor(const WeaponName& w) {
    Rng rng(w.pathName);
    // Indexed by price rank after the clamp to 0..8, so an out-of-range rank uses the nearest end.
    // Ranks 0 and 1 both give tier 2 and differ by the rust flag; tier 9 is missing here because
    // only the coin toss below yields it.
    static constexpr int kRankToTier[] = {2, 2, 3, 4, 5, 6, 7, 8, 10};
    int tier = kRankToTier[std::clamp(w.priceRank, 0, 8)];
    // The draw happens only for rank 7, because && stops early for the others.
    if (w.priceRank == 7 && rng.chance(0.5)) tier = 9; // the 100k weapons: ruby or sapphire
    Forge f{};
    f.metal = materialForTier(tier);
    static constexpr std::uint32_t kGrips[] = {0x5A3620, 0x7A2430, 0x2F3F7A, 0x2A2030, 0x3F5A2A};
    f.grip = Color::hex(kGrips[rng.between(0, 4)]);
    f.wood = Color::hex(0x8A5A32).mix(Color::hex(rng.chance(0.5) ? 0x5A3A22 : 0xA8743E), rng.range(0.2, 0.6));
    f.rusty = w.priceRank == 0;
    if (w.poison) f.glows.push_back(pal::poison);
    if (w.bleed) f.glows.push_back(Color::hex(0xE0304E)); // brighter than the crimson fill so it reads as light
    if (w.wither) f.glows.push_back(pal::withering.lighter(0.15));
    // Has to follow the three status checks: a metal that glows by itself adds its colour only
    // when no effect has claimed the halo.
    if (f.metal.glow && f.glows.empty()) f.glows.push_back(obsidianGlow);
    f.guard = rng.between(0, 3);
    f.pommel = rng.between(0, 2);
    f.widthScale = rng.range(0.85, 1.15);
    f.fuller = rng.chance(0.6);
    return f;
}

// Halo in the effect colours around the current path (path kept).
void effectGlow(cairo_t* cr, const Forge& f, double width) {
    // Each further colour gets a narrower halo, so the earlier ones still show as rings outside
    // it. For width 26 the three possible passes are 26, 20.28 and 14.56 wide.
    for (std::size_t i = 0; i < f.glows.size(); ++i) {
        const double w = width * (1.0 - 0.22 * static_cast<double>(i));
        glowPath(cr, f.glows[i].withAlpha(1.0), w, 7);
    }
}

// Fills the current path with a left-to-right gradient whose bright streak sits 35% of the way
// from x0 to x1. A blade 16 wide gets it 2.4 left of its centre. The path is kept so that
// outline() can follow on the same shape.
void metalFill(cairo_t* cr, const Forge& f, double x0, double x1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Color a = f.metal.shine, b = f.metal.base, c = f.metal.shade;
    cairo_pattern_add_color_stop_rgb(p, 0, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so ours can be dropped before
    // the fill.
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
}

// Uses up the current path, since cairo_stroke clears it. Call it last on a shape, after glow and
// fill, or the later steps have nothing to paint.
void outline(cairo_t* cr, double w = 2.4) {
    setColor(cr, kLine);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Does nothing unless the weapon has price rank 0. The spots come from a new generator on the
// given seed, so drawing them leaves the choices in Forge alone.
void rustSpots(cairo_t* cr, const Forge& f, double cx, double y0, double y1, double halfW, std::string_view seed) {
    if (!f.rusty) return;
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        ellipse(cr, cx + rng.range(-halfW * 0.6, halfW * 0.6), rng.range(y0, y1), rng.range(2, 4.5), rng.range(2.5, 6));
    }
    // All seven ellipses are filled as one path, so the translucent colour is laid down once
    // instead of building up where spots overlap.
    setColor(cr, Color::hex(0x8A4A22, 0.65));
    cairo_fill(cr);
}

// Draws grip, guard and pommel downward from guardY, and is called after the blade so that the
// guard covers the blade's lower end. The pommel centre lies 5 below the grip: a 220 high sword
// passes guardY 174 and gripLen 34, which puts it at 213.
void hilt(cairo_t* cr, const Forge& f, double cx, double guardY, double gripLen, double guardW) {
    // Grip with a leather wrap.
    roundRect(cr, cx - 5, guardY, 10, gripLen, 3);
    setColor(cr, f.grip);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    for (double y = guardY + 4; y < guardY + gripLen - 2; y += 6) {
        cairo_move_to(cr, cx - 5, y);
        cairo_line_to(cr, cx + 5, y + 3);
    }
    setColor(cr, f.grip.lighter(0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Guard.
    const Color guardC = f.metal.base.mix(pal::gold, f.metal.metal ? 0.35 : 0.0);
    // Cases 1 and 2 are crescents made of two curves that share both end points. The tips of case
    // 1 rise 14 above guardY, and those of case 2 hang 6 below it.
    switch (f.guard) {
    case 0: roundRect(cr, cx - guardW / 2, guardY - 6, guardW, 9, 3); break;
    case 1:
        cairo_move_to(cr, cx - guardW / 2, guardY - 14);
        cairo_curve_to(cr, cx - guardW / 4, guardY + 2, cx + guardW / 4, guardY + 2, cx + guardW / 2, guardY - 14);
        cairo_curve_to(cr, cx + guardW / 4, guardY + 8, cx - guardW / 4, guardY + 8, cx - guardW / 2, guardY - 14);
        cairo_close_path(cr);
        break;
    case 2:
        cairo_move_to(cr, cx - guardW / 2, guardY + 6);
        cairo_curve_to(cr, cx - guardW / 4, guardY - 10, cx + guardW / 4, guardY - 10, cx + guardW / 2, guardY + 6);
        cairo_curve_to(cr, cx + guardW / 4, guardY - 2, cx - guardW / 4, guardY - 2, cx - guardW / 2, guardY + 6);
        cairo_close_path(cr);
        break;
    default: ellipse(cr, cx, guardY - 1, guardW * 0.32, 6); break;
    }
    setLinear(cr, 0, guardY - 10, 0, guardY + 8, guardC.lighter(0.4), guardC.darker(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // Pommel.
    const double py = guardY + gripLen + 5;
    switch (f.pommel) {
    case 0: circle(cr, cx, py, 6.5); break;
    case 1: polygon(cr, {{cx, py - 8}, {cx + 7, py}, {cx, py + 8}, {cx - 7, py}}); break;
    default: circle(cr, cx, py, 7); break;
    }
    setLinear(cr, 0, py - 8, 0, py + 8, guardC.lighter(0.4), guardC.darker(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // The third pommel gets a small inset in the first glow colour, or in the metal's shine when
    // nothing glows.
    if (f.pommel == 2) {
        circle(cr, cx, py, 3);
        setColor(cr, f.glows.empty() ? f.metal.shine : f.glows[0]);
        cairo_fill(cr);
    }
}

// Builds the outline once and reuses it for halo, metal and line, then adds rust and the groove on
// top. The tip is at y 6 and the taper length follows the blade's half width: a half width of 8
// puts the shoulders at 6 + 8 * 2.6 = 26.8.
void straightBlade(cairo_t* cr, const Forge& f, const WeaponName& w, double W, double H, double bladeW, double guardY,
                   bool clipTip) {
    const double cx = W / 2, half = bladeW / 2 * f.widthScale;
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 6);
        if (clipTip) {
            cairo_line_to(cr, cx + half, 18);
        } else {
            cairo_line_to(cr, cx + half, 6 + half * 2.6);
        }
        cairo_line_to(cr, cx + half, guardY);
        cairo_line_to(cr, cx - half, guardY);
        cairo_line_to(cr, cx - half, clipTip ? 30 : 6 + half * 2.6);
        cairo_close_path(cr);
    };
    path();
    // The halo goes down before the metal, which then covers its inner part and leaves only the
    // light around the edge.
    if (!f.glows.empty()) effectGlow(cr, f, bladeW + 20);
    metalFill(cr, f, cx - half, cx + half);
    outline(cr);
    rustSpots(cr, f, cx, 20, guardY - 6, half, w.pathName);
    if (f.fuller) {
        // Starts just below the shoulders and stops 12 above guardY, so the groove stays clear of
        // the tapered point and the guard.
        roundRect(cr, cx - 1.6, 6 + half * 2.8, 3.2, guardY - 12 - (6 + half * 2.8), 1.6);
        setColor(cr, f.metal.shade.withAlpha(0.8));
        cairo_fill(cr);
    }
    (void)H;
}

// Katana and machete have curved outlines and return from their own cases. The other kinds fall
// through to straightBlade plus hilt and differ only in grip length, blade width and guard width.
void drawSword(cairo_t* cr, const WeaponName& w, const Forge& f, double W, double H) {
    switch (w.kind) {
    case WeaponKind::Katana: {
        // The 58 units below guardY hold the disc and the grip. At height 240 guardY is 182, and
        // the grip runs from 188 to 234.
        const double cx = W / 2 + 4, guardY = H - 58;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 4, guardY);
        cairo_curve_to(cr, cx - 4, guardY * 0.6, cx - 2, guardY * 0.25, cx - 14, 6);
        cairo_curve_to(cr, cx + 2, guardY * 0.25, cx + 6, guardY * 0.6, cx + 6, guardY);
        cairo_close_path(cr);
        if (!f.glows.empty()) effectGlow(cr, f, 28);
        metalFill(cr, f, cx - 8, cx + 8);
        outline(cr);
        cairo_move_to(cr, cx + 3, guardY - 4);
        cairo_curve_to(cr, cx + 3, guardY * 0.6, cx + 1, guardY * 0.3, cx - 10, 14);
        setColor(cr, f.metal.shine.withAlpha(0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        rustSpots(cr, f, cx, 30, guardY - 8, 4, w.pathName);
        // Round tsuba and a long wrapped grip.
        ellipse(cr, cx + 1, guardY + 2, 14, 5);
        setColor(cr, pal::gold.darker(0.2));
        cairo_fill_preserve(cr);
        outline(cr, 2);
        roundRect(cr, cx - 4, guardY + 6, 10, 46, 3);
        setColor(cr, f.grip);
        cairo_fill_preserve(cr);
        outline(cr, 2);
        for (double y = guardY + 10; y < guardY + 50; y += 7) {
            polygon(cr, {{cx - 4, y}, {cx + 1, y + 3.5}, {cx + 6, y}, {cx + 1, y - 3.5}});
        }
        setColor(cr, pal::lightText.withAlpha(0.8));
        cairo_fill(cr);
        return;
    }
    case WeaponKind::Machete: {
        const double cx = W / 2, guardY = H - 44;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 8, guardY);
        cairo_line_to(cr, cx - 8, 30);
        cairo_curve_to(cr, cx - 6, 10, cx + 14, 4, cx + 18, 12);
        cairo_curve_to(cr, cx + 18, 50, cx + 10, 90, cx + 8, guardY);
        cairo_close_path(cr);
        if (!f.glows.empty()) effectGlow(cr, f, 28);
        metalFill(cr, f, cx - 8, cx + 18);
        outline(cr);
        rustSpots(cr, f, cx + 4, 20, guardY - 6, 10, w.pathName);
        hilt(cr, f, cx, guardY + 2, 30, 22);
        return;
    }
    default: break;
    }
    const bool shortOne = w.kind == WeaponKind::ShortSword;
    const bool great = w.kind == WeaponKind::Greatsword;
    const double gripLen = great ? 56 : (shortOne ? 26 : 34);
    // Leaves 14 units beyond the grip for the gap under the blade and the pommel. A greatsword 290
    // high with a grip of 56 has its guard line at 220.
    const double guardY = H - gripLen - 14;
    // The width before widthScale: 22 for a greatsword, 16 for a short sword, and 14 for other
    // swords, or 18 from attack 35 upward.
    const double bladeW = great ? 22 : (shortOne ? 16 : 14 + (w.attack >= 35 ? 4 : 0));
    straightBlade(cr, f, w, W, H, bladeW, guardY, false);
    hilt(cr, f, W / 2, guardY + 2, gripLen, great ? W - 8 : W - 14);
    if (f.metal.glow || w.priceRank >= 6) {
        circle(cr, W / 2, guardY - 1, 4);
        // Takes the last glow while the pommel inset takes the first, so a weapon with two effects
        // can show both colours on its hilt.
        setColor(cr, f.glows.empty() ? f.metal.shine : f.glows.back());
        cairo_fill_preserve(cr);
        outline(cr, 1.4);
    }
}

// Painted before the head, so the head overlaps the top of the shaft. The two grip bands and the
// end cap are placed from the bottom, so they stay near the hand at any length.
void haft(cairo_t* cr, const Forge& f, double cx, double top, double bottom) {
    roundRect(cr, cx - 5.5, top, 11, bottom - top, 5);
    setLinear(cr, cx - 5.5, 0, cx + 5.5, 0, f.wood.lighter(0.2), f.wood.darker(0.25));
    cairo_fill_preserve(cr);
    outline(cr, 2.2);
    for (double y : {bottom - 40.0, bottom - 28.0}) {
        cairo_rectangle(cr, cx - 6, y, 12, 6);
        setColor(cr, f.grip);
        cairo_fill_preserve(cr);
        outline(cr, 1.4);
    }
    roundRect(cr, cx - 6.5, bottom - 8, 13, 10, 3);
    setColor(cr, f.metal.base);
    cairo_fill_preserve(cr);
    outline(cr, 1.6);
}

// Each case only adds the head's outline to the path and sets x0 and x1; the shared code after the
// switch paints halo, fill and outline. A new head must do the same and leave its path unpainted.
void drawHafted(cairo_t* cr, const WeaponName& w, const Forge& f, double W, double H) {
    // Must match the 0.55 horizontal pivot that addWeaponJobs gives hafted weapons, or the sprite
    // would turn about a point beside its shaft.
    const double cx = W * 0.55;
    haft(cr, f, cx, 10, H - 4);
    cairo_new_path(cr);
    double x0 = 0, x1 = W; // shading span of the head
    switch (w.kind) {
    case WeaponKind::Axe:
    case WeaponKind::Poleaxe: {
        const double hy = w.kind == WeaponKind::Poleaxe ? 30 : 20;
        const double size = (w.kind == WeaponKind::Poleaxe ? 1.0 : 0.92) * (w.attack >= 35 ? 1.1 : 1.0);
        cairo_move_to(cr, cx + 3, hy + 6);
        cairo_line_to(cr, cx - 16 * size, hy + 10);
        cairo_curve_to(cr, cx - 28 * size, hy - 10 * size, cx - 52 * size, hy - 6 * size, cx - 56 * size, hy + 16 * size);
        cairo_curve_to(cr, cx - 58 * size, hy + 44 * size, cx - 40 * size, hy + 64 * size, cx - 22 * size, hy + 46 * size);
        cairo_line_to(cr, cx + 3, hy + 40);
        cairo_close_path(cr);
        // A new generator from the same name keeps the choice tied to the weapon without touching
        // Forge. Poleaxes get the back spike whatever the draw says.
        if (Rng(w.pathName).chance(0.5) || w.kind == WeaponKind::Poleaxe) {
            // A second, smaller blade or a spike on the back.
            cairo_move_to(cr, cx + 5, hy + 12);
            cairo_line_to(cr, cx + 30 * size, hy + 20);
            cairo_line_to(cr, cx + 5, hy + 32);
            cairo_close_path(cr);
        }
        if (w.kind == WeaponKind::Poleaxe) polygon(cr, {{cx - 5, hy}, {cx, hy - 26}, {cx + 5, hy}});
        // The span covers the main blade only. The back spike lies right of x1, where the gradient
        // holds its last stop, so it comes out in the shade colour.
        x0 = cx - 58 * size;
        x1 = cx + 3;
        break;
    }
    case WeaponKind::Hammer: {
        // The same test is repeated below for the bands on the head; change both together or the
        // bands leave their place near the ends.
        const double hw = w.attack >= 35 ? 44 : 36;
        roundRect(cr, cx - hw, 14, hw * 2, 46, 6);
        x0 = cx - hw;
        x1 = cx + hw;
        break;
    }
    case WeaponKind::Club: {
        cairo_move_to(cr, cx - 6, 110);
        cairo_curve_to(cr, cx - 22, 70, cx - 24, 10, cx, 8);
        cairo_curve_to(cr, cx + 24, 10, cx + 22, 70, cx + 6, 110);
        cairo_close_path(cr);
        x0 = cx - 24;
        x1 = cx + 24;
        break;
    }
    case WeaponKind::Morningstar: {
        const double r = 24, hy = 40;
        // Ten spikes, 36 degrees apart. Their bases sit at r - 2 = 22, just inside the ball of
        // radius 24 so no gap shows, and their points reach 37. For i = 0 the corners are (22, 5),
        // (37, 0) and (22, -5) from the centre.
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            const double c = std::cos(a), s = std::sin(a);
            polygon(cr, {{cx + (r - 2) * c - 5 * s, hy + (r - 2) * s + 5 * c}, {cx + (r + 13) * c, hy + (r + 13) * s},
                         {cx + (r - 2) * c + 5 * s, hy + (r - 2) * s - 5 * c}});
        }
        circle(cr, cx, hy, r);
        x0 = cx - r;
        x1 = cx + r;
        break;
    }
    case WeaponKind::Cleaver: {
        cairo_move_to(cr, cx + 4, 10);
        cairo_line_to(cr, cx - 44, 6);
        cairo_curve_to(cr, cx - 54, 40, cx - 50, 80, cx - 40, 100);
        cairo_line_to(cr, cx + 4, 84);
        cairo_close_path(cr);
        circle(cr, cx - 30, 24, 6);
        // With the even-odd rule the circle inside the blade becomes a hole, whichever way the two
        // outlines run.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        x0 = cx - 54;
        x1 = cx + 4;
        break;
    }
    case WeaponKind::Sickle:
    case WeaponKind::Scythe: {
        const double reach = w.kind == WeaponKind::Scythe ? W * 0.9 : W * 0.55;
        const double hy = w.kind == WeaponKind::Scythe ? 16 : 30;
        cairo_move_to(cr, cx + 4, hy);
        cairo_curve_to(cr, cx - reach * 0.3, hy - 22, cx - reach * 0.8, hy - 6, cx - reach, hy + 40);
        cairo_curve_to(cr, cx - reach * 0.7, hy + 10, cx - reach * 0.3, hy + 6, cx + 4, hy + 18);
        cairo_close_path(cr);
        x0 = cx - reach;
        x1 = cx + 4;
        break;
    }
    default: break;
    }
    if (!f.glows.empty()) effectGlow(cr, f, 26);
    if (w.kind == WeaponKind::Club) {
        setLinear(cr, x0, 0, x1, 0, f.wood.lighter(0.25), f.wood.darker(0.3));
        cairo_fill_preserve(cr);
    } else {
        metalFill(cr, f, x0, x1);
    }
    outline(cr);
    // The fill rule stays set on the context after the cleaver's hole. It is put back here so that
    // overlapping rust spots merge instead of cutting holes in each other.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (w.kind == WeaponKind::Club) {
        // Iron studs on the club.
        for (int i = 0; i < 6; ++i) {
            // Studs alternate left and right of the centre while moving down 13 at a time, from y
            // 26 to y 91.
            circle(cr, cx + ((i % 2) ? 9 : -9), 26 + i * 13, 3.5);
            setColor(cr, f.metal.base);
            cairo_fill_preserve(cr);
            outline(cr, 1.2);
        }
    }
    if (w.kind == WeaponKind::Hammer) {
        const double hw = w.attack >= 35 ? 44 : 36;
        cairo_rectangle(cr, cx - hw + 8, 14, 6, 46);
        cairo_rectangle(cr, cx + hw - 14, 14, 6, 46);
        setColor(cr, f.metal.shade.withAlpha(0.7));
        cairo_fill(cr);
        if (w.attack >= 35 || f.metal.glow) {
            // A rune on the face of the heavier hammers.
            cairo_move_to(cr, cx - 8, 28);
            cairo_line_to(cr, cx, 46);
            cairo_line_to(cr, cx + 8, 28);
            setColor(cr, f.glows.empty() ? f.metal.shine : f.glows[0]);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    rustSpots(cr, f, (x0 + x1) / 2, 20, 60, (x1 - x0) / 2, w.pathName);
}

struct BowShape {
    double length; // one limb's height
    bool recurve;
    bool ornate;
};

// Called by the job for the length and again by drawLimb for the other two fields, so it must give
// the same answer each time for one weapon. It searches the path name with case-sensitive matches;
// a name with both "Short" and "Long" ends up at 128 because the later test wins.
BowShape bowShapeFor(const WeaponName& w) {
    const std::string_view n = w.pathName;
    BowShape b{112, false, w.priceRank >= 5};
    if (n.find("Short") != std::string_view::npos) b.length = 92;
    if (n.find("Long") != std::string_view::npos || n.find("Sniper") != std::string_view::npos) b.length = 128;
    // The 30% chance is drawn only when none of the listed words occurs in the name.
    b.recurve = n.find("Horn") != std::string_view::npos || n.find("Orc") != std::string_view::npos ||
                n.find("Dragon") != std::string_view::npos || n.find("Samurai") != std::string_view::npos ||
                n.find("Marauder") != std::string_view::npos || Rng(n).chance(0.3);
    return b;
}

constexpr double kLimbW = 44;
// Used both as the start of the limb curve and for the limb sprite's pivot, which keeps the drawn
// root and the turning point together.
constexpr double kRootX = 14; // where the limb meets the riser, from the sprite's left

// The upper limb, root at the bottom on the pivot, tip at the top, with half
// of the string; the figure mirrors it for the lower limb.
void drawLimb(cairo_t* cr, const WeaponName& w, const Forge& f, double H) {
    const BowShape b = bowShapeFor(w);
    const double rootY = H - 2, tipY = 6, tipX = 8;
    cairo_move_to(cr, tipX, tipY + 2);
    cairo_line_to(cr, tipX, rootY);
    setColor(cr, Color::hex(0xEDE6D2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, kRootX, rootY);
    cairo_curve_to(cr, kLimbW - 4, rootY - H * 0.35, kLimbW - 6, tipY + H * 0.25, tipX, tipY);
    if (b.recurve) cairo_curve_to(cr, tipX - 2, tipY + 4, tipX + 6, tipY + 10, tipX + 10, tipY + 6);
    // Ranks up to 2 stay plain wood. Above that the metal share grows with rank: 0.58 at rank 3
    // and 0.88 at rank 8.
    const Color limb = w.priceRank <= 2 ? f.wood : f.wood.mix(f.metal.base, 0.4 + 0.06 * w.priceRank);
    if (!f.glows.empty()) effectGlow(cr, f, 24);
    setColor(cr, kLine);
    // Two strokes along one path make the outlined limb: 12 wide in the line colour, then 7.5 in
    // the limb colour, which leaves 2.25 of line on each side.
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColor(cr, limb);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    // The preserved strokes leave the limb's path in place. Without this reset the highlight
    // stroke below would also run along the limb's centre line.
    cairo_new_path(cr);
    // Highlight along the back of the limb.
    cairo_move_to(cr, kRootX + 2, rootY - 4);
    cairo_curve_to(cr, kLimbW - 6, rootY - H * 0.35, kLimbW - 8, tipY + H * 0.25, tipX + 2, tipY + 4);
    setColor(cr, limb.lighter(0.35).withAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Metal tip and, on the dearer bows, a band halfway.
    circle(cr, tipX, tipY + 1, 4.5);
    setColor(cr, f.metal.base);
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    if (b.ornate) {
        const double by = rootY - H * 0.45;
        ellipse(cr, kLimbW - 12, by, 6, 4);
        setColor(cr, f.metal.shine);
        cairo_fill_preserve(cr);
        outline(cr, 1.5);
    }
}

// Everything is placed from W / 2 and H / 2 or evenly from both ends, so the shape suits a pivot
// at its centre and a limb on either side.
void drawRiser(cairo_t* cr, const WeaponName& w, const Forge& f, double W, double H) {
    roundRect(cr, W / 2 - 7, 2, 14, H - 4, 6);
    setLinear(cr, W / 2 - 7, 0, W / 2 + 7, 0, f.wood.lighter(0.2), f.wood.darker(0.35));
    cairo_fill_preserve(cr);
    outline(cr, 2.2);
    roundRect(cr, W / 2 - 8, H / 2 - 12, 16, 24, 4);
    setColor(cr, f.grip);
    cairo_fill_preserve(cr);
    outline(cr, 1.8);
    for (double y = H / 2 - 9; y < H / 2 + 10; y += 5) {
        cairo_move_to(cr, W / 2 - 8, y);
        cairo_line_to(cr, W / 2 + 8, y + 2);
    }
    setColor(cr, f.grip.lighter(0.3));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (w.priceRank >= 4) {
        circle(cr, W / 2, 12, 4);
        circle(cr, W / 2, H - 12, 4);
        setColor(cr, f.glows.empty() ? f.metal.shine : f.glows[0]);
        cairo_fill(cr);
    }
}

// pivotY is a fraction of the height measured from the top, and has to land on the grip. For the
// sword 0.84 * 220 = 184.8, inside the grip that runs from 174 to 208. Check it again when
// changing a height or grip length.
struct MeleeSize {
    int w, h;
    double pivotY;
};

MeleeSize meleeSize(WeaponKind k) {
    switch (k) {
    case WeaponKind::Sword: return {60, 220, 0.84};
    case WeaponKind::ShortSword: return {54, 168, 0.82};
    case WeaponKind::Greatsword: return {76, 290, 0.82};
    case WeaponKind::Katana: return {48, 240, 0.84};
    case WeaponKind::Machete: return {60, 176, 0.84};
    case WeaponKind::Axe: return {124, 220, 0.86};
    case WeaponKind::Poleaxe: return {124, 290, 0.88};
    case WeaponKind::Hammer: return {110, 224, 0.86};
    case WeaponKind::Club: return {64, 200, 0.86};
    case WeaponKind::Morningstar: return {96, 220, 0.86};
    case WeaponKind::Cleaver: return {118, 220, 0.86};
    case WeaponKind::Sickle: return {96, 190, 0.85};
    case WeaponKind::Scythe: return {150, 300, 0.86};
    // Bow jobs return before asking for a melee size, so this case only leads to the fallback
    // below.
    case WeaponKind::Bow: break;
    }
    return {64, 220, 0.85};
}

} // namespace

// The names match, in the same order, the three parts that addWeaponJobs pushes for a bow; keep
// the two lists in step. The list is built on first use and lives until the program ends, so the
// reference stays valid.
const std::vector<std::string>& bowPartNames() {
    static const std::vector<std::string> names = {"bow", "limb", "riser"};
    return names;
}

// Adds one job per weapon and draws nothing yet. Path and weapon record are captured by value, so
// a job does not depend on the loop variables; the style is worked out when the job runs and
// copied into the draw callbacks.
void addWeaponJobs(JobList& jobs) {
    for (const WeaponName& w : weaponNames()) {
        const std::string path = "Weapons/" + std::string(w.pathName);
        jobs.push_back({path, [path, w](const AssetSink& sink) {
                            const Forge f = forgeFor(w);
                            if (w.kind == WeaponKind::Bow) {
                                const BowShape b = bowShapeFor(w);
                                const int limbH = static_cast<int>(b.length);
                                const int riserH = 64;
                                const int wholeH = 2 * limbH + 8;
                                std::vector<SpriteSpec> parts;
                                parts.push_back(SpriteSpec{
                                    "bow", 64, wholeH, 0.4, 0.5, -1, [w, f, limbH, riserH](cairo_t* cr, double, double H) {
                                        // rootX is both where the limbs start and the riser's
                                        // centre line, since the 24 wide riser is drawn from rootX
                                        // - 12.
                                        const double cy = H / 2, rootX = 20;
                                        for (int half = 0; half < 2; ++half) {
                                            cairo_save(cr);
                                            cairo_translate(cr, rootX - kRootX, cy);
                                            // The flip comes after the move to cy, so it mirrors
                                            // about the bow's middle. With limbs of 112 the sprite
                                            // is 232 high and cy is 116: the upper tip at 6 lands
                                            // on 10, the lower one on 222.
                                            if (half == 1) cairo_scale(cr, 1, -1);
                                            cairo_translate(cr, 0, -limbH);
                                            drawLimb(cr, w, f, limbH);
                                            cairo_restore(cr);
                                        }
                                        cairo_save(cr);
                                        cairo_translate(cr, rootX - 12, cy - riserH / 2.0);
                                        drawRiser(cr, w, f, 24, riserH);
                                        cairo_restore(cr);
                                    }});
                                // The pivot is the exact point where drawLimb starts the limb:
                                // kRootX across and 2 above the bottom edge, so for a limb of 112
                                // it is 110 / 112 of the height.
                                parts.push_back(SpriteSpec{"limb", static_cast<int>(kLimbW), limbH, kRootX / kLimbW,
                                                           (limbH - 2.0) / limbH, -1,
                                                           [w, f](cairo_t* cr, double, double H) { drawLimb(cr, w, f, H); }});
                                parts.push_back(SpriteSpec{"riser", 24, riserH, 0.5, 0.5, -1,
                                                           [w, f](cairo_t* cr, double W, double H) { drawRiser(cr, w, f, W, H); }});
                                writeSheet(sink, path, parts);
                                return;
                            }
                            const MeleeSize m = meleeSize(w.kind);
                            // Decides both the horizontal pivot and the drawing function, so a new
                            // bladed kind must be added here as well as in drawSword and
                            // meleeSize.
                            const bool blade = w.kind == WeaponKind::Sword || w.kind == WeaponKind::ShortSword ||
                                               w.kind == WeaponKind::Greatsword || w.kind == WeaponKind::Katana ||
                                               w.kind == WeaponKind::Machete;
                            writeSingle(sink, path,
                                        SpriteSpec{"", m.w, m.h, blade ? 0.5 : 0.55, m.pivotY, -1,
                                                   [w, f, blade](cairo_t* cr, double W, double H) {
                                                       if (blade) drawSword(cr, w, f, W, H);
                                                       else drawHafted(cr, w, f, W, H);
                                                   }});
                        }});
    }
}

} // namespace lumora::artgen
