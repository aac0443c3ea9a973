/*
 * Copies the two constant tables into new vectors, in row order, on each call.
 */
#include "CatalogNames.h"

#include <iterator>

namespace lumora::artgen {

std::vector<OutfitName> outfitNames() { return {std::begin(kOutfitNames), std::end(kOutfitNames)}; }

std::vector<WeaponName> weaponNames() { return {std::begin(kWeaponNames), std::end(kWeaponNames)}; }

} // namespace lumora::artgen
