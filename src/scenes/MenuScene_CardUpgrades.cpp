// The card upgrade popup of the menu.
#include <string>

#include "economy/CardUpgrade.h"
#include "economy/GemsAndCoins.h"
#include "scenes/MenuScene_CardUpgrades.h"
#include "scenes/UiBuild.h"

namespace lumora {
namespace {

// Dark text colour for labels that sit directly on the popup. Text inside the dark cells keeps the
// toolkit's colour or takes kGold.
const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);

// Panel order on screen, a row each: the warrior's, archer's and axeman's cards, then the party
// cards.
constexpr const char* kPanels[] = {"WARRIOR1", "WARRIOR2", "WARRIOR3", "ARCHER1",   "ARCHER2", "ARCHER3",
                                   "MAGE1",    "MAGE2",    "MAGE3",    "ALLATTACK", "SHEILD",  "HP"};

// Restyles the text it is given and returns the same pointer, so a new label can be wrapped in the
// very call that stores it.
Text* Ink(Text* t) {
    t->color = kInk;
    t->outline = false;
    return t;
}

// A price button: currency icon and price label.
Button* PriceButton(GameObject* cell, const std::string& name, Vec2 pos, const char* sheet, const char* icon,
                    Ref<Text>& price, std::function<void()> onClick) {
    Button* b = ui::MakeButton(cell, name, pos, {155, 120}, "", std::move(onClick), {sheet, 0});
    ui::MakeImage(b->gameObject(), "Icon", {-46, 0}, {46, 46}, {icon, 0});
    price = ui::MakeText(b->gameObject(), "Price", {22, 0}, {100, 60}, "", 40.0f);
    return b;
}

}  // namespace

GameObject* BuildCardUpgradePanel(Engine& /*engine*/, GameObject* parent, const std::string& name) {
    GameObject* popup = ui::MakePopup(parent, name, {1040, 1840}, "");
    Text* title = Ink(ui::MakeText(popup, "Title", {0, 860}, {800, 90}, "Card Upgrades", 72.0f));
    title->font = FontFace::Display;

    auto* wallet = ui::Node(popup, "GemsAndCoins", {0, 775}, {900, 70})->AddComponent<GemsAndCoins>();
    ui::MakeImage(wallet->gameObject(), "CoinIcon", {-250, 0}, {64, 64}, {"Icons/Coin", 0});
    wallet->coinsText = Ink(ui::MakeText(wallet->gameObject(), "Coins", {-90, 0}, {220, 64}, "", 46.0f));
    ui::MakeImage(wallet->gameObject(), "GemIcon", {110, 0}, {64, 64}, {"Icons/Gem", 0});
    wallet->gemsText = Ink(ui::MakeText(wallet->gameObject(), "Gems", {270, 0}, {220, 64}, "", 46.0f));

    // Three cells a row, one row a hero. In each: the name, the card as large as the board deals
    // it, what a pair of it does now (the figure that counts: the card's numeral says only which
    // of the hero's cards it is), its level and the two prices.
    for (int i = 0; i < 12; ++i) {
        const Vec2 pos{-340.0f + 340.0f * static_cast<float>(i % 3), 555.0f - 360.0f * static_cast<float>(i / 3)};
        GameObject* cell =
            ui::MakeImage(popup, std::string("Card_") + kPanels[i], pos, {330, 356}, {"UI/PanelDark", 0})->gameObject();
        auto* up = cell->AddComponent<CardUpgrade>();
        up->cardName = kPanels[i];
        Text* cardTitle = ui::MakeText(cell, "Name", {0, 145}, {310, 50}, "", 40.0f, kGold);
        cardTitle->font = FontFace::Display;
        up->cardNameText = cardTitle;
        const std::string face = std::string(kPanels[i]) == "SHEILD" ? "SHIELD" : kPanels[i];
        Image* picture = ui::MakeImage(cell, "Picture", {-82, 32}, {130, 173}, {"Cards/" + face, 0});
        picture->preserveAspect = true;
        Text* value = ui::MakeText(cell, "Value", {78, 52}, {160, 80}, "", 50.0f);
        value->font = FontFace::Display;
        up->cardAttackText = value;
        up->cardLevelText = ui::MakeText(cell, "Level", {78, -8}, {160, 44}, "", 36.0f);
        Ref<CardUpgrade> ref(up);
        up->coinBtn = PriceButton(cell, "CoinButton", {-80, -116}, "UI/Button", "Icons/Coin", up->cardCoinCostText,
                                  [ref] {
                                      if (ref) ref->UgradeCard(true);
                                  });
        up->gemBtn = PriceButton(cell, "GemButton", {80, -116}, "UI/ButtonGreen", "Icons/Gem", up->cardGemCostText,
                                 [ref] {
                                     if (ref) ref->UgradeCard(false);
                                 });
        // A press on a dimmed price says what is missing, over the cell above the finger.
        up->coinBtn->onRefused = [ref] {
            if (ref) ref->Refused(true);
        };
        up->gemBtn->onRefused = [ref] {
            if (ref) ref->Refused(false);
        };
        GameObject* answer = ui::MakeImage(cell, "Answer", {0, 40}, {318, 150}, {"UI/PanelDark", 0})->gameObject();
        Text* missing = ui::MakeText(answer, "Text", {0, 0}, {300, 130}, "", 40.0f, Color::Hex(0xFFE08A));
        missing->font = FontFace::TextBold;
        up->answer = answer->AddComponent<NoticeLine>();
        up->answer->label = missing;
        answer->SetActive(false);
    }

    Ref<GameObject> self(popup);
    ui::MakeButton(popup, "CloseButton", {0, -780}, {380, 130}, "Close", [self] {
        if (self) self->SetActive(false);
    }, {"UI/ButtonRed", 0});
    return popup;
}

}  // namespace lumora
