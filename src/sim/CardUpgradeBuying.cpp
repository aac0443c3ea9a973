/*
 * Buys card upgrades one at a time with the save's coins, picking the cheapest on each pass. Costs
 * are read anew every time, since an upgrade may change them, and the upgrade itself goes through
 * a CardUpgrade component on a temporary object destroyed at the end.
 */
#include "sim/CardUpgradeBuying.h"

#include "data/GameManager.h"
#include "economy/CardUpgrade.h"
#include "platform/core/Engine.h"

namespace lumora::sim {

int BuyCardUpgrades(Engine& engine) {
    struct Named {
        const char* name;
        CardData* entry;
    };
    CardAtkData& t = GameManager::cardAtkData;
    const Named cards[] = {{"WARRIOR1", &t.WARRIOR1}, {"WARRIOR2", &t.WARRIOR2}, {"WARRIOR3", &t.WARRIOR3},
                           {"ARCHER1", &t.ARCHER1},   {"ARCHER2", &t.ARCHER2},   {"ARCHER3", &t.ARCHER3},
                           {"MAGE1", &t.MAGE1},       {"MAGE2", &t.MAGE2},       {"MAGE3", &t.MAGE3},
                           {"ALLATTACK", &t.ALLATTACK}};
    GameObject* screen = engine.CreateObject("SimCardUpgrade");
    CardUpgrade* panel = screen->AddComponent<CardUpgrade>();
    int bought = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        const Named* cheapest = nullptr;
        // A cost of 0 or less means not on sale, and a tie goes to the card listed first.
        for (const Named& c : cards)
            if (c.entry->cost > 0 && (!cheapest || c.entry->cost < cheapest->entry->cost)) cheapest = &c;
        if (!cheapest || cheapest->entry->cost > GameManager::gameSaveData.coin) break;
        const int level = cheapest->entry->level;
        panel->cardName = cheapest->name;
        panel->UgradeCard(true);
        if (cheapest->entry->level == level) break;  // the screen refused it
        ++bought;
    }
    engine.Destroy(screen);
    return bought;
}

}  // namespace lumora::sim
