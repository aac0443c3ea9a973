#pragma once
// The enums every subsystem shares. Numeric values are part of the save files and the level
// resources, so they are fixed here and never reordered.

namespace lumora {

// Card kind. ICE, DIRTY and RED are board states a monster's skill puts on a card; they are
// never dealt.
enum class CardType : int {
    X2 = 0,  // the wild card
    SHIELD = 1,
    HP = 2,  // potion
    WARRIOR1 = 3,
    WARRIOR2 = 4,
    WARRIOR3 = 5,
    ARCHER1 = 6,
    ARCHER2 = 7,
    ARCHER3 = 8,
    MAGE1 = 9,  // MAGE* are the axeman's cards
    MAGE2 = 10,
    MAGE3 = 11,
    ALLATTACK = 12,
    ICE = 13,
    DIRTY = 14,
    RED = 15,
};

enum class CardFaceType : int { FACE_UP = 0, FACE_DOWN = 1 };

// Global state held in GameManager::gameState; gates card taps and the monster's turn.
enum class GameState : int {
    PLAYING = 0,
    PAUSING = 1,
    WIN = 2,
    LOSE = 3,
    SELECT_LEVEL = 4,
    SHOPPING = 5,
    MENU = 6,
    CHANGING_ENEMY = 7,
    ATTACKING = 8,
    DYING = 9,
};

// None = standard level, Timed = time limit, Turns = turn limit.
enum class GameMode : int { None = 0, Timed = 1, Turns = 2 };

// A monster's special skill.
enum class Specials : int { None = 0, Ice = 1, Swap = 2, Mud = 3, Poison = 4, Bleeding = 5, Wither = 6 };

// A monster's strength tier.
enum class EnemieTiers : int { one = 0, two = 1, three = 2, four = 3, boss = 4 };

// Hero kind; Mage is the third hero, shown to the player as the axeman.
enum class CharacterType : int { Warrior = 0, Archer = 1, Mage = 2 };

enum class CharacterState : int { IDLE = 0, ATTACK = 1, DAMAGE = 2, DEFEATED = 3 };

}  // namespace lumora
