#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora {

// The settings panel's switch for calm motion (platform/ui/Motion.h): its caption says whether
// motion is calmed now, read whenever the panel shows and after every press; a press stores
// the player's choice, which from then on wins over the system's.
class MotionSwitch : public Component {
public:
    Ref<Button> button;  // (scene)
    Ref<Text> caption;   // (scene)

    static std::string CaptionFor(bool reduced) { return reduced ? "Reduced motion: On" : "Reduced motion: Off"; }

    void OnEnable() override { Show(); }
    void Toggle();

private:
    void Show();
};

}  // namespace lumora
