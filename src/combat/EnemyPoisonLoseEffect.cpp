/*
 * Gives the monster's poison number its look; a value of 12 goes through Rise as "-12".
 */
#include "combat/EnemyPoisonLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

EnemyPoisonLoseEffect::EnemyPoisonLoseEffect() {
    color = Color::Hex(0x6CC24A);
    fontSize = 60.0f;
}

void EnemyPoisonLoseEffect::SetPoisonLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
