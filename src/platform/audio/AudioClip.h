#pragma once
#include <memory>
#include <string>
#include <vector>

namespace lumora {

// A sound: interleaved float samples in [-1, 1]. `samples` counts frames per channel.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    const std::string& name() const { return name_; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }

    // Copies out data.size() values starting at frame `offsetSamples` (missing values read 0).
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    // Copies data in starting at frame `offsetSamples`; values past the end are dropped.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    // The samples; empty while the clip is all silence (nothing was ever set).
    const std::vector<float>& data() const { return data_; }
    // A clip whose samples live on disk and are decoded by the audio backend (headless keeps only
    // the length from the sidecar).
    std::string sourcePath;

private:
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace lumora
