#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace lumora {

// Esc on the play scene, as the back key of a phone would be: during play it opens the pause
// popup through the controller's Pause(true); on the pause popup it continues the battle; on a
// give-up or restart question over the pause popup it closes the question; on a tutorial panel
// it presses the panel's OK (the top-most panel first). Elsewhere (the deal, the win or lose
// popup, an attack under way) it does nothing, so the key never stops a sequence the pause
// button could not stop either.
class PauseKey : public Component {
public:
    void Update() override;
    // Nothing happens without the key.
    FrameWork QuietFrameWork() const override;
};

}  // namespace lumora
