#include "battle/CardDamage.h"

#include <charconv>
#include <string>
#include <string_view>

#include "battle/Card.h"

namespace lumora {

bool CardDamage::ShowsDamage(CardType type) {
    switch (type) {
        case CardType::WARRIOR1: case CardType::WARRIOR2: case CardType::WARRIOR3:
        case CardType::ARCHER1: case CardType::ARCHER2: case CardType::ARCHER3:
        case CardType::MAGE1: case CardType::MAGE2: case CardType::MAGE3:
        case CardType::ALLATTACK: return true;
        default: return false;
    }
}

Component::FrameWork CardDamage::QuietFrameWork() const {
    const Card* c = card.get();
    const bool shown = c && ShowsDamage(c->type()) && c->cardValue > 0;
    if (plate && plate->activeSelf() != shown) return FrameWork::Acts;
    if (shown && number) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, c->cardValue).ptr;
        if (number->text != std::string_view(digits, static_cast<size_t>(end - digits))) return FrameWork::Acts;
    }
    return FrameWork::IdleUntilEvent;
}

void CardDamage::Update() {
    const Card* c = card.get();
    const bool shown = c && ShowsDamage(c->type()) && c->cardValue > 0;
    if (plate && plate->activeSelf() != shown) plate->SetActive(shown);
    if (shown && number) {
        const std::string value = std::to_string(c->cardValue);
        if (number->text != value) number->text = value;
    }
}

}  // namespace lumora
