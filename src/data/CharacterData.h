#pragma once
#include <cstdint>
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// One hero's look and equipment: indices into the inventory's hair tables and the path names
// of the worn outfit and the carried weapon.
struct CharacterData {
    static constexpr const char* kRecordName = "CharacterData";

    CharacterType type = CharacterType::Warrior;
    int32_t hair = 0;
    int32_t hairColor = 0;
    std::string outfit;  // an outfit's pathName
    std::string weapon;  // a weapon's pathName, hero folder included ("Warrior/RustySword")

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("type", s.type);
        v("hair", s.hair);
        v("hairColor", s.hairColor);
        v("outfit", s.outfit);
        v("weapon", s.weapon);
    }

    friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

}  // namespace lumora
