#pragma once
// The pictures of the nine hero cards: each tier its own weapon, with a silhouette of its own
// (so the faces stay apart without colour), and the tier badge under it.
//   warrior: short sword, broadsword, great sword
//   archer:  short bow, longbow, war bow
//   axeman:  hatchet, battle axe, great axe
// Drawn in a 100-unit box centred on (cx, cy), scaled to `size` pixels.

#include "Canvas.h"

namespace lumora::artgen::tiers {

enum class Hero { Warrior, Archer, Axeman };

// tier: 0, 1, 2.
void weapon(cairo_t* cr, Hero hero, int tier, double cx, double cy, double size);
// The badge: the numeral (I, II, III) on a plate with one, two or three pips beside it.
void badge(cairo_t* cr, int tier, double cx, double cy, const Color& band);

} // namespace lumora::artgen::tiers
