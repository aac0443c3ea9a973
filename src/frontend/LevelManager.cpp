#include "frontend/LevelManager.h"

#include "platform/core/Log.h"

namespace lumora {

void LevelManager::ShowPage(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    if (GameObject* page = stages[static_cast<size_t>(index)].get()) page->SetActive(shown);
}

void LevelManager::Start() {
    // A stage remembered from a longer content set than this build ships falls back to the last
    // page rather than showing nothing.
    const int count = static_cast<int>(stages.size());
    if (count > 0 && currentStage >= count) {
        Log::Warn("Stage {} is not in this build; showing stage {}", currentStage + 1, count);
        currentStage = count - 1;
    }
    if (currentStage < 0) currentStage = 0;
    for (int i = 0; i < count; ++i) ShowPage(i, i == currentStage);
}

void LevelManager::Update() {
    const int count = static_cast<int>(stages.size());
    Button* next = nextBtn.get();
    Button* prev = prevBtn.get();
    if (currentStage == 0) {
        if (prev) prev->interactable = false;
        // A single stage: nothing to page to either way.
        if (count <= 1 && next) next->interactable = false;
    } else if (currentStage + 1 == count) {
        if (next) next->interactable = false;
        if (prev) prev->interactable = true;
    } else {
        if (next) next->interactable = true;
        if (prev) prev->interactable = true;
    }
}

void LevelManager::NextStage() {
    if (currentStage + 1 >= static_cast<int>(stages.size())) return;
    ShowPage(currentStage, false);
    currentStage += 1;
    ShowPage(currentStage, true);
}

void LevelManager::PreviousStage() {
    if (currentStage <= 0) return;
    ShowPage(currentStage, false);
    currentStage -= 1;
    ShowPage(currentStage, true);
}

}  // namespace lumora
