// The bosses: one figure of its own for each, not a crowned or recoloured ordinary monster.
//   SlimeKing    (meadow)  a two-tiered royal jelly in a cape, sceptre raised, slimelings inside
//   GoblinChief  (meadow)  a broad warlord in a horned helm with a spiked club and a war banner
//   WolfAlpha    (forest)  a dire wolf with branching antlers and a mane of leaves
//   GolemTitan   (caves)   a stone colossus on its fists, crystals on its shoulders, a glowing core
//   SkeletonLord (ruins)   a robed lich with a bone crown and an orb staff, floating on wisps
//   DragonElder  (citadel) an upright dragon with great spread wings and swept horns
//   SlimeKing_Stage4 (marsh) the marsh's king: a three-headed hydra rising out of a bog mound
//                   (the marsh's levels name the slime king; the battle draws this sheet there)
// Same rules as the others: four poses, outlined and shaded, facing the heroes on the left,
// drawn on the larger boss sheet.

#include "Families.h"
#include "MonsterKit.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace lumora::artgen {

namespace {
using namespace monster;
const Color kLine = pal::outline;
constexpr double kLw = 2.6;

void stroke(cairo_t* cr, double width, const Color& c) {
    setColor(cr, kLine);
    cairo_set_line_width(cr, width + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawSlimeKing(cairo_t* cr, const Colours& l, const Pose& p) {
    // The cape behind, red with an ermine hem.
    polygon(cr, {{-30, -96}, {44, -96}, {62, -2}, {-40, -2}});
    gradFill(cr, -96, -2, l.accent);
    cairo_rectangle(cr, -40, -12, 102, 10);
    outlineFill(cr, Color::hex(0xF4EEDC));
    for (double x = -32; x < 60; x += 14) {
        circle(cr, x, -7, 1.8);
        setColor(cr, kLine);
        cairo_fill(cr);
    }
    // The lower tier, wide and heavy, and the upper one.
    cairo_move_to(cr, -58, -2);
    cairo_curve_to(cr, -66, -40, -40, -62, 0, -62);
    cairo_curve_to(cr, 40, -62, 66, -40, 58, -2);
    cairo_curve_to(cr, 20, 5, -20, 5, -58, -2);
    cairo_close_path(cr);
    radialFill(cr, -16, -40, 6, 70, l.body.lighter(0.35), l.body.darker(0.25));
    // Slimelings swimming in the jelly.
    for (Pt b : {Pt{24, -22}, Pt{-30, -18}, Pt{36, -40}}) {
        circle(cr, b.x, b.y, 7);
        setColor(cr, l.belly.withAlpha(0.75));
        cairo_fill(cr);
        circle(cr, b.x - 2, b.y - 1, 1.6);
        circle(cr, b.x + 2, b.y - 1, 1.6);
        setColor(cr, kLine);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -36, -58);
    cairo_curve_to(cr, -40, -84, -22, -100, 0, -100);
    cairo_curve_to(cr, 22, -100, 40, -84, 36, -58);
    cairo_close_path(cr);
    radialFill(cr, -10, -88, 4, 44, l.body.lighter(0.4), l.body.darker(0.1));
    ellipse(cr, -16, -90, 8, 5);
    setColor(cr, Color{1, 1, 1, 0.55});
    cairo_fill(cr);
    eyePair(cr, l.eye, p, -20, -2, -80, 8);
    mouthArc(cr, -12, -66, 18, p.mouth);
    // A tall crown, and the sceptre held out in a pseudopod.
    polygon(cr, {{-18, -98}, {-22, -124}, {-10, -110}, {0, -130}, {10, -110}, {22, -124}, {18, -98}});
    fillGradientStroke(cr, -130, -98, pal::gold.lighter(0.35), pal::gold.darker(0.25), kLine, 2.2);
    circle(cr, 0, -106, 3.5);
    setColor(cr, pal::health);
    cairo_fill(cr);
    const double lift = p.streaks ? -16 : 0;
    cairo_move_to(cr, -50, -30);
    cairo_curve_to(cr, -66, -40, -70, -56, -62, -64 + lift);
    stroke(cr, 9, l.body);
    cairo_move_to(cr, -64, -40 + lift);
    cairo_line_to(cr, -60, -104 + lift);
    stroke(cr, 4, pal::gold.darker(0.1));
    starPath(cr, -60, -108 + lift, 9, 4, 5);
    fillStroke(cr, pal::gem, kLine, 2);
}

void drawGoblinChief(cairo_t* cr, const Colours& l, const Pose& p) {
    // The war banner on a pole behind.
    cairo_move_to(cr, 34, 0);
    cairo_line_to(cr, 34, -124);
    stroke(cr, 4, pal::wood.darker(0.2));
    polygon(cr, {{36, -122}, {70, -116}, {62, -100}, {72, -84}, {36, -88}});
    gradFill(cr, -122, -84, l.accent);
    circle(cr, 50, -104, 6);
    outlineFill(cr, Color::hex(0xE8E0C8));
    // Legs, a broad body, a belt with a skull buckle.
    for (double x : {-20.0, 6.0}) {
        roundRect(cr, x, -30, 16, 30, 5);
        outlineFill(cr, l.body.darker(0.2));
        ellipse(cr, x + 6, -2, 12, 5);
        outlineFill(cr, pal::mud);
    }
    ellipse(cr, 0, -50, 34, 30);
    gradFill(cr, -80, -20, l.body);
    cairo_rectangle(cr, -32, -36, 64, 9);
    outlineFill(cr, Color::hex(0x5A3A1E));
    circle(cr, -4, -32, 6);
    outlineFill(cr, Color::hex(0xE8E0C8));
    // A fur mantle on the shoulders.
    for (int i = 0; i < 7; ++i) {
        circle(cr, -30 + i * 10, -74 + (i % 2) * 3, 9);
    }
    setColor(cr, Color::hex(0x8A6A4A));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The head in a horned iron helm, tusks up.
    circle(cr, -6, -92, 20);
    gradFill(cr, -112, -72, l.body);
    polygon(cr, {{-28, -98}, {16, -98}, {12, -118}, {-24, -118}});
    gradFill(cr, -118, -98, Color::hex(0x7A8290));
    horn(cr, -24, -112, 24, -1, Color::hex(0xE8DCC0));
    horn(cr, 12, -112, 24, 1, Color::hex(0xE8DCC0));
    eyePair(cr, l.eye, p, -16, -2, -92, 5);
    mouthArc(cr, -10, -80, 16, p.mouth);
    for (double x : {-16.0, -4.0}) {
        polygon(cr, {{x - 2, -80}, {x + 2, -80}, {x, -88}});
        outlineFill(cr, pal::white);
    }
    // The spiked club in the front hand, raised to strike when attacking.
    cairo_save(cr);
    cairo_translate(cr, -34, -56);
    cairo_rotate(cr, p.streaks ? -1.1 : -0.25);
    roundRect(cr, -4, -50, 8, 56, 3);
    outlineFill(cr, pal::wood);
    ellipse(cr, 0, -58, 12, 18);
    gradFill(cr, -76, -40, pal::wood.darker(0.1));
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + (k - 2) * 0.6;
        polygon(cr, {{12 * std::cos(a) - 2, -58 + 18 * std::sin(a)}, {20 * std::cos(a), -58 + 26 * std::sin(a)},
                     {12 * std::cos(a) + 2, -58 + 18 * std::sin(a)}});
        outlineFill(cr, Color::hex(0xC0CAD4));
    }
    cairo_restore(cr);
    circle(cr, -34, -56, 8);
    outlineFill(cr, l.body);
}

void drawWolfAlpha(cairo_t* cr, const Colours& l, const Pose& p) {
    // Four legs, a long body, a tail swept up behind.
    cairo_move_to(cr, 50, -50);
    cairo_curve_to(cr, 72, -60, 80, -84, 70, -100);
    stroke(cr, 10, l.body);
    for (double x : {-36.0, -20.0, 24.0, 40.0}) {
        roundRect(cr, x, -34, 15, 34, 5);
        outlineFill(cr, l.body.darker(x > 0 ? 0.2 : 0.05));
        ellipse(cr, x + 6, -2, 10, 4);
        outlineFill(cr, l.body.darker(0.3));
    }
    ellipse(cr, 8, -50, 54, 28);
    gradFill(cr, -78, -22, l.body);
    // Moss along the back.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, -10 + i * 12, -70 + (i % 2) * 2, 8, 4);
        setColor(cr, l.accent);
        cairo_fill(cr);
    }
    // The mane of leaves round the neck.
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI * (0.55 + i * 0.12);
        Pt c{-30 + 26 * std::cos(a), -70 + 26 * std::sin(a)};
        polygon(cr, {{c.x, c.y - 9}, {c.x + 6, c.y}, {c.x, c.y + 9}, {c.x - 6, c.y}});
        outlineFill(cr, i % 2 ? l.accent : l.accent.lighter(0.25));
    }
    // The head, muzzle towards the heroes, jaws apart when attacking.
    polygon(cr, {{-24, -96}, {-48, -88}, {-70, -78}, {-66, -70}, {-40, -66}, {-16, -70}});
    gradFill(cr, -96, -66, l.body.lighter(0.05));
    polygon(cr, {{-66, -70}, {-42, -62 + p.mouth * 8}, {-22, -66}});
    outlineFill(cr, l.body.darker(0.1));
    for (double x : {-56.0, -46.0}) {
        polygon(cr, {{x, -70}, {x + 3, -70}, {x + 1.5, -64}});
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
    eyePair(cr, l.eye, p, -42, -34, -84, 4);
    // Branching antlers.
    for (double s : {0.0, 1.0}) {
        const double x = -26 + s * 10;
        cairo_move_to(cr, x, -94);
        cairo_curve_to(cr, x + 2, -110, x + 10, -118, x + 6, -130);
        cairo_move_to(cr, x + 4, -110);
        cairo_line_to(cr, x - 10, -120);
        cairo_move_to(cr, x + 7, -120);
        cairo_line_to(cr, x + 18, -126);
        stroke(cr, 4, s ? pal::wood.darker(0.1) : pal::wood.lighter(0.1));
    }
}

void drawGolemTitan(cairo_t* cr, const Colours& l, const Pose& p) {
    // Short legs, a huge chest wider at the top, fists down on the ground.
    for (double x : {-14.0, 10.0}) {
        roundRect(cr, x, -26, 18, 26, 4);
        gradFill(cr, -26, 0, l.body.darker(0.1));
    }
    polygon(cr, {{-52, -100}, {52, -100}, {34, -26}, {-34, -26}});
    gradFill(cr, -100, -26, l.body);
    // Cracks and the glowing core.
    cairo_move_to(cr, -20, -90);
    cairo_line_to(cr, -10, -70);
    cairo_line_to(cr, -22, -50);
    cairo_move_to(cr, 26, -88);
    cairo_line_to(cr, 18, -64);
    setColor(cr, kLine.withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circle(cr, 4, -64, 16);
    setRadial(cr, 4, -64, 2, 16, l.eye.lighter(0.5), l.eye.withAlpha(0.2));
    cairo_fill(cr);
    starPath(cr, 4, -64, 9, 4, 4);
    fillStroke(cr, l.eye.lighter(0.3), kLine, 1.5);
    // Arms hanging to fists on the ground (one raised when it attacks).
    const double swing = p.streaks ? -40 : 0;
    for (double s : {-1.0, 1.0}) {
        const double fy = s < 0 ? swing : 0;
        roundRect(cr, 54 * s - 10, -96, 20, 64 + fy * 0.5, 6);
        gradFill(cr, -96, -30, l.body.darker(0.05));
        roundRect(cr, 54 * s - 16, -34 + fy, 32, 30, 8);
        gradFill(cr, -34 + fy, -4 + fy, l.body.darker(0.15));
    }
    // A small head sunk between the shoulders.
    roundRect(cr, -20, -118, 36, 24, 6);
    gradFill(cr, -118, -94, l.body.lighter(0.05));
    eyePair(cr, l.eye, p, -12, 2, -106, 4);
    // Crystal clusters on the shoulders.
    for (double s : {-1.0, 1.0}) {
        for (int k = 0; k < 3; ++k) {
            const double x = 44 * s + (k - 1) * 8, h = 22 + (k == 1 ? 12 : 0);
            polygon(cr, {{x - 5, -100}, {x - 3, -100 - h}, {x, -104 - h}, {x + 3, -100 - h}, {x + 5, -100}});
            fillGradientStroke(cr, -104 - h, -100, l.accent.lighter(0.5), l.accent, kLine, 2);
        }
    }
}

void drawSkeletonLord(cairo_t* cr, const Colours& l, const Pose& p) {
    // The robe, floating over wisps instead of feet.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -24 + i * 16, -20);
        cairo_curve_to(cr, -30 + i * 16, -12, -18 + i * 16, -6, -26 + i * 16, 0);
        setColor(cr, l.eye.withAlpha(0.5));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    polygon(cr, {{-20, -92}, {24, -92}, {44, -18}, {30, -24}, {18, -16}, {4, -24}, {-10, -16}, {-22, -24}, {-38, -18}});
    gradFill(cr, -92, -16, l.accent);
    // A collar of bone plates.
    for (int i = 0; i < 5; ++i) {
        roundRect(cr, -22 + i * 9, -96, 8, 12, 2);
        outlineFill(cr, l.body);
    }
    // The skull with a crown of bone spikes, eyes burning.
    circle(cr, -2, -108, 16);
    gradFill(cr, -124, -92, l.body);
    roundRect(cr, -14, -98, 18, 8, 2);
    outlineFill(cr, l.body.darker(0.1));
    for (int k = 0; k < 5; ++k) {
        const double x = -14 + k * 7;
        polygon(cr, {{x - 3, -120}, {x, k == 2 ? -142.0 : -134.0}, {x + 3, -120}});
        outlineFill(cr, l.body.darker(0.05));
    }
    for (double x : {-10.0, 2.0}) {
        circle(cr, x, -108, 4);
        setColor(cr, kLine);
        cairo_fill(cr);
        circle(cr, x, -108, p.eyes == Eyes::Dead ? 0.5 : 2.2);
        setColor(cr, l.eye);
        cairo_fill(cr);
    }
    // The staff with its orb in the front hand, and the other hand raised in a spell.
    const double lift = p.streaks ? -10 : 0;
    cairo_move_to(cr, -40, -6);
    cairo_line_to(cr, -40, -116 + lift);
    stroke(cr, 4, pal::wood.darker(0.3));
    circle(cr, -40, -122 + lift, 10);
    setRadial(cr, -42, -124 + lift, 1, 10, l.eye.lighter(0.6), l.eye.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, -16, -84);
    cairo_line_to(cr, -38, -70 + lift);
    stroke(cr, 5, l.accent.darker(0.1));
    cairo_move_to(cr, 20, -84);
    cairo_line_to(cr, 30, -104);
    stroke(cr, 5, l.accent.darker(0.1));
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 30, -104);
        cairo_line_to(cr, 26 + k * 4, -112);
        stroke(cr, 1.5, l.body);
    }
}

void drawDragonElder(cairo_t* cr, const Colours& l, const Pose& p) {
    // Great wings spread behind, their finger bones and webs.
    const double beat = p.streaks ? -10 : 0;
    for (double s : {1.0, 0.6}) {
        const double ox = 20 * s;
        polygon(cr, {{ox, -80}, {ox + 40 * s, -126 + beat}, {ox + 76 * s, -120 + beat}, {ox + 70 * s, -84},
                     {ox + 58 * s, -90}, {ox + 50 * s, -66}, {ox + 34 * s, -76}, {ox + 20 * s, -54}});
        gradFill(cr, -126, -54, s > 0.9 ? l.accent : l.accent.darker(0.2));
        for (double t : {0.5, 0.75, 1.0}) {
            cairo_move_to(cr, ox + 40 * s, -126 + beat);
            cairo_line_to(cr, ox + (20 + 50 * t) * s, -66 - 20 * t);
        }
        setColor(cr, kLine.withAlpha(0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // The tail curling round the feet.
    cairo_move_to(cr, 24, -20);
    cairo_curve_to(cr, 60, -10, 70, 0, 40, 2);
    stroke(cr, 9, l.body);
    // Legs, an upright body with gold belly plates.
    for (double x : {-16.0, 10.0}) {
        roundRect(cr, x, -30, 14, 30, 5);
        outlineFill(cr, l.body.darker(0.15));
        polygon(cr, {{x - 4, 0}, {x + 18, 0}, {x + 14, -6}, {x, -6}});
        outlineFill(cr, l.body.darker(0.3));
    }
    ellipse(cr, 0, -56, 28, 34);
    gradFill(cr, -90, -22, l.body);
    for (int i = 0; i < 5; ++i) {
        roundRect(cr, -16, -80 + i * 11, 20, 9, 3);
        outlineFill(cr, l.belly);
    }
    // The long neck and horned head, leaning towards the heroes.
    cairo_move_to(cr, -2, -80);
    cairo_curve_to(cr, -6, -100, -20, -108, -30, -110);
    stroke(cr, 14, l.body);
    polygon(cr, {{-20, -122}, {-46, -118}, {-72, -110}, {-70, -102}, {-46, -98}, {-24, -100}});
    gradFill(cr, -122, -98, l.body.lighter(0.05));
    polygon(cr, {{-70, -102}, {-46, -94 + p.mouth * 8}, {-26, -100}});
    outlineFill(cr, l.body.darker(0.1));
    horn(cr, -22, -118, 26, 1, pal::gold);
    horn(cr, -30, -120, 20, 1, pal::gold.darker(0.15));
    eyePair(cr, l.eye, p, -44, -36, -112, 3.5);
    if (p.streaks) {
        // A breath of fire towards the heroes.
        polygon(cr, {{-72, -106}, {-96, -118}, {-90, -106}, {-100, -96}});
        fillGradientStroke(cr, -118, -96, pal::gold.lighter(0.4), pal::health, kLine, 1.5);
    }
}

void drawMarshHydra(cairo_t* cr, const Colours& l, const Pose& p) {
    // Three necks, the middle one tallest, each with its own head towards the heroes.
    struct Neck {
        double baseX, topX, topY, width;
    };
    const double strike = p.streaks ? -14 : 0;
    const Neck necks[] = {{18, 30, -104, 11}, {0, -14, -122 + strike, 13}, {-14, -34, -94 + strike, 11}};
    for (const Neck& n : necks) {
        cairo_move_to(cr, n.baseX, -30);
        cairo_curve_to(cr, n.baseX + 14, -60, n.topX + 18, n.topY + 30, n.topX, n.topY);
        stroke(cr, n.width, l.body);
        cairo_move_to(cr, n.baseX + 2, -34);
        cairo_curve_to(cr, n.baseX + 12, -60, n.topX + 14, n.topY + 30, n.topX + 2, n.topY + 4);
        setColor(cr, l.belly.withAlpha(0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        polygon(cr, {{n.topX + 8, n.topY - 8}, {n.topX - 16, n.topY - 6}, {n.topX - 24, n.topY + 2},
                     {n.topX - 14, n.topY + 6 + p.mouth * 4}, {n.topX + 8, n.topY + 8}});
        gradFill(cr, n.topY - 8, n.topY + 8, l.body.lighter(0.05));
        polygon(cr, {{n.topX + 2, n.topY - 6}, {n.topX + 10, n.topY - 16}, {n.topX + 8, n.topY - 4}});
        outlineFill(cr, l.accent);
        eyePair(cr, l.eye, p, n.topX - 8, n.topX - 8, n.topY - 2, 3);
    }
    // The bog mound they rise from: mud, reeds and a slick of water.
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -58, -30, -30, -40, 0, -40);
    cairo_curve_to(cr, 34, -40, 60, -28, 62, 0);
    cairo_close_path(cr);
    gradFill(cr, -40, 0, pal::mud);
    for (double x : {-44.0, -36.0, 44.0, 52.0}) {
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + 4, -46);
        stroke(cr, 2.5, Color::hex(0x7A8A3A));
        ellipse(cr, x + 4, -48, 2.5, 6);
        outlineFill(cr, Color::hex(0x6A4A2A));
    }
    ellipse(cr, 6, -4, 40, 5);
    setColor(cr, Color::hex(0x9FC8B0, 0.55));
    cairo_fill(cr);
}

constexpr Figure kBosses[] = {
    {"SlimeKing", drawSlimeKing, Fall::Squash, 0x5A7CE0, 0xA8E0FF, 0xB3122E, 0xFFFFFF},
    {"GoblinChief", drawGoblinChief, Fall::Backwards, 0x4E8A2A, 0x8AC050, 0xB3122E, 0xFF6040},
    {"SkeletonLord", drawSkeletonLord, Fall::Slump, 0xE8E0C8, 0xFFFFFF, 0x4A2A6A, 0xB58CFF},
    {"WolfAlpha", drawWolfAlpha, Fall::Slump, 0x4A4A58, 0x8A8A9A, 0x3E8A3A, 0xFFB030},
    {"GolemTitan", drawGolemTitan, Fall::Backwards, 0x6A6470, 0x8A8490, 0x46D2E8, 0xFF8A20},
    {"DragonElder", drawDragonElder, Fall::Slump, 0x3A2A5A, 0xC9A227, 0x6A1A2E, 0xFFE060},
    {"SlimeKing_Stage4", drawMarshHydra, Fall::Slump, 0x2E6A5A, 0xC8E0A0, 0xB3122E, 0xFFE060},
};
} // namespace

std::vector<std::string> bossNames() { return namesOf(kBosses); }

void addBossJobs(JobList& jobs) { addFigureJobs(jobs, kBosses, 420); }

} // namespace lumora::artgen
