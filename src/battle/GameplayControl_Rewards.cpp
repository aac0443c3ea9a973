// Level rewards, the video offers, currency and hit-point operations, the coin formulas.
#include "battle/GameplayControl.h"
#include "platform/core/Log.h"

namespace lumora {

// Seam until rewards are built: pays nothing.
void GameplayControl::RewardPlayer() { Log::Warn("not built yet: RewardPlayer"); }

// Seam until rewards are built: changes no balance.
void GameplayControl::ManageGems(int /*amount*/, bool /*spend*/) { Log::Warn("not built yet: ManageGems"); }

// Seam until rewards are built: no coin formula yet.
int GameplayControl::CoinsAmount() {
    Log::Warn("not built yet: CoinsAmount");
    return 0;
}

}  // namespace lumora
