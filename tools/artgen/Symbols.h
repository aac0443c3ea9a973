/*
 * Draws ready-made emblems straight onto a caller's cairo context; each takes a centre and a size,
 * plus colours where the caller may choose them. Nothing is returned, so the result is what has
 * been painted, and emblems painted later cover earlier ones. The centre and size are read in the
 * caller's current coordinates: on the splash screen a star placed at (0, 0) moves and turns with
 * the card it sits on.
 */
#pragma once
// Shared emblems (weapons, shield, potion, star, skull, ...) drawn in a
// 100-unit box centred on (cx, cy) and scaled to `size` pixels. Cards, icons
// and panels all use the same shapes so a symbol means one thing everywhere.

#include "Canvas.h"
#include "SymbolBox.h"

namespace lumora::artgen::sym {

// The weapons with an angle default to 0, so callers that want no turn can leave it out.
void sword(cairo_t* cr, double cx, double cy, double size, const Color& blade, const Color& hilt, double angle = 0);
void bow(cairo_t* cr, double cx, double cy, double size, const Color& wood, double angle = 0);
void arrow(cairo_t* cr, double cx, double cy, double size, double angle = 0);
void axe(cairo_t* cr, double cx, double cy, double size, const Color& head, double angle = 0);
void shield(cairo_t* cr, double cx, double cy, double size, const Color& face);
void potion(cairo_t* cr, double cx, double cy, double size, const Color& liquid);
// The size is that of the whole box: the UI stars pass 112 in the middle of a 128 picture, which
// leaves 8 pixels around the box on each side.
void star(cairo_t* cr, double cx, double cy, double size, const Color& fill, double lineScale = 1);
void heart(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void skull(cairo_t* cr, double cx, double cy, double size, const Color& bone);
void drop(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void check(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void swapArrows(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void snowflake(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void splat(cairo_t* cr, double cx, double cy, double size, const Color& fill, unsigned seed);
void witheredLeaf(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void coin(cairo_t* cr, double cx, double cy, double size);
void gemStone(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void chest(cairo_t* cr, double cx, double cy, double size);
void padlock(cairo_t* cr, double cx, double cy, double size, const Color& body);
void eye(cairo_t* cr, double cx, double cy, double size);
void hourglass(cairo_t* cr, double cx, double cy, double size);
void speaker(cairo_t* cr, double cx, double cy, double size);
void note(cairo_t* cr, double cx, double cy, double size);
void pauseBars(cairo_t* cr, double cx, double cy, double size);
void cardWithArrow(cairo_t* cr, double cx, double cy, double size);
void turnArrow(cairo_t* cr, double cx, double cy, double size);
void crossedSwords(cairo_t* cr, double cx, double cy, double size, const Color& blade);

} // namespace lumora::artgen::sym
