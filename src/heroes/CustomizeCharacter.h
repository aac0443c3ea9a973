#pragma once
#include <string>
#include <vector>

#include "data/OutfitData.h"
#include "data/WeaponData.h"
#include "heroes/CharacterInEditor.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace lumora {

// Hero customization and the equipment shop, one component of the menu scene that owns the
// panels, figures, texts and buttons of both screens.
//
// Customization: pick a hero, page its hair style and colour through the inventory's tables,
// its outfit through the owned outfits and its weapon through its own owned weapons, and save
// the look into the hero record. Two heroes may not wear the same outfit. Every selection starts
// from the saved record, so leaving without saving drops the previews.
//
// Equipment shop: previews the locked outfits on a warrior figure and each hero's locked weapons
// on that hero's figure, and sells them for coins or gems; a purchase moves the entry to its
// owned list and writes the main record and the catalog at once.
class CustomizeCharacter : public Component {
public:
    // The customization of the scene that is running (the persistent stats panel's buttons reach
    // it through this); empty outside the menu.
    static inline Ref<CustomizeCharacter> instance;

    Ref<GameObject> customizePanel;
    Ref<GameObject> customizeChildPanel;
    Ref<GameObject> heroPanel;
    Ref<GameObject> outfitShopPanel;
    Ref<GameObject> weaponShopPanel;
    Ref<GameObject> warriorGO, archerGO, axemanGO;
    Ref<CharacterInEditor> characterManager;
    Ref<Text> characterTypeText;

private:
    int currentSelectedOutfit = 0;

public:
    Ref<Text> outfitNameText;

private:
    int currentSelectedHair = 0;
    int currentSelectedHairColor = 0;

public:
    Ref<GameObject> warriorGO_Shop;

private:
    int currentShopOutfit = 0;

public:
    Ref<Text> outfitNameText2, outfitCoinCostText, outfitGemCostText;
    Ref<Button> buyButtonCoin, buyButtonGem;
    Ref<GameObject> warriorGO_WShop, archerGO_WShop, axemanGO_WShop;

private:
    int currentSelectedWeapon = 0;

public:
    Ref<Text> weaponNameText;
    Ref<Text> weaponNameText2;
    Ref<Text> characterSelectedText;  // declared for the scene; nothing writes it

private:
    int currentShopWeapon = 0;
    std::string boughtWeapon_;  // path name of the weapon on show if it was just bought

public:
    Ref<Text> weaponCoinCostText, weaponGemCostText;
    Ref<Button> buyButtonCoin2, buyButtonGem2;
    // (scene) offered in the gem button's place once a weapon is bought: wears it at once.
    Ref<Button> equipWeaponButton;
    Ref<Text> equipWeaponText;
    Ref<Button> warriorBtn, archerBtn, axemanBtn;
    Ref<Text> customSheild, customDefence, customAttack, customStatus;
    Ref<Button> saveButton;
    Ref<Text> saveButtonText;
    Ref<CharacterInEditor> archerManager, warriorManager, axemanManager;
    Ref<Text> shieldText, defenceText, attackText, statusText;
    Color standardText = Color::Hex(0x3A2A1A);
    Color poisonText = Color::Hex(0x3E9A3A);
    Color bleedText = Color::Hex(0xB3202A);
    Color witherText = Color::Hex(0x6A3FA0);

    static constexpr const char* kPurchased = "Purchased";
    static constexpr const char* kSave = "Save";
    static constexpr const char* kUnavailable = "Outfit Unavailable";
    static constexpr const char* kEquip = "Equip";
    static constexpr const char* kEquipped = "Equipped";

    void Awake() override;
    void OnDestroy() override;

    // Customization (0 warrior, 1 archer, any other value the axeman).
    void SelectCharacter(int character);
    void NextHairStyle();
    void PrevHairStyle();
    void NextHairColour();
    void PrevHairColor();
    void ChangeNextOutfit();
    void ChangePrevOutfit();
    void ChangeNextWeapon();
    void ChangePrevWeapon();
    void SaveCustomization();
    void Back();

    // Equipment shop; btn 0 is the coin button, any other value the gem button.
    void OpenOutfitShop();
    void ChangeNextOutfit_Shop();
    void ChangePrevOutfit_Shop();
    void BuyOutfit(int btn);
    void OpenWeaponShop();
    void SelectWarrior_Shop();
    void SelectArcher_Shop();
    void SelectAxeman_Shop();
    void ChangeNextWeapon_Shop();
    void ChangePrevWeapon_Shop();
    void BuyWeapon(int btn);
    // The weapon just bought goes into its hero's hand and record; the offer stands until the
    // shop shows another weapon.
    void EquipBoughtWeapon();

    int selectedOutfit() const { return currentSelectedOutfit; }
    int selectedHair() const { return currentSelectedHair; }
    int selectedHairColor() const { return currentSelectedHairColor; }
    int selectedWeapon() const { return currentSelectedWeapon; }
    int shopOutfit() const { return currentShopOutfit; }
    int shopWeapon() const { return currentShopWeapon; }

    // Paging over n entries: Next wraps from the last (or from past the end) to 0, Prev from 0
    // (or from past the end) to the last. An empty list keeps the position.
    static int NextIndex(int position, int n);
    static int PrevIndex(int position, int n);

    // The owned and locked weapon lists of a hero kind; nullptr for any other kind.
    static std::vector<WeaponData*>* UnlockedWeaponsOf(CharacterType type);
    static std::vector<WeaponData*>* LockedWeaponsOf(CharacterType type);

    // Whether the outfit with this path name is worn by a hero other than `editing`.
    bool WornByAnotherHero(CharacterType editing, const std::string& outfitPath) const;

private:
    struct Status {
        const char* text;
        Color color;
    };
    void ShowEquipOffer();
    // Status word as hero selection / opening a shop tab shows it.
    Status StatusOnSelect(const WeaponData& w) const;
    // Status word as paging the customization's weapons shows it.
    Status StatusOnPaging(const WeaponData& w) const;
    // Status word as paging the shop's weapons shows it.
    Status StatusOnShopPaging(const WeaponData& w) const;
    static void ShowStatus(const Ref<Text>& label, const Status& s);

    void ShowOutfit(const OutfitData& outfit);
    void RefreshSaveButton(const OutfitData& outfit);
    void ShowShopOutfit();
    void ShowShopWeapon(const std::vector<WeaponData*>& locked, bool paging);
    void SelectWeaponTab(CharacterType type, const Ref<Button>& tab, const Ref<GameObject>& figure);
    void PageShopWeapon(bool next);
    void PageWeapon(bool next);
    void PageOutfit(bool next);
    void ShowPurchaseState(bool unlocked, const Ref<Button>& coin, const Ref<Button>& gem, const Ref<Text>& coinText,
                           const Ref<Text>& gemText, int32_t cost, int32_t gemPrice);
};

}  // namespace lumora
