/*
 * Gives the monster's wither number its look, which Rise copies to the label at every value.
 */
#include "combat/EnemyWitherLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

EnemyWitherLoseEffect::EnemyWitherLoseEffect() {
    color = Color::Hex(0x8A5CC7);
    fontSize = 60.0f;
}

void EnemyWitherLoseEffect::SetWitherLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
