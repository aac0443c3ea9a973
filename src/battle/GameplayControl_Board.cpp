// The deal (CreateBoard) and the board reset (ResetBoard, NoMoreMoves).
#include "battle/GameplayControl.h"
#include "platform/core/Log.h"

namespace lumora {

// Seam until the board is built: the deal. Level start starts it; this one deals nothing.
Routine GameplayControl::CreateBoard(bool /*reset*/) {
    Log::Warn("not built yet: CreateBoard");
    co_return;
}

}  // namespace lumora
