// The monster's turn, its special skills, the party's status icons and the special icons.
#include "battle/GameplayControl.h"
#include "platform/core/Log.h"

namespace lumora {

// Seam until the specials are built: hides nothing.
void GameplayControl::RemoveEnemyIcon() { Log::Warn("not built yet: RemoveEnemyIcon"); }

}  // namespace lumora
