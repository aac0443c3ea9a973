#pragma once
#include "sim/SimOptions.h"

namespace lumora {
class Engine;
}

namespace lumora::sim {

// What a campaign player bought between two battles.
struct Purchases {
    int cardUpgrades = 0;
    int weapons = 0;
    int outfits = 0;
    int coinsSpent = 0;
    int gemsSpent = 0;

    int equipment() const { return weapons + outfits; }
};

// The campaign player's shopping between battles, with coins only (gems are kept for
// continues): while the coins last, buy the cheapest improvement on offer, one at a time:
//   - a card upgrade of a hero or the all-heroes attack card (the upgrade screen's own
//     operation, as BuyCardUpgrades),
//   - for a hero, a weapon on sale that hits harder than the one it carries (carried at once),
//   - an outfit on sale with more defence than the least-protected hero's (worn by that hero).
// Equipment is bought and worn with the equipment shop's and the customization screen's record
// changes (paid, marked owned, put on the hero's record, saved). Needs a running engine.
Purchases SpendCoins(Engine& engine);

// The shopping of a campaign's `--shop` policy: None buys nothing, Cards is SpendCoins, All
// spends the coins so and then the gems on the gem prices of the same offers (the cheapest
// improvement first, while the gems last), leaving continues to the videos.
Purchases Shop(Engine& engine, ShopPolicy policy);

}  // namespace lumora::sim
