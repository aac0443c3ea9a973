#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora {

// The sound button beside the two volume sliders (settings and the pause panel alike): it
// silences both, or brings both back to full when both are silent. It moves the sliders
// themselves, so whatever each slider saves and applies happens as for a drag. Its caption
// reads the sliders every frame: "Sound on" whenever both are silent, however they got there
// (a mute in the other panel, two drags to the left), "Mute" otherwise.
class VolumeMute : public Component {
public:
    Ref<Slider> music, sound;  // (scene)
    Ref<Text> label;           // (scene) the button's caption

    static constexpr const char* kMute = "Mute";
    static constexpr const char* kSoundOn = "Sound on";

    bool Silent() const;
    void Toggle();

    void OnEnable() override { Update(); }
    void Update() override;
    FrameWork QuietFrameWork() const override;

private:
    const char* Caption() const { return Silent() ? kSoundOn : kMute; }
};

}  // namespace lumora
