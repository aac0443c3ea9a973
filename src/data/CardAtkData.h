#pragma once
#include <string_view>

#include "data/CardData.h"

namespace lumora {

// The card attack table: one entry per card kind that acts when matched, named after its
// CardType value. X2, ICE, DIRTY and RED have no entry.
struct CardAtkData {
    static constexpr const char* kRecordName = "CardAtkData";

    CardData WARRIOR1;
    CardData WARRIOR2;
    CardData WARRIOR3;
    CardData ARCHER1;
    CardData ARCHER2;
    CardData ARCHER3;
    CardData MAGE1;  // the MAGE entries are the axeman's cards
    CardData MAGE2;
    CardData MAGE3;
    CardData ALLATTACK;
    CardData SHIELD;
    CardData HP;

    // The table of a new game.
    static CardAtkData NewGame();

    // The entry of a card kind given by its name ("WARRIOR1" ... "HP"), or nullptr for a kind
    // without an entry; the board leaves such a card's value unchanged.
    CardData* Find(std::string_view kindName);
    const CardData* Find(std::string_view kindName) const;

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("WARRIOR1", s.WARRIOR1);
        v("WARRIOR2", s.WARRIOR2);
        v("WARRIOR3", s.WARRIOR3);
        v("ARCHER1", s.ARCHER1);
        v("ARCHER2", s.ARCHER2);
        v("ARCHER3", s.ARCHER3);
        v("MAGE1", s.MAGE1);
        v("MAGE2", s.MAGE2);
        v("MAGE3", s.MAGE3);
        v("ALLATTACK", s.ALLATTACK);
        v("SHIELD", s.SHIELD);
        v("HP", s.HP);
    }

    friend bool operator==(const CardAtkData&, const CardAtkData&) = default;
};

}  // namespace lumora
