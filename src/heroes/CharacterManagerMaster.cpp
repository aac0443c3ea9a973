#include "heroes/CharacterManagerMaster.h"
#include "platform/core/SingleInstance.h"

#include <algorithm>
#include <string>

#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace lumora {
namespace {

int CompareCost(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

template <typename T>
void SortBy(std::vector<T*>& list, int (*compare)(const T&, const T&)) {
    // Stable, so entries of equal price keep catalog order from run to run.
    std::stable_sort(list.begin(), list.end(), [compare](const T* a, const T* b) { return compare(*a, *b) < 0; });
}

}  // namespace

void CharacterManagerMaster::Awake() {
    // A later scene may bring a second inventory: the first one and its lists stay.
    discarded_ = !KeepFirstInstance(this, instance);
}

void CharacterManagerMaster::Start() {
    if (discarded_) return;
    LoadAllOutfits();
    LoadAllWeapons();
    SortBy(listUnlockedOutfits, &SortByOutfitCost);
    SortBy(listLockedOutfits, &SortByOutfitCost);
    SortBy(listUnlockedArcherWeapons, &SortByArcherCost);
    SortBy(listLockedArcherWeapons, &SortByArcherCost);
    SortBy(listUnlockedAxemanWeapons, &SortByAxemanCost);
    SortBy(listLockedAxemanWeapons, &SortByAxemanCost);
    SortBy(listUnlockedWarriorWeapons, &SortByWarriorCost);
    SortBy(listLockedWarriorWeapons, &SortByWarriorCost);
}

void CharacterManagerMaster::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

void CharacterManagerMaster::LoadAllOutfits() {
    for (OutfitData* entry : GameManager::outfitData.Entries()) listAllOufits.push_back(entry);
    for (OutfitData* entry : listAllOufits) (entry->unlocked ? listUnlockedOutfits : listLockedOutfits).push_back(entry);
}

void CharacterManagerMaster::LoadAllWeapons() {
    for (WeaponData* entry : GameManager::weaponData.Entries()) listAllWeapons.push_back(entry);
    for (WeaponData* entry : listAllWeapons) {
        switch (entry->characterType) {
            case CharacterType::Warrior:
                (entry->unlocked ? listUnlockedWarriorWeapons : listLockedWarriorWeapons).push_back(entry);
                break;
            case CharacterType::Archer:
                (entry->unlocked ? listUnlockedArcherWeapons : listLockedArcherWeapons).push_back(entry);
                break;
            case CharacterType::Mage:
                (entry->unlocked ? listUnlockedAxemanWeapons : listLockedAxemanWeapons).push_back(entry);
                break;
            default:
                Log::Write("Something has gone wrong!");
                break;
        }
    }
}

int CharacterManagerMaster::SortByOutfitCost(const OutfitData& p1, const OutfitData& p2) {
    return CompareCost(p1.cost, p2.cost);
}
int CharacterManagerMaster::SortByWarriorCost(const WeaponData& p1, const WeaponData& p2) {
    return CompareCost(p1.cost, p2.cost);
}
int CharacterManagerMaster::SortByArcherCost(const WeaponData& p1, const WeaponData& p2) {
    return CompareCost(p1.cost, p2.cost);
}
int CharacterManagerMaster::SortByAxemanCost(const WeaponData& p1, const WeaponData& p2) {
    return CompareCost(p1.cost, p2.cost);
}

std::vector<Sprite> CharacterManagerMaster::DefaultHairStyles() {
    std::vector<Sprite> styles;
    for (int i = 1; i <= 28; ++i) styles.push_back(Sprite{"Hair/Hair_" + std::to_string(i), 0});
    return styles;
}

std::vector<Color> CharacterManagerMaster::DefaultHairColors() {
    static constexpr uint32_t kColors[] = {
        // Natural: blacks and browns.
        0x0E0C0B, 0x1C1714, 0x2A211C, 0x3B2B22, 0x4A3426, 0x5A3D2B, 0x6B4630, 0x7C5238,
        0x8E6242, 0x9F7352,
        // Natural: blondes.
        0xB08A5E, 0xC39E6E, 0xD4B27F, 0xE2C693, 0xEED8A8, 0xF5E6BE,
        // Natural: auburn, copper and reds.
        0x6E2A17, 0x87331A, 0xA0411E, 0xB55327, 0xC8662F, 0xD97A3A,
        // Greys and white.
        0x5E5E5E, 0x7D7D7D, 0x9C9C9C, 0xB8B8B8, 0xD4D4D4, 0xEDEDED,
        // Dyed: reds and pinks.
        0x9E1B32, 0xC2185B, 0xE04A8A, 0xF48FB1,
        // Dyed: purples.
        0x4A148C, 0x6A1B9A, 0x8E44AD, 0xB39DDB,
        // Dyed: blues.
        0x0D2C6B, 0x1565C0, 0x2E86DE, 0x64B5F6, 0x26C6DA,
        // Dyed: greens.
        0x1B5E20, 0x2E7D32, 0x43A047, 0x9CCC65, 0x00897B,
        // Dyed: oranges and yellows.
        0xE65100, 0xFB8C00, 0xFDD835, 0xFFF176,
        // Dyed: ash and silver-blue.
        0x90A4AE, 0xCFD8DC,
    };
    std::vector<Color> colors;
    for (uint32_t c : kColors) colors.push_back(Color::Hex(c));
    return colors;
}

}  // namespace lumora
