/*
 * Keeps a card's corner plate and number in step with its kind and value by comparing on each look
 * and writing only what differs. QuietFrameWork makes Update's comparisons without writing, so a
 * condition changed in one must change in the other.
 */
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

namespace {

// A value's digits as std::to_string writes them, without making a string.
struct Digits {
    explicit Digits(int value) : end(std::to_chars(chars, chars + sizeof chars, value).ptr) {}
    std::string_view view() const { return {chars, static_cast<size_t>(end - chars)}; }
    char chars[16];
    // Points into this object's own chars, so a Digits is used where it is made; a copy would
    // still view the original's buffer.
    const char* end;
};

}  // namespace

Component::FrameWork CardDamage::QuietFrameWork() const {
    const Card* c = card.get();
    const bool shown = c && ShowsDamage(c->type()) && c->cardValue > 0;
    if (plate && plate->activeSelf() != shown) return FrameWork::Acts;
    // The text matters only while the plate is shown: at value 0 the plate hides and the old
    // digits stay in it.
    if (shown && number && number->text != Digits(c->cardValue).view()) return FrameWork::Acts;
    return FrameWork::IdleUntilEvent;
}

void CardDamage::Update() {
    const Card* c = card.get();
    const bool shown = c && ShowsDamage(c->type()) && c->cardValue > 0;
    if (plate && plate->activeSelf() != shown) plate->SetActive(shown);
    if (shown && number) {
        const Digits value(c->cardValue);
        if (number->text != value.view()) number->text = value.view();
    }
}

}  // namespace lumora
