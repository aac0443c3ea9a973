#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace lumora {

// The pause popup: stops the game while shown; its buttons continue, restart or leave.
class PausePopupControl : public Component {
public:
    Ref<Button> bSound;  // (scene) the sound button; its action is wired in the scene

    void OnEnable() override;

    void Continue();
    void Replay();
    void Menu();
};

}  // namespace lumora
