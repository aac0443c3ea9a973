#pragma once
#include <cstdint>

#include "data/RecordJson.h"

namespace lumora {

// Progress of one level the player has started: rewards fixed when it was first started,
// completion and stars from its first win.
struct LevelSaveData {
    static constexpr const char* kRecordName = "LevelSaveData";

    int32_t level = 0;
    bool complete = false;
    int32_t stars = 0;
    int32_t gold = 0;  // coin reward
    int32_t gem = 0;   // gem reward

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("level", s.level);
        v("complete", s.complete);
        v("stars", s.stars);
        v("gold", s.gold);
        v("gem", s.gem);
    }

    friend bool operator==(const LevelSaveData&, const LevelSaveData&) = default;
};

}  // namespace lumora
