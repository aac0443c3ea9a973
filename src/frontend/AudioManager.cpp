/*
 * Plays effects and music through two scene sources, finds clips by type and fades the music.
 * Awake builds the type-to-clip map, and Start then applies the saved volumes to the mixer.
 * PlayMusic and PlaySoundTime look clips up in that map, whereas ListedClip goes by position in
 * the scene list. The fades change the music source's own volume, apart from the mixer levels the
 * sliders set.
 */
#include "frontend/AudioManager.h"
#include "platform/core/SingleInstance.h"

#include <cmath>
#include <utility>

#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

Ref<AudioManager> AudioManager::instance;

AudioMixer& AudioManager::mixer() const { return engine().mixer(); }

void AudioManager::Awake() {
    if (KeepFirstInstance(this, instance)) SoundService::Register(*this, *this);
    audioDic.clear();
    for (const auto& entry : listAudioStruct)
        if (!audioDic.count(entry.type)) audioDic[entry.type] = entry.clip;
}

bool AudioManager::ListedClip(AudioClipType type, AudioClipPtr& clip) const {
    const auto at = static_cast<size_t>(type);
    // The type serves as a position and the entry's own type is not checked, so the list order
    // matters. On false, clip is left untouched; on true it may still be null if the entry has no
    // clip.
    if (listAudioStruct.size() <= at) return false;
    clip = listAudioStruct[at].clip;
    return true;
}

void AudioManager::Start() {
    SetMusicLevel(GameManager::gameSaveData.musicVolume);
    SetSoundEffectLevel(GameManager::gameSaveData.soundEffectVolume);
}

void AudioManager::SetMusicLevel(float sliderValue) { mixer().SetFloat(kMusicParam, SliderToDecibels(sliderValue)); }

void AudioManager::SetSoundEffectLevel(float sliderValue) {
    mixer().SetFloat(kSoundParam, SliderToDecibels(sliderValue));
}

void AudioManager::PlaySound(const AudioClipPtr& clip) {
    if (AudioSource* s = AS_SOUND.get()) s->PlayOneShot(clip);
}

void AudioManager::PlaySoundDelay(const AudioClipPtr& clip, float time) {
    StartCoroutine(PlayAfter(clip, time), "PlaySoundDelay");
}

// The clip is taken by value so that the coroutine owns its copy throughout the wait.
Routine AudioManager::PlayAfter(AudioClipPtr clip, float time) {
    co_await WaitRealtime(time);
    PlaySound(clip);
}

void AudioManager::PlayMusic(AudioClipType type) {
    AudioSource* music = AS_MUSIC.get();
    if (!music) return;
    // Stopping comes before the lookup, so a type without a clip leaves silence instead of the
    // previous music.
    music->Stop();
    auto it = audioDic.find(type);
    if (it == audioDic.end()) {
        Log::Err("No clip for {}", AudioClipTypeName(type));
        return;
    }
    music->clip = it->second;
    music->Play();
}

void AudioManager::PlaySoundTime(AudioClipType type, float startTime, float stopTime) {
    auto it = audioDic.find(type);
    if (it == audioDic.end() || !it->second) {
        Log::Err("No clip for {}", AudioClipTypeName(type));
        return;
    }
    const AudioClip& source = *it->second;
    const int f = source.frequency();
    // From 1.5 to 2.0 seconds at 44100 Hz this gives 22050 samples, read from offset 66150. An
    // empty or reversed span plays nothing.
    const int n = static_cast<int>((stopTime - startTime) * static_cast<float>(f));
    if (n <= 0) return;
    auto sub = AudioClip::Create(source.name() + "-sub", n, 1, f);
    std::vector<float> samples(static_cast<size_t>(n));
    source.GetData(samples, static_cast<int>(static_cast<float>(f) * startTime));
    sub->SetData(samples, 0);
    PlaySound(sub);
}

Routine AudioManager::CrossFade(AudioClipPtr newSound, float finalVolume, float fadeTime) {
    // The coroutine runs on the caller's component, so this manager may be destroyed during the
    // fade; self is tested before any member is touched again.
    Ref<AudioManager> self(this);
    co_await FadeOut(fadeTime);
    if (!self) co_return;
    if (AudioSource* music = AS_MUSIC.get()) music->clip = newSound;
    co_await FadeIn(fadeTime, finalVolume);
}

Routine AudioManager::FadeOut(float fadeTime) {
    Log::Write("Fading Out");
    Engine& eng = engine();
    Ref<AudioSource> source = AS_MUSIC;
    if (!source) co_return;
    const float startVolume = source->volume;
    while (source && source->volume > 0.0f) {
        // The step is a share of the starting volume, so the fade lasts about fadeTime: from 0.8
        // over 2 seconds it falls by 0.4 a second.
        source->volume -= startVolume * eng.time().unscaledDeltaTime / fadeTime;
        co_await NextFrame();
    }
    if (!source) co_return;
    source->Stop();
    source->volume = 0.0f;
}

Routine AudioManager::FadeIn(float fadeTime, float finalVolume) {
    Engine& eng = engine();
    Ref<AudioSource> source = AS_MUSIC;
    if (!source) co_return;
    source->volume = 0.0f;
    source->Play();
    while (source && source->volume < finalVolume) {
        // The rise is 0.2 per fadeTime whatever the target, unlike FadeOut: with fadeTime 1,
        // reaching 0.6 takes about 3 seconds.
        source->volume += 0.2f * eng.time().unscaledDeltaTime / fadeTime;
        co_await NextFrame();
    }
    // The last step can overshoot, so the volume is set to the exact target.
    if (source) source->volume = finalVolume;
}

void AudioManager::testing() { Log::Write("Testing This Out"); }

}  // namespace lumora
