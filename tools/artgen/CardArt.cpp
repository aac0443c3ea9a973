// Memory cards: the back, the faces of every card kind and the overlays.

#include "Families.h"
#include "Hash.h"
#include "Symbols.h"
#include "TierWeapons.h"

#include <cmath>

namespace lumora::artgen {

namespace {
// Queues one job per card picture and holds the cairo code those jobs run. Building the list
// paints nothing: an entry keeps its path and a draw function, and the painting happens when the
// job is called with a sink. Faces share one switch that lays the paper base first and the symbol
// over it, while the back and the overlays paint themselves whole. The helpers share only the
// cairo context, so the order of calls is the order of the layers, and a clip must be undone
// before the frame goes on.
constexpr double kW = kCardW, kH = kCardH;
constexpr double kRadius = 16;
// A hero card's weapon sits between the band and the bottom strip, where the board lays the
// tier and damage plates.
constexpr double kHeroSymbolY = 103;

// The corner radius shrinks with the inset so that nested outlines stay concentric: inset 3 gives
// radius 13 and inset 12 gives radius 4. Keep the inset below 16, where the radius reaches zero.
void cardShape(cairo_t* cr, double inset = 0) { roundRect(cr, inset, inset, kW - 2 * inset, kH - 2 * inset, kRadius - inset); }

// Paints from the inside out: paper, inner line, optional band, then the frame. A band colour with
// zero alpha leaves the band out, which is how the blank face is made.
void drawFaceBase(cairo_t* cr, const Color& band) {
    cardShape(cr, 1);
    setLinear(cr, 0, 0, 0, kH, pal::parchment.lighter(0.3), pal::parchment.darker(0.08));
    cairo_fill(cr);
    // Soft inner edge so the face reads as paper, not a flat rectangle.
    cardShape(cr, 9);
    setColor(cr, pal::parchment.darker(0.12).withAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (band.a > 0) {
        cairo_save(cr);
        // The band is a plain rectangle, so this clip gives it the card's rounded corners. The
        // gold rim painted later covers insets 0 to 6 and so hides the clipped edge at 5.
        cardShape(cr, 5);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, kW, 40);
        setLinear(cr, 0, 0, 0, 40, band.lighter(0.2), band.darker(0.1));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 40, kW, 3);
        setColor(cr, band.darker(0.4));
        cairo_fill(cr);
        // Three dots centred in the band: the offsets are -22, 0 and 22, and the middle one is
        // larger.
        for (int i = 0; i < 3; ++i) {
            circle(cr, kW / 2 + (i - 1) * 22, 20, i == 1 ? 5 : 3.5);
            setColor(cr, Color{1, 1, 1, 0.55});
            cairo_fill(cr);
        }
        // Drops the clip; with it still active the rim and the outline would lose everything
        // outside inset 5.
        cairo_restore(cr);
    }
    cardShape(cr, 3);
    setColor(cr, pal::goldRim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // A 1.5 wide stroke centred on inset 0.75 covers 0 to 1.5, so the dark line stays inside the
    // picture and lies over the outer part of the rim.
    cardShape(cr, 0.75);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawBack(cairo_t* cr) {
    cardShape(cr, 1);
    setLinear(cr, 0, 0, kW, kH, pal::cardBack.lighter(0.12), pal::cardBack.darker(0.35));
    cairo_fill(cr);
    cairo_save(cr);
    cardShape(cr, 10);
    cairo_clip(cr);
    // A fine diamond lattice across the back.
    for (int i = -12; i < 24; ++i) {
        // Both lines run at 45 degrees, since they move sideways by as much as they go down.
        // Starting points left and right of the card let slanted lines reach its lower corners
        // too.
        cairo_move_to(cr, i * 20.0, 0);
        cairo_line_to(cr, i * 20.0 + kH, kH);
        cairo_move_to(cr, i * 20.0, 0);
        cairo_line_to(cr, i * 20.0 - kH, kH);
    }
    // The whole lattice is one path stroked once, so crossings don't come out brighter than the
    // lines; a stroke per line would add up the faint alpha there.
    setColor(cr, Color{1, 1, 1, 0.06});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cardShape(cr, 12);
    setColor(cr, pal::gold.withAlpha(0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Corner studs.
    for (Pt p : {Pt{24, 24}, Pt{kW - 24, 24}, Pt{24, kH - 24}, Pt{kW - 24, kH - 24}}) {
        starPath(cr, p.x, p.y, 7, 3, 4);
        setColor(cr, pal::gold);
        cairo_fill(cr);
    }
    // The rune medallion.
    const double cx = kW / 2, cy = kH / 2;
    circle(cr, cx, cy, 50);
    // The gradient's centre sits 10 above the disc's, which moves the highlight up and leaves the
    // lower edge darker.
    setRadial(cr, cx, cy - 10, 4, 54, pal::gold.lighter(0.35), pal::gold.darker(0.3));
    // Preserving the path lets the stroke below outline the same disc without building it again.
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    circle(cr, cx, cy, 40);
    setRadial(cr, cx, cy, 2, 40, pal::cardBack.lighter(0.25), pal::cardBack.darker(0.3));
    cairo_fill_preserve(cr);
    setColor(cr, pal::gold.darker(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Twelve ticks, 30 degrees apart, fill the ring between the inner disc at 40 and the rim at
    // 50. With i = 3 the angle is a quarter turn, which points down because y grows downwards.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + 43 * std::cos(a), cy + 43 * std::sin(a));
        cairo_line_to(cr, cx + 48 * std::cos(a), cy + 48 * std::sin(a));
    }
    setColor(cr, pal::outline.withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rune: a staff with two branches and a ring.
    cairo_move_to(cr, cx, cy - 26);
    cairo_line_to(cr, cx, cy + 26);
    cairo_move_to(cr, cx, cy - 6);
    cairo_line_to(cr, cx - 16, cy - 22);
    cairo_move_to(cr, cx, cy - 6);
    cairo_line_to(cr, cx + 16, cy - 22);
    cairo_move_to(cr, cx - 14, cy + 14);
    cairo_line_to(cr, cx, cy + 4);
    cairo_line_to(cr, cx + 14, cy + 14);
    setColor(cr, pal::gold.lighter(0.3));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circle(cr, cx, cy - 6, 4);
    setColor(cr, pal::gem);
    cairo_fill(cr);
    cardShape(cr, 3);
    setColor(cr, pal::goldRim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cardShape(cr, 0.75);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

enum class Face { X2, Shield, Hp, Warrior, Archer, Axeman, AllAttack, Blank };

// The variant counts from 0 and matters only to the three hero faces, which hand it to the weapon
// drawing; the other cases ignore it.
void drawFace(cairo_t* cr, Face face, int variant) {
    const double cx = kW / 2, cy = 124;
    switch (face) {
    case Face::Blank: drawFaceBase(cr, Color{0, 0, 0, 0}); break;
    case Face::X2:
        drawFaceBase(cr, pal::gold);
        circle(cr, cx, cy, 62);
        // The glow fades to nothing at radius 64, just past the circle's edge at 62, so no visible
        // rim is left.
        setRadial(cr, cx, cy, 10, 64, pal::gold.withAlpha(0.45), pal::gold.withAlpha(0));
        cairo_fill(cr);
        sym::star(cr, cx, cy, 124, pal::gold);
        drawText(cr, Font::Display, 40, "x2", cx, cy + 6, pal::lightText, pal::outline, 5);
        break;
    case Face::Shield:
        drawFaceBase(cr, pal::steel);
        sym::shield(cr, cx, cy, 116, pal::steel);
        break;
    case Face::Hp:
        drawFaceBase(cr, pal::health);
        sym::potion(cr, cx, cy, 118, pal::health);
        break;
    case Face::Warrior:
        drawFaceBase(cr, pal::warriorBand);
        tiers::weapon(cr, tiers::Hero::Warrior, variant, cx, kHeroSymbolY, 114);
        break;
    case Face::Archer:
        drawFaceBase(cr, pal::archerBand);
        tiers::weapon(cr, tiers::Hero::Archer, variant, cx, kHeroSymbolY, 114);
        break;
    case Face::Axeman:
        drawFaceBase(cr, pal::axemanBand);
        tiers::weapon(cr, tiers::Hero::Axeman, variant, cx, kHeroSymbolY, 114);
        break;
    case Face::AllAttack:
        drawFaceBase(cr, pal::gold);
        circle(cr, cx, cy, 58);
        setRadial(cr, cx, cy, 8, 60, pal::health.withAlpha(0.35), pal::health.withAlpha(0));
        cairo_fill(cr);
        // Painted back to front: the bow lies under the axe, and the sword ends on top.
        sym::bow(cr, cx, cy - 2, 92, pal::wood.lighter(0.15), -M_PI / 2);
        sym::axe(cr, cx, cy, 100, Color::hex(0xC0CAD4), 0.6);
        sym::sword(cr, cx, cy, 104, Color::hex(0xC9D4E0), pal::gold, -0.6);
        break;
    }
}

void drawIce(cairo_t* cr) {
    cardShape(cr, 1);
    setLinear(cr, 0, 0, kW, kH, pal::ice.withAlpha(0.55), Color::hex(0x5FB8E8, 0.62));
    cairo_fill(cr);
    cairo_save(cr);
    cardShape(cr, 1);
    cairo_clip(cr);
    Rng rng("Cards/Ice");
    for (int i = 0; i < 16; ++i) {
        const double x = rng.range(0, kW), y = rng.range(0, kH);
        // Minus a quarter turn points up, and the random part tilts a shard by at most 0.7
        // radians, about 40 degrees, to either side.
        const double len = rng.range(40, 90), wid = rng.range(14, 26), a = rng.range(-0.7, 0.7) - M_PI / 2;
        const double c = std::cos(a), s = std::sin(a);
        // A shard has two base corners, two shoulders at 80 percent of its length and a tip.
        // Pointing straight up with len 50 and wid 18, the points relative to (x, y) are (9, 0),
        // (6, -40), (0, -50), (-6, -40) and (-9, 0).
        polygon(cr, {{x - s * wid / 2, y + c * wid / 2}, {x + c * len * 0.8 - s * wid / 3, y + s * len * 0.8 + c * wid / 3},
                     {x + c * len, y + s * len}, {x + c * len * 0.8 + s * wid / 3, y + s * len * 0.8 - c * wid / 3},
                     {x + s * wid / 2, y - c * wid / 2}});
        setColor(cr, Color::hex(0xE6F8FF, rng.range(0.18, 0.4)));
        cairo_fill_preserve(cr);
        setColor(cr, Color{1, 1, 1, 0.7});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    sym::snowflake(cr, kW / 2, kH / 2, 70, Color::hex(0xF2FCFF));
    cardShape(cr, 3);
    setColor(cr, Color::hex(0xE6F8FF, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawMud(cairo_t* cr) {
    // The card is buried: an opaque coat of mud with wet blotches and a splash on top.
    cairo_save(cr);
    cardShape(cr, 0.5);
    // Keeps the path after clipping, so the gradient fill below reuses the same shape.
    cairo_clip_preserve(cr);
    setLinear(cr, 0, 0, 0, kH, pal::mud.lighter(0.12), pal::mud.darker(0.35));
    cairo_fill(cr);
    Rng rng("Cards/Mud");
    for (int i = 0; i < 9; ++i) {
        const Color c = (i % 2) ? pal::mud.darker(0.25) : pal::mud.lighter(0.1);
        sym::splat(cr, rng.range(10, kW - 10), rng.range(10, kH - 10), rng.range(50, 90), c, 20u + static_cast<unsigned>(i));
    }
    // Comes after the smaller blotches so that it covers them in the middle of the card.
    sym::splat(cr, kW / 2, kH / 2, 150, pal::mud.lighter(0.05), 7);
    for (int i = 0; i < 7; ++i) {
        ellipse(cr, rng.range(16, kW - 16), rng.range(16, kH - 16), rng.range(3, 7), rng.range(2, 4));
        setColor(cr, Color{1, 1, 1, 0.18});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cardShape(cr, 0.75);
    setColor(cr, pal::mud.darker(0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawMatched(cairo_t* cr) {
    cardShape(cr, 0);
    setColor(cr, Color{0.05, 0.03, 0.1, 0.55});
    cairo_fill(cr);
    circle(cr, kW / 2, kH / 2, 44);
    setColor(cr, Color{0, 0, 0, 0.35});
    cairo_fill(cr);
    sym::check(cr, kW / 2, kH / 2 + 2, 88, pal::poison);
}

// Path and draw function are captured by value because the job outlives this call. The inner
// lambda adapts a plain draw function to the sprite callback, whose two extra numbers cards don't
// use.
void addCard(JobList& jobs, const std::string& path, std::function<void(cairo_t*)> draw) {
    jobs.push_back({path, [path, draw](const AssetSink& sink) {
                        writeSingle(sink, path, SpriteSpec{"", kCardW, kCardH, 0.5, 0.5, -1,
                                                           [draw](cairo_t* cr, double, double) { draw(cr); }});
                    }});
}
} // namespace

void addCardJobs(JobList& jobs) {
    addCard(jobs, "Cards/Back", drawBack);
    addCard(jobs, "Cards/Face", [](cairo_t* cr) { drawFace(cr, Face::Blank, 0); });
    addCard(jobs, "Cards/X2", [](cairo_t* cr) { drawFace(cr, Face::X2, 0); });
    addCard(jobs, "Cards/SHIELD", [](cairo_t* cr) { drawFace(cr, Face::Shield, 0); });
    addCard(jobs, "Cards/HP", [](cairo_t* cr) { drawFace(cr, Face::Hp, 0); });
    addCard(jobs, "Cards/ALLATTACK", [](cairo_t* cr) { drawFace(cr, Face::AllAttack, 0); });
    // File names count from 1 but variants from 0: v = 0 gives WARRIOR1 with variant 0. The
    // lambdas must copy v, since they run after the loop variable is gone.
    for (int v = 0; v < 3; ++v) {
        const std::string n = std::to_string(v + 1);
        addCard(jobs, "Cards/WARRIOR" + n, [v](cairo_t* cr) { drawFace(cr, Face::Warrior, v); });
        addCard(jobs, "Cards/ARCHER" + n, [v](cairo_t* cr) { drawFace(cr, Face::Archer, v); });
        // The axeman face is stored under the MAGE name, so anything that loads it must ask for
        // that path.
        addCard(jobs, "Cards/MAGE" + n, [v](cairo_t* cr) { drawFace(cr, Face::Axeman, v); });
    }
    addCard(jobs, "Cards/Ice", drawIce);
    addCard(jobs, "Cards/Mud", drawMud);
    addCard(jobs, "Cards/Matched", drawMatched);
    // Built without addCard because that helper fixes the card size. Radius 44 plus half of the 4
    // wide outline reaches 46, which leaves 2 pixels free on each side of the 96 pixel square.
    jobs.push_back({"Icons/Swap", [](const AssetSink& sink) {
                        writeSingle(sink, "Icons/Swap", SpriteSpec{"", 96, 96, 0.5, 0.5, -1, [](cairo_t* cr, double, double) {
                                                                       circle(cr, 48, 48, 44);
                                                                       fillStroke(cr, pal::darkPanel.withAlpha(0.92), pal::gold, 4);
                                                                       sym::swapArrows(cr, 48, 48, 76, pal::gold);
                                                                   }});
                    }});
}

} // namespace lumora::artgen
