/*
 * Turns the engine's playing sources into voices and mixes those into stereo samples. Sync matches
 * voices with sources, then Render or Advance moves the voices on through Step, and the next Sync
 * writes positions back and stops sources whose clip has ended. Step neither adds nor removes
 * voices: it marks the ended ones finished and leaves them for Sync to drop.
 */
#include "platform/sdl/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace lumora {

void AudioMix::Sync(Engine& engine) {
    // Sources that may sound this frame.
    std::vector<AudioSource*> sources;
    engine.Walk([&](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && s->isActiveAndEnabled()) sources.push_back(s);
    });

    // Finished voices report back first, so a clip that ended stops its source.
    for (auto& v : voices_) {
        if (v.oneShot || !v.finished) continue;
        auto* s = dynamic_cast<AudioSource*>(ObjectRegistry::Get(v.source));
        // The serial must still match, since a source started again in the meantime must not be
        // stopped by its old voice.
        if (s && s->playSerial() == v.serial && s->isPlaying() && !s->loop) s->Stop();
    }

    std::vector<Voice> kept;
    kept.reserve(voices_.size());
    for (auto& v : voices_) {
        if (v.finished) continue;
        auto* s = dynamic_cast<AudioSource*>(ObjectRegistry::Get(v.source));
        if (!s) continue;
        const bool same = !v.oneShot && s->isPlaying() && s->clip == v.clip && s->playSerial() == v.serial;
        // The position goes back to the source even when it is hidden, so it resumes there.
        if (same && v.clip->frequency() > 0) s->time = static_cast<float>(v.position / v.clip->frequency());
        // A hidden source loses its voices here. If its main clip is still playing when it shows
        // again, a new voice starts from s->time, but a one-shot is not resumed.
        if (std::find(sources.begin(), sources.end(), s) == sources.end()) continue;  // hidden
        const float group = engine.mixer().Gain(s->mixerGroup);
        if (v.oneShot) {
            v.gain = v.shotVolume * s->volume * group;
            kept.push_back(std::move(v));
            continue;
        }
        // The main clip: keep it while the source still plays the same start of the same clip.
        if (!same) continue;
        v.loop = s->loop;
        v.gain = s->volume * group;
        kept.push_back(std::move(v));
    }
    voices_ = std::move(kept);

    for (AudioSource* s : sources) {
        const float group = engine.mixer().Gain(s->mixerGroup);
        if (s->isPlaying() && s->clip) {
            // voices_ holds only survivors by now, so a restarted source, whose old voice was
            // dropped above, gets a new one here.
            const bool present = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
                return !v.oneShot && v.source == s->Id();
            });
            if (!present) {
                Voice v;
                v.clip = s->clip;
                v.source = s->Id();
                v.serial = s->playSerial();
                v.loop = s->loop;
                v.gain = s->volume * group;
                // Seconds become clip frames: 0.5 s at 44100 Hz is frame 22050. A negative time
                // would index before the data, so it starts at 0.
                v.position = std::max(0.0, static_cast<double>(s->time) * s->clip->frequency());
                voices_.push_back(std::move(v));
            }
        }
        for (auto& shot : s->TakeOneShots()) {
            if (!shot.clip) continue;
            Voice v;
            v.clip = shot.clip;
            v.source = s->Id();
            v.serial = shot.serial;
            v.oneShot = true;
            v.shotVolume = shot.volume;
            v.gain = shot.volume * s->volume * group;
            voices_.push_back(std::move(v));
        }
    }
}

// Adds to what out already holds, so the caller clears it first; it needs room for 2 * frames
// floats.
void AudioMix::Render(float* out, int frames) { Step(out, frames); }

void AudioMix::Advance(int frames) { Step(nullptr, frames); }

void AudioMix::Step(float* out, int frames) {
    for (auto& v : voices_) {
        if (v.finished) continue;
        const AudioClip& clip = *v.clip;
        const auto& data = clip.data();
        const int ch = clip.channels();
        const int len = clip.samples();
        // An empty clip must leave before the fmod and the sample reads below; a looping one stays
        // as a silent voice.
        if (len <= 0) {
            v.finished = !v.loop;
            continue;
        }
        // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output moves 0.5 each time.
        const double step = static_cast<double>(clip.frequency()) / frequency_;
        if (!out || data.empty()) {
            // Nothing to hear: just move on in time.
            v.position += step * frames;
            if (v.position >= len) {
                if (v.loop)
                    v.position = std::fmod(v.position, static_cast<double>(len));
                else
                    v.finished = true;
            }
            continue;
        }
        for (int i = 0; i < frames; ++i) {
            if (v.position >= len) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.position = std::fmod(v.position, static_cast<double>(len));
            }
            // Linear interpolation between neighbouring frames (clips may differ in rate).
            const int i0 = static_cast<int>(v.position);
            int i1 = i0 + 1;
            // After its last frame a looping clip blends into its first, and any other repeats the
            // last, so the read stays inside the data.
            if (i1 >= len) i1 = v.loop ? 0 : i0;
            const float t = static_cast<float>(v.position - i0);
            const size_t a = static_cast<size_t>(i0) * ch, b = static_cast<size_t>(i1) * ch;
            // At position 10.25, t is 0.25, so samples 0.2 and 0.6 give 0.3. A mono clip goes to
            // both sides, and channels past the second are not heard.
            const float l = data[a] + (data[b] - data[a]) * t;
            const float r = ch > 1 ? data[a + 1] + (data[b + 1] - data[a + 1]) * t : l;
            out[2 * i] += l * v.gain;
            out[2 * i + 1] += r * v.gain;
            v.position += step;
        }
    }
}

}  // namespace lumora
