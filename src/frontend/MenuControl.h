#pragma once
#include "heroes/CharacterInEditor.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora {

// The menu scene's controller. Before the menu's first frame it reports the visit, puts the game
// in its menu state, fades the music to the menu theme and registers the menu's three hero
// figures with the equipment inventory (dropping the figures of earlier, destroyed menus).
class MenuControl : public Component {
public:
    Ref<Button> playButton;             // (scene) leads to level select
    Ref<CharacterInEditor> warriorGO;   // (scene)
    Ref<CharacterInEditor> archerGO;    // (scene)
    Ref<CharacterInEditor> axemanGO;    // (scene)

    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kMusicFade = 0.5f;

    void Start() override;
    void RemoveListeners();
};

}  // namespace lumora
