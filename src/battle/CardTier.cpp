/*
 * Maps a card's kind to a numeral and a plate colour, and brings the plate in line with them.
 * Update writes only what differs, and QuietFrameWork makes the same comparisons without writing.
 */
#include "battle/CardTier.h"

#include "battle/Card.h"
#include "platform/ui/Image.h"

namespace lumora {

const char* CardTier::NumeralOf(CardType type) {
    switch (type) {
        case CardType::WARRIOR1: case CardType::ARCHER1: case CardType::MAGE1: return "I";
        case CardType::WARRIOR2: case CardType::ARCHER2: case CardType::MAGE2: return "II";
        case CardType::WARRIOR3: case CardType::ARCHER3: case CardType::MAGE3: return "III";
        default: return nullptr;
    }
}

// Each test here mirrors a write in Update; a write added there needs its test here, or the change
// could go unreported.
Component::FrameWork CardTier::QuietFrameWork() const {
    const Card* c = card.get();
    const char* shown = c ? NumeralOf(c->type()) : nullptr;
    if (plate && plate->activeSelf() != (shown != nullptr)) return FrameWork::Acts;
    if (shown && numeral && numeral->text != shown) return FrameWork::Acts;
    // A swap from WARRIOR2 to ARCHER2 keeps "II", so only the colour gives it away. A non-null
    // shown also guarantees c.
    if (const Image* back = shown && plate ? plate->GetComponent<Image>() : nullptr;
        back && back->color != ColourOf(c->type()))
        return FrameWork::Acts;
    return FrameWork::IdleUntilEvent;
}

Color CardTier::ColourOf(CardType type) {
    switch (type) {
        case CardType::WARRIOR1: case CardType::WARRIOR2: case CardType::WARRIOR3: return Color::Hex(0xC93A3F);
        case CardType::ARCHER1: case CardType::ARCHER2: case CardType::ARCHER3: return Color::Hex(0x4E9A3A);
        // Both callers ask only once NumeralOf gave a numeral, so for them this is MAGE1 to MAGE3.
        default: return Color::Hex(0xE07B28);
    }
}

void CardTier::Update() {
    const Card* c = card.get();
    const char* shown = c ? NumeralOf(c->type()) : nullptr;
    if (plate && plate->activeSelf() != (shown != nullptr)) plate->SetActive(shown != nullptr);
    // A hidden plate keeps its old numeral and colour until a hero kind returns.
    if (!shown) return;
    if (numeral && numeral->text != shown) numeral->text = shown;
    if (Image* back = plate ? plate->GetComponent<Image>() : nullptr; back && back->color != ColourOf(c->type()))
        back->color = ColourOf(c->type());
}

}  // namespace lumora
