// The turnCount property with its per-turn bookkeeping.
#include "battle/GameplayControl.h"
#include "platform/core/Log.h"

namespace lumora {

// Seam until matching is built: stores and shows the counter, without the clock reseed, the
// thaw or the monster's turn.
void GameplayControl::SetTurnCount(int value) {
    Log::Warn("not built yet: SetTurnCount");
    _turnCount = value;
    if (tMonsterTurnCount) tMonsterTurnCount->text = std::to_string(_turnCount);
}

}  // namespace lumora
