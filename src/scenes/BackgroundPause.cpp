#include "scenes/BackgroundPause.h"

#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

namespace lumora {

void PauseForBackground(Engine& engine) {
    if (engine.activeScene() != Scenes::kPlay) return;
    // Only a running battle: on the pause popup and its questions Esc would answer or continue.
    if (GameManager::gameState != GameState::PLAYING) return;
    engine.input().QueueKeyDown(Key::Escape);
}

}  // namespace lumora
