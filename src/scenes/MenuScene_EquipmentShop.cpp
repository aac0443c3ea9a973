/*
 * Assembles the outfit shop and the weapon shop as two hidden children of the customization panel
 * and hands their changing parts to CustomizeCharacter. No price, stat or purchase is decided
 * here: value and price texts start blank, and a press calls a method of the controller through a
 * Ref that is tested first. The controller's fields are the shared state, filled once by the
 * builder. The helpers place what both panels have in common at fixed positions, so moving a part
 * in a helper moves it in both shops.
 */
#include "scenes/MenuScene_EquipmentShop.h"

#include <string>

#include "economy/GemsAndCoins.h"
#include "heroes/CharacterInEditorFigure.h"
#include "heroes/CustomizeCharacter.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);

// Turns the outline off after the text is made, so a caller that wants one sets it back on the
// returned text, as StatBox and Header do.
Text* Caption(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
              float fontSize, Color color = kInk) {
    Text* t = ui::MakeText(parent, name, pos, size, text, fontSize, color);
    t->outline = false;
    return t;
}

// Returns the value text, not the caption, so the caller can store the part that changes. With y =
// -230 the caption is centred at -185 and the value, still empty, at -240.
Text* StatBox(GameObject* parent, const std::string& name, const std::string& caption, float x, float y) {
    Caption(parent, name + "Caption", {x, y + 45}, {300, 46}, caption, 36.0f, kGold)->outline = true;
    Text* v = Caption(parent, name, {x, y - 10}, {300, 64}, "", 52.0f);
    v->font = FontFace::Display;
    return v;
}

// The shop's title and the tabs between the outfit and the weapon shop; the tab of the shop the
// panel is drawn selected.
void Header(GameObject* panel, const std::string& title, const Ref<CustomizeCharacter>& self, bool outfits) {
    Text* t = Caption(panel, "Title", {0, 740}, {900, 100}, title, 72.0f, kGold);
    t->font = FontFace::Display;
    t->outline = true;
    // Each panel has its own pair of tabs, so the selected mark is set once here and can stay as
    // it is when the player switches shops.
    ui::MakeButton(panel, "OutfitsTab", {-220, 600}, {400, 120}, "Outfits", [self] { if (self) self->OpenOutfitShop(); })
        ->selected = outfits;
    ui::MakeButton(panel, "WeaponsTab", {220, 600}, {400, 120}, "Weapons", [self] { if (self) self->OpenWeaponShop(); })
        ->selected = !outfits;
}

// A buy button whose caption is the price; returns the button and its caption.
Button* BuyButton(GameObject* panel, const std::string& name, float x, const char* icon, std::function<void()> buy,
                  Ref<Text>& priceText) {
    // The caption is one space rather than empty: the price reuses the button's own "Label" child,
    // which is looked up below and used without a null check, so the button has to have one.
    Button* b = ui::MakeButton(panel, name, {x, -440}, {440, 150}, " ", std::move(buy), {"UI/ButtonGreen", 0});
    ui::MakeImage(b->gameObject(), "Icon", {-165, 0}, {80, 80}, {icon, 0});
    Text* price = b->gameObject()->FindChild("Label")->GetComponent<Text>();
    // Shifts and narrows the label to clear the icon. The icon covers x from -205 to -125, and a
    // 330 wide label centred at 40 covers -125 to 205, so they meet without overlapping.
    price->gameObject()->transform.localPosition = {40, 0, 0};
    price->gameObject()->transform.size = {330, 130};
    price->fontSize = 42.0f;
    priceText = price;
    return b;
}

void Pagers(GameObject* panel, const std::string& name, std::function<void()> prev, std::function<void()> next,
            Ref<Text>& nameText) {
    // The arrows' inner edges lie at -335 and 335 and the name between them spans -310 to 310, so
    // a wider name box has only 25 units to spare on each side.
    ui::MakeButton(panel, name + "Prev", {-400, -80}, {130, 120}, "<", std::move(prev));
    ui::MakeButton(panel, name + "Next", {400, -80}, {130, 120}, ">", std::move(next));
    nameText = Caption(panel, name + "Name", {0, -80}, {620, 110}, "", 48.0f);
}

// The player's coins and gems between the buy buttons and Close, current while the shop is open.
void Wallet(GameObject* panel) {
    // Fits between its neighbours: the buy buttons end at y = -515, this row spans -550 to -630,
    // and Close begins at -665.
    auto* wallet = ui::Node(panel, "GemsAndCoins", {0, -590}, {900, 80})->AddComponent<GemsAndCoins>();
    ui::MakeImage(wallet->gameObject(), "CoinIcon", {-250, 0}, {70, 70}, {"Icons/Coin", 0});
    wallet->coinsText = Caption(wallet->gameObject(), "Coins", {-90, 0}, {220, 70}, "", 48.0f);
    wallet->coinsText->font = FontFace::Display;
    ui::MakeImage(wallet->gameObject(), "GemIcon", {110, 0}, {70, 70}, {"Icons/Gem", 0});
    wallet->gemsText = Caption(wallet->gameObject(), "Gems", {270, 0}, {220, 70}, "", 48.0f);
    wallet->gemsText->font = FontFace::Display;
}

void Close(GameObject* panel, const Ref<CustomizeCharacter>& self) {
    // Goes through Back() instead of hiding the panel here, which leaves the controller to decide
    // what is shown next.
    ui::MakeButton(panel, "CloseButton", {0, -730}, {420, 130}, "Close", [self] { if (self) self->Back(); },
                   {"UI/ButtonRed", 0});
}

}  // namespace

void BuildEquipmentShopPanels(CustomizeCharacter& cc, GameObject* customizePanel) {
    // The button callbacks copy this Ref and test it before use, so a press after the controller
    // is gone does nothing.
    Ref<CustomizeCharacter> self(&cc);

    GameObject* outfits = ui::Node(customizePanel, "OutfitShopPanel", {0, 0});
    Header(outfits, "Outfit Shop", self, true);
    // No hero tabs here: the outfits are the party's, not one hero's.
    Caption(outfits, "SharedNote", {0, 505}, {900, 50}, "Every outfit fits all three heroes, one at a time", 38.0f);
    // One figure is enough to model the outfits, since they are shared by the party; the weapon
    // shop below needs one per hero.
    cc.warriorGO_Shop = CharacterInEditorFigure::Build(outfits, "WarriorShop", CharacterType::Warrior, {0, 228}, 1.5f)->gameObject();
    Pagers(outfits, "Outfit", [self] { if (self) self->ChangePrevOutfit_Shop(); },
           [self] { if (self) self->ChangeNextOutfit_Shop(); }, cc.outfitNameText2);
    cc.defenceText = StatBox(outfits, "Defence", "Defence", -200, -230);
    cc.shieldText = StatBox(outfits, "Shield", "Shield", 200, -230);
    // The argument tells BuyOutfit which button was pressed: 0 for coins, 1 for gems. BuyWeapon is
    // called with the same two numbers.
    cc.buyButtonCoin = BuyButton(outfits, "BuyOutfitCoin", -240, "Icons/Coin", [self] { if (self) self->BuyOutfit(0); },
                                 cc.outfitCoinCostText);
    cc.buyButtonGem = BuyButton(outfits, "BuyOutfitGem", 240, "Icons/Gem", [self] { if (self) self->BuyOutfit(1); },
                                cc.outfitGemCostText);
    Wallet(outfits);
    Close(outfits, self);
    outfits->SetActive(false);
    cc.outfitShopPanel = outfits;

    GameObject* weapons = ui::Node(customizePanel, "WeaponShopPanel", {0, 0});
    Header(weapons, "Weapon Shop", self, false);
    cc.warriorBtn = ui::MakeButton(weapons, "WarriorTab", {-320, 470}, {300, 120}, "Warrior",
                                   [self] { if (self) self->SelectWarrior_Shop(); });
    cc.archerBtn = ui::MakeButton(weapons, "ArcherTab", {0, 470}, {300, 120}, "Archer",
                                  [self] { if (self) self->SelectArcher_Shop(); });
    cc.axemanBtn = ui::MakeButton(weapons, "AxemanTab", {320, 470}, {300, 120}, "Axeman",
                                  [self] { if (self) self->SelectAxeman_Shop(); });
    // The three figures stand on the same spot, so at most one should be active at a time. The
    // axeman's figure is built with CharacterType::Mage, the value this code uses for that hero.
    cc.warriorGO_WShop = CharacterInEditorFigure::Build(weapons, "WarriorWShop", CharacterType::Warrior, {0, 190}, 1.3f)->gameObject();
    cc.archerGO_WShop = CharacterInEditorFigure::Build(weapons, "ArcherWShop", CharacterType::Archer, {0, 190}, 1.3f)->gameObject();
    cc.axemanGO_WShop = CharacterInEditorFigure::Build(weapons, "AxemanWShop", CharacterType::Mage, {0, 190}, 1.3f)->gameObject();
    // Walks over pointers to the controller's Refs and hides all three figures, so none shows
    // until one is activated.
    for (const Ref<GameObject>* f : {&cc.warriorGO_WShop, &cc.archerGO_WShop, &cc.axemanGO_WShop}) (*f)->SetActive(false);
    Pagers(weapons, "Weapon", [self] { if (self) self->ChangePrevWeapon_Shop(); },
           [self] { if (self) self->ChangeNextWeapon_Shop(); }, cc.weaponNameText2);
    cc.attackText = StatBox(weapons, "Attack", "Attack", -200, -230);
    cc.statusText = StatBox(weapons, "Status", "Status", 200, -230);
    // Replaces the display font that StatBox gives its values; the attack value keeps it.
    cc.statusText->font = FontFace::TextBold;
    cc.buyButtonCoin2 = BuyButton(weapons, "BuyWeaponCoin", -240, "Icons/Coin", [self] { if (self) self->BuyWeapon(0); },
                                  cc.weaponCoinCostText);
    cc.buyButtonGem2 = BuyButton(weapons, "BuyWeaponGem", 240, "Icons/Gem", [self] { if (self) self->BuyWeapon(1); },
                                 cc.weaponGemCostText);
    // In the gem button's place once a weapon is bought.
    Button* equip = ui::MakeButton(weapons, "EquipWeaponButton", {240, -440}, {440, 150}, CustomizeCharacter::kEquip,
                                   [self] { if (self) self->EquipBoughtWeapon(); }, {"UI/Button", 0});
    // Has the same position and size as the gem buy button, so only one of the two may be active;
    // this one starts hidden.
    cc.equipWeaponButton = equip;
    cc.equipWeaponText = equip->gameObject()->FindChild("Label")->GetComponent<Text>();
    equip->gameObject()->SetActive(false);
    Wallet(weapons);
    Close(weapons, self);
    // Hidden like the outfit shop, so neither panel shows until the controller opens one.
    weapons->SetActive(false);
    cc.weaponShopPanel = weapons;
}

}  // namespace lumora
