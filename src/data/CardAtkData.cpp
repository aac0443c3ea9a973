/*
 * Builds the card table of a new game and looks entries up by kind name. Both lookups go through
 * Fields, so the names it lists are the ones that can be found.
 */
#include "data/CardAtkData.h"

namespace lumora {

CardAtkData CardAtkData::NewGame() {
    CardAtkData t;
    t.WARRIOR1 = {"Claymore", 1, 1, 100};
    t.WARRIOR2 = {"Longsword", 1, 1, 100};
    t.WARRIOR3 = {"Greatsword", 1, 1, 100};
    t.ARCHER1 = {"Crossbow", 1, 1, 100};
    t.ARCHER2 = {"Quiver", 1, 1, 100};
    t.ARCHER3 = {"Longbow", 1, 1, 100};
    t.MAGE1 = {"Hatchet", 1, 1, 100};
    t.MAGE2 = {"Gothic Axe", 1, 1, 100};
    t.MAGE3 = {"Battle Axe", 1, 1, 100};
    t.ALLATTACK = {"All Attack", 1, 6, 500};
    t.SHIELD = {"Shield", 1, 1, 750};
    t.HP = {"Potion", 1, 6, 250};
    return t;
}

namespace {

struct FindByName {
    std::string_view wanted;
    // Points into the searched table, so it is good only while that table lives.
    const CardData* found = nullptr;
    void operator()(const char* name, const CardData& entry) {
        // Fields visits every entry without stopping early; the first match is kept.
        if (!found && wanted == name) found = &entry;
    }
};

}  // namespace

const CardData* CardAtkData::Find(std::string_view kindName) const {
    FindByName finder{kindName};
    Fields(*this, finder);
    return finder.found;
}

CardData* CardAtkData::Find(std::string_view kindName) {
    return const_cast<CardData*>(static_cast<const CardAtkData&>(*this).Find(kindName));
}

}  // namespace lumora
