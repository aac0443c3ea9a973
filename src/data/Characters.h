#pragma once
#include "data/CharacterData.h"

namespace lumora {

class Random;

// The hero record: the three heroes' looks and equipment.
struct Characters {
    static constexpr const char* kRecordName = "Characters";
    // Hair styles and colours a new hero may be given (indices 0-27 and 0-51).
    static constexpr int kNewHairStyles = 28;
    static constexpr int kNewHairColors = 52;

    CharacterData warrior;
    CharacterData archer;
    CharacterData axeman;

    // The heroes of a new game in their free outfits and weapons. Hair and hair colour are drawn
    // from `random`, hero by hero (warrior, archer, axeman), hair first.
    static Characters NewGame(Random& random);
    // The same equipment with hair and colour 0: what a damaged stored record falls back to
    // field by field, without drawing new looks.
    static Characters Baseline();

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("warrior", s.warrior);
        v("archer", s.archer);
        v("axeman", s.axeman);
    }

    friend bool operator==(const Characters&, const Characters&) = default;
};

}  // namespace lumora
