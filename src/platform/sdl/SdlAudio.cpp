/*
 * Drives one AudioMix from one of two clocks. With an open device, SDL's audio thread pulls
 * samples through Callback and Update only syncs the voices under the device lock. Without one,
 * Update also advances the voices by the elapsed time, so they progress even though no samples are
 * rendered.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace lumora {

SdlAudio::SdlAudio() : mix_(44100) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: no sound ({}); the game plays silently", SDL_GetError());
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = mix_.frequency();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the card wants, we always mix this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warn("audio: no output device ({}); the game plays silently", SDL_GetError());
        return;
    }
    // SDL opens a device paused; the callback does not run until this call.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // Closing comes first because it stops the callback, which still uses mix_ through its
    // userdata pointer.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* userdata, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudio*>(userdata);
    std::memset(stream, 0, static_cast<size_t>(bytes));
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is one left and one right float, 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    self->mix_.Render(out, frames);
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SdlAudio::Update(Engine& engine, float frameSeconds) {
    if (device_ == 0) {
        // The fraction of a frame is carried over. At 44100 Hz and 144 updates a second each adds
        // 306.25: three advance by 306, the fourth by about 307.
        pendingFrames_ += static_cast<double>(frameSeconds) * mix_.frequency();
        const int frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        mix_.Advance(frames);
        mix_.Sync(engine);
        return;
    }
    SDL_LockAudioDevice(device_);
    mix_.Sync(engine);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace lumora
