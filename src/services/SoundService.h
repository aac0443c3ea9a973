#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/ServiceSlot.h"
#include "services/AudioClipType.h"

namespace lumora {

// The game's sound as the battle and its combatants reach it: one-shot effects, the listed
// music and the cross-fade to it, and the mixer's two volume parameters. The audio manager
// (frontend/AudioManager) is the one player; it registers itself when it becomes the live one.
class SoundService {
public:
    static constexpr const char* kMusicParam = "MusicVol";
    static constexpr const char* kSoundParam = "SoundEffectVol";
    // 20 x log10(value) dB; 0 or less is silence (-80 dB), never -infinity.
    static float SliderToDecibels(float sliderValue);

    // The live player, or nullptr (a scene built without the persistent holders).
    static SoundService* Current() { return slot_.Get(); }
    static void Register(Component& owner, SoundService& player) { slot_.Register(owner, player); }

    virtual void PlaySound(const AudioClipPtr& clip) = 0;
    // The clip listed at the position of `type` (the list is laid out in AudioClipType order);
    // false when the list is too short to hold it.
    virtual bool ListedClip(AudioClipType type, AudioClipPtr& clip) const = 0;
    // A timed sequence on real time; the caller starts it on its own component.
    virtual Routine CrossFade(AudioClipPtr newSound, float finalVolume, float fadeTime) = 0;

protected:
    ~SoundService() = default;

private:
    static inline ServiceSlot<SoundService> slot_;
};

}  // namespace lumora
