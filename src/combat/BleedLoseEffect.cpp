/*
 * Styles a floating number on construction and passes Rise the value behind a minus sign, 7 as
 * "-7".
 */
#include "combat/BleedLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

BleedLoseEffect::BleedLoseEffect() {
    color = Color::Hex(0xB3122E);
    fontSize = 60.0f;
}

void BleedLoseEffect::SetBleedLoseValue(int value) { Rise(fmt::format("-{}", value), 0.6f); }

}  // namespace lumora
