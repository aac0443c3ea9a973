/*
 * Gives the plain hit number its look and its shorter rise.
 */
#include "combat/HpLoseEffect.h"

#include <fmt/format.h>

#include <string>

namespace lumora {

HpLoseEffect::HpLoseEffect() {
    color = Color::Hex(0xF4EEDC);
    fontSize = 64.0f;
}

void HpLoseEffect::SetHpLoseValue(int value) { Rise(fmt::format("-{}", value), 0.5f); }

// Goes after SetHpLoseValue, since Rise rewrites the text and colour.
void HpLoseEffect::ShowMiss() {
    if (Text* l = label()) {
        l->text = "Miss";
        l->color = kMissColor;
    }
}

}  // namespace lumora
