// Monsters: six base silhouettes facing the heroes (left), each drawn in four
// poses (the bosses are figures of their own, in BossArt.cpp). The game tints
// the templates by tier; these are the base colours.

#include "Families.h"
#include "Hash.h"
#include "MonsterKit.h"

#include <cmath>

namespace lumora::artgen {

namespace monster {
namespace {
const Color kLine = pal::outline;
constexpr double kLw = 2.6; // outline width in body units
} // namespace

// The index follows the order of monsterPoseNames: 0 idle, 1 attack, 2 hit, and any other value
// death. Negative dx and lean go left, towards the heroes, so the attack lunges left and the hit
// recoils right. For example, a lean of -0.16 moves a point 100 units up about 16 units left, and
// dx adds 12 more. Only the death pose reads fall; fields not set keep their defaults from Pose.
Pose poseFor(int index, Fall fall) {
    Pose p;
    switch (index) {
    case 0: break;
    case 1:
        p.lean = -0.16;
        p.dx = -12;
        p.sx = 1.04;
        p.sy = 0.97;
        p.mouth = 1;
        p.eyes = Eyes::Angry;
        p.streaks = true;
        break;
    case 2:
        p.lean = 0.14;
        p.dx = 8;
        p.mouth = 0.6;
        p.eyes = Eyes::Squint;
        p.flash = 0.45;
        p.impact = true;
        break;
    default:
        p.eyes = Eyes::Dead;
        p.mouth = 0.3;
        p.grey = 0.75;
        p.alpha = 0.9;
        if (fall == Fall::Squash) {
            // Scaling is done about the feet, so the flattened body stays on the ground: a 76 unit
            // slime ends up about 27 units tall.
            p.sx = 1.45;
            p.sy = 0.35;
        } else if (fall == Fall::Slump) {
            // Keeps the full width and only sinks: a wing tip at 112 units drops to about 69.
            p.sy = 0.62;
            p.lean = 0.12;
            p.dy = 2;
        } else {
            // Falls backwards, away from the heroes, and lies on the ground.
            p.fallen = true;
            // 1.45 radians is about 83 degrees clockwise, which puts a head 100 units up at about
            // x = 99. The shift of -46 centres the lying body, which then runs from about -46 to
            // 53. The lift of 22 makes up for the side of the body that the turn pushes below the
            // ground line.
            p.lean = 1.45;
            p.dx = -46;
            p.dy = -22;
        }
        break;
    }
    return p;
}

void outlineFill(cairo_t* cr, const Color& c) { fillStroke(cr, c, kLine, kLw); }

// y0 is the top edge and gets the lighter shade, y1 the bottom edge and the darker one. Both are
// in the coordinates in force at the call, so inside a translated head they are relative to that
// head.
void gradFill(cairo_t* cr, double y0, double y1, const Color& c) {
    fillGradientStroke(cr, y0, y1, c.lighter(0.2), c.darker(0.25), kLine, kLw);
}

void radialFill(cairo_t* cr, double cx, double cy, double r0, double r1, const Color& inner, const Color& outer) {
    setRadial(cr, cx, cy, r0, r1, inner, outer);
    // Keeps the path alive so that the outline can be stroked along the same edge.
    cairo_fill_preserve(cr);
    setColor(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
}

// Both eyes share one state and one height. A head in profile passes the same x twice, and the
// second eye lands exactly on the first. The pupil and its highlight sit left of centre so the
// figure looks at the heroes: with r = 8 the pupil has radius 4 and is moved 2.8 left, which keeps
// it inside the eye.
void eyePair(cairo_t* cr, const Color& eye, const Pose& p, double x1, double x2, double y, double r) {
    for (double x : {x1, x2}) {
        switch (p.eyes) {
        case Eyes::Dead:
            cairo_move_to(cr, x - r * 0.7, y - r * 0.7);
            cairo_line_to(cr, x + r * 0.7, y + r * 0.7);
            cairo_move_to(cr, x + r * 0.7, y - r * 0.7);
            cairo_line_to(cr, x - r * 0.7, y + r * 0.7);
            setColor(cr, kLine);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        case Eyes::Squint:
            cairo_move_to(cr, x - r, y - r * 0.5);
            cairo_line_to(cr, x + r * 0.4, y);
            cairo_line_to(cr, x - r, y + r * 0.5);
            setColor(cr, kLine);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        default:
            circle(cr, x, y, r);
            fillStroke(cr, eye, kLine, 2);
            circle(cr, x - r * 0.35, y + r * 0.1, r * 0.5);
            setColor(cr, kLine);
            cairo_fill(cr);
            circle(cr, x - r * 0.5, y - r * 0.3, r * 0.2);
            setColor(cr, pal::white);
            cairo_fill(cr);
            // Angry is the open eye with a brow added, so it has to share the default branch.
            if (p.eyes == Eyes::Angry) {
                cairo_move_to(cr, x - r * 1.3, y - r * 1.5);
                cairo_line_to(cr, x + r * 1.2, y - r * 0.7);
                setColor(cr, kLine);
                cairo_set_line_width(cr, 3.2);
                cairo_stroke(cr);
            }
            break;
        }
    }
}

// The base always runs from x - 5 to x + 6; len and dir move only the curve and the tip. A
// positive dir bends the horn right, a negative one left. With x = 6, y = -8, len = 14 and dir = 1
// the tip is at (15.8, -22).
void horn(cairo_t* cr, double x, double y, double len, double dir, const Color& c) {
    cairo_move_to(cr, x - 5, y);
    cairo_curve_to(cr, x - 4 + dir * len * 0.2, y - len * 0.6, x + dir * len * 0.6, y - len * 0.9, x + dir * len * 0.7, y - len);
    cairo_curve_to(cr, x + dir * len * 0.3, y - len * 0.6, x + 6, y - len * 0.3, x + 6, y);
    cairo_close_path(cr);
    gradFill(cr, y - len, y, c);
}

void mouthArc(cairo_t* cr, double x, double y, double w, double open) {
    // Under 0.3 the mouth is a single closed line. The death pose uses exactly 0.3 and so still
    // gets a slightly open mouth, with a height term of 3 + 0.3 * 7 = 5.1 against 10 in the
    // attack.
    if (open < 0.3) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y + 3, x + w / 4, y + 3, x + w / 2, y - 1);
        setColor(cr, kLine);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        return;
    }
    ellipse(cr, x, y + 2, w / 2, 3 + open * 7);
    fillStroke(cr, Color::hex(0x5A1020), kLine, 2.2);
    // The fangs sit a quarter of the width to either side of the middle. Their roots rise as the
    // mouth opens while the tips stay at y + 4, so a wider mouth shows longer fangs.
    for (double t : {-0.25, 0.25}) {
        polygon(cr, {{x + t * w - 3, y - 2 - open * 3}, {x + t * w + 3, y - 2 - open * 3}, {x + t * w, y + 4}});
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
}

} // namespace monster

namespace {
using namespace monster;
// These two hide the pair of the same name in namespace monster. The silhouettes below read these,
// while outlineFill, gradFill and eyePair read the others, so change both pairs together or the
// outlines stop matching.
const Color kLine = pal::outline;
constexpr double kLw = 2.6;

enum class Kind { Slime, Goblin, Skeleton, Wolf, Golem, Dragon };

// belly is read by the wolf and the dragon, accent by the goblin's cloth and the dragon's wings.
struct Look {
    Kind kind;
    Color body, belly, accent, eye;
};


// ---- silhouettes, feet on y = 0, about 100 units tall, facing left ------

void drawSlime(cairo_t* cr, const Look& l, const Pose& p) {
    cairo_move_to(cr, -48, -2);
    cairo_curve_to(cr, -56, -40, -30, -76, 0, -76);
    cairo_curve_to(cr, 30, -76, 56, -40, 48, -2);
    // The control points at y = 4 bulge the base to about 2.5 units below the ground line, so the
    // slime rests on a rounded underside.
    cairo_curve_to(cr, 20, 4, -20, 4, -48, -2);
    cairo_close_path(cr);
    radialFill(cr, -12, -50, 6, 70, l.body.lighter(0.35), l.body.darker(0.2));
    for (Pt b : {Pt{18, -24}, Pt{28, -40}, Pt{8, -14}}) {
        circle(cr, b.x, b.y, 4);
        setColor(cr, l.body.lighter(0.45).withAlpha(0.6));
        cairo_fill(cr);
    }
    ellipse(cr, -20, -58, 10, 6);
    setColor(cr, Color{1, 1, 1, 0.55});
    cairo_fill(cr);
    eyePair(cr, l.eye, p, -22, -2, -40, 8);
    mouthArc(cr, -14, -24, 16, p.mouth);
}

// Parts are painted from back to front, so the order of the blocks decides what covers what: club,
// legs, body, cloth, front arm, then the head.
void drawGoblin(cairo_t* cr, const Look& l, const Pose& p) {
    // Club arm behind.
    cairo_save(cr);
    cairo_translate(cr, 16, -48);
    // Turns about the shoulder at (16, -48). The club points up from there, so a negative angle
    // brings it down to the left: at -1.9 its head lands near (-29, -32), in front of the body.
    // The streaks flag serves as the sign of an attack, since poseFor sets it for that pose alone.
    cairo_rotate(cr, p.streaks ? -1.9 : -0.5);
    roundRect(cr, -4, -44, 8, 48, 3);
    outlineFill(cr, pal::wood);
    ellipse(cr, 0, -48, 9, 14);
    outlineFill(cr, pal::wood.darker(0.15));
    cairo_restore(cr);
    for (double x : {-12.0, 4.0}) {
        roundRect(cr, x, -24, 10, 24, 4);
        outlineFill(cr, l.body.darker(0.15));
        ellipse(cr, x + 2, -2, 9, 4);
        outlineFill(cr, pal::mud);
    }
    ellipse(cr, 0, -38, 20, 18);
    gradFill(cr, -56, -20, l.body);
    polygon(cr, {{-20, -30}, {20, -30}, {16, -14}, {6, -20}, {-2, -12}, {-10, -20}, {-18, -14}});
    outlineFill(cr, l.accent);
    // Front arm.
    roundRect(cr, -26, -52, 9, 28, 4);
    outlineFill(cr, l.body);
    // Head with long ears, nose towards the heroes.
    polygon(cr, {{-14, -76}, {-44, -90}, {-20, -66}});
    outlineFill(cr, l.body.darker(0.05));
    polygon(cr, {{14, -78}, {40, -96}, {20, -66}});
    outlineFill(cr, l.body.darker(0.15));
    circle(cr, -2, -72, 22);
    gradFill(cr, -94, -50, l.body);
    eyePair(cr, l.eye, p, -14, 2, -76, 6);
    polygon(cr, {{-12, -68}, {-30, -62}, {-10, -60}});
    outlineFill(cr, l.body.darker(0.1));
    mouthArc(cr, -8, -56, 16, p.mouth);
}

// Strokes the same line twice, 9 wide in the outline colour and 4.5 wide in the bone colour, which
// leaves a dark rim of 2.25 on each side. The round knobs come last and hide the joins where two
// bones share an end point.
void bone(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    for (Pt e : {Pt{x0, y0}, Pt{x1, y1}}) {
        circle(cr, e.x, e.y, 4);
        fillStroke(cr, c, kLine, 1.6);
    }
}

void drawSkeleton(cairo_t* cr, const Look& l, const Pose& p) {
    const Color b = l.body;
    bone(cr, -6, -40, -10, -20, b);
    bone(cr, -10, -20, -12, -2, b);
    bone(cr, 6, -40, 8, -20, b);
    bone(cr, 8, -20, 10, -2, b);
    ellipse(cr, 0, -42, 12, 6);
    outlineFill(cr, b);
    bone(cr, 0, -44, 0, -74, b);
    // Each move_to starts a new subpath, so the four ribs form one path. They narrow downwards,
    // from a half width of 14 at y = -70 to 11 at y = -49. The path is kept after the wide dark
    // stroke so that the narrow light one can follow it.
    for (int i = 0; i < 4; ++i) {
        const double y = -70 + i * 7;
        cairo_move_to(cr, -14 + i, y);
        cairo_curve_to(cr, -6, y + 4, 6, y + 4, 14 - i, y);
    }
    setColor(cr, kLine);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, b);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Sword arm towards the heroes.
    const double ang = p.streaks ? -2.3 : -0.9;
    // The hand is at (hx - 10, hy + 6), and that same point ends the forearm and is the origin of
    // the sword, so the two must change together. At rest it lies near (-9, -50); in the attack it
    // rises to about (-10, -79).
    const double hx = -16 + 22 * std::cos(ang + M_PI / 2), hy = -70 + 22 * std::sin(ang + M_PI / 2);
    bone(cr, -14, -72, -20, -52, b);
    bone(cr, -20, -52, hx - 10, hy + 6, b);
    cairo_save(cr);
    cairo_translate(cr, hx - 10, hy + 6);
    cairo_rotate(cr, p.streaks ? -1.2 : -0.35);
    polygon(cr, {{-3, 0}, {3, 0}, {3, -40}, {0, -48}, {-3, -40}});
    fillStroke(cr, Color::hex(0x9AA2AA), kLine, 2);
    roundRect(cr, -9, -2, 18, 5, 2);
    outlineFill(cr, pal::mud);
    cairo_restore(cr);
    bone(cr, 14, -72, 18, -52, b);
    bone(cr, 18, -52, 16, -34, b);
    // Skull.
    circle(cr, -2, -86, 15);
    gradFill(cr, -101, -71, b);
    roundRect(cr, -14, -80, 18, 12, 4);
    outlineFill(cr, b.darker(0.08));
    const Color sockets = Color::hex(0xF0C040);
    for (double x : {-10.0, 0.0}) {
        circle(cr, x, -88, 4.5);
        setColor(cr, kLine);
        cairo_fill(cr);
        // A dead skeleton keeps empty sockets instead of the crosses that eyePair draws.
        if (p.eyes != Eyes::Dead) {
            circle(cr, x, -88, p.eyes == Eyes::Squint ? 1.2 : 2);
            setColor(cr, sockets);
            cairo_fill(cr);
        }
    }
    // The attack (1) and the hit (0.6) open the jaw; death (0.3) does not.
    if (p.mouth > 0.5) {
        roundRect(cr, -14, -74, 14, 7, 2);
        setColor(cr, kLine);
        cairo_fill(cr);
    }
}

void drawWolf(cairo_t* cr, const Look& l, const Pose& p) {
    // Tail.
    cairo_move_to(cr, 40, -44);
    cairo_curve_to(cr, 62, -50, 70, -70, 62, -84);
    cairo_curve_to(cr, 58, -64, 50, -54, 38, -36);
    cairo_close_path(cr);
    gradFill(cr, -84, -36, l.body);
    // The far legs come before the body and the near legs after it, so the body hides the tops of
    // the far pair. The far pair is also set 4 units further right and shaded darker.
    for (double x : {28.0, -20.0}) {
        roundRect(cr, x + 4, -32, 10, 32, 4);
        outlineFill(cr, l.body.darker(0.2));
    }
    ellipse(cr, 8, -42, 40, 18);
    gradFill(cr, -60, -24, l.body);
    ellipse(cr, 4, -32, 28, 7);
    setColor(cr, l.belly.withAlpha(0.8));
    cairo_fill(cr);
    for (double x : {32.0, -16.0}) {
        roundRect(cr, x - 4, -32, 10, 32, 4);
        outlineFill(cr, l.body.darker(0.05));
    }
    // Head towards the heroes; the jaw drops when it bites.
    cairo_save(cr);
    // Moves the origin to the middle of the head, so the coordinates up to the restore are
    // relative to it.
    cairo_translate(cr, -34, -56);
    polygon(cr, {{-6, -12}, {-2, -30}, {8, -12}});
    outlineFill(cr, l.body.darker(0.1));
    // Only the front end of the jaw moves: its upper corner drops from y = 6 to 16 in the attack,
    // 12 in the hit and 9 in death. The skull and muzzle are painted afterwards and cover the
    // hinge.
    const double jaw = p.mouth * 10;
    polygon(cr, {{-10, 4}, {-38, 6 + jaw}, {-36, 10 + jaw}, {-6, 14}});
    outlineFill(cr, l.body.darker(0.15));
    circle(cr, 0, 0, 15);
    gradFill(cr, -15, 15, l.body);
    polygon(cr, {{-8, -8}, {-40, 0}, {-40, 6}, {-8, 8}});
    outlineFill(cr, l.body);
    circle(cr, -40, 2, 3.5);
    setColor(cr, kLine);
    cairo_fill(cr);
    if (jaw > 2) {
        for (double x : {-34.0, -26.0, -18.0}) {
            polygon(cr, {{x, 6}, {x + 3, 12}, {x + 6, 6}});
            setColor(cr, pal::white);
            cairo_fill(cr);
        }
    }
    eyePair(cr, l.eye, p, -10, -10, -4, 4.5);
    cairo_restore(cr);
}

void drawGolem(cairo_t* cr, const Look& l, const Pose& p) {
    const Color glowC = l.eye;
    // Each block is shaded over its own height, so every stone has a light top and a dark foot of
    // its own.
    auto block = [&](double x, double y, double w, double h, const Color& c) {
        roundRect(cr, x, y, w, h, 6);
        gradFill(cr, y, y + h, c);
    };
    block(-28, -30, 20, 30, l.body.darker(0.15));
    block(8, -30, 20, 30, l.body.darker(0.2));
    block(22, -80, 22, 50, l.body.darker(0.2)); // back arm
    block(-36, -86, 66, 58, l.body);
    block(-16, -104, 30, 22, l.body.lighter(0.05));
    // Front arm swings forward in the attack.
    cairo_save(cr);
    cairo_translate(cr, -36, -80);
    // The arm hangs down from the shoulder, so here a positive angle swings it left. At 1.3 the
    // middle of its lower end moves to about (-86, -66).
    cairo_rotate(cr, p.streaks ? 1.3 : 0.1);
    block(-14, 0, 24, 52, l.body.lighter(0.05));
    cairo_restore(cr);
    // Glowing cracks and eyes.
    cairo_move_to(cr, -20, -80);
    cairo_line_to(cr, -8, -64);
    cairo_line_to(cr, -14, -48);
    cairo_move_to(cr, 10, -76);
    cairo_line_to(cr, 18, -58);
    // The stroke that follows draws the same two cracks, so glowPath has to leave the path in
    // place.
    glowPath(cr, glowC, 10, 4);
    setColor(cr, glowC);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (p.eyes != Eyes::Dead) {
        for (double x : {-10.0, 2.0}) {
            roundRect(cr, x - 3, -96, 7, p.eyes == Eyes::Squint ? 2 : 5, 1.5);
            setColor(cr, glowC);
            cairo_fill(cr);
        }
    } else {
        eyePair(cr, l.eye, p, -8, 4, -94, 3.5);
    }
}

// The far wing is painted first and the near wing last, with the body, neck and head in between.
void drawDragon(cairo_t* cr, const Look& l, const Pose& p) {
    // Wing behind the body.
    polygon(cr, {{18, -58}, {56, -112}, {64, -86}, {70, -72}, {44, -62}, {30, -48}});
    gradFill(cr, -112, -48, l.accent);
    cairo_move_to(cr, 56, -112);
    cairo_line_to(cr, 34, -56);
    setColor(cr, kLine.withAlpha(0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Tail.
    cairo_move_to(cr, 36, -30);
    cairo_curve_to(cr, 60, -24, 70, -10, 62, 0);
    cairo_line_to(cr, 74, -2);
    cairo_line_to(cr, 60, 6);
    cairo_curve_to(cr, 50, -8, 40, -14, 30, -16);
    cairo_close_path(cr);
    gradFill(cr, -30, 6, l.body);
    roundRect(cr, 16, -24, 12, 24, 4);
    outlineFill(cr, l.body.darker(0.2));
    ellipse(cr, 8, -36, 34, 22);
    gradFill(cr, -58, -14, l.body);
    roundRect(cr, -16, -24, 12, 24, 4);
    outlineFill(cr, l.body.darker(0.05));
    // Neck and head towards the heroes.
    cairo_move_to(cr, -10, -50);
    cairo_curve_to(cr, -20, -70, -28, -76, -34, -80);
    cairo_line_to(cr, -24, -92);
    cairo_curve_to(cr, -12, -80, 4, -70, 10, -52);
    cairo_close_path(cr);
    gradFill(cr, -92, -50, l.body);
    // The scales are 8 apart but reach 7 to each side, so they overlap. Filling them as one path
    // keeps the translucent colour even where they do.
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, -4 + i * 8, -30 + (i % 2) * 2, 7, 4);
    }
    setColor(cr, l.belly.withAlpha(0.9));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, -34, -88);
    horn(cr, 6, -8, 14, 1, Color::hex(0xE8DCC0));
    const double jaw = p.mouth * 9;
    polygon(cr, {{0, 4}, {-30, 8 + jaw}, {-28, 12 + jaw}, {2, 12}});
    outlineFill(cr, l.body.darker(0.15));
    polygon(cr, {{8, -8}, {-32, -2}, {-32, 6}, {8, 8}});
    gradFill(cr, -8, 8, l.body);
    circle(cr, 6, 0, 11);
    gradFill(cr, -11, 11, l.body);
    eyePair(cr, l.eye, p, 0, 0, -3, 4);
    // The hit pose also opens the jaw past 4 (0.6 * 9 = 5.4), so the streaks test is what limits
    // the fire to the attack. The flame is drawn in head coordinates and moves with the head.
    if (jaw > 4 && p.streaks) {
        // Fire breath.
        polygon(cr, {{-30, 6}, {-60, -4}, {-52, 8}, {-66, 16}, {-30, 12}});
        setColor(cr, Color::hex(0xFFB030, 0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Front wing over the body.
    polygon(cr, {{4, -54}, {26, -102}, {32, -76}, {22, -52}});
    gradFill(cr, -102, -52, l.accent.lighter(0.1));
}

// There is no default case: a new Kind draws nothing until it is added here, and fallOf topples it
// backwards unless told otherwise.
void drawMonster(cairo_t* cr, const Look& l, const Pose& p) {
    switch (l.kind) {
    case Kind::Slime: drawSlime(cr, l, p); break;
    case Kind::Goblin: drawGoblin(cr, l, p); break;
    case Kind::Skeleton: drawSkeleton(cr, l, p); break;
    case Kind::Wolf: drawWolf(cr, l, p); break;
    case Kind::Golem: drawGolem(cr, l, p); break;
    case Kind::Dragon: drawDragon(cr, l, p); break;
    }
}

Fall fallOf(Kind kind) {
    if (kind == Kind::Slime) return Fall::Squash;
    if (kind == Kind::Wolf || kind == Kind::Dragon) return Fall::Slump;
    return Fall::Backwards;
}

// The name becomes the last part of the asset path, as in Monsters/Wolf, and the colours are
// 0xRRGGBB.
struct MonsterDef {
    const char* name;
    Kind kind;
    std::uint32_t body, belly, accent, eye;
};

constexpr MonsterDef kMonsters[] = {
    {"Slime", Kind::Slime, 0x6CC24A, 0xB8F08A, 0x3A8A2A, 0xFFFFFF},
    {"Goblin", Kind::Goblin, 0x7BAA3A, 0xA8D060, 0x7A4A22, 0xFFE060},
    {"Skeleton", Kind::Skeleton, 0xE8E0C8, 0xFFFFFF, 0x3A3048, 0xF0C040},
    {"Wolf", Kind::Wolf, 0x7A8290, 0xC8CCD4, 0x4A5060, 0xF0C040},
    {"Golem", Kind::Golem, 0x8A8478, 0xA8A498, 0x5A564E, 0x46D2E8},
    {"Dragon", Kind::Dragon, 0xC2283E, 0xE8B13A, 0x8A1A2E, 0xFFE060},
};
} // namespace

// The order must match the case numbers in poseFor, and addPosedSheetJob reads exactly four
// entries. Jobs call this from several threads, which is fine because C++ initialises a local
// static only once.
const std::vector<std::string>& monsterPoseNames() {
    static const std::vector<std::string> names = {"idle", "attack", "hit", "death"};
    return names;
}

std::vector<std::string> monsterNames() { return namesOf(kMonsters); }

void addMonsterJobs(JobList& jobs) {
    for (const MonsterDef& m : kMonsters) {
        // Captured by value below, since the job runs long after this loop has ended.
        const Look look{m.kind, Color::hex(m.body), Color::hex(m.belly), Color::hex(m.accent), Color::hex(m.eye)};
        addPosedSheetJob(jobs, std::string("Monsters/") + m.name, 320, fallOf(m.kind),
                         [look](cairo_t* c, const Pose& p) { drawMonster(c, look, p); });
    }
}

namespace monster {
// Does for figures with their own draw function what addMonsterJobs does for the table above. The
// colours and the draw function are copied into the job, so it does not refer back to the span's
// elements.
void addFigureJobs(JobList& jobs, std::span<const Figure> figures, int size) {
    for (const Figure& f : figures) {
        const Colours look{Color::hex(f.body), Color::hex(f.belly), Color::hex(f.accent), Color::hex(f.eye)};
        addPosedSheetJob(jobs, std::string("Monsters/") + f.name, size, f.fall,
                         [look, draw = f.draw](cairo_t* c, const Pose& p) { draw(c, look, p); });
    }
}

// Nothing is drawn here; the sheet is built when the job runs. Path and body are therefore held by
// value, and each of the four sprites takes its own copy of the body.
void addPosedSheetJob(JobList& jobs, const std::string& path, int size, Fall fall, Body body) {
    jobs.push_back({path, [path, size, fall, body](const AssetSink& sink) {
                        std::vector<SpriteSpec> poses;
                        for (int i = 0; i < 4; ++i)
                            poses.push_back(SpriteSpec{monsterPoseNames()[static_cast<std::size_t>(i)], size, size, 0.5,
                                                       kGround, -1, [i, fall, body](cairo_t* cr, double W, double H) {
                                                           drawPosed(cr, i, fall, W, H, body);
                                                       }});
                        writeSheet(sink, path, poses);
                    }});
}

// Paints in layers: the ground shadow, the figure with its tints, then the attack streaks or the
// hit star. The figure is first drawn into a group of its own, so that tints and fading act on the
// finished picture and not on each part.
void drawPosed(cairo_t* cr, int poseIndex, Fall fall, double W, double H, const Body& body) {
    const Pose p = poseFor(poseIndex, fall);
    // The smaller ratio wins, so an area of 178 by 150 units fits in both directions. At 320 by
    // 320 the width decides: 320 / 178 is about 1.8 pixels per unit.
    const double unit = std::min(W / 178.0, H / 150.0);
    const double groundY = H * kGround;
    // Lies outside the groups, so it is neither tinted nor faded. It follows dx but not dy,
    // because it stays on the ground. For a fallen body it uses 4, close to the middle of the span
    // from -46 to 53, and is wider.
    groundShadow(cr, W / 2 + (p.fallen ? 4 : p.dx) * unit, groundY, (p.fallen ? 62 : 50) * unit, 8 * unit);
    cairo_push_group(cr);
    cairo_save(cr);
    // Cairo applies the last transform to the points first: the body is stretched along its own
    // axes, then turned about the feet, then scaled to pixels and moved into place. Swapping the
    // rotate and the second scale would skew a leaning figure.
    cairo_translate(cr, W / 2 + p.dx * unit, groundY + p.dy * unit);
    cairo_scale(cr, unit, unit);
    cairo_rotate(cr, p.lean);
    cairo_scale(cr, p.sx, p.sy);
    // The current path is not part of what cairo_save stores, so it is cleared to give the body a
    // fresh start.
    cairo_new_path(cr);
    body(cr, p);
    cairo_restore(cr);
    cairo_pattern_t* figure = cairo_pop_group(cr);

    // The second group holds nothing but the figure, which is what lets the ATOP wash below leave
    // the shadow and background alone.
    cairo_push_group(cr);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    if (p.flash > 0) {
        setColor(cr, Color::hex(0xFFE0E0, p.flash));
        // Uses the figure's own alpha as the mask, so the flash keeps to its outline.
        cairo_mask(cr, figure);
    }
    if (p.grey > 0) {
        // Wash towards ash grey, only where the body is (ATOP keeps its alpha).
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColor(cr, Color::hex(0x8A8896, p.grey * 0.7));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    // Fades the figure as one picture; overlapping parts do not show through each other.
    cairo_paint_with_alpha(cr, p.alpha);
    cairo_pattern_destroy(figure);

    // The effects use the unit scale and ground line but not the pose's lean, stretch or shift, so
    // they keep their place while the body moves.
    cairo_save(cr);
    cairo_translate(cr, W / 2, groundY);
    cairo_scale(cr, unit, unit);
    if (p.streaks) {
        for (int i = 0; i < 3; ++i) {
            // cairo_arc draws a line from any current point to its start, so the path must be
            // empty. The three arcs have radii 40, 48 and 56 on the heroes' side and get thinner
            // and fainter outwards.
            cairo_new_path(cr);
            cairo_arc(cr, -20, -50, 40 + i * 8, M_PI * 0.8, M_PI * 1.1);
            setColor(cr, Color{1, 1, 1, 0.55 - i * 0.12});
            cairo_set_line_width(cr, 3.5 - i);
            cairo_stroke(cr);
        }
    }
    if (p.impact) {
        starPath(cr, -52, -62, 16, 6.5, 8, 0.2);
        setColor(cr, Color::hex(0xFFF3B0, 0.95));
        cairo_fill_preserve(cr);
        setColor(cr, pal::gold.darker(0.1));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace monster

} // namespace lumora::artgen
