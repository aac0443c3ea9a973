#pragma once
#include <cstdint>
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// One outfit of the catalog. Outfits are found everywhere by `pathName`, which also names the
// armour set that draws it.
struct OutfitData {
    static constexpr const char* kRecordName = "OutfitData";

    std::string name;
    std::string pathName;
    bool unlocked = false;  // owned by the player
    int32_t cost = 0;       // price in coins
    int32_t gem = 0;        // price in gems
    int32_t defence = 0;    // damage reduction in percent
    int32_t shield = 0;     // shield charges at the start of a battle

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("name", s.name);
        v("pathName", s.pathName);
        v("unlocked", s.unlocked);
        v("cost", s.cost);
        v("gem", s.gem);
        v("defence", s.defence);
        v("shield", s.shield);
    }

    friend bool operator==(const OutfitData&, const OutfitData&) = default;
};

}  // namespace lumora
