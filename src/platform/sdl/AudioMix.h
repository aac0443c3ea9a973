#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace lumora {

class Engine;

// The sounds playing now, as the audio device sees them: every active source's main clip and
// its one-shots, each with the gain its source and mixer group give it. Two sides:
//   Sync   - main thread, once a frame: reads the engine's AudioSources, starts, stops and
//            re-gains voices, takes new one-shots, writes playback positions back to the
//            sources and stops a source whose (non-looping) clip has ended;
//   Render - the device's side: mixes the voices into interleaved stereo floats.
// Neither locks: the device backend calls Sync with its callback locked out. Clip samples are
// shared, read-only, and kept alive by the voices.
class AudioMix {
public:
    explicit AudioMix(int outputFrequency = 44100) : frequency_(outputFrequency) {}

    void Sync(Engine& engine);
    // Adds `frames` stereo frames into `out` (2 x frames floats, cleared by the caller) and
    // moves every voice on.
    void Render(float* out, int frames);
    // Moves the voices on without producing sound (no device: time still passes for them).
    void Advance(int frames);

    struct Voice {
        AudioClipPtr clip;
        ObjectId source;
        long serial = 0;     // main clip: the source's play serial; one-shot: the shot serial
        bool oneShot = false;
        bool loop = false;
        float shotVolume = 1.0f;  // one-shot's own scale
        float gain = 1.0f;        // everything multiplied
        double position = 0.0;    // in clip frames
        bool finished = false;
    };
    const std::vector<Voice>& voices() const { return voices_; }
    int frequency() const { return frequency_; }

private:
    void Step(float* out, int frames);

    int frequency_;
    std::vector<Voice> voices_;
};

}  // namespace lumora
