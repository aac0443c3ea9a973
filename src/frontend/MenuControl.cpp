/*
 * Runs the menu's entry steps once, in Start. The hero registration comes last because it returns
 * early without an inventory, by which time the game state and music are already set.
 */
#include "frontend/MenuControl.h"

#include "data/GameManager.h"
#include "frontend/AudioManager.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace lumora {

void MenuControl::Start() {
    if (Services* services = engine().services(); services && services->analytics)
        services->analytics->CustomEvent("Menu Loaded");
    GameManager::gameState = GameState::MENU;
    Log::Write("Starting Game");
    // The fade runs as a routine of this component, and the empty check guards the read of
    // position 0.
    if (AudioManager* audio = AudioManager::instance.get(); audio && !audio->listAudioStruct.empty())
        StartCoroutine(audio->CrossFade(audio->listAudioStruct[0].clip, kMusicVolume, kMusicFade), "CrossFade");

    CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    if (!inventory) {
        Log::Warn("No equipment inventory: the menu's heroes are not registered for redrawing");
        return;
    }
    // The figures of a menu that was left were destroyed with it.
    auto& figures = inventory->allCharacters;
    // Walks from the back, so an erase moves only entries already checked.
    for (size_t i = figures.size(); i-- > 0;)
        if (!figures[i]) figures.erase(figures.begin() + static_cast<std::ptrdiff_t>(i));
    figures.push_back(warriorGO);
    figures.push_back(archerGO);
    figures.push_back(axemanGO);
}

void MenuControl::RemoveListeners() {
    if (Button* b = playButton.get()) b->RemoveAllListeners();
}

}  // namespace lumora
