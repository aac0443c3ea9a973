/*
 * Gives the party's poison number its look; a value of 7 rises as "-7".
 */
#include "combat/PoisonLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

PoisonLoseEffect::PoisonLoseEffect() {
    color = Color::Hex(0x6CC24A);
    fontSize = 60.0f;
}

void PoisonLoseEffect::SetPoisonLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
