#include "platform/audio/AudioClip.h"

namespace lumora {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    c->samples_ = samples < 0 ? 0 : samples;
    c->channels_ = channels < 1 ? 1 : channels;
    c->frequency_ = frequency < 1 ? 1 : frequency;
    // Silent until something is set: a headless run keeps only the length of every clip, and
    // zero-filling them all cost megabytes per engine.
    return c;
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (offsetSamples < 0) return false;
    const size_t start = static_cast<size_t>(offsetSamples) * channels_;
    for (size_t i = 0; i < data.size(); ++i) data[i] = start + i < data_.size() ? data_[start + i] : 0.0f;
    return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    const size_t start = static_cast<size_t>(offsetSamples) * channels_;
    if (data_.empty()) data_.assign(static_cast<size_t>(samples_) * channels_, 0.0f);
    for (size_t i = 0; i < data.size() && start + i < data_.size(); ++i) data_[start + i] = data[i];
    return true;
}

}  // namespace lumora
