#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora {

// What a slider shows besides its own rectangle: a fill picture over a track, a handle at the
// value and the value as a percentage. Each is optional. It reads the slider every frame and
// touches only what went stale, so a value set by a button, a key or a drag shows at once.
class SliderLook : public Component {
public:
    Ref<Slider> slider;      // default: the slider on this object
    Ref<Image> fill;         // its fillAmount follows the filled share
    Ref<GameObject> handle;  // a child of the slider's object, centred on the value along the bar
    Ref<Text> value;         // "0%" .. "100%"

    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;
    // Idle while everything already shows the slider's value.
    FrameWork QuietFrameWork() const override;

    // A filled share as a player reads it: 0.754 -> "75%".
    static std::string PercentText(float share);
    // Where the handle's centre sits, in the slider object's own units from its centre.
    static float HandleX(float share, float barWidth);

private:
    bool Stale() const;
};

}  // namespace lumora
