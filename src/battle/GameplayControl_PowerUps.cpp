// The four power-ups, their button lock and their counters.
#include "battle/GameplayControl.h"
#include "platform/core/Log.h"

namespace lumora {

// Seam until power-ups are built: locks nothing.
Routine GameplayControl::PowerUpWait(float /*waitTime*/) {
    Log::Warn("not built yet: PowerUpWait");
    co_return;
}

// Seam until power-ups are built: reveals nothing.
Routine GameplayControl::RevealBoardPU() {
    Log::Warn("not built yet: RevealBoardPU");
    co_return;
}

}  // namespace lumora
