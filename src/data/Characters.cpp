/*
 * Makes the hero records: Baseline sets type, outfit and weapon, and NewGame adds random hair on
 * top.
 */
#include "data/Characters.h"

#include "platform/core/Random.h"

namespace lumora {

Characters Characters::Baseline() {
    Characters c;
    c.warrior = {CharacterType::Warrior, 0, 0, "Rags1", "Warrior/RustySword"};
    c.archer = {CharacterType::Archer, 0, 0, "Rags2", "Archer/FamilyBow"};
    c.axeman = {CharacterType::Mage, 0, 0, "Rags3", "Axeman/WoodcutterAxe"};
    return c;
}

Characters Characters::NewGame(Random& random) {
    Characters c = Baseline();
    for (CharacterData* hero : {&c.warrior, &c.archer, &c.axeman}) {
        // Each hero takes two draws, so changing their order changes the looks a given seed
        // produces.
        hero->hair = random.Int(0, kNewHairStyles - 1);
        hero->hairColor = random.Int(0, kNewHairColors - 1);
    }
    return c;
}

}  // namespace lumora
