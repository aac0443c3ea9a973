/*
 * Gives the party's wither number its look; a value of 4 rises as "-4".
 */
#include "combat/WitherLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

WitherLoseEffect::WitherLoseEffect() {
    color = Color::Hex(0x8A5CC7);
    fontSize = 60.0f;
}

void WitherLoseEffect::SetWitherLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
