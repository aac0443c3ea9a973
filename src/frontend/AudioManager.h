#pragma once
#include <map>
#include <vector>

#include "services/AudioClipType.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "services/SoundService.h"

namespace lumora {

// The game's one sound player: a music source and an effects source, clips by identifier, the
// two volume parameters of the mixer and the music cross-fade. Survives scene changes.
class AudioManager : public Component, public SoundService {
public:
    static Ref<AudioManager> instance;

    // (scene) laid out in AudioClipType order: position 0 menu music, 1 battle, 2 victory.
    std::vector<AudioStruct> listAudioStruct;
    std::map<AudioClipType, AudioClipPtr> audioDic;  // built on creation; the first clip of a type wins
    Ref<AudioSource> AS_SOUND;  // (scene) one-shot effects, mixer group "SoundEffectVol"
    Ref<AudioSource> AS_MUSIC;  // (scene) music, mixer group "MusicVol"
    Sprite sprSoundOn, sprSoundOff, sprMusicOn, sprMusicOff;  // (scene)

    // The mixer of the engine this player runs in.
    AudioMixer& mixer() const;

    void SetMusicLevel(float sliderValue);
    void SetSoundEffectLevel(float sliderValue);
    void PlaySound(const AudioClipPtr& clip) override;
    bool ListedClip(AudioClipType type, AudioClipPtr& clip) const override;
    void PlaySoundDelay(const AudioClipPtr& clip, float time);
    void PlayMusic(AudioClipType type);
    void PlaySoundTime(AudioClipType type, float startTime, float stopTime);
    // Timed sequences on real time (a paused game or an open tutorial still changes music); the
    // caller starts CrossFade on its own component.
    Routine CrossFade(AudioClipPtr newSound, float finalVolume, float fadeTime) override;
    Routine FadeOut(float fadeTime);
    Routine FadeIn(float fadeTime, float finalVolume);
    void testing();

    void Awake() override;
    void Start() override;

private:
    Routine PlayAfter(AudioClipPtr clip, float time);
};

}  // namespace lumora
