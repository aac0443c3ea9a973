/*
 * Picks a player-facing sentence from the saved stock, the hit points and the current enemy,
 * changing none of them. WhyNothing returns an empty string when it finds no obstacle, while
 * WhyLocked always has a sentence, so it suits only a button already known to be locked.
 */
#include "battle/PowerUpAnswers.h"

#include "battle/GameplayControl.h"
#include "data/GameManager.h"

namespace lumora::power_up_answers {

namespace {

int Stock(PowerUp which) {
    const GameSaveData& save = GameManager::gameSaveData;
    switch (which) {
        case PowerUp::Reveal: return save.peak;
        case PowerUp::NextCard: return save.match;
        case PowerUp::Potion: return save.heal;
        case PowerUp::Kill: return save.kill;
    }
    return 0;
}

const char* Name(PowerUp which) {
    switch (which) {
        case PowerUp::Reveal: return "eye";
        case PowerUp::NextCard: return "card";
        case PowerUp::Potion: return "potion";
        case PowerUp::Kill: return "skull";
    }
    return "";
}

bool FightingABoss(const GameplayControl& gc) {
    // The range check precedes the index: with 3 enemies, round 3 gives false instead of reading
    // past the end.
    const int round = gc.round;
    return gc.levelData && round >= 0 && round < static_cast<int>(gc.levelData->enemies.size()) &&
           gc.levelData->enemies[static_cast<size_t>(round)].enemieTiers == EnemieTiers::boss;
}

}  // namespace

std::string WhyNothing(const GameplayControl& gc, PowerUp which) {
    // Stock is tested first, so an empty potion stock is reported even at full hit points.
    if (Stock(which) <= 0) return std::string("No ") + Name(which) + " power-ups left: winning levels and the shop give more.";
    if (which == PowerUp::Potion && gc.hp() >= GameManager::gameSaveData.playerHP) return kFullHp;
    return {};
}

std::string WhyLocked(const GameplayControl& gc, PowerUp which) {
    if (which == PowerUp::Kill && FightingABoss(gc)) return kBoss;
    return kResting;
}

}  // namespace lumora::power_up_answers
