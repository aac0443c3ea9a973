#pragma once
// The pictures of the nine hero cards: each the weapon its card is named after in the card
// table, with a silhouette of its own (so the faces stay apart without colour). The tier
// numeral and the damage are not drawn here: the board lays them on the card as large plates.
//   warrior: claymore, longsword, greatsword
//   archer:  crossbow, quiver, longbow
//   axeman:  hatchet, gothic axe, battle axe
// Drawn in a 100-unit box centred on (cx, cy), scaled to `size` pixels.

#include "Canvas.h"

namespace lumora::artgen::tiers {

enum class Hero { Warrior, Archer, Axeman };

// tier: 0, 1, 2.
void weapon(cairo_t* cr, Hero hero, int tier, double cx, double cy, double size);
// What the picture of a tier shows: the name its card has in the card table.
const char* weaponName(Hero hero, int tier);

} // namespace lumora::artgen::tiers
