#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace lumora {

// A player of clips, routed to a named mixer group ("MusicVol", "SoundEffectVol"). Holds the
// playing state only; the audio backend mixes what is playing. One-shots overlap whatever plays.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    std::string mixerGroup;  // mixer parameter that scales this source

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_; }
    // Position of the main clip in seconds (the backend advances it).
    float time = 0.0f;

    struct OneShot {
        AudioClipPtr clip;
        float volume;
        long serial;
    };
    // One-shots started and not yet consumed by the backend (tests read them too).
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    std::vector<OneShot> TakeOneShots();
    long playSerial() const { return playSerial_; }
    // Every one-shot ever started, by clip name (for tests and logs); bounded.
    const std::vector<std::string>& history() const { return history_; }

private:
    bool playing_ = false;
    long playSerial_ = 0;
    long nextShot_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<std::string> history_;
};

}  // namespace lumora
