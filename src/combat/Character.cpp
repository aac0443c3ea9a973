// Seams until the combatant is built: the hooks (so the component exists) and the monster's
// death, which the monsterHp setter runs.
#include "combat/Character.h"
#include "platform/core/Log.h"

namespace lumora {

void Character::Awake() {}
void Character::Start() {}
void Character::Death() { Log::Warn("not built yet: Death"); }

}  // namespace lumora
