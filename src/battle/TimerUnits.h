#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lumora {

// The mode panel of a timed level reads as a clock: the counter's two lines (minutes over
// two-digit seconds) stand right-aligned beside "min" and "sec". The counter's text is the
// controller's and keeps its form; this only lays it out. Each frame it follows the panel's
// kind: units for "Time\nLeft", none (the count centred) otherwise.
class TimerUnits : public Component {
public:
    Ref<Text> typeText;     // (scene) the panel's kind, written by the controller
    Ref<Text> counterText;  // (scene) the count, written by the controller
    Ref<GameObject> units;  // (scene) "min" over "sec"

private:
    float baseX_ = 0.0f;

    static constexpr float kTimedShift = -58.0f;  // the count moves left to make room for the units

    void Start() override;
    void Update() override;
    // Acts when the units show or hide; animates while the count stands away from its place or
    // alignment, and sits out quiet frames once it stands there (the panel's kind changes only
    // in full frames, and nothing else moves or aligns the count).
    FrameWork QuietFrameWork() const override;
    bool Timed() const;
    float CountX(bool timed) const { return baseX_ + (timed ? kTimedShift : 0.0f); }
};

}  // namespace lumora
