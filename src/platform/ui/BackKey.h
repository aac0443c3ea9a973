#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace lumora {

// Esc as a desktop player expects it: it presses the close control of the top-most open panel,
// as a tap on it would. The close control is the drawn-last active, interactable button named
// `buttonName` that a tap at its centre would reach now; one covered by something else (a
// dialog over the panel) is left alone, so Esc never reaches under what is on top.
class BackKey : public Component {
public:
    std::string buttonName = "CloseButton";

    void Update() override;
    // Nothing happens without the key.
    FrameWork QuietFrameWork() const override;
    // The control Esc would press now, or nullptr.
    GameObject* Target() const;
};

}  // namespace lumora
