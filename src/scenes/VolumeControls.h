#pragma once
#include <functional>

#include "frontend/VolumeMute.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace lumora {

// The volume controls of the settings panel and of the pause panel, built one way for both:
// for music and for sound effects a row of icon, caption, gold bar with a round handle and the
// value in per cent ("MusicVolSlider", "SoundEffectSlider"), then the sound button
// ("SoundButton", a VolumeMute) that silences both or brings them back.
struct VolumeControls {
    Slider* music = nullptr;
    Slider* sound = nullptr;
    Button* mute = nullptr;

    // Rows at musicY and musicY - kRowPitch, the button kRowPitch under the second row; each
    // slider calls its handler on every change.
    static VolumeControls Build(GameObject* panel, float musicY, std::function<void(float)> onMusic,
                                std::function<void(float)> onSound);
    static constexpr float kRowPitch = 150.0f;
    static constexpr float kBarWidth = 480.0f;
};

}  // namespace lumora
