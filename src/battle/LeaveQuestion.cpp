#include "battle/LeaveQuestion.h"

#include "battle/GameplayControl.h"
#include "platform/core/GameObject.h"

namespace lumora {

void LeaveQuestion::Ask(std::function<void()> leave) {
    const GameplayControl* gc = control.get();
    if (!gc || !gc->LeavingLosesProgress()) {
        if (leave) leave();
        return;
    }
    onYes = std::move(leave);
    gameObject()->SetActive(true);
}

void LeaveQuestion::Yes() {
    gameObject()->SetActive(false);
    // A copy: the way out may destroy this panel with its scene.
    if (std::function<void()> leave = onYes) leave();
}

void LeaveQuestion::No() { gameObject()->SetActive(false); }

}  // namespace lumora
