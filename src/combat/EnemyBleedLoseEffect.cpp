/*
 * Gives the bleed number its look; the minus is prefixed as is, so the loss is passed as a
 * positive value.
 */
#include "combat/EnemyBleedLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

EnemyBleedLoseEffect::EnemyBleedLoseEffect() {
    color = Color::Hex(0xB3122E);
    fontSize = 60.0f;
}

void EnemyBleedLoseEffect::SetBleedLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
