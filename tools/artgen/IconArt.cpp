// Icons: status effects, enemy specials, power-ups, rewards and controls.
// Status icons are bare symbols; enemy specials sit on a round badge with
// their effect's colour as the rim so they read as the monster's doing.

#include "Families.h"
#include "Symbols.h"

namespace lumora::artgen {

namespace {
// The shapes drawn here use fixed coordinates for a 128 square with its centre at 64, so a new
// size would need them redrawn.
constexpr int kIcon = 128;
constexpr double kC = kIcon / 2.0;

// Has to come before the symbol, since its disc would cover whatever was already there. The rim
// spans radius 55 to 61 and the dark outline 60 to 62, so they overlap without a gap and stay
// inside the picture's 64.
void badge(cairo_t* cr, const Color& rim) {
    circle(cr, kC, kC, 58);
    // The gradient's centre is 10 above the disc's, so the badge looks lit from above.
    setRadial(cr, kC, kC - 10, 6, 60, pal::darkPanel.lighter(0.2), pal::darkPanel.darker(0.3));
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circle(cr, kC, kC, 61);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bubbles(cairo_t* cr, const Color& c) {
    for (Pt b : {Pt{kC + 30, kC - 30}, Pt{kC + 40, kC - 8}, Pt{kC + 22, kC - 46}}) {
        // Bubbles above y 24 are drawn smaller: the one at y 18 gets radius 5, those at 34 and 56
        // get 7.
        circle(cr, b.x, b.y, b.y < kC - 40 ? 5 : 7);
        fillStroke(cr, c.lighter(0.3), pal::outline, 2);
    }
}

// The drop sits 6 left of centre to leave room for the bubbles on its right. The size scales the
// drop only; the bubbles stay where they are.
void poisonIcon(cairo_t* cr, double size) {
    sym::drop(cr, kC - 6, kC + 4, size, pal::poison);
    bubbles(cr, pal::poison);
}

// The second drop is half as large as the first: size 100 gives 90 and 45. Their positions are
// fixed, so a much larger size would push them into each other.
void bleedIcon(cairo_t* cr, double size) {
    sym::drop(cr, kC - 12, kC + 6, size * 0.9, pal::bleeding.lighter(0.1));
    sym::drop(cr, kC + 28, kC - 22, size * 0.45, pal::bleeding.lighter(0.1));
}

// The level's chest once the level is won: the lid thrown back, gold heaped inside.
void openChest(cairo_t* cr) {
    // Built from back to front: lid, heaped gold, coins, then the box, straps and lock. The order
    // is what puts the gold inside the chest.
    const Color wood = Color::hex(0x9A5B2C);
    // The lid is 80 wide at the hinge and 64 at its far edge, which makes it appear to lean back.
    polygon(cr, {Pt{24, 58}, Pt{104, 58}, Pt{96, 20}, Pt{32, 20}});
    fillGradientStroke(cr, 20, 58, wood.darker(0.35), wood.darker(0.1), pal::outline, 4);
    // The gold reaches from y 44 down to 72, and the box painted later hides what lies below y 60,
    // leaving a mound above the rim.
    ellipse(cr, kC, 58, 42, 14);
    setRadial(cr, kC, 52, 4, 44, pal::gold.lighter(0.45), pal::gold);
    cairo_fill(cr);
    sym::coin(cr, 46, 50, 30);
    sym::coin(cr, 80, 48, 30);
    sym::coin(cr, 63, 40, 32);
    roundRect(cr, 20, 60, 88, 44, 5);
    fillGradientStroke(cr, 60, 104, wood.lighter(0.1), wood.darker(0.25), pal::outline, 4);
    // Straps cover x 30 to 40 and 88 to 98, each 10 in from its side of the box.
    for (double x : {30.0, 88.0}) {
        cairo_rectangle(cr, x, 60, 10, 44);
        fillStroke(cr, pal::gold, pal::outline, 3);
    }
    roundRect(cr, 54, 64, 20, 22, 4);
    fillStroke(cr, pal::gold.lighter(0.2), pal::outline, 3);
}

// Both lambdas copy the drawing function, because the job and the sprite it builds are used after
// this call returns. The size handed to the sprite's callback is dropped, as icons draw around kC.
void addIcon(JobList& jobs, const std::string& name, std::function<void(cairo_t*)> draw) {
    const std::string path = "Icons/" + name;
    jobs.push_back({path, [path, draw](const AssetSink& sink) {
                        writeSingle(sink, path, SpriteSpec{"", kIcon, kIcon, 0.5, 0.5, -1,
                                                           [draw](cairo_t* cr, double, double) { draw(cr); }});
                    }});
}
} // namespace

// Names must stay unique: two jobs with one path would write the same files, possibly at the same
// moment from different threads.
void addIconJobs(JobList& jobs) {
    addIcon(jobs, "Poison", [](cairo_t* cr) { poisonIcon(cr, 100); });
    addIcon(jobs, "Bleeding", [](cairo_t* cr) { bleedIcon(cr, 100); });
    addIcon(jobs, "Withering", [](cairo_t* cr) { sym::witheredLeaf(cr, kC, kC, 108, pal::withering); });
    addIcon(jobs, "SpecialIce", [](cairo_t* cr) {
        badge(cr, pal::ice);
        sym::snowflake(cr, kC, kC, 86, pal::ice);
    });
    addIcon(jobs, "SpecialSwap", [](cairo_t* cr) {
        badge(cr, pal::gold);
        sym::swapArrows(cr, kC, kC, 88, pal::gold);
    });
    addIcon(jobs, "SpecialMud", [](cairo_t* cr) {
        badge(cr, pal::mud.lighter(0.3));
        sym::splat(cr, kC, kC, 80, pal::mud.lighter(0.15), 3);
    });
    addIcon(jobs, "SpecialPoison", [](cairo_t* cr) {
        badge(cr, pal::poison);
        sym::drop(cr, kC, kC + 4, 74, pal::poison);
    });
    addIcon(jobs, "SpecialBleed", [](cairo_t* cr) {
        badge(cr, pal::bleeding.lighter(0.2));
        sym::drop(cr, kC - 8, kC + 6, 66, pal::bleeding.lighter(0.15));
        sym::drop(cr, kC + 22, kC - 18, 34, pal::bleeding.lighter(0.15));
    });
    addIcon(jobs, "SpecialWither", [](cairo_t* cr) {
        badge(cr, pal::withering);
        sym::witheredLeaf(cr, kC, kC, 78, pal::withering.lighter(0.1));
    });
    addIcon(jobs, "Reveal", [](cairo_t* cr) { sym::eye(cr, kC, kC, 112); });
    addIcon(jobs, "NextCard", [](cairo_t* cr) { sym::cardWithArrow(cr, kC, kC, 112); });
    addIcon(jobs, "Potion", [](cairo_t* cr) { sym::potion(cr, kC, kC, 112, pal::health); });
    addIcon(jobs, "Kill", [](cairo_t* cr) {
        // The skull goes first so that the red sight lies over it.
        sym::skull(cr, kC, kC + 2, 84, Color::hex(0xF1E8D0));
        circle(cr, kC, kC, 52);
        setColor(cr, pal::health);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            // The comparisons count as 0 or 1, so i = 0 to 3 gives right, left, down and up. Each
            // tick runs from 44 to 62 and so crosses the ring at 52.
            const double dx = (i == 0) - (i == 1), dy = (i == 2) - (i == 3);
            cairo_move_to(cr, kC + dx * 44, kC + dy * 44);
            cairo_line_to(cr, kC + dx * 62, kC + dy * 62);
        }
        // Strokes the four ticks together, with the colour and width still set from the ring.
        cairo_stroke(cr);
    });
    addIcon(jobs, "Coin", [](cairo_t* cr) { sym::coin(cr, kC, kC, 112); });
    addIcon(jobs, "Gem", [](cairo_t* cr) { sym::gemStone(cr, kC, kC, 112, pal::gem); });
    addIcon(jobs, "Heart", [](cairo_t* cr) { sym::heart(cr, kC, kC + 4, 112, pal::health); });
    addIcon(jobs, "Chest", [](cairo_t* cr) { sym::chest(cr, kC, kC + 4, 114); });
    addIcon(jobs, "ChestOpen", [](cairo_t* cr) { openChest(cr); });
    addIcon(jobs, "Shield", [](cairo_t* cr) { sym::shield(cr, kC, kC, 110, pal::steel); });
    addIcon(jobs, "Pause", [](cairo_t* cr) { sym::pauseBars(cr, kC, kC, 100); });
    addIcon(jobs, "Timer", [](cairo_t* cr) { sym::hourglass(cr, kC, kC, 108); });
    addIcon(jobs, "Turns", [](cairo_t* cr) { sym::turnArrow(cr, kC, kC, 104); });
    addIcon(jobs, "Sound", [](cairo_t* cr) { sym::speaker(cr, kC - 6, kC, 100); });
    addIcon(jobs, "Music", [](cairo_t* cr) { sym::note(cr, kC, kC, 100); });
}

} // namespace lumora::artgen
