// The equipment shop half of CustomizeCharacter: outfit and weapon previews, prices and buying.
#include <fmt/format.h>

#include <string>

#include "data/GameManager.h"
#include "economy/HeroTab.h"
#include "heroes/CharacterManagerMaster.h"
#include "heroes/CustomizeCharacter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {

// The raw pointer overload exists for ShowEquipOffer, which passes a button's game object or null.
// The Ref overload below forwards to it, so both treat null the same way.
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Show(const Ref<GameObject>& object, bool shown) { Show(object.get(), shown); }

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->text = value;
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->interactable = on;
}

CharacterInEditor* FigureOf(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o ? o->GetComponent<CharacterInEditor>() : nullptr;
}

// Shown in place of a name once every entry of a list is owned.
constexpr const char* kAllOwned = "All owned";

// Takes `price` from `balance` when it suffices; false (and nothing changed) when it does not.
bool Pay(int32_t& balance, int32_t price) {
    // An exact match is enough: a balance of 500 pays a price of 500 and leaves 0, while 499 is
    // refused and stays 499. With prices of zero or more, the balance cannot go negative here.
    if (balance < price) return false;
    balance -= price;
    return true;
}

}  // namespace

// Shared by both shops. When unlocked is true the two prices are ignored, which is why callers
// pass 0, 0 for a finished purchase or an empty list.
void CustomizeCharacter::ShowPurchaseState(bool unlocked, const Ref<Button>& coin, const Ref<Button>& gem,
                                           const Ref<Text>& coinText, const Ref<Text>& gemText, int32_t cost,
                                           int32_t gemPrice) {
    SetInteractable(coin, !unlocked);
    SetInteractable(gem, !unlocked);
    SetText(coinText, unlocked ? kPurchased : FormatThousands(cost) + " Coins");
    SetText(gemText, unlocked ? kPurchased : FormatThousands(gemPrice) + " Gems");
}

// ---- Outfit shop ----

void CustomizeCharacter::OpenOutfitShop() {
    // Binds the shop figure in place of any customization figure, since the outfit paging handlers
    // preview on whatever characterManager holds.
    characterManager = FigureOf(warriorGO_Shop);
    Show(customizePanel, true);
    Show(customizeChildPanel, false);
    Show(heroPanel, false);
    Show(weaponShopPanel, false);
    Show(outfitShopPanel, true);
    Show(warriorGO_Shop, true);
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    // Past the end after buying the last entries: the shop opens on the new last one.
    if (inv && currentShopOutfit >= static_cast<int>(inv->listLockedOutfits.size()))
        currentShopOutfit = inv->listLockedOutfits.empty() ? 0 : static_cast<int>(inv->listLockedOutfits.size()) - 1;
    // The figure wears the outfit the panel names, so what is on show is what is for sale.
    if (CharacterInEditor* figure = characterManager.get(); figure && inv && !inv->listLockedOutfits.empty()) {
        figure->ShowIfNotShown();
        figure->ChangeOutfit(inv->listLockedOutfits[static_cast<size_t>(currentShopOutfit)]->pathName);
    }
    ShowShopOutfit();
}

void CustomizeCharacter::ShowShopOutfit() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv) return;
    const auto& locked = inv->listLockedOutfits;
    // Covers an empty list as well as a position past its end. Both buttons are switched off along
    // with the "All owned" text, so there is nothing to press when no entry is shown.
    if (currentShopOutfit < 0 || currentShopOutfit >= static_cast<int>(locked.size())) {
        SetText(outfitNameText2, kAllOwned);
        SetText(defenceText, "");
        SetText(shieldText, "");
        ShowPurchaseState(true, buyButtonCoin, buyButtonGem, outfitCoinCostText, outfitGemCostText, 0, 0);
        return;
    }
    const OutfitData& o = *locked[static_cast<size_t>(currentShopOutfit)];
    SetText(outfitNameText2, o.name);
    SetText(defenceText, std::to_string(o.defence) + "%");
    SetText(shieldText, fmt::format("+{}", o.shield));
    ShowPurchaseState(o.unlocked, buyButtonCoin, buyButtonGem, outfitCoinCostText, outfitGemCostText, o.cost, o.gem);
}

void CustomizeCharacter::ChangeNextOutfit_Shop() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv || inv->listLockedOutfits.empty()) return;
    const int n = static_cast<int>(inv->listLockedOutfits.size());
    currentShopOutfit = NextIndex(currentShopOutfit, n);
    // The figure is optional here: the outfit list does not depend on a hero type, so the index
    // and the texts still move on when no figure is bound.
    if (CharacterInEditor* figure = characterManager.get()) {
        figure->ShowIfNotShown();
        figure->ChangeOutfit(inv->listLockedOutfits[static_cast<size_t>(currentShopOutfit)]->pathName);
    }
    ShowShopOutfit();
}

void CustomizeCharacter::ChangePrevOutfit_Shop() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv || inv->listLockedOutfits.empty()) return;
    const int n = static_cast<int>(inv->listLockedOutfits.size());
    // If the last of three outfits was just bought, the position is still 2 with n = 2, and
    // PrevIndex gives 1, the new last entry.
    currentShopOutfit = PrevIndex(currentShopOutfit, n);
    if (CharacterInEditor* figure = characterManager.get()) {
        figure->ShowIfNotShown();
        figure->ChangeOutfit(inv->listLockedOutfits[static_cast<size_t>(currentShopOutfit)]->pathName);
    }
    ShowShopOutfit();
}

// Moves one entry from the locked to the owned list after payment. The position is checked first
// because an earlier purchase may have left it past the end of the shortened list.
void CustomizeCharacter::BuyOutfit(int btn) {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv) return;
    auto& locked = inv->listLockedOutfits;
    if (currentShopOutfit < 0 || currentShopOutfit >= static_cast<int>(locked.size())) {
        Log::Write("No outfit on sale at this place");
        return;
    }
    const auto pos = static_cast<std::ptrdiff_t>(currentShopOutfit);
    // The pointer is taken before the erase, which shifts the later entries. The lists hold
    // pointers, so the item itself does not move and can still be used afterwards.
    OutfitData* item = locked[static_cast<size_t>(pos)];
    // A reference, not a copy, so Pay deducts straight from the save data that is written below.
    int32_t& balance = btn == 0 ? GameManager::gameSaveData.coin : GameManager::gameSaveData.gem;
    const int32_t price = btn == 0 ? item->cost : item->gem;
    // A refused payment leaves the lists, the unlocked flag and the panel as they were; the save
    // data and the catalog are still written.
    if (!Pay(balance, price)) {
        GameManager::SaveGameData();
        GameManager::SaveOutfitData();
        return;
    }
    inv->listUnlockedOutfits.push_back(item);
    locked.erase(locked.begin() + pos);
    // The flag is set before SaveOutfitData, so the entry is already marked as owned when the
    // catalog is written.
    item->unlocked = true;
    // After the erase the same index names the next locked outfit. Switching both buttons off
    // keeps a second press from buying that one while the panel still shows the first.
    ShowPurchaseState(true, buyButtonCoin, buyButtonGem, outfitCoinCostText, outfitGemCostText, 0, 0);
    GameManager::SaveGameData();
    GameManager::SaveOutfitData();
}

// ---- Weapon shop ----

void CustomizeCharacter::OpenWeaponShop() {
    // Each figure is shown once so that it has been created before a tab draws it.
    Show(archerGO_WShop, true);
    Show(axemanGO_WShop, true);
    Show(archerGO_WShop, false);
    Show(axemanGO_WShop, false);
    Show(warriorGO_WShop, true);
    Show(warriorGO_WShop, false);
    // Comes after the show and hide round, because the tab selection decides which figure stays
    // visible. It also resets the weapon index to 0 and binds the warrior for the calls that
    // follow.
    SelectWarrior_Shop();
    if (CharacterInEditor* figure = characterManager.get()) figure->OnShow();
    Show(customizePanel, true);
    Show(customizeChildPanel, false);
    Show(heroPanel, false);
    Show(outfitShopPanel, false);
    Show(weaponShopPanel, true);
    std::vector<WeaponData*>* locked = LockedWeaponsOf(CharacterType::Warrior);
    if (!locked) return;
    // The size test guards the empty list, where index 0 has no entry. UpdateWeapon follows
    // OnShow, so the weapon for sale is the last one applied to the figure.
    if (CharacterInEditor* figure = characterManager.get();
        figure && currentShopWeapon < static_cast<int>(locked->size()))
        figure->UpdateWeapon((*locked)[static_cast<size_t>(currentShopWeapon)]->pathName);
    ShowShopWeapon(*locked, false);
}

void CustomizeCharacter::SelectWarrior_Shop() { SelectWeaponTab(CharacterType::Warrior, warriorBtn, warriorGO_WShop); }
void CustomizeCharacter::SelectArcher_Shop() { SelectWeaponTab(CharacterType::Archer, archerBtn, archerGO_WShop); }
void CustomizeCharacter::SelectAxeman_Shop() { SelectWeaponTab(CharacterType::Mage, axemanBtn, axemanGO_WShop); }

// Both references must be the class's own members, because the loops find the open tab and its
// figure by comparing addresses. A copy would match nothing, leaving all three tabs pressable and
// all three figures hidden.
void CustomizeCharacter::SelectWeaponTab(CharacterType type, const Ref<Button>& tab, const Ref<GameObject>& figureObject) {
    currentShopWeapon = 0;
    characterManager.Reset();
    // The open hero's tab cannot be pressed again and is drawn as the selected one.
    for (const Ref<Button>* b : {&warriorBtn, &archerBtn, &axemanBtn}) {
        SetInteractable(*b, b != &tab);
        if (Button* button = b->get()) button->selected = b == &tab;
    }
    for (const Ref<GameObject>* f : {&warriorGO_WShop, &archerGO_WShop, &axemanGO_WShop})
        Show(*f, f == &figureObject);
    CharacterInEditor* figure = FigureOf(figureObject);
    // Bound before ShowShopWeapon runs, since the equip offer looks up the hero through
    // characterManager. A null figure is stored too, so the previous tab's hero is not kept.
    characterManager = figure;
    if (figure) figure->OnShow();
    std::vector<WeaponData*>* locked = LockedWeaponsOf(type);
    if (!locked) return;
    ShowShopWeapon(*locked, false);
    // The front entry matches currentShopWeapon, which was reset to 0 above, so figure and panel
    // show the same weapon.
    if (figure && !locked->empty()) figure->UpdateWeapon(locked->front()->pathName);
}

// The paging flag selects the status rule: a weapon with all three effects reads "Poison" when its
// tab opens and "All" when it is reached by paging.
void CustomizeCharacter::ShowShopWeapon(const std::vector<WeaponData*>& locked, bool paging) {
    // Drops the offer for the previous weapon before anything else is shown. If it were kept
    // across a tab change, EquipBoughtWeapon would put one hero's weapon into another hero's
    // record.
    boughtWeapon_.clear();
    ShowEquipOffer();
    if (currentShopWeapon < 0 || currentShopWeapon >= static_cast<int>(locked.size())) {
        SetText(weaponNameText2, kAllOwned);
        SetText(attackText, "");
        ShowStatus(statusText, {"", standardText});
        ShowPurchaseState(true, buyButtonCoin2, buyButtonGem2, weaponCoinCostText, weaponGemCostText, 0, 0);
        return;
    }
    const WeaponData& w = *locked[static_cast<size_t>(currentShopWeapon)];
    SetText(weaponNameText2, w.name);
    SetText(attackText, fmt::format("+{}", w.attack));
    ShowStatus(statusText, paging ? StatusOnShopPaging(w) : StatusOnSelect(w));
    ShowPurchaseState(w.unlocked, buyButtonCoin2, buyButtonGem2, weaponCoinCostText, weaponGemCostText, w.cost, w.gem);
}

void CustomizeCharacter::ChangeNextWeapon_Shop() { PageShopWeapon(true); }
void CustomizeCharacter::ChangePrevWeapon_Shop() { PageShopWeapon(false); }

void CustomizeCharacter::PageShopWeapon(bool next) {
    CharacterInEditor* figure = characterManager.get();
    // Unlike outfit paging, this needs a figure, because its type decides which locked list is
    // paged.
    if (!figure) return;
    std::vector<WeaponData*>* locked = LockedWeaponsOf(figure->characterType);
    if (!locked) {
        Log::Write("Something has gone Wrong!");
        return;
    }
    if (locked->empty()) return;
    const int n = static_cast<int>(locked->size());
    currentShopWeapon = next ? NextIndex(currentShopWeapon, n) : PrevIndex(currentShopWeapon, n);
    figure->UpdateWeapon((*locked)[static_cast<size_t>(currentShopWeapon)]->pathName);
    ShowShopWeapon(*locked, true);
}

void CustomizeCharacter::BuyWeapon(int btn) {
    CharacterInEditor* figure = characterManager.get();
    std::vector<WeaponData*>* locked = figure ? LockedWeaponsOf(figure->characterType) : nullptr;
    std::vector<WeaponData*>* unlocked = figure ? UnlockedWeaponsOf(figure->characterType) : nullptr;
    // Either list is null when no figure is bound or there is no inventory. Nothing is bought
    // then, but both saves still run.
    if (!locked || !unlocked) {
        GameManager::SaveGameData();
        GameManager::SaveWeaponData();
        return;
    }
    if (currentShopWeapon < 0 || currentShopWeapon >= static_cast<int>(locked->size())) {
        Log::Write("No weapon on sale at this place");
        return;
    }
    const auto pos = static_cast<std::ptrdiff_t>(currentShopWeapon);
    WeaponData* item = (*locked)[static_cast<size_t>(pos)];
    int32_t& balance = btn == 0 ? GameManager::gameSaveData.coin : GameManager::gameSaveData.gem;
    const int32_t price = btn == 0 ? item->cost : item->gem;
    if (!Pay(balance, price)) {
        GameManager::SaveGameData();
        GameManager::SaveWeaponData();
        return;
    }
    ShowPurchaseState(true, buyButtonCoin2, buyButtonGem2, weaponCoinCostText, weaponGemCostText, 0, 0);
    item->unlocked = true;
    // The item joins the owned list before it leaves the locked one. Customization pages that same
    // owned list, so the weapon can be chosen there without reloading.
    unlocked->push_back(item);
    locked->erase(locked->begin() + pos);
    GameManager::SaveGameData();
    GameManager::SaveWeaponData();
    // Set only after the purchase has succeeded, and before ShowEquipOffer, which reads it to
    // decide whether the equip button appears.
    boughtWeapon_ = item->pathName;
    ShowEquipOffer();
}

// Swaps the equip button and the gem button so that one replaces the other. It only reads state,
// so it can be called again after each change to the bought weapon or the record.
void CustomizeCharacter::ShowEquipOffer() {
    const CharacterInEditor* figure = characterManager.get();
    const CharacterData* record = figure ? CharacterInEditor::RecordOf(figure->characterType) : nullptr;
    // An offer needs both a weapon just bought and a hero record to put it into. Without either,
    // the gem button comes back and the captions are left alone.
    const bool offered = !boughtWeapon_.empty() && record;
    Show(equipWeaponButton ? equipWeaponButton->gameObject() : nullptr, offered);
    Show(buyButtonGem2 ? buyButtonGem2->gameObject() : nullptr, !offered);
    if (!offered) return;
    // Once the record holds the weapon, the button stays visible but is switched off and reads
    // "Equipped", which shows the result without allowing a repeat.
    const bool worn = record->weapon == boughtWeapon_;
    SetInteractable(equipWeaponButton, !worn);
    SetText(equipWeaponText, worn ? kEquipped : kEquip);
}

void CustomizeCharacter::EquipBoughtWeapon() {
    CharacterInEditor* figure = characterManager.get();
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterData* record = figure ? CharacterInEditor::RecordOf(figure->characterType) : nullptr;
    // A null record also covers a missing figure, so the loop below can use figure without a test
    // of its own.
    if (!record || !inv || boughtWeapon_.empty()) return;
    // The record changes first, because SetWeapon is passed no weapon. Outfit and hair in the
    // record are left as they are, unlike in a full SaveCustomization.
    record->weapon = boughtWeapon_;
    for (const Ref<CharacterInEditor>& ref : inv->allCharacters)
        if (CharacterInEditor* f = ref.get(); f && f->characterType == figure->characterType) f->SetWeapon();
    GameManager::SaveCharacterData();
    if (HeroTab* tab = HeroTab::instance.get()) tab->UpdateText();
    // Run again so that the comparison with the record now succeeds and the button changes from
    // "Equip" to "Equipped".
    ShowEquipOffer();
}

}  // namespace lumora
