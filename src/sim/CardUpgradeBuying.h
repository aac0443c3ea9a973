#pragma once

namespace lumora {
class Engine;
}

namespace lumora::sim {

// Spends the save's coins on card upgrades through the upgrade screen's operation, the cheapest
// hero or all-heroes attack card first, while the coins last; returns how many were bought.
// Needs a running engine.
int BuyCardUpgrades(Engine& engine);

}  // namespace lumora::sim
