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
    // Spread so that no two are alike (at least 10 apart in CIE L*a*b*): the natural shades,
    // then twelve dyed hues around the wheel, each dark, bright and pale.
    static constexpr uint32_t kColors[] = {
        // Natural: black, blue-black, browns, blondes, auburn, copper, greys and white.
        0x121010, 0x1C2436, 0x33261E, 0x4F3524, 0x6E4A2F, 0x8C6239, 0xA87D4F, 0xC49A62,
        0xE0BF84, 0xF2DDB0, 0x7A2216, 0xB04A22, 0x6E6E6E, 0xA8A8A8, 0xEEEEEE,
        // Dyed, by hue (red, orange, amber, lime, green, jade, teal, sky, blue, violet,
        // purple, magenta): dark, bright, pale.
        0x861326, 0xE6193C, 0xEE8B9C, 0x864313, 0xE66E19, 0xEEB48B, 0x867313, 0xE6C419,
        0xEEDE8B, 0x608613, 0xA1E619, 0xCDEE8B, 0x138613, 0x19E619, 0x8BEE8B, 0x138660,
        0x19E6A2, 0x8BEECD, 0x137C86, 0x19D4E6, 0x8BE6EE, 0x135686, 0x1990E6, 0x8BC5EE,
        0x133086, 0x194CE6, 0x8BA4EE, 0x391386, 0x5E19E6, 0xAC8BEE, 0x731386, 0xC319E6,
        0xDE8BEE, 0x861360, 0xE619A1, 0xEE8BCD,
        // Flame orange.
        0xF06C3A,
    };
    std::vector<Color> colors;
    for (uint32_t c : kColors) colors.push_back(Color::Hex(c));
    return colors;
}

}  // namespace lumora
