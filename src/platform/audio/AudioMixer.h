#pragma once
#include <map>
#include <string>

namespace lumora {

// Named mixer parameters in decibels ("MusicVol", "SoundEffectVol"). The audio backend reads
// them as gains; -80 dB and below is silence.
class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;

    void SetFloat(const std::string& name, float db) { params_[name] = db; }
    // False (and value untouched) when the parameter was never set.
    bool GetFloat(const std::string& name, float& db) const {
        auto it = params_.find(name);
        if (it == params_.end()) return false;
        db = it->second;
        return true;
    }
    // Linear gain of a parameter; 1 when unset.
    float Gain(const std::string& name) const;

private:
    std::map<std::string, float> params_;
};

}  // namespace lumora
