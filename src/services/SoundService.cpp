/*
 * Converts a linear slider value to decibels with a floor at silence.
 */
#include "services/SoundService.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace lumora {

float SoundService::SliderToDecibels(float sliderValue) {
    // Negated so that NaN also gives silence.
    if (!(sliderValue > 0.0f)) return AudioMixer::kSilenceDb;
    const float db = 20.0f * std::log10(sliderValue);
    return db < AudioMixer::kSilenceDb ? AudioMixer::kSilenceDb : db;
}

}  // namespace lumora
