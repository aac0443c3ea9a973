#pragma once
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace lumora {

struct CharacterData;

// The hero figure on every screen that shows a hero (menu, stats panel, customization, shop,
// battle): body-part images dressed from an armour-set sheet, hair from the inventory's tables,
// and a melee weapon or a bow. It draws its hero from the hero record once (OnShow); previews
// change sprites only, so currentOutfit/currentWeapon always name what the record held.
//
// Resources it expects (paths without extension):
//   "ArmourSets/" + outfit pathName  12 sprites: 0 armL, 1 armR, 2 finger, 3 forearmL,
//                                    4 forearmR, 5 handL, 6 handR, 7 leg, 8 pelvis, 9 shin,
//                                    10 sleeveR, 11 torso
//   "Weapons/" + weapon pathName     melee: one sprite; bow: 3 sprites, 1 limb (both limbs),
//                                    2 riser, 0 unused
class CharacterInEditor : public Component {
public:
    static constexpr int kArmourSetSprites = 12;
    static constexpr int kBowSprites = 3;

    CharacterType characterType = CharacterType::Warrior;  // (scene)
    std::vector<Sprite> bowParts;
    std::vector<Sprite> outfitParts;
    Ref<Animator> animator;  // (scene)
    std::string currentOutfit;
    std::string currentWeapon;

private:
    bool awake = false;

public:
    Ref<Image> hair;  // (scene)
    Ref<GameObject> meleeWeaponGO;
    Ref<GameObject> meleeForearm;
    Ref<Image> meleeWeapon;
    Ref<GameObject> bowForearm;
    Ref<Image> bowLimb1;
    Ref<Image> bowLimb2;
    Ref<Image> bowRiser;
    // Body parts (scene).
    Ref<Image> armL2, armR2, fingerL2, fingerL3, fingerR2, forearmL2, forearmL3, forearmR2, handL2, handL3, handR2,
        legL2, legR2, pelvis2, shinL2, shinR2, sleeveR2, torso2;

    // True once OnShow has run.
    bool shown() const { return awake; }
    // OnShow unless it already ran: what the first-frame step does, and what a combatant on the
    // same object calls before it reads currentWeapon.
    void ShowIfNotShown();

    void Awake() override;
    void Start() override;

    void OnShow();
    void SetWeapon();
    void GetOutfit();
    void UpdateOutfit();
    void ChangeHair(int hairID);
    void ChangeHairColor(int colorID);
    void ChangeOutfit(const std::string& outfitName);
    void UpdateNewOutfit();
    void UpdateWeapon(const std::string& path);

    // The hero record of a kind (warrior, archer, axeman); nullptr for any other value.
    static CharacterData* RecordOf(CharacterType type);
    // Every sprite of a sheet, in its order. Without a resource loader the sheet is taken to
    // hold `assumed` sprites (engines that run without assets still name the pictures).
    std::vector<Sprite> LoadAllSprites(const std::string& path, int assumed) const;

private:
    bool IsHeroKind() const;
    void LoadBow(const std::string& path);
    // Re-fits every paper-doll part to the sprite it now shows.
    void FitParts();
};

}  // namespace lumora
