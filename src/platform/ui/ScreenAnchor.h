#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace lumora {

// Keeps a top row as far below the top of the screen's safe area as the design puts it below
// the design's top: on a taller screen it rises with the safe top (platform/ui/ScreenFit.h),
// while everything else stays where the thumbs are. Moves its object by the change of that
// height only, so whatever else places the object keeps its say.
class ScreenAnchor : public Component {
public:
    void OnEnable() override { Apply(); }
    void Update() override;
    // Acts only in the frame after the screen changed.
    FrameWork QuietFrameWork() const override;
    // How far it stands above its design place now.
    float raised() const { return applied_; }

private:
    void Apply();
    float applied_ = 0.0f;
    uint64_t seen_ = ~uint64_t{0};
};

}  // namespace lumora
