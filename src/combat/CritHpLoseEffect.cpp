/*
 * Sets the critical number's look at construction and formats each amount as rising text.
 */
#include "combat/CritHpLoseEffect.h"

#include <string>

namespace lumora {

CritHpLoseEffect::CritHpLoseEffect() {
    color = Color::Hex(0xE8B13A);
    fontSize = 84.0f;
}

void CritHpLoseEffect::SetHpLoseValue(int value) { Rise("Crit -" + std::to_string(value), 0.5f); }

}  // namespace lumora
