/*
 * Dresses a hero figure from its record and lets other screens preview different hair, outfits and
 * weapons on it. The first showing runs OnShow, which sets the hair, then the weapon, then the
 * outfit. Sprite sheets are loaded into outfitParts or bowParts and handed out to the images by
 * fixed index. Changes of sprite end in FitParts, because the parts take their size and position
 * from the sprite they show.
 */
#include "heroes/CharacterInEditor.h"

#include <utility>

#include "data/GameManager.h"
#include "heroes/CharacterInEditorPart.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace lumora {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetSprite(const Ref<Image>& image, const std::vector<Sprite>& sheet, size_t index) {
    // The bounds check lets callers ask for fixed slots without first checking how long the sheet
    // is.
    if (Image* i = image.get(); i && index < sheet.size()) i->sprite = sheet[index];
}

// The inventory's hair tables, or the built-in ones where no inventory runs (a figure on a
// screen without the persistent holders still shows hair).
const std::vector<Sprite>& HairStyles() {
    // The live table is returned by reference; the fallback below is static so that its reference
    // stays valid after the call.
    if (CharacterManagerMaster* m = CharacterManagerMaster::instance.get()) return m->characterHair;
    static const std::vector<Sprite> defaults = CharacterManagerMaster::DefaultHairStyles();
    return defaults;
}

const std::vector<Color>& HairColors() {
    if (CharacterManagerMaster* m = CharacterManagerMaster::instance.get()) return m->characterHairColor;
    static const std::vector<Color> defaults = CharacterManagerMaster::DefaultHairColors();
    return defaults;
}

}  // namespace

CharacterData* CharacterInEditor::RecordOf(CharacterType type) {
    switch (type) {
        case CharacterType::Warrior: return &GameManager::characterData.warrior;
        case CharacterType::Archer: return &GameManager::characterData.archer;
        // The mage kind is stored under the name axeman. The nullptr below doubles as the test for
        // a kind that is no hero.
        case CharacterType::Mage: return &GameManager::characterData.axeman;
    }
    return nullptr;
}

bool CharacterInEditor::IsHeroKind() const { return RecordOf(characterType) != nullptr; }

std::vector<Sprite> CharacterInEditor::LoadAllSprites(const std::string& path, int assumed) const {
    std::vector<Sprite> out;
    const Resources* res = engine().resources();
    // The assumed count holds only without a resource loader: 3 then gives indices 0 to 2, whereas
    // a loader that finds no sheet gives an empty list.
    int count = assumed;
    if (res) {
        const SpriteSheet* sheet = res->LoadSheet(path);  // a missing sheet is logged by the loader
        count = sheet ? static_cast<int>(sheet->sprites.size()) : 0;
    }
    for (int i = 0; i < count; ++i) out.push_back(Sprite{path, i});
    return out;
}

void CharacterInEditor::Awake() {
    // The figure never catches touches; fingerR2 keeps what the figure was built with.
    for (const Ref<Image>* part : {&armL2, &armR2, &fingerL2, &fingerL3, &forearmL2, &forearmL3, &forearmR2, &handL2,
                                   &handL3, &handR2, &legL2, &legR2, &pelvis2, &shinL2, &shinR2, &sleeveR2, &torso2})
        if (Image* i = part->get()) i->raycastTarget = false;
}

void CharacterInEditor::Start() { ShowIfNotShown(); }

void CharacterInEditor::ShowIfNotShown() {
    // An earlier direct OnShow makes the later Start do nothing, so a preview applied in between
    // is not overwritten. OnShow itself has no such guard and redraws at each call.
    if (!awake) OnShow();
}

void CharacterInEditor::OnShow() {
    Log::Write("On Show");
    awake = true;
    Animator* anim = animator.get();
    if (anim) anim->SetTrigger("Ready");
    if (CharacterData* record = RecordOf(characterType)) {
        if (anim) anim->SetInteger("WeaponType", characterType == CharacterType::Archer ? 3 : 0);
        ChangeHair(record->hair);
        ChangeHairColor(record->hairColor);
    }
    SetWeapon();
    GetOutfit();
}

void CharacterInEditor::SetWeapon() {
    // Everything is hidden first, so a change of characterType leaves no arm of the former kind
    // showing, and a kind without a record shows no weapon.
    Show(meleeWeaponGO, false);
    Show(meleeForearm, false);
    Show(bowForearm, false);
    const CharacterData* record = RecordOf(characterType);
    if (!record) return;
    if (characterType == CharacterType::Archer) {
        Show(bowForearm, true);
        LoadBow("Weapons/" + record->weapon);
    } else {
        Show(meleeWeaponGO, true);
        Show(meleeForearm, true);
        if (Image* w = meleeWeapon.get()) w->sprite = Sprite{"Weapons/" + record->weapon, 0};
    }
    // Only this method sets currentWeapon; UpdateWeapon leaves it alone, so it keeps the recorded
    // weapon during a preview.
    currentWeapon = record->weapon;
    FitParts();
}

void CharacterInEditor::LoadBow(const std::string& path) {
    bowParts = LoadAllSprites(path, kBowSprites);
    // Both limbs share sprite 1; the figure builder mirrors the second one vertically.
    SetSprite(bowLimb1, bowParts, 1);
    SetSprite(bowLimb2, bowParts, 1);
    SetSprite(bowRiser, bowParts, 2);
}

void CharacterInEditor::GetOutfit() {
    // Without a record the last currentOutfit is loaded again.
    if (const CharacterData* record = RecordOf(characterType)) currentOutfit = record->outfit;
    outfitParts = LoadAllSprites("ArmourSets/" + currentOutfit, kArmourSetSprites);
    UpdateOutfit();
}

void CharacterInEditor::UpdateOutfit() {
    // A short or missing sheet leaves the parts it lacks as they were.
    const std::vector<Sprite>& s = outfitParts;
    // Twelve sprites dress seventeen images: the legs and shins share a slot left and right, and
    // the L2 and L3 pieces share one between the melee arm and the bow arm. Both arms are dressed,
    // whichever is showing.
    SetSprite(armL2, s, 0);
    SetSprite(armR2, s, 1);
    SetSprite(fingerL2, s, 2);
    SetSprite(fingerL3, s, 2);
    SetSprite(forearmL2, s, 3);
    SetSprite(forearmL3, s, 3);
    SetSprite(forearmR2, s, 4);
    SetSprite(handL2, s, 5);
    SetSprite(handL3, s, 5);
    SetSprite(handR2, s, 6);
    SetSprite(legL2, s, 7);
    SetSprite(legR2, s, 7);
    SetSprite(pelvis2, s, 8);
    SetSprite(shinL2, s, 9);
    SetSprite(shinR2, s, 9);
    SetSprite(sleeveR2, s, 10);
    SetSprite(torso2, s, 11);
    FitParts();
}

void CharacterInEditor::ChangeHair(int hairID) {
    if (!IsHeroKind()) return;
    const std::vector<Sprite>& styles = HairStyles();
    // The ID is a direct index, so a table of 5 takes 0 to 4; anything else is logged and the
    // current hair stays.
    if (hairID < 0 || hairID >= static_cast<int>(styles.size())) {
        Log::Warn("Hair style {} is not in the table of {}", hairID, styles.size());
        return;
    }
    if (Image* h = hair.get()) h->sprite = styles[static_cast<size_t>(hairID)];
    FitParts();
}

void CharacterInEditor::ChangeHairColor(int colorID) {
    if (!IsHeroKind()) return;
    const std::vector<Color>& colors = HairColors();
    if (colorID < 0 || colorID >= static_cast<int>(colors.size())) {
        Log::Warn("Hair colour {} is not in the table of {}", colorID, colors.size());
        return;
    }
    // No refit is needed here, as a colour changes neither size nor pivot.
    if (Image* h = hair.get()) h->color = colors[static_cast<size_t>(colorID)];
}

// Changes the sprites but not currentOutfit, so UpdateNewOutfit can return to the outfit in the
// record.
void CharacterInEditor::ChangeOutfit(const std::string& outfitName) {
    outfitParts = LoadAllSprites("ArmourSets/" + outfitName, kArmourSetSprites);
    UpdateOutfit();
}

void CharacterInEditor::UpdateNewOutfit() { GetOutfit(); }

// Swaps sprites only. Which arm is visible was settled by SetWeapon, so the path should name a
// weapon of the hero's own kind.
void CharacterInEditor::UpdateWeapon(const std::string& path) {
    if (!IsHeroKind()) return;
    if (characterType == CharacterType::Archer) {
        LoadBow("Weapons/" + path);
    } else if (Image* w = meleeWeapon.get()) {
        w->sprite = Sprite{"Weapons/" + path, 0};
    }
    FitParts();
}

void CharacterInEditor::FitParts() {
    std::vector<CharacterInEditorPart*> parts;
    gameObject()->GetComponentsInChildren(parts, true);
    // Fit reads the sprite now in each image, so this must come after the assignments; run
    // earlier, it would place a new sprite with the old one's size and pivot.
    for (CharacterInEditorPart* p : parts) p->Fit();
}

}  // namespace lumora
