/*
 * Converts stored decibels to linear gain as 10^(dB/20), so -20 dB gives 0.1.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace lumora {

float AudioMixer::Gain(const std::string& name) const {
    float db = 0;
    if (!GetFloat(name, db)) return 1.0f;
    if (db <= kSilenceDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace lumora
