#pragma once
#include "platform/core/Component.h"

namespace lumora {

// The splash screen: two seconds after its first frame the menu loads, without the fade.
class Splash : public Component {
public:
    static constexpr float kWaitSeconds = 2.0f;
    void Start() override;
    void LoadGame();
};

}  // namespace lumora
