#pragma once
#include <string>

#include "platform/core/Object.h"

namespace lumora {

class Character;

// The runtime record of the monster being fought. Created by the battle controller for each new
// monster and shared with the monster's own Character (its `monster` field points back here).
// hp is the starting hit points; the current ones are the controller's monsterHp.
struct MonsterModule {
    int id = 0;                      // nothing reads it
    Ref<Character> characterControl;
    std::string type;                // nothing reads it
    int hp = 0;
    int atk = 0;
    int turn = 0;
    std::string animationName;       // nothing reads it
    std::string audioNam;            // nothing reads it
    bool powerTurn = false;          // never set
};

}  // namespace lumora
