#pragma once
#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace lumora {

class Card;

// Which of its hero's three cards a hero card is, as a large numeral (I, II, III) on a plate in
// the hero's colour in the face's bottom corner, beside the damage plate: with the weapon picture it is what tells
// two cards of one hero apart, so it is drawn large enough to read on a phone. Nothing on the
// other cards. Read from the card each frame, so a swap or a new deal shows at once.
class CardTier : public Component {
public:
    Ref<Card> card;         // (template)
    Ref<GameObject> plate;  // (template)
    Ref<Text> numeral;      // (template)

    void OnEnable() override { Update(); }
    void Update() override;
    FrameWork QuietFrameWork() const override;

    // "I", "II" or "III" for the nine hero cards, nullptr for any other kind.
    static const char* NumeralOf(CardType type);
    // The plate's colour: the hero's own, as on the card's band.
    static Color ColourOf(CardType type);
};

}  // namespace lumora
