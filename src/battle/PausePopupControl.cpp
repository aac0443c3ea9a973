/*
 * Holds the game by zeroing the engine's time scale on enable; each exit sets it back to 1 itself,
 * as hiding the popup does not.
 */
#include "battle/PausePopupControl.h"

#include "data/GameManager.h"
#include "frontend/LoadSceneFading.h"
#include "platform/core/Engine.h"

namespace lumora {

void PausePopupControl::OnEnable() {
    GameManager::gameState = GameState::PAUSING;
    engine().time().timeScale = 0.0f;
}

void PausePopupControl::Continue() {
    engine().time().timeScale = 1.0f;
    GameManager::gameState = GameState::PLAYING;
    gameObject()->SetActive(false);
}

// Replay itself leaves gameState alone; of the three exits only Continue sets PLAYING.
void PausePopupControl::Replay() {
    engine().time().timeScale = 1.0f;
    LoadSceneFading::LoadScene("scn_play");
}

void PausePopupControl::Menu() {
    engine().time().timeScale = 1.0f;
    LoadSceneFading::LoadScene("scn_select_level");
}

}  // namespace lumora
