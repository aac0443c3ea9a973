#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace lumora {

class GameplayControl;

// A yes/no panel before a way out of the battle (restart, level select, give up). Every way out
// goes through Ask, so all of them ask alike: while leaving would lose a battle that could
// still go on the panel opens and Yes takes that way; otherwise it is taken at once.
class LeaveQuestion : public Component {
public:
    Ref<GameplayControl> control;  // (scene)
    std::function<void()> onYes;   // (scene) the panel's own way out; Ask replaces it

    void Ask(std::function<void()> leave);
    void Yes();
    void No();
};

}  // namespace lumora
