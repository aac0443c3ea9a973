#pragma once
#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lumora {

class Card;

// The damage a hero card's pair deals, in the corner of its face: the card's value (the card
// table's figure, raised by upgrades) for the nine hero cards and the all-heroes card; nothing
// on the shield, the potion and the wild card. Read from the card each frame, so a swap or a
// new deal shows at once.
class CardDamage : public Component {
public:
    Ref<Card> card;         // (template)
    Ref<GameObject> plate;  // (template) the corner plate holding the number
    Ref<Text> number;       // (template)

    void OnEnable() override { Update(); }
    void Update() override;
    // Idle while the plate and number already show the card's value.
    FrameWork QuietFrameWork() const override;
    static bool ShowsDamage(CardType type);
};

}  // namespace lumora
