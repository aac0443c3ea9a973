// Armour sets: the twelve body parts of a hero figure for every outfit. The
// outfit's price tier picks the material, its path name picks the cut (plate,
// mail, leather, cloth, robe, wraps) and seeds trim, dye and pattern, so every
// outfit in the shop reads differently at a glance.

#include "CatalogNames.h"
#include "Families.h"
#include "Hash.h"

#include <cmath>

namespace lumora::artgen {

namespace {

// The cut picks the shapes a part painter draws and, together with the tier's material, its
// colours. cutFor derives it from the outfit's path name.
enum class Cut { Plate, Mail, Leather, Cloth, Robe, Wraps };
// Surface decoration, independent of the cut. Lamellar is the one value the random draw in lookFor
// can't give; it is set by name.
enum class Pattern { Plain, Stripes, Rivets, Quilted, Scales, Chevron, Lamellar, Studs };

// Every choice that has to agree across an outfit's twelve parts. lookFor settles it once, and the
// painters read it without drawing any random numbers themselves, so the order in which parts are
// painted can't change the result.
struct Look {
    Cut cut;
    Pattern pattern;
    Color main, mainShade, mainShine; // the tier's material on the outer layer
    Color under;                      // dyed cloth under the armour
    Color trim;
    Color hands;
    // True for a plate or mail cut whose tier material is itself metal. Plate of a non-metal
    // material keeps its shapes but gets the softer shading.
    bool metal;
    bool glow;
    bool gemStuds;
    int emblem; // 0 none, 1 star, 2 cross, 3 ring, 4 chevron
};

// A case-sensitive substring test, so a short word also matches inside longer names: "Guard" is
// found in "Guardsmen".
bool hasAny(std::string_view name, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

// The first group with a match wins, so the order of the tests is part of the rule. A name with
// "Guardsmen" also contains the plate word "Guard", but the mail test comes earlier and makes it
// mail. A name that matches no group becomes leather.
Cut cutFor(std::string_view n) {
    if (hasAny(n, {"Rags", "Farmer", "Peasant", "Slave", "Ariel"})) return Cut::Cloth;
    if (hasAny(n, {"Ninja", "Assassin"})) return Cut::Wraps;
    if (hasAny(n, {"Robe", "Wizard", "Mage", "Witch", "Adept", "Cleric", "Bishop", "Cardinal", "Druid", "Necromancer",
                   "Warlock", "Shaman", "Healer", "Elder", "Hermit", "Pyromancer"}))
        return Cut::Robe;
    if (hasAny(n, {"Chainmail", "Mercenary", "Halberdier", "Spearman", "Militiaman", "NightsWatch", "Guardsmen",
                   "IronIslands", "NorthWarden", "Deserter", "Mountain"}))
        return Cut::Mail;
    if (hasAny(n, {"Knight", "Plate", "Heavy", "Paladin", "Guard", "Champion", "Destroyer", "Cataphract", "Landsknecht",
                   "Spiked", "IronArmor", "Lion", "Gladiator", "Berserk", "StormBringer", "Manticore", "Inquisitor",
                   "Marauder", "Samurai", "Dweller", "FireWarrior", "WitchHunter", "VikingRough"}))
        return Cut::Plate;
    return Cut::Leather;
}

// Scales each channel by its own random factor, so the hue shifts a little as well as the
// brightness. With amount 0.07 a channel of 0.5 ends between 0.465 and 0.535; a channel at 0 stays
// 0. Each call takes three draws from the generator.
Color jitter(Color c, Rng& rng, double amount) {
    c.r = std::clamp(c.r * (1 + rng.range(-amount, amount)), 0.0, 1.0);
    c.g = std::clamp(c.g * (1 + rng.range(-amount, amount)), 0.0, 1.0);
    c.b = std::clamp(c.b * (1 + rng.range(-amount, amount)), 0.0, 1.0);
    return c;
}

Look lookFor(const OutfitName& outfit) {
    // The path name seeds all the draws below, and they share one sequence. Adding, removing or
    // moving a draw therefore changes the later choices for existing outfits, not just the one
    // being edited.
    Rng rng(outfit.pathName);
    const Material m = materialForTier(outfit.tier);
    Look l{};
    l.cut = cutFor(outfit.pathName);
    const Color leather = Color::hex(0x7A4E2A), linen = Color::hex(0xB8A584), wraps = Color::hex(0x2A2A36);
    Color main = m.base;
    // Plate and mail wear the tier's material colour directly. The other cuts start from it too,
    // but leather above tier 1, cloth above tier 0 and wraps at any tier mix it with a fixed
    // fabric colour, so the fabric still shows through the material.
    switch (l.cut) {
    case Cut::Plate:
    case Cut::Mail: break;
    case Cut::Leather: main = outfit.tier <= 1 ? m.base : leather.mix(m.base, 0.55); break;
    case Cut::Cloth: main = outfit.tier == 0 ? linen : linen.mix(m.base, 0.55); break;
    // Very bright materials are toned down on robes, which cover a large area with one colour.
    case Cut::Robe: main = m.base.luma() > 0.7 ? m.base.darker(0.1) : m.base; break;
    case Cut::Wraps: main = wraps.mix(m.base, 0.22); break;
    }
    // Varied before the shade and shine are derived, so all three tones move together and the
    // shading stays consistent.
    main = jitter(main, rng, 0.07);
    l.main = main;
    l.mainShade = main.mix(m.shade, 0.6).darker(0.1);
    l.mainShine = main.mix(m.shine, 0.6);
    l.metal = m.metal && (l.cut == Cut::Plate || l.cut == Cut::Mail);
    l.glow = m.glow;
    l.gemStuds = outfit.tier >= 7;
    // The draw below must span exactly the indices of this table: ten dyes, 0 to 9. The trim and
    // pattern tables have seven entries each and use 0 to 6, so a new entry needs its bound raised
    // as well.
    static constexpr std::uint32_t kDyes[] = {0x3B3F8F, 0x2F6B3A, 0x7A2430, 0xA8782A, 0x3A3A44,
                                              0x1F6F74, 0x5E2F6E, 0x8A4A22, 0x44506A, 0x6B6B3A};
    l.under = jitter(Color::hex(kDyes[rng.between(0, 9)]), rng, 0.05);
    static constexpr std::uint32_t kTrims[] = {0xE2B33C, 0xD4DCE6, 0xB47A3C, 0x2A2030, 0xF1E8D0, 0xB3122E, 0x46D2E8};
    l.trim = Color::hex(kTrims[rng.between(0, 6)]);
    // Keeps the trim visible against the armour. With a main brightness of 0.6 and a trim of 0.55
    // the gap is 0.05, below 0.12, so the trim is replaced by a much darker version of the main
    // colour; at a main brightness of 0.5 or less it becomes a lighter one.
    if (std::abs(l.trim.luma() - l.main.luma()) < 0.12) l.trim = l.main.luma() > 0.5 ? l.main.darker(0.55) : l.main.lighter(0.6);
    // Comes after the contrast check and overrides it: metal armour of tier 6 gets a pale gold
    // trim and higher tiers a deeper gold, whatever the drawn trim was.
    if (outfit.tier >= 6 && l.metal) l.trim = outfit.tier == 6 ? Color::hex(0xFFF0B0) : Color::hex(0xE2B33C);
    static constexpr Pattern kPatterns[] = {Pattern::Plain,   Pattern::Stripes, Pattern::Rivets,  Pattern::Quilted,
                                            Pattern::Scales,  Pattern::Chevron, Pattern::Studs};
    l.pattern = kPatterns[rng.between(0, 6)];
    // Replaces the pattern after it was drawn, not instead of drawing it, so the glove and emblem
    // draws that follow keep their place in the sequence.
    if (hasAny(outfit.pathName, {"Samurai"})) l.pattern = Pattern::Lamellar;
    if (l.cut == Cut::Mail) l.pattern = Pattern::Scales == l.pattern ? Pattern::Scales : l.pattern;
    // Plate always has gauntlets and cloth never has gloves; the rest toss a coin. The
    // short-circuit means plate and cloth take no draw here, so their emblem comes from one place
    // earlier in the sequence than for the other cuts.
    const bool gloves = l.cut == Cut::Plate || (l.cut != Cut::Cloth && rng.chance(0.5));
    // Plate gauntlets match the armour, other gloves are brown leather tinted with the main
    // colour, and bare hands use the skin colour.
    l.hands = gloves ? (l.cut == Cut::Plate ? l.main : Color::hex(0x6A4426).mix(l.main, 0.3)) : pal::skin;
    // Drawn for all cuts, though drawTorso shows an emblem just on plate, mail and robes.
    l.emblem = rng.between(0, 4);
    return l;
}

constexpr double kLineW = 2.2;
const Color kLine = pal::outline;

// Horizontal shading for a rounded, cylinder-like part.
void setCylinder(cairo_t* cr, double x0, double x1, const Color& shine, const Color& base, const Color& shade) {
    // The light falls from the left: the highlight sits 30% of the way across and the darkest tone
    // at the right edge. For x0 = 3 and x1 = 27 the highlight is at 10.2. The stops are opaque, so
    // any alpha in the given colours is ignored.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.3, shine.r, shine.g, shine.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1.0, shade.r, shade.g, shade.b, 1);
    cairo_set_source(cr, p);
    // Drops this function's own reference; the context holds another one for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
}

// A tapered capsule from (cx, top) to (cx, bottom).
void limbPath(cairo_t* cr, double cx, double top, double bottom, double wTop, double wBottom) {
    const double rt = wTop / 2, rb = wBottom / 2;
    // Without a new sub-path, cairo would join the arc to whatever point the path last reached
    // with a stray line.
    cairo_new_sub_path(cr);
    // With y pointing down, the sweep from pi to 2 pi is the upper half circle and the one from 0
    // to pi below is the lower half. The left side comes from closing the path. An upper arm 30 by
    // 56 has end radii of 12 and 10, centred at y 14 and 44.
    cairo_arc(cr, cx, top + rt, rt, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + rb, bottom - rb);
    cairo_arc(cr, cx, bottom - rb, rb, 0, M_PI);
    cairo_close_path(cr);
}

// Fills the current path with cylinder shading and leaves the path in place, so the caller can
// clip to it or outline it next. Metal gets a brighter highlight and a deeper shadow than cloth,
// which is what makes it look polished.
void shadeFill(cairo_t* cr, const Look& l, double x0, double x1, const Color& base, bool metal) {
    const Color shine = metal ? base.lighter(0.5) : base.lighter(0.18);
    const Color shade = metal ? base.darker(0.45) : base.darker(0.3);
    setCylinder(cr, x0, x1, shine, base, shade);
    cairo_fill_preserve(cr);
    (void)l;
}

// Strokes the current path and uses it up, so a caller that needs the shape again must rebuild it.
void outlinePath(cairo_t* cr, const Look& l, double width = kLineW) {
    // The glow goes first and is 1.2 wider than the dark line painted over it, which leaves a rim
    // of 0.6 on each side. In the other order it would cover the outline.
    if (l.glow) {
        setColor(cr, obsidianGlow.withAlpha(0.85));
        cairo_set_line_width(cr, width + 1.2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, kLine);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Gem-studded outfits use the material's shine for rivets in place of the trim colour.
void rivet(cairo_t* cr, const Look& l, double x, double y, double r = 2.2) {
    circle(cr, x, y, r);
    setColor(cr, l.gemStuds ? l.mainShine : l.trim);
    cairo_fill_preserve(cr);
    setColor(cr, kLine.withAlpha(0.7));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// Pattern over the current clip, in the outfit's shade colours.
void drawPattern(cairo_t* cr, const Look& l, double x, double y, double w, double h) {
    const Color ink = l.mainShade.withAlpha(0.55);
    const Color hi = l.mainShine.withAlpha(0.35);
    // The loops below step at fixed distances and may run past the given box, so the caller must
    // have clipped to the part's shape. Most cases collect all their marks in one path and paint
    // once, so overlapping translucent strokes don't build up darker spots.
    switch (l.pattern) {
    case Pattern::Plain: break;
    case Pattern::Stripes:
        // Bands 4 wide every 12, starting 6 in: a torso 84 wide gets seven, at 6, 18 and so on up
        // to 78.
        for (double sx = x + 6; sx < x + w; sx += 12) {
            cairo_rectangle(cr, sx, y, 4, h);
        }
        setColor(cr, ink);
        cairo_fill(cr);
        break;
    case Pattern::Rivets:
        // Stops 4 short of the far edges so that a rivet isn't centred right on the border.
        for (double ry = y + 8; ry < y + h - 4; ry += 16)
            for (double rx = x + 8; rx < x + w - 4; rx += 16) rivet(cr, l, rx, ry, 1.8);
        break;
    case Pattern::Quilted:
        // The diagonals run at 45 degrees and shift sideways by h on their way across the box.
        // Starting h to the left is what brings lines into the lower and upper left corners.
        for (double d = -h; d < w + h; d += 12) {
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d + h, y + h);
            cairo_move_to(cr, x + d, y + h);
            cairo_line_to(cr, x + d + h, y);
        }
        setColor(cr, ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Pattern::Scales:
        // Half circles of radius 5 placed 10 apart, so neighbours touch. Odd rows shift by 5, half
        // a scale, and the loop runs 10 past the right edge to finish each row.
        for (int row = 0; y + row * 7 < y + h; ++row)
            for (double sx = x + (row % 2) * 5; sx < x + w + 10; sx += 10) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, sx, y + row * 7, 5, 0, M_PI);
            }
        setColor(cr, ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Pattern::Chevron:
        for (double cy = y + 6; cy < y + h; cy += 14) {
            cairo_move_to(cr, x, cy);
            cairo_line_to(cr, x + w / 2, cy + 8);
            cairo_line_to(cr, x + w, cy);
        }
        setColor(cr, ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case Pattern::Lamellar:
        // The lacing and the plate edges are stroked separately because they differ in colour and
        // width; the thin upright lines go over the trim-coloured rows.
        for (double cy = y + 5; cy < y + h; cy += 8) {
            cairo_move_to(cr, x, cy);
            cairo_line_to(cr, x + w, cy);
        }
        setColor(cr, l.trim.withAlpha(0.7));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (double sx = x + 4; sx < x + w; sx += 7) {
            cairo_move_to(cr, sx, y);
            cairo_line_to(cr, sx, y + h);
        }
        setColor(cr, ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        break;
    case Pattern::Studs:
        // The stagger comes from whether the row's y is odd or even. The step of 11 is odd, so
        // rows at 6, 17 and 28 alternate between no shift and a shift of 4; an even step would
        // line all the studs up.
        for (double ry = y + 6; ry < y + h; ry += 11)
            for (double rx = x + 6 + (static_cast<int>(ry) % 2) * 4; rx < x + w; rx += 11) {
                circle(cr, rx, ry, 1.3);
            }
        setColor(cr, hi.withAlpha(0.8));
        cairo_fill(cr);
        break;
    }
    // The rings are laid over the pattern just drawn, in rows 4 apart with odd rows shifted by 2,
    // half the ring spacing. They are thin and half transparent, so the pattern stays visible.
    if (l.cut == Cut::Mail) {
        // Mail rings read under any pattern.
        for (double ry = y + 2; ry < y + h; ry += 4)
            for (double rx = x + (static_cast<int>((ry - y) / 4) % 2) * 2; rx < x + w; rx += 4) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, rx, ry, 1.6, 0, 2 * M_PI);
            }
        setColor(cr, l.mainShade.withAlpha(0.5));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// ---- the twelve parts --------------------------------------------------

void drawUpperArm(cairo_t* cr, const Look& l, double w, double h, bool right) {
    const double cx = w / 2;
    const bool metalArm = l.cut == Cut::Plate || l.cut == Cut::Mail;
    // A leather outfit leaves the arms in the dyed cloth worn beneath it; the other cuts carry
    // their main colour down the arm.
    const Color base = l.cut == Cut::Plate ? l.main : (metalArm ? l.main : (l.cut == Cut::Leather ? l.under : l.main));
    limbPath(cr, cx, 2, h - 2, w - 6, w - 10);
    // The right arm is a little darker, by the same amount as the right forearm and hand, so the
    // whole limb matches.
    shadeFill(cr, l, 3, w - 3, right ? base.darker(0.08) : base, l.metal);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (l.cut == Cut::Plate) {
        // Curved plate joints every 13 units: at height 56 they fall at y 16, 29 and 42, clear of
        // the rounded ends.
        for (double y = 16; y < h - 6; y += 13) {
            cairo_move_to(cr, 3, y);
            cairo_curve_to(cr, cx - 4, y + 4, cx + 4, y + 4, w - 3, y);
        }
        setColor(cr, l.mainShade);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (l.cut == Cut::Mail) {
        drawPattern(cr, l, 0, 0, w, h);
    } else if (l.cut == Cut::Robe) {
        cairo_move_to(cr, cx - 2, 6);
        cairo_line_to(cr, cx - 4, h - 4);
        setColor(cr, l.mainShade.withAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (l.cut == Cut::Cloth) {
        cairo_rectangle(cr, 0, h * 0.55, w, 3);
        setColor(cr, l.mainShade.withAlpha(0.5));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    outlinePath(cr, l);
}

// Paints the tapered limb, then covers its lower half with a sleeve or a bracer. Variant 1 is the
// right arm and gets the darker tone.
void drawForearm(cairo_t* cr, const Look& l, double w, double h, int variant) {
    const double cx = w / 2;
    const Color base = (l.cut == Cut::Plate || l.cut == Cut::Mail) ? l.main : (l.cut == Cut::Leather ? l.under : l.main);
    limbPath(cr, cx, 2, h - 2, w - 6, w - 11);
    shadeFill(cr, l, 3, w - 3, variant == 1 ? base.darker(0.08) : base, l.metal);
    cairo_new_path(cr);
    limbPath(cr, cx, 2, h - 2, w - 6, w - 11);
    outlinePath(cr, l);
    // Bracer or cuff near the wrist.
    const double by = h * 0.5;
    // A robe ends in this flared sleeve and returns early, so it has neither bracer nor rivet.
    if (l.cut == Cut::Robe) {
        // Bell sleeve: flares over the wrist.
        polygon(cr, {{4, by}, {w - 4, by}, {w + 1, h - 1}, {-1, h - 1}});
        shadeFill(cr, l, 0, w, l.main, false);
        outlinePath(cr, l);
        cairo_move_to(cr, 0, h - 5);
        cairo_line_to(cr, w, h - 5);
        setColor(cr, l.trim);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    roundRect(cr, 3.5, by, w - 7, h * 0.36, 4);
    // The test is on the metal flag, not on the cut: plate made of a non-metal material gets the
    // brown leather bracer tinted with its main colour.
    const Color bracer = l.cut == Cut::Cloth ? l.main.darker(0.15) : (l.metal ? l.main.lighter(0.08) : Color::hex(0x5E3A1E).mix(l.main, 0.3));
    shadeFill(cr, l, 3, w - 3, bracer, l.metal);
    outlinePath(cr, l, 1.8);
    // Cloth keeps a plain cuff, without trim line or rivet.
    if (l.cut != Cut::Cloth) {
        cairo_move_to(cr, 5, by + h * 0.18);
        cairo_line_to(cr, w - 5, by + h * 0.18);
        setColor(cr, l.trim);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        rivet(cr, l, cx, by + h * 0.08, 1.8);
    }
}

// The hand colour already tells gauntlet, glove and bare skin apart, so one shape serves them all.
// Just the plate gauntlet is shaded as metal.
void drawHand(cairo_t* cr, const Look& l, double w, double h, bool right) {
    roundRect(cr, 3, 2, w - 6, h - 5, 8);
    shadeFill(cr, l, 3, w - 3, right ? l.hands.darker(0.08) : l.hands, l.cut == Cut::Plate);
    outlinePath(cr, l);
    // Knuckle line and thumb.
    cairo_move_to(cr, 6, h * 0.6);
    cairo_line_to(cr, w - 6, h * 0.6);
    setColor(cr, l.hands.darker(0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The thumb mirrors between the hands: at width 26 it is centred at x 6 on the right hand and
    // at 20 on the left. It comes last so that it lies over the palm.
    ellipse(cr, right ? 6 : w - 6, h * 0.45, 4, 6);
    shadeFill(cr, l, 0, w, l.hands.lighter(0.05), false);
    outlinePath(cr, l, 1.5);
}

void drawFinger(cairo_t* cr, const Look& l, double w, double h) {
    // Curled fingers drawn over a held grip.
    for (int i = 0; i < 3; ++i) {
        // All three fingers go into one path before the fill, so a single highlight runs across
        // the group rather than one on each finger. At width 18 each is about 4.7 wide.
        roundRect(cr, 2 + i * (w - 4) / 3.0, 2, (w - 4) / 3.0, h - 4, 3.5);
    }
    shadeFill(cr, l, 2, w - 2, l.hands, l.cut == Cut::Plate);
    outlinePath(cr, l, 1.4);
}

void drawThigh(cairo_t* cr, const Look& l, double w, double h) {
    const double cx = w / 2;
    // Plate and wraps cover the leg in the main colour; the other cuts show trousers in a darker
    // tone of the dyed cloth.
    const Color base = l.cut == Cut::Plate ? l.main : (l.cut == Cut::Wraps ? l.main : l.under.darker(0.1));
    limbPath(cr, cx, 2, h - 2, w - 4, w - 9);
    // The cut is tested along with the metal flag because mail may have that flag set while its
    // legs are cloth. The shin and boot follow the same rule.
    shadeFill(cr, l, 2, w - 2, base, l.cut == Cut::Plate && l.metal);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (l.cut == Cut::Plate) {
        roundRect(cr, 3, h - 18, w - 6, 16, 6); // knee cop
        setColor(cr, l.mainShine.withAlpha(0.5));
        cairo_fill(cr);
        rivet(cr, l, cx, h - 10, 2.2);
    } else if (l.cut == Cut::Cloth) {
        roundRect(cr, w * 0.25, h * 0.4, w * 0.4, h * 0.28, 2); // a patch
        setColor(cr, l.main.darker(0.2));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    outlinePath(cr, l);
}

void drawShin(cairo_t* cr, const Look& l, double w, double h) {
    // Shifted 2 to the left of centre to leave room for the toe on the right: at width 36 the leg
    // is centred on 16 and the toe reaches 34.
    const double cx = w / 2 - 2;
    const Color leg = l.cut == Cut::Plate ? l.main : (l.cut == Cut::Wraps ? l.main : l.under.darker(0.1));
    // The leg ends at 70% of the height while the boot starts at 52%, so at height 70 they overlap
    // from 36.4 to 49. Drawing the boot second puts it over the leg's rounded end.
    limbPath(cr, cx, 2, h * 0.7, w - 10, w - 14);
    shadeFill(cr, l, 5, w - 9, leg, l.cut == Cut::Plate && l.metal);
    outlinePath(cr, l);
    // Boot, toe to the right (the heroes face the monster).
    const Color boot = l.cut == Cut::Plate ? l.main.darker(0.1)
                       : l.cut == Cut::Cloth ? Color::hex(0x6A4A2C)
                                             : Color::hex(0x4A2E1A).mix(l.main, 0.25);
    cairo_new_path(cr);
    cairo_move_to(cr, 5, h * 0.52);
    cairo_line_to(cr, w - 10, h * 0.52);
    cairo_line_to(cr, w - 9, h * 0.8);
    cairo_curve_to(cr, w - 2, h * 0.82, w - 1, h - 8, w - 2, h - 3);
    cairo_line_to(cr, 4, h - 3);
    cairo_close_path(cr);
    shadeFill(cr, l, 4, w - 2, boot, l.cut == Cut::Plate && l.metal);
    outlinePath(cr, l);
    // A dark strip along the bottom for the sole, followed by a trim band around the top of the
    // boot.
    cairo_rectangle(cr, 4, h - 7, w - 6, 4);
    setColor(cr, kLine.withAlpha(0.6));
    cairo_fill(cr);
    cairo_move_to(cr, 6, h * 0.56);
    cairo_line_to(cr, w - 11, h * 0.56);
    setColor(cr, l.trim);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// A robe gets a long skirt, the other cuts a short one with a notch in the middle. Both then share
// the belt, which is painted last so that it covers the skirt's top edge.
void drawPelvis(cairo_t* cr, const Look& l, double w, double h) {
    if (l.cut == Cut::Robe) {
        cairo_move_to(cr, 10, 4);
        cairo_line_to(cr, w - 10, 4);
        cairo_curve_to(cr, w - 4, h * 0.5, w - 1, h * 0.8, w - 2, h - 3);
        cairo_line_to(cr, 2, h - 3);
        cairo_curve_to(cr, 1, h * 0.8, 4, h * 0.5, 10, 4);
        cairo_close_path(cr);
        shadeFill(cr, l, 0, w, l.main, false);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // The folds fan out from the middle. At width 80 they start at x 24, 40 and 56 and end at
        // 19.2, 40 and 60.8, so the centre one stays vertical.
        for (double x : {w * 0.3, w * 0.5, w * 0.7}) {
            cairo_move_to(cr, x, 16);
            cairo_line_to(cr, x + (x - w / 2) * 0.3, h);
        }
        setColor(cr, l.mainShade.withAlpha(0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, h - 10, w, 7);
        setColor(cr, l.trim);
        cairo_fill(cr);
        cairo_restore(cr);
        outlinePath(cr, l);
    } else {
        // Hips and a short skirt of tassets or cloth.
        const Color skirt = l.cut == Cut::Plate || l.cut == Cut::Mail ? l.main : (l.cut == Cut::Leather ? l.main : l.main.darker(0.05));
        cairo_move_to(cr, 6, 8);
        cairo_line_to(cr, w - 6, 8);
        cairo_line_to(cr, w - 2, h - 4);
        // The hem rises to a notch at the centre: at height 48 the outer corners sit at y 44 and
        // the tip of the notch at 34.
        cairo_line_to(cr, w / 2 + 6, h - 8);
        cairo_line_to(cr, w / 2, h - 14);
        cairo_line_to(cr, w / 2 - 6, h - 8);
        cairo_line_to(cr, 2, h - 4);
        cairo_close_path(cr);
        shadeFill(cr, l, 0, w, skirt, l.metal);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        if (l.cut == Cut::Plate) {
            // Upright lines split plate into tassets, in place of the outfit's pattern.
            for (double x = 12; x < w; x += 14) {
                cairo_move_to(cr, x, 14);
                cairo_line_to(cr, x, h);
            }
            setColor(cr, l.mainShade);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        } else {
            // The box starts at y 10 but keeps the full height, so it reaches 10 past the bottom;
            // the clip trims the rest.
            drawPattern(cr, l, 0, 10, w, h);
        }
        cairo_restore(cr);
        outlinePath(cr, l);
    }
    // Belt with a buckle.
    roundRect(cr, 4, 2, w - 8, 11, 3);
    const Color belt = l.cut == Cut::Cloth ? Color::hex(0xA88A5A) : Color::hex(0x3E2616).mix(l.trim, 0.15);
    fillStroke(cr, belt, kLine, 1.8);
    // The buckle is 13 high against the belt's 11, so it stands out by 1 above and below. Cloth
    // has no trim-coloured buckle, just a darker tone of its belt.
    roundRect(cr, w / 2 - 6, 1, 12, 13, 2.5);
    fillStroke(cr, l.cut == Cut::Cloth ? belt.darker(0.2) : l.trim, kLine, 1.6);
}

// Each case leaves a path for the shared fill and stroke at the end. Emblem 0 returns before that
// and paints nothing.
void emblem(cairo_t* cr, const Look& l, double cx, double cy, double r) {
    const Color c = l.trim;
    switch (l.emblem) {
    case 1: starPath(cr, cx, cy, r, r * 0.45, 5); break;
    case 2:
        cairo_rectangle(cr, cx - r * 0.25, cy - r, r * 0.5, r * 2);
        // The crossbar sits above the middle: for radius 10 it spans from 4.5 above the centre to
        // 0.5 below it.
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.45, r * 1.6, r * 0.5);
        break;
    case 3:
        // The ring is stroked here at once because it must stay open; just the small centre dot is
        // left for the shared fill.
        circle(cr, cx, cy, r);
        setColor(cr, c);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        circle(cr, cx, cy, r * 0.35);
        break;
    case 4: polygon(cr, {{cx - r, cy - r * 0.4}, {cx, cy + r * 0.6}, {cx + r, cy - r * 0.4}, {cx + r, cy + r * 0.1}, {cx, cy + r * 1.1}, {cx - r, cy + r * 0.1}}); break;
    default: return;
    }
    fillStroke(cr, c, kLine.withAlpha(0.7), 1.2);
}

void drawTorso(cairo_t* cr, const Look& l, double w, double h) {
    const double cx = w / 2;
    // Kept as a lambda because the outline of the torso is needed twice, once to fill and clip and
    // again for the final stroke; the decoration in between uses up the path.
    auto body = [&] {
        cairo_move_to(cr, 8, 10);
        cairo_curve_to(cr, 14, 2, w - 14, 2, w - 8, 10);
        cairo_curve_to(cr, w - 2, 30, w - 6, h * 0.6, w - 12, h - 3);
        cairo_line_to(cr, 12, h - 3);
        cairo_curve_to(cr, 6, h * 0.6, 2, 30, 8, 10);
        cairo_close_path(cr);
    };
    body();
    shadeFill(cr, l, 2, w - 2, l.cut == Cut::Mail ? l.main : l.main, l.metal);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Clears the body shape that the clip call preserved; otherwise the first decoration to be
    // painted would include it. The clip itself stays in force.
    cairo_new_path(cr);
    switch (l.cut) {
    case Cut::Plate: {
        drawPattern(cr, l, 0, 0, w, h);
        // Breastplate ridge and the plate line under the chest.
        cairo_move_to(cr, cx, 8);
        // The ridge ends at 62% of the height, just above the first plate line at 66%.
        cairo_line_to(cr, cx, h * 0.62);
        setColor(cr, l.mainShine.withAlpha(0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double y : {h * 0.66, h * 0.8}) {
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, cx - 10, y + 6, cx + 10, y + 6, w, y);
        }
        setColor(cr, l.mainShade);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        emblem(cr, l, cx, h * 0.36, 10);
        break;
    }
    case Cut::Mail: {
        drawPattern(cr, l, 0, 0, w, h);
        // A dyed tabard over the mail.
        polygon(cr, {{cx - 20, 12}, {cx + 20, 12}, {cx + 24, h}, {cx - 24, h}});
        // Lies over the rings, so mail shows at the sides. On a torso 84 wide the tabard covers x
        // 22 to 62 at its top and widens by 4 on each side towards the hem.
        shadeFill(cr, l, cx - 24, cx + 24, l.under, false);
        cairo_new_path(cr);
        polygon(cr, {{cx - 20, 12}, {cx + 20, 12}, {cx + 24, h}, {cx - 24, h}});
        setColor(cr, l.trim);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        emblem(cr, l, cx, h * 0.42, 10);
        break;
    }
    case Cut::Leather: {
        drawPattern(cr, l, 0, 0, w, h);
        // Stitched edges and a cross strap.
        cairo_move_to(cr, 10, 14);
        cairo_line_to(cr, w - 14, h - 8);
        setColor(cr, Color::hex(0x3A2414).mix(l.trim, 0.2));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        rivet(cr, l, cx, h * 0.5, 3.2);
        const double dash[] = {3, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, cx + 8, 10);
        cairo_line_to(cr, cx + 8, h);
        setColor(cr, l.mainShine.withAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Dashing is part of the drawing state and would otherwise carry over to the gem's outline
        // further down.
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case Cut::Cloth: {
        drawPattern(cr, l, 0, 0, w, h);
        // A V neckline, two soft folds and a patch in the dyed cloth's colour mark plain clothing.
        cairo_move_to(cr, cx - 12, 6);
        cairo_line_to(cr, cx, 26);
        cairo_line_to(cr, cx + 12, 6);
        setColor(cr, l.main.darker(0.3));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (double x : {w * 0.3, w * 0.7}) {
            cairo_move_to(cr, x, h * 0.45);
            cairo_curve_to(cr, x + 3, h * 0.6, x - 3, h * 0.75, x, h);
        }
        setColor(cr, l.main.darker(0.2).withAlpha(0.6));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        roundRect(cr, w * 0.6, h * 0.5, 12, 14, 2);
        setColor(cr, l.under.withAlpha(0.7));
        cairo_fill(cr);
        break;
    }
    case Cut::Robe: {
        drawPattern(cr, l, 0, 0, w, h);
        // Collar opening and a trimmed front.
        polygon(cr, {{cx - 16, 4}, {cx + 16, 4}, {cx, 36}});
        setColor(cr, l.under);
        cairo_fill(cr);
        // The trim traces the collar 1 to 2 units outside the opening and continues down the front
        // as a seam. It is stroked after the fill so that it covers the opening's edge.
        cairo_move_to(cr, cx - 17, 4);
        cairo_line_to(cr, cx, 38);
        cairo_line_to(cr, cx + 17, 4);
        cairo_move_to(cr, cx, 38);
        cairo_line_to(cr, cx, h);
        setColor(cr, l.trim);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Painted after the front seam, so the sash crosses over it.
        cairo_rectangle(cr, 0, h * 0.78, w, 10); // sash
        setColor(cr, l.under.lighter(0.1));
        cairo_fill(cr);
        // Set 20 to the left and smaller than on plate or mail, because the seam runs down the
        // middle.
        emblem(cr, l, cx - 20, h * 0.5, 6);
        break;
    }
    case Cut::Wraps: {
        // Bandages slope down by 10 across the width. This cut doesn't call drawPattern here, so
        // its pattern shows on the pelvis but not on the torso.
        for (double y = 8; y < h; y += 9) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y + 10);
        }
        setColor(cr, l.main.lighter(0.15).withAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, w - 6, 8);
        cairo_line_to(cr, 10, h - 10);
        setColor(cr, l.trim.mix(l.main, 0.3));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, h * 0.8, w, 9);
        setColor(cr, l.under);
        cairo_fill(cr);
        break;
    }
    }
    // Tier 7 and up wear a gem high on the chest, drawn after the cut's own decoration so that
    // nothing covers it.
    if (l.gemStuds) {
        circle(cr, cx, h * 0.2, 4.5);
        fillStroke(cr, l.mainShine, kLine, 1.2);
    }
    cairo_restore(cr);
    // The outline waits until the clip is gone, since the clip would cut off the outer half of the
    // line.
    body();
    outlinePath(cr, l, 2.5);
    // Collar band.
    cairo_move_to(cr, cx - 18, 5);
    cairo_curve_to(cr, cx - 8, 11, cx + 8, 11, cx + 18, 5);
    setColor(cr, l.metal ? l.mainShine : l.trim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawSleeve(cairo_t* cr, const Look& l, double w, double h) {
    const double cx = w / 2;
    if (l.cut == Cut::Plate || l.cut == Cut::Mail) {
        // Pauldron: layered plates over the shoulder.
        for (int i = 2; i >= 0; --i) {
            // Runs from the lowest plate at y 20 up to the top one at 4, so each plate overlaps
            // the one below it. Lower plates are darker, which gives depth.
            const double y = 4 + i * 8;
            cairo_move_to(cr, 2, y + 10);
            cairo_curve_to(cr, 2, y - 4, w - 2, y - 4, w - 2, y + 10);
            cairo_curve_to(cr, w - 8, y + 16, 8, y + 16, 2, y + 10);
            cairo_close_path(cr);
            shadeFill(cr, l, 0, w, i == 0 ? l.main : l.main.darker(0.1 * i), l.metal);
            outlinePath(cr, l, 1.8);
        }
        rivet(cr, l, cx, 10, 2.4);
        if (l.glow) {
            cairo_move_to(cr, 6, 14);
            cairo_curve_to(cr, 10, 6, w - 10, 6, w - 6, 14);
            setColor(cr, obsidianGlow.withAlpha(0.9));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    } else {
        // Cloth or leather: a rounded shoulder cap with a trimmed hem.
        cairo_move_to(cr, 3, h - 6);
        // The control points lie in the top corners but the curve doesn't reach them: at height 38
        // the cap peaks at about y 8.
        cairo_curve_to(cr, 0, 0, w, 0, w - 3, h - 6);
        cairo_curve_to(cr, w - 10, h - 2, 10, h - 2, 3, h - 6);
        cairo_close_path(cr);
        shadeFill(cr, l, 0, w, l.cut == Cut::Leather ? l.main.lighter(0.05) : l.main, false);
        outlinePath(cr, l);
        cairo_move_to(cr, 5, h - 9);
        cairo_curve_to(cr, 12, h - 4, w - 12, h - 4, w - 5, h - 9);
        setColor(cr, l.cut == Cut::Cloth ? l.main.darker(0.3) : l.trim);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// Size of one part's sprite and its pivot, given as fractions of that size from the top left. The
// torso, 84 by 104 with a pivot of 0.5 and 0.92, turns about the point 42, 95.7.
struct PartSize {
    int w, h;
    double px, py;
};

// Sizes and pivots (the joint each part turns about).
constexpr PartSize kParts[12] = {
    {30, 56, 0.5, 0.12}, // armL: shoulder
    {30, 56, 0.5, 0.12}, // armR
    {18, 16, 0.5, 0.4},  // finger
    {28, 54, 0.5, 0.1},  // forearmL: elbow
    {28, 54, 0.5, 0.1},  // forearmR
    {26, 26, 0.5, 0.3},  // handL: wrist
    {26, 26, 0.5, 0.3},  // handR
    {34, 60, 0.5, 0.1},  // leg: hip
    {76, 48, 0.5, 0.3},  // pelvis: hip line
    {36, 70, 0.45, 0.08}, // shin: knee
    {40, 38, 0.5, 0.35}, // sleeveR: shoulder
    {84, 104, 0.5, 0.92}, // torso: waist
};

} // namespace

// The index is shared: names, kParts and the switch in addArmourJobs must list the parts in the
// same order, or a part gets another one's size or drawing. The list is static, so the returned
// reference stays valid.
const std::vector<std::string>& armourPartNames() {
    static const std::vector<std::string> names = {"armL",  "armR", "finger", "forearmL", "forearmR", "handL",
                                                   "handR", "leg",  "pelvis", "shin",     "sleeveR",  "torso"};
    return names;
}

// Queues one job per outfit. Nothing is painted here; a job works out its look and builds its
// sheet when it is run with a sink.
void addArmourJobs(JobList& jobs) {
    for (const OutfitName& outfit : outfitNames()) {
        const std::string path = "ArmourSets/" + std::string(outfit.pathName);
        // Path and outfit are captured by value because the job runs after this loop's variables
        // are gone.
        jobs.push_back({path, [path, outfit](const AssetSink& sink) {
                            const Look look = lookFor(outfit);
                            std::vector<SpriteSpec> parts;
                            for (int i = 0; i < 12; ++i) {
                                PartSize size = kParts[i];
                                // A robe's pelvis needs a taller sprite for the long skirt. The
                                // pivot fraction is halved as the height doubles from 48 to 96, so
                                // the hip line stays 14.4 below the top in both.
                                if (i == 8 && look.cut == Cut::Robe) size = PartSize{80, 96, 0.5, 0.15};
                                SpriteSpec s{armourPartNames()[static_cast<std::size_t>(i)], size.w, size.h, size.px,
                                             size.py, -1, nullptr};
                                // Copies the index and the look, so each callback keeps its own
                                // part number after the loop moves on.
                                s.draw = [i, look](cairo_t* cr, double w, double h) {
                                    switch (i) {
                                    case 0: drawUpperArm(cr, look, w, h, false); break;
                                    case 1: drawUpperArm(cr, look, w, h, true); break;
                                    case 2: drawFinger(cr, look, w, h); break;
                                    case 3: drawForearm(cr, look, w, h, 0); break;
                                    case 4: drawForearm(cr, look, w, h, 1); break;
                                    case 5: drawHand(cr, look, w, h, false); break;
                                    case 6: drawHand(cr, look, w, h, true); break;
                                    case 7: drawThigh(cr, look, w, h); break;
                                    case 8: drawPelvis(cr, look, w, h); break;
                                    case 9: drawShin(cr, look, w, h); break;
                                    case 10: drawSleeve(cr, look, w, h); break;
                                    // Index 11, the torso, lands here.
                                    default: drawTorso(cr, look, w, h); break;
                                    }
                                };
                                parts.push_back(std::move(s));
                            }
                            writeSheet(sink, path, parts);
                        }});
    }
}

} // namespace lumora::artgen
