#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/NoticeLine.h"
#include "platform/ui/Text.h"

namespace lumora {

struct CardData;

// One panel of the card upgrade screen: the kind's name, level, value and the coin and gem
// prices of its next upgrade, refreshed every frame; the coin button calls UgradeCard(true),
// the gem button UgradeCard(false). `cardName` is one of "WARRIOR1" ... "MAGE3", "ALLATTACK",
// "SHEILD" (the shield's panel) or "HP"; any other name shows and upgrades nothing.
class CardUpgrade : public Component {
public:
    std::string cardName;  // (scene)
    Ref<Text> cardNameText, cardLevelText, cardAttackText, cardGemCostText, cardCoinCostText;  // (scene)
    Ref<Button> gemBtn, coinBtn;  // (scene)
    // (scene) the panel's answer to a press on a dimmed price: what is missing.
    Ref<NoticeLine> answer;

    static constexpr int kShieldMaxLevel = 10;

    void OnEnable() override { UpdateCard(); }
    void Update() override { UpdateCard(); }

    void UpdateCard();
    void UgradeCard(bool coin);
    // A press on a price that cannot be paid (its button dimmed): says what is missing.
    void Refused(bool coin);
    // What a press on a dimmed price says: `missing` more coins or gems are needed.
    static std::string Missing(int32_t missing, bool coin);
    static constexpr const char* kShieldAtMax = "The shield is at\nits highest level";

    // The coin price after an upgrade to `level`: currentPrice x the level's factor in single
    // precision, rounded half to even; above level 100 the factor is 0.
    static int CommonPriceIncrease(int level, int currentPrice);

    // The gem price of this panel's next upgrade at its current level (the last refresh).
    int32_t gem() const { return gem_; }

private:
    enum class Kind { None, Hero, AllAttack, Shield, Hp };
    Kind PanelKind() const;
    CardData* Entry() const;
    static int GemPrice(Kind kind, int level);

    int32_t gem_ = 0;
};

}  // namespace lumora
