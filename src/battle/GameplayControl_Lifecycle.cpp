// Creation, level start, progress through the level, loss and continue, the player's requests,
// volume and the outfit shield; the hp, monsterHp and playerShieldLevel properties.
#include "battle/GameplayControl.h"

namespace lumora {

Ref<GameplayControl> GameplayControl::instance;

void GameplayControl::Awake() {
    listIceCard.clear();
    listCardActive.clear();
    listCardInactive.clear();
    instance = this;
}

void GameplayControl::Start() {}

}  // namespace lumora
