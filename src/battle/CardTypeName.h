#pragma once
#include "data/GameTypes.h"

namespace lumora {

// The name of a card kind as written in the enum ("WARRIOR1", "X2"...): the key of the card
// attack table and of the card art ("Cards/<name>").
constexpr const char* CardTypeName(CardType type) {
    switch (type) {
        case CardType::X2: return "X2";
        case CardType::SHIELD: return "SHIELD";
        case CardType::HP: return "HP";
        case CardType::WARRIOR1: return "WARRIOR1";
        case CardType::WARRIOR2: return "WARRIOR2";
        case CardType::WARRIOR3: return "WARRIOR3";
        case CardType::ARCHER1: return "ARCHER1";
        case CardType::ARCHER2: return "ARCHER2";
        case CardType::ARCHER3: return "ARCHER3";
        case CardType::MAGE1: return "MAGE1";
        case CardType::MAGE2: return "MAGE2";
        case CardType::MAGE3: return "MAGE3";
        case CardType::ALLATTACK: return "ALLATTACK";
        case CardType::ICE: return "ICE";
        case CardType::DIRTY: return "DIRTY";
        case CardType::RED: return "RED";
    }
    return "";
}

}  // namespace lumora
