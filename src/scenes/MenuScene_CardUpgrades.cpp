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

// Panel order on screen: the warrior's, archer's and axeman's cards, then the party cards.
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
    // The button's own caption stays empty because icon and price are separate children. The price
    // label is written through the caller's Ref, so passing a CardUpgrade field binds that field
    // while the button is being built.
    Button* b = ui::MakeButton(cell, name, pos, {236, 120}, "", std::move(onClick), {sheet, 0});
    ui::MakeImage(b->gameObject(), "Icon", {-78, 0}, {64, 64}, {icon, 0});
    price = ui::MakeText(b->gameObject(), "Price", {30, 0}, {160, 64}, "", 40.0f);
    return b;
}

}  // namespace

// Lays out heading, wallet, card cells and close button in one pass. Each cell's CardUpgrade
// receives its labels and buttons here, but amounts, names and prices start as empty strings; this
// function computes none of them.
GameObject* BuildCardUpgradePanel(Engine& /*engine*/, GameObject* parent, const std::string& name) {
    GameObject* popup = ui::MakePopup(parent, name, {1040, 1840}, "");
    Text* title = Ink(ui::MakeText(popup, "Title", {0, 860}, {800, 90}, "Card Upgrades", 72.0f));
    title->font = FontFace::Display;

    auto* wallet = ui::Node(popup, "GemsAndCoins", {0, 775}, {900, 70})->AddComponent<GemsAndCoins>();
    ui::MakeImage(wallet->gameObject(), "CoinIcon", {-250, 0}, {64, 64}, {"Icons/Coin", 0});
    wallet->coinsText = Ink(ui::MakeText(wallet->gameObject(), "Coins", {-90, 0}, {220, 64}, "", 46.0f));
    ui::MakeImage(wallet->gameObject(), "GemIcon", {110, 0}, {64, 64}, {"Icons/Gem", 0});
    wallet->gemsText = Ink(ui::MakeText(wallet->gameObject(), "Gems", {270, 0}, {220, 64}, "", 46.0f));

    // The bound must equal the length of kPanels, which is indexed directly.
    for (int i = 0; i < 12; ++i) {
        // Two columns filled row by row: even i goes left, odd i right, and i / 2 is the row. For
        // i = 5 that gives x = 257 and y = 625 - 235 * 2 = 155. Rows are 235 apart for cells 228
        // high, which leaves a gap of 7.
        const Vec2 pos{(i % 2 == 0) ? -257.0f : 257.0f, 625.0f - 235.0f * static_cast<float>(i / 2)};
        GameObject* cell =
            ui::MakeImage(popup, std::string("Card_") + kPanels[i], pos, {500, 228}, {"UI/PanelDark", 0})->gameObject();
        auto* up = cell->AddComponent<CardUpgrade>();
        // Takes the kPanels spelling unchanged, SHEILD included; only the picture path below is
        // respelled to match the art.
        up->cardName = kPanels[i];
        // The card as the board shows it, beside its name: "Claymore" or "Quiver" alone says
        // little about which pair it is.
        const std::string face = std::string(kPanels[i]) == "SHEILD" ? "SHIELD" : kPanels[i];
        Image* picture = ui::MakeImage(cell, "Picture", {-212, 72}, {54, 72}, {"Cards/" + face, 0});
        picture->preserveAspect = true;
        Text* cardTitle = ui::MakeText(cell, "Name", {30, 75}, {400, 54}, "", 42.0f, kGold);
        cardTitle->font = FontFace::Display;
        up->cardNameText = cardTitle;
        up->cardLevelText = ui::MakeText(cell, "Level", {-120, 25}, {220, 44}, "", 36.0f);
        up->cardAttackText = ui::MakeText(cell, "Value", {115, 25}, {230, 44}, "", 36.0f);
        // Both click handlers hold this Ref and test it before each call, rather than keeping the
        // raw pointer.
        Ref<CardUpgrade> ref(up);
        up->coinBtn = PriceButton(cell, "CoinButton", {-122, -52}, "UI/Button", "Icons/Coin", up->cardCoinCostText,
                                  [ref] {
                                      // The flag tells the two buttons apart: true from the coin
                                      // button, false from the gem button.
                                      if (ref) ref->UgradeCard(true);
                                  });
        up->gemBtn = PriceButton(cell, "GemButton", {122, -52}, "UI/ButtonGreen", "Icons/Gem", up->cardGemCostText,
                                 [ref] {
                                     if (ref) ref->UgradeCard(false);
                                 });
    }

    // Close only deactivates the popup, so the same object can be shown again without a rebuild.
    Ref<GameObject> self(popup);
    ui::MakeButton(popup, "CloseButton", {0, -780}, {380, 130}, "Close", [self] {
        if (self) self->SetActive(false);
    }, {"UI/ButtonRed", 0});
    return popup;
}

}  // namespace lumora
