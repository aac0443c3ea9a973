#pragma once
#include <vector>

#include "data/OutfitData.h"
#include "data/WeaponData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// The hero figure component (hero appearance). Only named here: the inventory keeps weak
// references to figures and never calls into them, so it does not depend on their header and
// the figure may include this one for the hair tables.
class CharacterInEditor;

// The equipment inventory: a single component that survives scene changes and holds, for the
// whole run, the hair tables, the registry of hero figures to redraw, and the equipment lists
// built once from the catalogs in GameManager.
//
// List entries are the catalogs' own entries (pointers into GameManager::outfitData and
// GameManager::weaponData), never copies: marking a list entry owned and saving the catalog
// writes the change. The records live for the whole program, so the pointers stay valid.
class CharacterManagerMaster : public Component {
public:
    static inline Ref<CharacterManagerMaster> instance;

    // Hair styles; a hero record's `hair` indexes it (new heroes draw 0-27).
    std::vector<Sprite> characterHair = DefaultHairStyles();
    // Hair colours; a hero record's `hairColor` indexes it (new heroes draw 0-51).
    std::vector<Color> characterHairColor = DefaultHairColors();
    // Hero figures redrawn when a customization is saved; filled by the stats panel and the
    // main menu, walked by the customization's save.
    std::vector<Ref<CharacterInEditor>> allCharacters;

    std::vector<OutfitData*> listAllOufits;
    std::vector<OutfitData*> listUnlockedOutfits;
    std::vector<OutfitData*> listLockedOutfits;
    std::vector<WeaponData*> listAllWeapons;
    std::vector<WeaponData*> listUnlockedWarriorWeapons;
    std::vector<WeaponData*> listLockedWarriorWeapons;
    std::vector<WeaponData*> listUnlockedArcherWeapons;
    std::vector<WeaponData*> listLockedArcherWeapons;
    std::vector<WeaponData*> listUnlockedAxemanWeapons;
    std::vector<WeaponData*> listLockedAxemanWeapons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAllOutfits();
    void LoadAllWeapons();

    // Ascending coin price: negative, zero or positive as p1.cost is below, equal to or above
    // p2.cost. The gem price plays no part.
    static int SortByOutfitCost(const OutfitData& p1, const OutfitData& p2);
    static int SortByWarriorCost(const WeaponData& p1, const WeaponData& p2);
    static int SortByArcherCost(const WeaponData& p1, const WeaponData& p2);
    static int SortByAxemanCost(const WeaponData& p1, const WeaponData& p2);

    // Sprites "Hair/Hair_1" ... "Hair/Hair_28".
    static std::vector<Sprite> DefaultHairStyles();
    // 52 hair colours: natural shades first, then dyed ones.
    static std::vector<Color> DefaultHairColors();

private:
    bool discarded_ = false;
};

}  // namespace lumora
