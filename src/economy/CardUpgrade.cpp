/*
 * Turns a panel's `cardName` into a kind and a stored card entry, and from these draws the panel,
 * sells its upgrades and explains a refused press. Nothing is cached but the last gem price: the
 * kind and the entry are looked up again on each call, so a change to the shared card data in
 * GameManager shows at the next refresh. UpdateCard only reads that data, while UgradeCard changes
 * the entry and the balance together and then saves both. The two price functions work on opposite
 * sides of an upgrade: GemPrice takes the current level, CommonPriceIncrease the level just
 * reached.
 */
#include "economy/CardUpgrade.h"

#include <string_view>

#include "data/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Saturate.h"

namespace lumora {
namespace {

// A label that is not set is skipped, so a panel may leave out some of its texts.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

// A button that cannot be used is drawn dimmed, as the renderer draws every button alike.
void SetInteractable(const Ref<Button>& button, bool on) {
    Button* b = button.get();
    if (!b) return;
    b->interactable = on;
    if (Image* img = b->gameObject()->GetComponent<Image>()) img->color = on ? Color::White() : Color::Hex(0x8C8C8C);
}

}  // namespace

// The match is exact and case-sensitive, and the nine hero names share one kind because they share
// one gem price table. A name that matches nothing gives None, for which Entry returns nullptr.
CardUpgrade::Kind CardUpgrade::PanelKind() const {
    static constexpr std::string_view kHeroes[] = {"WARRIOR1", "WARRIOR2", "WARRIOR3", "ARCHER1", "ARCHER2",
                                                   "ARCHER3",  "MAGE1",    "MAGE2",    "MAGE3"};
    for (std::string_view h : kHeroes)
        if (cardName == h) return Kind::Hero;
    if (cardName == "ALLATTACK") return Kind::AllAttack;
    if (cardName == "SHEILD") return Kind::Shield;
    if (cardName == "HP") return Kind::Hp;
    return Kind::None;
}

CardData* CardUpgrade::Entry() const {
    switch (PanelKind()) {
        case Kind::None: return nullptr;
        // The shield has a field of its own in the card data; the other kinds are found by name.
        // Callers must test the result for null before using it.
        case Kind::Shield: return &GameManager::cardAtkData.SHIELD;
        default: return GameManager::cardAtkData.Find(cardName);
    }
}

int CardUpgrade::GemPrice(Kind kind, int level) {
    switch (kind) {
        case Kind::Hero: {
            if (level < 10) return 1;
            if (level >= 70) return 25;
            // The integer division drops the units, so the price moves once in ten levels: level
            // 37 gives 37 / 10 = 3, then 3 * 3 = 9. The two tests above keep this to levels 10-69;
            // below 10 it would give 0, a free upgrade.
            return (level / 10) * 3;  // 10-19: 3, 20-29: 6 ... 60-69: 18
        }
        case Kind::AllAttack: {
            if (level >= 50) return 44;
            if (level < 5) return 4;
            // Steps of five levels: level 12 gives 12 / 5 = 2, then (2 + 1) * 4 = 12 gems.
            return (level / 5 + 1) * 4;  // 5-9: 8, 10-14: 12 ... 45-49: 40
        }
        case Kind::Hp: {
            if (level < 10) return 5;
            if (level >= 70) return 56;
            return (level / 10 + 1) * 7;  // 10-19: 14, 20-29: 21 ... 60-69: 49
        }
        case Kind::Shield: {
            // The shift below needs a count of zero or more, so a level under 1 is priced as level
            // 1.
            if (level < 1) level = 1;
            if (level >= kShieldMaxLevel) return 0;  // shown as "Max"
            // Level 1 costs 5, level 4 costs 5 << 3 = 40 and level 9, the last one that can be
            // upgraded, 5 << 8 = 1280.
            return 5 << (level - 1);  // 5 doubled at each level
        }
        case Kind::None: break;
    }
    return 0;
}

// The factor shrinks by 0.01 for each ten levels, so prices grow more slowly later on. A price of
// 200 becomes 230 on reaching level 10 and 228 on reaching level 11. Very small prices can stand
// still: 3 * 1.15 = 3.45 rounds back to 3.
int CardUpgrade::CommonPriceIncrease(int level, int currentPrice) {
    float factor;
    if (level <= 10) factor = 1.15f;
    else if (level <= 20) factor = 1.14f;
    else if (level <= 30) factor = 1.13f;
    else if (level <= 40) factor = 1.12f;
    else if (level <= 50) factor = 1.11f;
    else if (level <= 60) factor = 1.10f;
    else if (level <= 70) factor = 1.09f;
    else if (level <= 80) factor = 1.08f;
    else if (level <= 90) factor = 1.07f;
    else if (level <= 100) factor = 1.06f;
    else factor = 0.0f;  // past level 100 upgrades are free
    const float price = static_cast<float>(currentPrice) * factor;
    return RoundHalfEven(price);
}

void CardUpgrade::UpdateCard() {
    const Kind kind = PanelKind();
    CardData* e = Entry();
    if (!e) return;
    // Name, level and value first, also for a shield at its highest level: a panel opened with
    // the shield already there would otherwise stay blank, and one just upgraded would show the
    // level it left.
    SetText(cardNameText, e->name);
    SetText(cardLevelText, "Lvl: " + std::to_string(e->level));
    const char* valueLabel = kind == Kind::Shield ? "Blk: " : kind == Kind::Hp ? "Heal: " : "Atk: ";
    SetText(cardAttackText, valueLabel + std::to_string(e->attack));
    // At the highest level there is no next price, so both buttons are shut and the method ends
    // before the lines below could enable them again. gem_ keeps its earlier value here.
    if (kind == Kind::Shield && e->level >= kShieldMaxLevel) {
        SetInteractable(gemBtn, false);
        SetInteractable(coinBtn, false);
        SetText(cardGemCostText, "Max");
        SetText(cardCoinCostText, "Max");
        return;
    }
    SetText(cardCoinCostText, FormatThousands(e->cost));
    // Stored before the gem button is set, since the label, the button test and gem() all use this
    // one value.
    gem_ = GemPrice(kind, e->level);
    SetText(cardGemCostText, std::to_string(gem_));
    SetInteractable(gemBtn, GameManager::gameSaveData.gem >= gem_);
    SetInteractable(coinBtn, GameManager::gameSaveData.coin >= e->cost);
}

void CardUpgrade::UgradeCard(bool coin) {
    const Kind kind = PanelKind();
    CardData* e = Entry();
    if (e) {
        // The buttons are refreshed once a frame, but two taps can land in one frame: check the
        // price and the balance again at the tap, so a balance never goes below zero and the
        // shield never passes its highest level.
        if (kind == Kind::Shield && e->level >= kShieldMaxLevel) return;
        gem_ = GemPrice(kind, e->level);
        GameSaveData& save = GameManager::gameSaveData;
        // A refused purchase leaves before anything is changed or saved.
        if (coin ? save.coin < e->cost : save.gem < gem_) return;
        if (coin) save.coin = SaturatingSub(save.coin, e->cost);
        else save.gem = SaturatingSub(save.gem, gem_);
        // The price is taken above, while the entry still holds the old cost; the level rises
        // here, before the new cost is worked out, because CommonPriceIncrease expects the level
        // just reached.
        e->level = SaturatingAdd(e->level, 1);
        e->attack = SaturatingAdd(e->attack, (kind == Kind::AllAttack || kind == Kind::Hp) ? 3 : 1);
        // The shield's coin price grows by half at each level whatever the level is: 100 becomes
        // 150, then 225, then 337.5, which rounds half to even to 338.
        e->cost = kind == Kind::Shield ? RoundHalfEven(static_cast<float>(e->cost) * 1.5f)
                                       : CommonPriceIncrease(e->level, e->cost);
    }
    GameManager::SaveCardAtkData();
    GameManager::SaveGameData();
}

// The noun follows the amount: 1 with coins gives "Need 1", then "more coin" on the second line.
// The caller passes a positive amount.
std::string CardUpgrade::Missing(int32_t missing, bool coin) {
    const char* what = coin ? (missing == 1 ? "coin" : "coins") : (missing == 1 ? "gem" : "gems");
    return "Need " + FormatThousands(missing) + "\nmore " + what;
}

void CardUpgrade::Refused(bool coin) {
    NoticeLine* n = answer.get();
    CardData* e = Entry();
    if (!n || !e) return;
    // Tested first because GemPrice answers 0 at this level, so the comparison below would find
    // nothing missing in gems and the press would go unanswered.
    if (PanelKind() == Kind::Shield && e->level >= kShieldMaxLevel) {
        n->Show(kShieldAtMax);
        return;
    }
    const GameSaveData& save = GameManager::gameSaveData;
    // Worked out afresh and not read from gem_, so the answer does not depend on when the panel
    // was last refreshed.
    const int32_t price = coin ? e->cost : GemPrice(PanelKind(), e->level);
    const int32_t have = coin ? save.coin : save.gem;
    // When the balance covers the price, nothing is shown.
    if (have < price) n->Show(Missing(SaturatingSub(price, have), coin));
}

}  // namespace lumora
