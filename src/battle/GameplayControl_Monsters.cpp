// Monster creation, the board damage figure, and the level's time and turn limits.
#include "battle/GameplayControl.h"

namespace lumora {

void GameplayControl::StopLevelTimer() {
    if (levelTimer_.Running()) StopCoroutine(levelTimer_);
    levelTimer_.Reset();
}

void GameplayControl::StartLevelTimer(int time) {
    StopLevelTimer();
    levelTimer_ = StartCoroutine(GameTimerLevel(time), "GameTimerLevel");
}

}  // namespace lumora
