// The monsters of the later lands, two to a stage: forest (spider, treant), caves (bat, cave
// troll), marsh (bog toad, serpent), ruins (gargoyle, wraith) and citadel (dark knight, imp).
// Same rules as the first six: four poses, outlined and shaded, facing the heroes on the left.

#include "Families.h"
#include "MonsterKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace lumora::artgen {

namespace {
using namespace monster;
// The outline colour for strokes this code makes by hand, where it doesn't go through the kit's
// fill helpers.
const Color kLine = pal::outline;

// Strokes the segment twice: first in the outline colour and 3 units wider, then in `c` on top,
// which leaves a 1.5 unit rim on each side and round the ends. A limb of width 4 is thus 7 wide in
// all.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Color& c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, kLine);
    cairo_set_line_width(cr, width + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the segment has to be laid down again for the coloured
    // pass.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The cap style stays in the cairo context, so it is put back to butt here; later plain
    // strokes would otherwise get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Draws back to front: legs, abdomen, its mark, head, fangs, eyes. As in the other figures here,
// `p.streaks` doubles as the switch for the attack pose, and y grows downwards, so a negative
// offset such as `lift` raises a part.
void drawSpider(cairo_t* cr, const Colours& l, const Pose& p) {
    const double lift = p.streaks ? -10 : 0;
    // Four legs a side, knees high.
    for (int i = 0; i < 4; ++i) {
        // Body joint, knee and foot fan out at different spacings, so the legs splay: leg 0 runs
        // from x -6 over -40 to -52, leg 3 from 18 over 38 to 50.
        const double bx = -6 + i * 8, kx = -40 + i * 26, fx = -52 + i * 34;
        // Odd legs bend 6 units higher so that neighbouring knees don't line up. Only the front
        // leg takes the lift, its knee going from -58 to -68.
        const double ky = -58 - (i % 2) * 6 + (i == 0 ? lift : 0);
        line(cr, bx, -32, kx, ky, 4, l.body.darker(0.2));
        // The front foot hovers at y -8 even at rest and rises to -18 in the attack; the other
        // feet stay on the ground line.
        line(cr, kx, ky, fx, i == 0 ? -8 + lift : 0, 3.5, l.body.darker(0.2));
    }
    ellipse(cr, 26, -40, 30, 24);
    // The two heights are the top and bottom of the ellipse just drawn (-40 minus and plus 24).
    // The gradFill calls here mostly follow this pattern, so moving or resizing a part means
    // changing its shading range too.
    gradFill(cr, -64, -16, l.body);
    // The mark on its back.
    polygon(cr, {{26, -54}, {32, -42}, {26, -30}, {20, -42}});
    setColor(cr, l.accent);
    cairo_fill(cr);
    circle(cr, -12, -34, 16);
    gradFill(cr, -50, -18, l.body.lighter(0.05));
    // The fangs reach lower as the mouth opens: their tips are at y -15.2 for a mouth of 0.2 and
    // at -12 for 1.
    for (int i = 0; i < 2; ++i) line(cr, -22, -28, -30 - i * 4, -16 + p.mouth * 4, 3, l.accent.lighter(0.3));
    eyePair(cr, l.eye, p, -20, -8, -40, 4);
    circle(cr, -14, -48, 2.5);
    setColor(cr, l.eye);
    cairo_fill(cr);
}

// Trunk first, then arms, then crown, so the leaves cover the trunk's top edge and the tip of the
// right branch. The face comes last, on bark below the lowest leaves, which end at y -84.
void drawTreant(cairo_t* cr, const Colours& l, const Pose& p) {
    // Roots for feet, a trunk body, branch arms and a crown of leaves.
    for (double x : {-22.0, 0.0, 20.0}) {
        polygon(cr, {{x - 8, -20}, {x - 16, 0}, {x + 14, 0}, {x + 8, -20}});
        outlineFill(cr, l.body.darker(0.2));
    }
    roundRect(cr, -24, -96, 48, 80, 14);
    gradFill(cr, -96, -16, l.body);
    for (double x : {-12.0, 4.0, 14.0}) line(cr, x, -88, x - 2, -26, 1.5, l.body.darker(0.35));
    // The arm points left from its shoulder, so a more negative angle swings it down. Its hand, at
    // (-38, -4) from the shoulder, lands near (-55, -65) at rest and near (-37, -46) in the
    // attack.
    const double reach = p.streaks ? -1.2 : -0.5;
    cairo_save(cr);
    // The origin moves to the shoulder before the rotation, so the arm and its two twigs turn
    // about that point as one piece.
    cairo_translate(cr, -20, -80);
    cairo_rotate(cr, reach);
    line(cr, 0, 0, -38, -4, 7, l.body.darker(0.1));
    line(cr, -30, -3, -42, -16, 4, l.body.darker(0.1));
    line(cr, -32, -3, -46, 6, 4, l.body.darker(0.1));
    cairo_restore(cr);
    line(cr, 20, -80, 44, -96, 7, l.body.darker(0.15));
    for (Pt c : {Pt{-20, -112}, Pt{4, -124}, Pt{26, -108}, Pt{-4, -104}, Pt{40, -98}}) {
        circle(cr, c.x, c.y, 20);
        // Each clump is shaded over its own height, which keeps the overlapping circles apart to
        // the eye.
        gradFill(cr, c.y - 20, c.y + 20, l.accent);
    }
    // A face in the bark.
    eyePair(cr, l.eye, p, -12, 6, -70, 5);
    mouthArc(cr, -4, -52, 18, p.mouth);
}

// The wings go first so that the body hides their roots. The body's lowest point is y -44, which
// leaves the gap to the ground line.
void drawBat(cairo_t* cr, const Colours& l, const Pose& p) {
    // Hangs in the air above the ground line, wings spread.
    const double flap = p.streaks ? -16 : 0;
    // One outline serves both wings: multiplying x by `side` mirrors it about x = 0. `flap` moves
    // just the outer points, so the tips rise by 16 in the attack while the root and the inner
    // trailing edge stay joined to the body.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 10, -70);
        cairo_line_to(cr, side * 60, -96 + flap);
        cairo_line_to(cr, side * 72, -70 + flap);
        cairo_curve_to(cr, side * 60, -74 + flap, side * 56, -60, side * 48, -62);
        cairo_curve_to(cr, side * 40, -66, side * 34, -52, side * 26, -56);
        cairo_curve_to(cr, side * 20, -58, side * 14, -52, side * 8, -56);
        cairo_close_path(cr);
        gradFill(cr, -96, -50, side < 0 ? l.accent : l.accent.darker(0.15));
    }
    ellipse(cr, 0, -64, 16, 20);
    gradFill(cr, -84, -44, l.body);
    polygon(cr, {{-10, -80}, {-16, -100}, {-2, -84}});
    outlineFill(cr, l.body);
    polygon(cr, {{4, -84}, {12, -102}, {12, -80}});
    outlineFill(cr, l.body.darker(0.1));
    eyePair(cr, l.eye, p, -8, 4, -70, 4);
    mouthArc(cr, -2, -58, 12, p.mouth);
}

// The club is drawn between the legs and the body, so the body covers the hand end of its shaft.
// The near arm, head and face then go over the body.
void drawCaveTroll(cairo_t* cr, const Colours& l, const Pose& p) {
    for (double x : {-18.0, 8.0}) {
        roundRect(cr, x, -30, 16, 30, 6);
        outlineFill(cr, l.body.darker(0.2));
    }
    // A hunched body, the club dragging behind.
    cairo_save(cr);
    cairo_translate(cr, 30, -56);
    // The club hangs along +y from the grip at (30, -56). At 0.5 its head centre is near (6, -12),
    // low by the legs; at -2.2 it is near (70, -85), raised behind the body.
    cairo_rotate(cr, p.streaks ? -2.2 : 0.5);
    roundRect(cr, -5, 0, 10, 46, 4);
    outlineFill(cr, pal::wood);
    ellipse(cr, 0, 50, 12, 16);
    outlineFill(cr, Color::hex(0x6A6A72));
    cairo_restore(cr);
    ellipse(cr, 4, -58, 34, 34);
    gradFill(cr, -92, -24, l.body);
    ellipse(cr, 0, -46, 20, 16);
    setColor(cr, l.belly.withAlpha(0.8));
    cairo_fill(cr);
    roundRect(cr, -36, -76, 14, 44, 6);
    outlineFill(cr, l.body.lighter(0.05));
    circle(cr, -16, -86, 17);
    gradFill(cr, -103, -69, l.body);
    // Tusks and a heavy brow.
    polygon(cr, {{-26, -80}, {-30, -92}, {-22, -82}});
    outlineFill(cr, pal::white);
    eyePair(cr, l.eye, p, -24, -12, -90, 3.5);
    // The brow has to follow the eyes: its outline reaches down over their upper edge, which gives
    // the heavy look.
    line(cr, -30, -96, -8, -94, 3, l.body.darker(0.3));
    mouthArc(cr, -20, -78, 12, p.mouth);
}

// The mouth is a fixed curve, so `p.mouth` has no effect on this figure; the attack shows in the
// tongue instead.
void drawBogToad(cairo_t* cr, const Colours& l, const Pose& p) {
    // A broad squat toad; its tongue lashes out in the attack.
    ellipse(cr, 14, -10, 20, 8);
    outlineFill(cr, l.body.darker(0.2));
    cairo_move_to(cr, -46, -4);
    cairo_curve_to(cr, -52, -40, -20, -64, 8, -62);
    cairo_curve_to(cr, 40, -60, 52, -30, 44, -4);
    cairo_curve_to(cr, 20, 2, -20, 2, -46, -4);
    cairo_close_path(cr);
    gradFill(cr, -64, 0, l.body);
    ellipse(cr, -8, -18, 30, 12);
    setColor(cr, l.belly.withAlpha(0.85));
    cairo_fill(cr);
    for (Pt w : {Pt{20, -46}, Pt{32, -30}, Pt{6, -54}, Pt{28, -52}}) {
        circle(cr, w.x, w.y, 4);
        setColor(cr, l.accent);
        cairo_fill(cr);
    }
    ellipse(cr, -36, -6, 12, 6);
    outlineFill(cr, l.body.darker(0.1));
    // These bumps share their centres with the eyes drawn below at x -26 and -4, y -60. Move both
    // together.
    for (double x : {-26.0, -4.0}) {
        circle(cr, x, -60, 11);
        gradFill(cr, -71, -49, l.body.lighter(0.1));
    }
    eyePair(cr, l.eye, p, -26, -4, -60, 6);
    cairo_move_to(cr, -44, -36);
    cairo_curve_to(cr, -30, -28, -10, -30, 4, -38);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The tongue starts exactly at the left end of the mouth curve and is drawn last, so it lies
    // over the lips.
    if (p.streaks) line(cr, -44, -36, -80, -40, 5, Color::hex(0xE07BA0));
}

// The neck is one closed shape whose base stays in the coils while its upper end moves by
// `strike`. Head and hood are a group placed with the same offset.
void drawSerpent(cairo_t* cr, const Colours& l, const Pose& p) {
    // Coils on the ground, neck raised in an S, hood spread.
    ellipse(cr, 14, -12, 40, 12);
    gradFill(cr, -24, 0, l.body.darker(0.1));
    const double strike = p.streaks ? -14 : 0;
    cairo_move_to(cr, 30, -14);
    cairo_curve_to(cr, 34, -50, -6, -50, -4, -70);
    cairo_curve_to(cr, -2, -86, -20 + strike, -92, -26 + strike, -88);
    cairo_line_to(cr, -14 + strike, -78);
    cairo_curve_to(cr, -14, -66, 14, -60, 16, -20);
    cairo_close_path(cr);
    gradFill(cr, -92, -14, l.body);
    // The belly bands climb the neck and drift left with its lean, from (8, -28) to (-2, -68).
    // They don't move with the strike.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 8 - i * 2.5, -28 - i * 10, 6, 3);
        setColor(cr, l.belly.withAlpha(0.9));
        cairo_fill(cr);
    }
    cairo_save(cr);
    // From here coordinates are relative to the head. `strike` must match the one used for the
    // neck, or the head would come away from it when it lunges 14 units.
    cairo_translate(cr, -18 + strike, -90);
    ellipse(cr, 8, 4, 16, 20);
    gradFill(cr, -16, 24, l.accent);
    ellipse(cr, -4, 0, 16, 10);
    gradFill(cr, -10, 10, l.body.lighter(0.05));
    eyePair(cr, l.eye, p, -8, 2, -3, 3.5);
    // The tongue shows only with the mouth more than half open, so not at the default of 0.2.
    if (p.mouth > 0.5) {
        polygon(cr, {{-18, 2}, {-30, 8}, {-18, 6}});
        outlineFill(cr, pal::health);
    }
    cairo_restore(cr);
}

void drawGargoyle(cairo_t* cr, const Colours& l, const Pose& p) {
    // Stone wings folded up behind, crouched on a plinth.
    roundRect(cr, -30, -14, 64, 14, 3);
    outlineFill(cr, l.accent.darker(0.1));
    const double open = p.streaks ? -18 : 0;
    // The right wing goes first, so the left one lies on top where they meet. The + 10 centres the
    // pair on x 10, behind the body, and `open` lifts only the upper tips, from y -104 to -122.
    for (int side : {1, -1}) {
        polygon(cr, {{side * 6.0 + 10, -64}, {side * 40.0 + 10, -104 + open}, {side * 46.0 + 10, -70},
                     {side * 34.0 + 10, -74}, {side * 30.0 + 10, -56}});
        gradFill(cr, -104, -56, side > 0 ? l.body.darker(0.15) : l.body.darker(0.05));
    }
    ellipse(cr, 6, -40, 22, 26);
    gradFill(cr, -66, -14, l.body);
    roundRect(cr, -22, -40, 12, 26, 5);
    outlineFill(cr, l.body.lighter(0.05));
    circle(cr, -6, -72, 16);
    gradFill(cr, -88, -56, l.body);
    horn(cr, -12, -84, 14, -1, l.body.darker(0.25));
    horn(cr, 2, -84, 14, 1, l.body.darker(0.25));
    eyePair(cr, l.eye, p, -14, -2, -74, 4);
    mouthArc(cr, -10, -62, 14, p.mouth);
}

// Works without the kit's eyes and mouth: the face is a dark oval with lights in it, and `p.mouth`
// is not used.
void drawWraith(cairo_t* cr, const Colours& l, const Pose& p) {
    // A hooded shade; no feet, its robe fades into wisps above the ground.
    const double reach = p.streaks ? -16 : 0;
    cairo_move_to(cr, -24, -96);
    cairo_curve_to(cr, -10, -116, 18, -114, 26, -92);
    cairo_curve_to(cr, 34, -60, 30, -30, 36, -8);
    cairo_line_to(cr, 24, -18);
    cairo_line_to(cr, 14, -4);
    cairo_line_to(cr, 4, -16);
    cairo_line_to(cr, -8, -2);
    cairo_line_to(cr, -16, -18);
    cairo_line_to(cr, -28, -6);
    cairo_curve_to(cr, -30, -40, -36, -70, -24, -96);
    cairo_close_path(cr);
    // The robe's outline is needed for the glow and again for the fill and stroke, so a copy is
    // kept and put back after the glow. Cairo hands the copy to the caller, who must destroy it;
    // appending has already copied its points.
    cairo_path_t* robe = cairo_copy_path(cr);
    glowPath(cr, l.eye.withAlpha(0.2), 16, 4);
    cairo_new_path(cr);
    cairo_append_path(cr, robe);
    cairo_path_destroy(robe);
    // The robe is solid at the hood and fades to 35% opacity at the ground line, which makes the
    // wisps see-through.
    setLinear(cr, 0, -112, 0, 0, l.body, l.body.withAlpha(0.35));
    // Preserving the path lets the same outline be stroked next.
    cairo_fill_preserve(cr);
    setColor(cr, kLine.withAlpha(0.8));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // The dark of the hood with two lights in it.
    ellipse(cr, -4, -86, 14, 16);
    setColor(cr, Color::hex(0x0A0814));
    cairo_fill(cr);
    // The lights go out when dead and shrink to half their radius when squinting; Open and Angry
    // look alike here.
    if (p.eyes != Eyes::Dead) {
        for (double x : {-10.0, 0.0}) {
            circle(cr, x, -88, p.eyes == Eyes::Squint ? 1.5 : 3);
            setColor(cr, l.eye);
            cairo_fill(cr);
        }
    }
    // A clawed hand reaching out.
    line(cr, -20, -64, -40 + reach, -60, 5, l.body.darker(0.1));
    // Three claws spread from the wrist, their tips at y -66, -60 and -54. They use the same
    // `reach` as the arm to stay attached.
    for (int i = 0; i < 3; ++i) line(cr, -40 + reach, -60, -50 + reach, -66 + i * 6, 2, l.accent);
}

// Layers matter here: cape, armour, sword, shield, helm. The shield covers the blade where the
// swing carries it across.
void drawDarkKnight(cairo_t* cr, const Colours& l, const Pose& p) {
    for (double x : {-14.0, 6.0}) {
        roundRect(cr, x, -34, 12, 34, 4);
        gradFill(cr, -34, 0, l.body.darker(0.15));
    }
    // Cape, armour, a tower shield and a raised blade.
    polygon(cr, {{-10, -86}, {26, -86}, {34, -10}, {-4, -20}});
    gradFill(cr, -86, -10, l.accent);
    roundRect(cr, -18, -84, 36, 52, 8);
    gradFill(cr, -84, -32, l.body);
    line(cr, 0, -80, 0, -40, 2, l.body.lighter(0.3));
    // The blade points straight up before rotation, its tip 60 above the grip. At -0.3 the tip is
    // near (-4, -127), at -2.0 near (-41, -45), so the attack chops down to the left.
    const double swing = p.streaks ? -2.0 : -0.3;
    cairo_save(cr);
    cairo_translate(cr, 14, -70);
    cairo_rotate(cr, swing);
    roundRect(cr, -2, -4, 4, 10, 1);
    outlineFill(cr, pal::mud);
    polygon(cr, {{-3, -4}, {3, -4}, {3, -52}, {0, -60}, {-3, -52}});
    fillStroke(cr, Color::hex(0xB8C0CC), kLine, 2);
    cairo_restore(cr);
    roundRect(cr, -38, -78, 26, 52, 10);
    gradFill(cr, -78, -26, l.body.lighter(0.08));
    polygon(cr, {{-25, -68}, {-19, -52}, {-25, -36}, {-31, -52}});
    setColor(cr, l.eye);
    cairo_fill(cr);
    // Helm with a slit and a plume.
    roundRect(cr, -14, -110, 26, 28, 8);
    gradFill(cr, -110, -82, l.body);
    cairo_rectangle(cr, -12, -98, 18, 4);
    // The visor slit stands in for the eyes: it turns to the outline colour when dead and keeps
    // the eye colour in the other states.
    setColor(cr, p.eyes == Eyes::Dead ? kLine : l.eye);
    cairo_fill(cr);
    cairo_move_to(cr, 0, -110);
    cairo_curve_to(cr, 10, -126, 24, -122, 30, -110);
    setColor(cr, l.accent.lighter(0.1));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// Tail and wings are laid down before the body, which hides where they join. The pitchfork comes
// last and crosses in front.
void drawImp(cairo_t* cr, const Colours& l, const Pose& p) {
    // Small, winged and grinning, a pitchfork in hand.
    for (double x : {-8.0, 6.0}) line(cr, x, -24, x - 2, -2, 4, l.body.darker(0.2));
    cairo_move_to(cr, 12, -30);
    cairo_curve_to(cr, 30, -26, 34, -10, 44, -16);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    polygon(cr, {{44, -16}, {50, -22}, {48, -12}});
    outlineFill(cr, l.body);
    for (int side : {1, -1}) {
        polygon(cr, {{side * 4.0 + 6, -50}, {side * 30.0 + 8, -76}, {side * 26.0 + 8, -56}, {side * 34.0 + 8, -50}});
        gradFill(cr, -76, -50, l.accent);
    }
    ellipse(cr, 0, -36, 14, 16);
    gradFill(cr, -52, -20, l.body);
    circle(cr, -4, -62, 14);
    gradFill(cr, -76, -48, l.body.lighter(0.05));
    horn(cr, -10, -72, 12, -1, l.belly);
    horn(cr, 4, -72, 12, 1, l.belly);
    eyePair(cr, l.eye, p, -12, -2, -64, 3.5);
    // The floor of 0.35 keeps the grin on: a pose with a mouth of 0.2 still draws 0.35, while
    // wider ones pass through.
    mouthArc(cr, -8, -54, 12, std::max(0.35, p.mouth));
    // Every point of the pitchfork takes the same offset, so it slides 14 units left as a rigid
    // piece.
    const double thrust = p.streaks ? -14 : 0;
    line(cr, -16 + thrust, -30, 14 + thrust, -64, 2.5, pal::wood);
    cairo_move_to(cr, -20 + thrust, -22);
    cairo_line_to(cr, -16 + thrust, -30);
    // The new move_to starts a second piece of the path, so all three prongs meet at the lower end
    // of the shaft and share one stroke.
    cairo_move_to(cr, -24 + thrust, -30);
    cairo_line_to(cr, -16 + thrust, -30);
    cairo_line_to(cr, -18 + thrust, -38);
    setColor(cr, Color::hex(0xB8C0CC));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The four colours are in the order body, belly, accent, eye, and each draw function decides what
// they tint: the imp's horns take its belly colour, the serpent's hood its accent. The name also
// becomes part of the sheet's path, so renaming a row renames its output.
constexpr Figure kStageMonsters[] = {
    {"Spider", drawSpider, Fall::Slump, 0x3A3048, 0x5A4A6A, 0xB3122E, 0xE0464E},
    {"Treant", drawTreant, Fall::Backwards, 0x6A4A2E, 0x8A6A4A, 0x3E8A3A, 0xE8B13A},
    {"Bat", drawBat, Fall::Slump, 0x5A4A7A, 0x8A7AA8, 0x3A2E58, 0xFFE060},
    {"CaveTroll", drawCaveTroll, Fall::Backwards, 0x6A7A8A, 0x9AA8B4, 0x4A5060, 0xF0C040},
    {"BogToad", drawBogToad, Fall::Squash, 0x5A7A3A, 0xC8C890, 0x3A4A22, 0xF0C040},
    {"Serpent", drawSerpent, Fall::Slump, 0x2E8A6A, 0xC8E0A0, 0x1E5A48, 0xFFE060},
    {"Gargoyle", drawGargoyle, Fall::Backwards, 0x7A7480, 0x9A94A0, 0x5A5460, 0xE0464E},
    {"Wraith", drawWraith, Fall::Squash, 0x4A4070, 0x6A5A90, 0x9A8AC0, 0x46D2E8},
    {"DarkKnight", drawDarkKnight, Fall::Backwards, 0x3A3A4A, 0x5A5A6A, 0x8A1A2E, 0xE0464E},
    {"Imp", drawImp, Fall::Slump, 0xC2283E, 0xF4EEDC, 0x6A1420, 0xFFE060},
};
} // namespace

// Built anew on each call from the same table as the jobs, so the names and the sheets can't drift
// apart.
std::vector<std::string> stageMonsterNames() { return namesOf(kStageMonsters); }

// Sprites are 320 x 320, which puts the feet line at 0.88 of that, about 282 from the top. The
// table has static storage, so a view of its rows stays valid however late a job runs.
void addStageMonsterJobs(JobList& jobs) { addFigureJobs(jobs, kStageMonsters, 320); }

} // namespace lumora::artgen
