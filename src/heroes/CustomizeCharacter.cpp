/*
 * Runs the look editor for one hero at a time. SelectCharacter binds characterManager to a figure
 * and sets the currentSelected indexes, the paging handlers move an index and preview the entry on
 * that figure, and SaveCustomization copies the indexed entries into the hero record, refreshes
 * the matching figures and calls Back. Paging and saving do nothing while no figure is bound,
 * which is the state Back leaves behind. The outfit and weapon indexes are positions in the
 * inventory's live lists, so they are range-checked again before a save. The shop half shares
 * characterManager and the index, weapon list and status helpers.
 */
#include "heroes/CustomizeCharacter.h"

#include <string>

#include "data/GameManager.h"
#include "heroes/CharacterManagerMaster.h"
#include "heroes/HeroStatsView.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {

// An empty reference is skipped, so a panel or figure that the scene does not provide leaves the
// rest of a screen change working.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->text = value;
}

// The result is null both when the object is absent and when it has no CharacterInEditor, so
// callers need one test for the two cases.
CharacterInEditor* FigureOf(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o ? o->GetComponent<CharacterInEditor>() : nullptr;
}

// Linear search by path name that returns the first match, or -1 when the name is absent. It
// serves weapons and outfits alike; every entry up to the match is dereferenced, so the lists must
// not hold null pointers.
template <typename T>
int PositionOf(const std::vector<T*>& list, const std::string& pathName) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->pathName == pathName) return static_cast<int>(i);
    return -1;
}

// What a hero wears: its figure's outfit when there is a figure, else its record's.
std::string WornOutfit(const Ref<CharacterInEditor>& manager, CharacterType type) {
    if (CharacterInEditor* m = manager.get()) {
        m->ShowIfNotShown();
        return m->currentOutfit;
    }
    const CharacterData* record = CharacterInEditor::RecordOf(type);
    return record ? record->outfit : std::string();
}

}  // namespace

void CustomizeCharacter::Awake() { instance = this; }

void CustomizeCharacter::OnDestroy() {
    // Clears the shared reference only if it still points here. If another instance's Awake has
    // already replaced it, the destruction of this one must not unregister the newer one.
    if (instance.get() == this) instance.Reset();
}

// With n = 3, position 1 gives 2, position 2 gives 0, and a stale position 7 also gives 0. For n
// above zero and a position of -1 or more the result is a valid index, even after the list has
// shrunk.
int CustomizeCharacter::NextIndex(int position, int n) {
    if (n <= 0) return position;
    return position + 1 >= n ? 0 : position + 1;
}

// With n = 3, positions 0 and 7 both give 2. Position 3, one past the end, takes the ordinary
// branch and also gives 2, which is why the test is > n and not >= n.
int CustomizeCharacter::PrevIndex(int position, int n) {
    if (n <= 0) return position;
    return position <= 0 || position > n ? n - 1 : position - 1;
}

// Returns a pointer to the inventory's own list, not a copy, so a purchase that goes through it
// changes what customization pages. It is null without an inventory, and callers must test for
// that.
std::vector<WeaponData*>* CustomizeCharacter::UnlockedWeaponsOf(CharacterType type) {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv) return nullptr;
    switch (type) {
        case CharacterType::Warrior: return &inv->listUnlockedWarriorWeapons;
        case CharacterType::Archer: return &inv->listUnlockedArcherWeapons;
        // The axeman hero is CharacterType::Mage in the data, so that value selects the Axeman
        // lists here and in LockedWeaponsOf.
        case CharacterType::Mage: return &inv->listUnlockedAxemanWeapons;
    }
    return nullptr;
}

std::vector<WeaponData*>* CustomizeCharacter::LockedWeaponsOf(CharacterType type) {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv) return nullptr;
    switch (type) {
        case CharacterType::Warrior: return &inv->listLockedWarriorWeapons;
        case CharacterType::Archer: return &inv->listLockedArcherWeapons;
        case CharacterType::Mage: return &inv->listLockedAxemanWeapons;
    }
    return nullptr;
}

// The edited hero is left out of the comparison, so the outfit it already wears stays available to
// it. When the archer is edited, the warrior is asked first and the axeman only if the warrior
// wears something else.
bool CustomizeCharacter::WornByAnotherHero(CharacterType editing, const std::string& outfitPath) const {
    auto worn = [&](const Ref<CharacterInEditor>& m, CharacterType t) { return WornOutfit(m, t) == outfitPath; };
    switch (editing) {
        case CharacterType::Warrior:
            return worn(archerManager, CharacterType::Archer) || worn(axemanManager, CharacterType::Mage);
        case CharacterType::Archer:
            return worn(warriorManager, CharacterType::Warrior) || worn(axemanManager, CharacterType::Mage);
        case CharacterType::Mage:
            return worn(archerManager, CharacterType::Archer) || worn(warriorManager, CharacterType::Warrior);
    }
    return false;
}

// The first flag found wins, in the order poison, bleed, wither. A weapon with all three reads
// "Poison" here, while both paging variants read "All" for it.
CustomizeCharacter::Status CustomizeCharacter::StatusOnSelect(const WeaponData& w) const {
    if (w.posion) return {"Poison", poisonText};
    if (w.bleed) return {"Bleed", bleedText};
    if (w.wither) return {"Wither", witherText};
    return {"None", standardText};
}

// The order of the tests decides the word for combined flags: poison with bleed stops at the
// second test and reads "Bleed", and bleed with wither fails that one and reads "Wither".
CustomizeCharacter::Status CustomizeCharacter::StatusOnPaging(const WeaponData& w) const {
    if (w.wither && w.bleed && w.posion) return {"All", standardText};
    if (w.bleed && !w.wither) return {"Bleed", bleedText};
    if (w.wither && !w.posion) return {"Wither", witherText};
    if (!w.posion) return {"None", standardText};
    if (!w.wither) return {"Poison", poisonText};
    return {"None", standardText};
}

// Combined flags rank differently from StatusOnPaging: bleed with wither reads "Bleed" here. A
// weapon with all three fails the first three tests, since each excludes another flag, and reaches
// "All", drawn in the bleed colour.
CustomizeCharacter::Status CustomizeCharacter::StatusOnShopPaging(const WeaponData& w) const {
    if (w.posion && !w.bleed) return {"Poison", poisonText};
    if (w.bleed && !w.posion) return {"Bleed", bleedText};
    if (w.wither && !w.bleed) return {"Wither", witherText};
    if (w.wither && w.bleed && w.posion) return {"All", bleedText};
    return {"None", standardText};
}

void CustomizeCharacter::ShowStatus(const Ref<Text>& label, const Status& s) {
    if (Text* t = label.get()) {
        t->text = s.text;
        t->color = s.color;
    }
}

// Hides all three figures before showing the chosen one, so switching heroes never leaves two
// visible. The panels change first, so a missing figure still opens the screen, with its paging
// handlers inactive.
void CustomizeCharacter::SelectCharacter(int character) {
    Show(customizePanel, true);
    Show(customizeChildPanel, true);
    Show(heroPanel, false);
    Show(outfitShopPanel, false);
    Show(weaponShopPanel, false);
    Show(warriorGO, false);
    Show(archerGO, false);
    Show(axemanGO, false);

    const Ref<GameObject>& figureObject = character == 0 ? warriorGO : character == 1 ? archerGO : axemanGO;
    const char* title = character == 0 ? "Warrior" : character == 1 ? "Archer" : "Axeman";
    CharacterInEditor* figure = FigureOf(figureObject);
    // Assigned before the null test on purpose: with no figure, the previously bound hero is
    // released, and paging or saving cannot act on it by mistake.
    characterManager = figure;
    if (!figure) {
        Log::Warn("Customization: no figure for hero {}", character);
        return;
    }
    // OnShow runs before currentWeapon and currentOutfit are read below, so the starting positions
    // reflect the figure as it is once shown.
    figure->OnShow();
    SetText(characterTypeText, title);
    Show(figureObject, true);

    const CharacterType type = figure->characterType;
    if (std::vector<WeaponData*>* weapons = UnlockedWeaponsOf(type)) {
        const int pos = PositionOf(*weapons, figure->currentWeapon);
        if (pos < 0) Log::Warn("Customization: '{}' is not an owned weapon", figure->currentWeapon);
        // A weapon missing from the owned list falls back to the first entry. With an empty list
        // the index is also 0, which SaveCustomization later rejects because 0 is not below a size
        // of 0.
        currentSelectedWeapon = pos < 0 ? 0 : pos;
        if (!weapons->empty()) {
            const WeaponData& w = *(*weapons)[static_cast<size_t>(currentSelectedWeapon)];
            SetText(weaponNameText, w.name);
            if (type == CharacterType::Warrior)
                Log::Write("Current Weapon ID = " + std::to_string(currentSelectedWeapon) + " || " + w.name);
            else if (type == CharacterType::Archer)
                Log::Write(w.name);
            SetText(customAttack, std::to_string(w.attack));
            ShowStatus(customStatus, StatusOnSelect(w));
        }
    }
    // Hair style and colour are stored in the record as indexes, so they are taken over directly,
    // without the path name search that weapons and outfits need.
    if (const CharacterData* record = CharacterInEditor::RecordOf(type)) {
        currentSelectedHair = record->hair;
        currentSelectedHairColor = record->hairColor;
    }
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!inv) return;
    const int outfitPos = PositionOf(inv->listUnlockedOutfits, figure->currentOutfit);
    if (outfitPos < 0) Log::Warn("Customization: '{}' is not an owned outfit", figure->currentOutfit);
    currentSelectedOutfit = outfitPos < 0 ? 0 : outfitPos;
    if (!inv->listUnlockedOutfits.empty()) {
        const OutfitData& o = *inv->listUnlockedOutfits[static_cast<size_t>(currentSelectedOutfit)];
        ShowOutfit(o);
        // The button reflects the outfit on show, not what the last paging of another hero left.
        RefreshSaveButton(o);
    }
}

void CustomizeCharacter::ShowOutfit(const OutfitData& o) {
    SetText(outfitNameText, o.name);
    SetText(customDefence, std::to_string(o.defence));
    SetText(customSheild, std::to_string(o.shield));
}

// The button state and its caption come from the same check, so they cannot disagree. It has to be
// called again whenever another outfit or hero is shown.
void CustomizeCharacter::RefreshSaveButton(const OutfitData& o) {
    CharacterInEditor* figure = characterManager.get();
    if (!figure) return;
    const bool unavailable = WornByAnotherHero(figure->characterType, o.pathName);
    if (Button* b = saveButton.get()) b->interactable = !unavailable;
    SetText(saveButtonText, unavailable ? kUnavailable : kSave);
}

void CustomizeCharacter::NextHairStyle() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterInEditor* figure = characterManager.get();
    // The empty table test comes before the paging: NextIndex would keep the old position for n =
    // 0, and ChangeHair would then be called with an index that has no entry.
    if (!inv || !figure || inv->characterHair.empty()) return;
    currentSelectedHair = NextIndex(currentSelectedHair, static_cast<int>(inv->characterHair.size()));
    figure->ChangeHair(currentSelectedHair);
}

void CustomizeCharacter::PrevHairStyle() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterInEditor* figure = characterManager.get();
    if (!inv || !figure || inv->characterHair.empty()) return;
    currentSelectedHair = PrevIndex(currentSelectedHair, static_cast<int>(inv->characterHair.size()));
    figure->ChangeHair(currentSelectedHair);
}

void CustomizeCharacter::NextHairColour() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterInEditor* figure = characterManager.get();
    if (!inv || !figure || inv->characterHairColor.empty()) return;
    currentSelectedHairColor = NextIndex(currentSelectedHairColor, static_cast<int>(inv->characterHairColor.size()));
    figure->ChangeHairColor(currentSelectedHairColor);
}

void CustomizeCharacter::PrevHairColor() {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterInEditor* figure = characterManager.get();
    if (!inv || !figure || inv->characterHairColor.empty()) return;
    currentSelectedHairColor = PrevIndex(currentSelectedHairColor, static_cast<int>(inv->characterHairColor.size()));
    figure->ChangeHairColor(currentSelectedHairColor);
}

void CustomizeCharacter::ChangeNextOutfit() { PageOutfit(true); }
void CustomizeCharacter::ChangePrevOutfit() { PageOutfit(false); }

// Moves the index, then brings the save button, the figure and the texts in line with the new
// entry. The record is not written here; that waits for SaveCustomization.
void CustomizeCharacter::PageOutfit(bool next) {
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    CharacterInEditor* figure = characterManager.get();
    if (!inv || !figure || inv->listUnlockedOutfits.empty()) return;
    const int n = static_cast<int>(inv->listUnlockedOutfits.size());
    currentSelectedOutfit = next ? NextIndex(currentSelectedOutfit, n) : PrevIndex(currentSelectedOutfit, n);
    const OutfitData& o = *inv->listUnlockedOutfits[static_cast<size_t>(currentSelectedOutfit)];
    RefreshSaveButton(o);
    figure->ChangeOutfit(o.pathName);
    ShowOutfit(o);
}

void CustomizeCharacter::ChangeNextWeapon() { PageWeapon(true); }
void CustomizeCharacter::ChangePrevWeapon() { PageWeapon(false); }

void CustomizeCharacter::PageWeapon(bool next) {
    CharacterInEditor* figure = characterManager.get();
    if (!figure) return;
    // The list depends on the bound figure's type, so the same index means a different weapon for
    // each hero. SelectCharacter therefore sets it anew on every switch that finds an inventory.
    std::vector<WeaponData*>* weapons = UnlockedWeaponsOf(figure->characterType);
    if (!weapons || weapons->empty()) return;
    const int n = static_cast<int>(weapons->size());
    currentSelectedWeapon = next ? NextIndex(currentSelectedWeapon, n) : PrevIndex(currentSelectedWeapon, n);
    const WeaponData& w = *(*weapons)[static_cast<size_t>(currentSelectedWeapon)];
    figure->UpdateWeapon(w.pathName);
    SetText(weaponNameText, w.name);
    SetText(customAttack, std::to_string(w.attack));
    ShowStatus(customStatus, StatusOnPaging(w));
}

// Everything is checked before the first write, so a refused save leaves the record unchanged and
// the screen open. Only a completed save reaches Back.
void CustomizeCharacter::SaveCustomization() {
    CharacterInEditor* figure = characterManager.get();
    CharacterManagerMaster* inv = CharacterManagerMaster::instance.get();
    if (!figure || !inv) return;
    const CharacterType type = figure->characterType;
    CharacterData* record = CharacterInEditor::RecordOf(type);
    std::vector<WeaponData*>* weapons = UnlockedWeaponsOf(type);
    if (!record || !weapons) return;
    const auto outfitPos = static_cast<size_t>(currentSelectedOutfit);
    const auto weaponPos = static_cast<size_t>(currentSelectedWeapon);
    if (currentSelectedOutfit < 0 || outfitPos >= inv->listUnlockedOutfits.size() || currentSelectedWeapon < 0 ||
        weaponPos >= weapons->size()) {
        Log::Warn("Customization: nothing on show to save");
        return;
    }
    const OutfitData& outfit = *inv->listUnlockedOutfits[outfitPos];
    // The button is off while another hero wears the outfit; a save that still arrives (a key,
    // a script) is refused the same way.
    if (WornByAnotherHero(type, outfit.pathName)) {
        Log::Write("Outfit Unavailable: " + outfit.pathName);
        return;
    }
    // The record is filled before the figures are refreshed, because GetOutfit and SetWeapon are
    // passed no value, while the hair calls receive theirs directly.
    record->outfit = outfit.pathName;
    record->weapon = (*weapons)[weaponPos]->pathName;
    record->hair = currentSelectedHair;
    record->hairColor = currentSelectedHairColor;
    for (const Ref<CharacterInEditor>& ref : inv->allCharacters) {
        CharacterInEditor* f = ref.get();
        // Several figures may show the same hero, so each one of this type is refreshed, not just
        // the one being edited. Empty references in the list are skipped.
        if (!f || f->characterType != type) continue;
        f->GetOutfit();
        f->SetWeapon();
        f->ChangeHair(currentSelectedHair);
        f->ChangeHairColor(currentSelectedHairColor);
    }
    GameManager::SaveCharacterData();
    Back();
}

// Serves both as the cancel path and as the last step of a save. In a save it runs after the
// record is written, so the stats text is refreshed with the new look already stored.
void CustomizeCharacter::Back() {
    Show(customizePanel, false);
    Show(customizeChildPanel, false);
    Show(heroPanel, true);
    Show(outfitShopPanel, false);
    Show(weaponShopPanel, false);
    if (HeroStatsView* tab = HeroStatsView::Current()) tab->UpdateText();
    // Releasing the figure turns the paging and save handlers into no-ops until a hero is selected
    // or a shop binds its own figure.
    characterManager.Reset();
    Show(warriorGO, false);
    Show(archerGO, false);
    Show(axemanGO, false);
}

}  // namespace lumora
