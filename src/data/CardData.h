#pragma once
#include <cstdint>
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// One upgradable card kind: its display name, upgrade level, value in battle (damage, block or
// healing) and the coin price of its next upgrade.
struct CardData {
    static constexpr const char* kRecordName = "CardData";

    std::string name;
    int32_t level = 1;
    int32_t attack = 0;
    int32_t cost = 0;

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("name", s.name);
        v("level", s.level);
        v("attack", s.attack);
        v("cost", s.cost);
    }

    friend bool operator==(const CardData&, const CardData&) = default;
};

}  // namespace lumora
