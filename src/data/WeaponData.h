#pragma once
#include <cstdint>
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// One weapon of the catalog. Each weapon belongs to one hero; it is found everywhere by
// `pathName` ("Warrior/RustySword"), which is also its picture's path below "Weapons/".
struct WeaponData {
    static constexpr const char* kRecordName = "WeaponData";

    CharacterType characterType = CharacterType::Warrior;
    std::string name;
    std::string pathName;
    bool unlocked = false;  // owned by the player
    int32_t cost = 0;       // price in coins
    int32_t gem = 0;        // price in gems
    int32_t attack = 0;     // bonus added to its hero's hits
    bool posion = false;    // hits can poison the monster
    bool bleed = false;     // hits can make the monster bleed
    bool wither = false;    // hits can make the monster wither

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("characterType", s.characterType);
        v("name", s.name);
        v("pathName", s.pathName);
        v("unlocked", s.unlocked);
        v("cost", s.cost);
        v("gem", s.gem);
        v("attack", s.attack);
        v("posion", s.posion);
        v("bleed", s.bleed);
        v("wither", s.wither);
    }

    friend bool operator==(const WeaponData&, const WeaponData&) = default;
};

}  // namespace lumora
