// The equipment inventory's lists: sizes, partitions, sort order and identity with the catalogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/SaveFixture.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace lumora::test {
namespace {

// Builds the inventory component over a new game's records and checks how its lists split, order
// and share the catalog entries. The constructor loads the records and clears the singleton first,
// so the first component that Create makes becomes the instance and fills its lists from those
// records. A test that wants different catalog data therefore has to change it before calling
// Create. The lists hold pointers into the GameManager catalogs, which is why a flag set through a
// list entry is saved with its catalog.
class CharacterManagerMasterTest : public SaveFixture {
protected:
    CharacterManagerMasterTest() {
        GameManager::LoadAllRecords();
        CharacterManagerMaster::instance.Reset();
    }
    // Steps one frame after adding the component and returns null if the component was destroyed
    // in it, so only a call expected to yield the surviving inventory may be dereferenced
    // directly.
    CharacterManagerMaster* Create(const char* name = "Inventory") {
        GameObject* obj = engine().CreateObject(name);
        // Held by reference across the frame: a discarded copy is gone by the end of it.
        Ref<CharacterManagerMaster> inv(obj->AddComponent<CharacterManagerMaster>());
        app().RunFrames(1);
        return inv.get();
    }
    template <typename T>
    static bool ByCost(const std::vector<T*>& list) {
        // Equal neighbours pass, so costs 100, 100, 250 count as sorted; the order among equal
        // prices needs its own check.
        return std::is_sorted(list.begin(), list.end(), [](const T* a, const T* b) { return a->cost < b->cost; });
    }
};

TEST_F(CharacterManagerMasterTest, ListsOfANewGameHoldEveryItemSortedByPrice) {
    CharacterManagerMaster& inv = *Create();
    ASSERT_EQ(CharacterManagerMaster::instance.get(), &inv);
    EXPECT_EQ(inv.listAllOufits.size(), 113u);
    EXPECT_EQ(inv.listUnlockedOutfits.size(), 5u);
    EXPECT_EQ(inv.listLockedOutfits.size(), 108u);
    EXPECT_EQ(inv.listAllWeapons.size(), 80u);

    struct Hero {
        const std::vector<WeaponData*>& unlocked;
        const std::vector<WeaponData*>& locked;
        CharacterType type;
        size_t total;
        const char* starter;
    };
    // The totals add up to the full weapon list: 23 + 24 + 33 = 80. The Axeman lists hold weapons
    // whose type is Mage.
    const Hero heroes[] = {
        {inv.listUnlockedArcherWeapons, inv.listLockedArcherWeapons, CharacterType::Archer, 23, "Archer/FamilyBow"},
        {inv.listUnlockedAxemanWeapons, inv.listLockedAxemanWeapons, CharacterType::Mage, 24, "Axeman/WoodcutterAxe"},
        {inv.listUnlockedWarriorWeapons, inv.listLockedWarriorWeapons, CharacterType::Warrior, 33,
         "Warrior/RustySword"},
    };
    std::set<const WeaponData*> seen;
    for (const Hero& h : heroes) {
        SCOPED_TRACE(h.starter);
        EXPECT_EQ(h.unlocked.size() + h.locked.size(), h.total);
        ASSERT_EQ(h.unlocked.size(), 1u);
        EXPECT_EQ(h.unlocked[0]->pathName, h.starter);
        EXPECT_EQ(h.unlocked[0]->cost, 0);
        EXPECT_TRUE(ByCost(h.locked));
        for (const WeaponData* w : h.locked) EXPECT_TRUE(!w->unlocked && w->characterType == h.type) << w->name;
        seen.insert(h.unlocked.begin(), h.unlocked.end());
        seen.insert(h.locked.begin(), h.locked.end());
    }
    // With the sizes summing to 80, equal sets mean that no weapon is missing from the hero lists
    // or sits in two of them.
    EXPECT_EQ(seen, std::set<const WeaponData*>(inv.listAllWeapons.begin(), inv.listAllWeapons.end()));

    EXPECT_TRUE(ByCost(inv.listLockedOutfits));
    // Equal prices keep catalog order, so the shop pages the same way on every run.
    auto catalogIndex = [&](const OutfitData* o) {
        return std::find(inv.listAllOufits.begin(), inv.listAllOufits.end(), o) - inv.listAllOufits.begin();
    };
    // Comparing neighbours is enough: in a list sorted by cost, equal prices stand side by side.
    for (size_t i = 1; i < inv.listLockedOutfits.size(); ++i)
        if (inv.listLockedOutfits[i - 1]->cost == inv.listLockedOutfits[i]->cost) {
            EXPECT_LT(catalogIndex(inv.listLockedOutfits[i - 1]), catalogIndex(inv.listLockedOutfits[i]));
        }
    for (const OutfitData* o : inv.listUnlockedOutfits) EXPECT_TRUE(o->unlocked && o->cost == 0) << o->name;
    for (const OutfitData* o : inv.listLockedOutfits) EXPECT_FALSE(o->unlocked) << o->name;

    // The full lists keep catalog order: w47 is followed by w49, o1..o113 in order.
    const auto outfits = GameManager::outfitData.Entries();
    // The length compared is that of the catalog, so the inventory list must have at least as many
    // entries.
    EXPECT_TRUE(std::equal(outfits.begin(), outfits.end(), inv.listAllOufits.begin()));
    EXPECT_EQ(inv.listAllWeapons[46], &GameManager::weaponData.w47);
    // Index 46 is w47 counting from zero; w48 is a catalog field but is not listed, so w49 takes
    // index 47.
    EXPECT_EQ(inv.listAllWeapons[47], &GameManager::weaponData.w49);
    EXPECT_EQ(std::count(inv.listAllWeapons.begin(), inv.listAllWeapons.end(), &GameManager::weaponData.w48), 0);

    EXPECT_GE(inv.characterHair.size(), 28u);
    EXPECT_GE(inv.characterHairColor.size(), 52u);
    EXPECT_EQ(inv.characterHair[0].sheet, "Hair/Hair_1");
    EXPECT_EQ(inv.characterHair[27].sheet, "Hair/Hair_28");
}

TEST_F(CharacterManagerMasterTest, EntriesAreTheCatalogsOwnSoAPurchaseIsSaved) {
    CharacterManagerMaster& inv = *Create();
    // The back of the sorted list is its dearest outfit, and taking that one lets pop_back remove
    // it below.
    OutfitData* outfit = inv.listLockedOutfits.back();
    WeaponData* weapon = inv.listLockedWarriorWeapons.front();
    // The paths are copied as strings because the items are looked up again by path after the
    // reload.
    const std::string outfitPath = outfit->pathName;
    const std::string weaponPath = weapon->pathName;
    EXPECT_EQ(GameManager::outfitData.FindByPath(outfitPath), outfit);
    EXPECT_EQ(GameManager::weaponData.FindByPath(weaponPath), weapon);
    // What the shop does: mark owned, move to the end of the unlocked list, save the catalog.
    outfit->unlocked = true;
    inv.listLockedOutfits.pop_back();
    inv.listUnlockedOutfits.push_back(outfit);
    GameManager::SaveOutfitData();
    weapon->unlocked = true;
    GameManager::SaveWeaponData();
    EXPECT_EQ(inv.listUnlockedOutfits.back()->pathName, outfitPath);

    Restart();
    GameManager::LoadAllRecords();
    EXPECT_TRUE(GameManager::outfitData.FindByPath(outfitPath)->unlocked);
    EXPECT_TRUE(GameManager::weaponData.FindByPath(weaponPath)->unlocked);
}

TEST_F(CharacterManagerMasterTest, ASecondInventoryIsDiscardedAndTheFirstKeepsItsLists) {
    CharacterManagerMaster* first = Create("First");
    // This extra entry makes the list differ from a freshly built one, six outfits instead of
    // five, so a rebuild by the second inventory would show.
    first->listUnlockedOutfits.push_back(first->listLockedOutfits.back());
    const auto before = first->listUnlockedOutfits;
    Ref<CharacterManagerMaster> second = Create("Second");
    app().RunFrames(1);
    EXPECT_FALSE(second) << "the copy destroys its own object";
    EXPECT_EQ(CharacterManagerMaster::instance.get(), first);
    EXPECT_EQ(first->listUnlockedOutfits, before);
    EXPECT_EQ(first->listAllOufits.size(), 113u);
}

TEST_F(CharacterManagerMasterTest, AWeaponOfNoKnownHeroIsListedOnlyInTheFullList) {
    // 7 matches none of the three hero types checked above, and it is set before Create because
    // the lists are sorted out by hero there.
    GameManager::weaponData.w10.characterType = static_cast<CharacterType>(7);
    LogCapture log;
    CharacterManagerMaster& inv = *Create();
    EXPECT_EQ(log.Count("Something has gone wrong!"), 1);
    EXPECT_EQ(inv.listAllWeapons.size(), 80u);
    // w10 is otherwise an archer weapon, so the two archer lists together drop from 23 to 22 while
    // the full list stays at 80.
    EXPECT_EQ(inv.listUnlockedArcherWeapons.size() + inv.listLockedArcherWeapons.size(), 22u);
}

}  // namespace
}  // namespace lumora::test
