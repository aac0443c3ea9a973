#pragma once
#include <cstdint>

#include "platform/sdl/AudioMix.h"

namespace lumora {

class Engine;

// The sound card: an SDL audio device (stereo floats at 44100 Hz) whose callback renders the
// AudioMix. The main thread calls Update once a frame; it syncs the mix from the engine with the
// callback locked out, so the two threads never touch a voice at the same time. With no device
// the game stays silent (one log line) and the voices still move on with the frame time.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return device_ != 0; }
    void Update(Engine& engine, float frameSeconds);
    const AudioMix& mix() const { return mix_; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    AudioMix mix_;
    uint32_t device_ = 0;
    bool subsystem_ = false;
    double pendingFrames_ = 0.0;
};

}  // namespace lumora
