/*
 * Follows a playing source through the mixer: Sync gathers voices from the engine, Render fills a
 * stereo buffer and advances them, and a later Sync carries position and end of play back to the
 * sources. The first three tests drive AudioMix by hand, so exact sample values and positions can
 * be checked without an audio device. The last two go through SdlAudio::Update, once with no
 * usable driver and once with SDL's dummy one.
 */
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/sdl/AudioMix.h"
#include "platform/sdl/SdlAudio.h"
#include "support/EngineFixture.h"

namespace lumora {
namespace {

using test::EngineFixture;
using SdlAudioMix = EngineFixture;

// A clip of one constant value on every channel.
AudioClipPtr Flat(const std::string& name, float value, int frames, int channels = 1, int rate = 44100) {
    auto clip = AudioClip::Create(name, frames, channels, rate);
    clip->SetData(std::vector<float>(static_cast<size_t>(frames) * channels, value), 0);
    return clip;
}

std::vector<float> Mix(AudioMix& mix, int frames) {
    // Two floats per frame, left then right, so frame n starts at out[2 * n].
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    mix.Render(out.data(), frames);
    return out;
}

AudioSource* Source(Engine& e, const std::string& group) {
    auto* s = e.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->mixerGroup = group;
    return s;
}

// Each voice is scaled by its source's volume and its mixer group's gain; one-shots add on top
// of the main clip, scaled by their own volume too.
TEST_F(SdlAudioMix, VoicesAreScaledBySourceVolumeAndMixerGroup) {
    // The gain is 10^(db/20): -6.0206 dB halves 0.5 to 0.25, and -80 dB leaves 0.00005, inside the
    // tolerance around 0. In the last case the one-shot adds 0.4 * 0.5 (source volume) * 0.5 (its
    // own scale) = 0.1.
    struct Case {
        float volume, db, shot, shotScale, expected;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, 0.5f},
        {0.5f, 0.0f, 0.0f, 0.0f, 0.25f},
        {1.0f, -6.0206f, 0.0f, 0.0f, 0.25f},
        {1.0f, -80.0f, 0.0f, 0.0f, 0.0f},
        {0.5f, 0.0f, 0.4f, 0.5f, 0.25f + 0.1f},
    };
    for (const auto& c : cases) {
        Engine& e = engine();
        AudioSource* s = Source(e, "MusicVol");
        e.mixer().SetFloat("MusicVol", c.db);
        s->clip = Flat("music", 0.5f, 44100);
        s->volume = c.volume;
        s->loop = true;
        s->Play();
        if (c.shot > 0) s->PlayOneShot(Flat("hit", c.shot, 4410), c.shotScale);
        AudioMix mix;
        mix.Sync(e);
        const auto out = Mix(mix, 256);
        EXPECT_NEAR(out[100], c.expected, 1e-4f) << "volume " << c.volume << " db " << c.db;
        EXPECT_NEAR(out[101], c.expected, 1e-4f);
        EXPECT_TRUE(s->oneShots().empty());  // taken by the mix
        // The source loops, so left alive in the shared engine it would add to the next case's
        // sum.
        e.Destroy(s->gameObject());
        app().RunFrames(1);
    }
}

TEST_F(SdlAudioMix, AClipThatEndsStopsItsSourceAndALoopWraps) {
    AudioSource* once = Source(engine(), "SoundEffectVol");
    once->clip = Flat("once", 0.5f, 1000);
    once->Play();
    AudioSource* looped = Source(engine(), "MusicVol");
    looped->clip = Flat("loop", 0.25f, 1000, 2);
    looped->loop = true;
    looped->Play();
    AudioMix mix;
    mix.Sync(engine());
    // 1500 frames outlast both 1000-frame clips: one ends, the other wraps to frame 500.
    auto out = Mix(mix, 1500);
    EXPECT_NEAR(out[2 * 999], 0.75f, 1e-4f);   // both
    EXPECT_NEAR(out[2 * 1200], 0.25f, 1e-4f);  // the loop alone, wrapped round
    mix.Sync(engine());
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time, 500.0f / 44100.0f, 1e-4f);  // the position is written back
    ASSERT_EQ(mix.voices().size(), 1u);
}

TEST_F(SdlAudioMix, HiddenOrRestartedSourcesAreFollowed) {
    AudioSource* s = Source(engine(), "MusicVol");
    s->clip = Flat("music", 0.5f, 44100);
    s->loop = true;
    s->Play();
    AudioMix mix;
    mix.Sync(engine());
    // The samples are dropped; the call only moves the voice on by 4000 frames.
    Mix(mix, 4000);
    s->gameObject()->SetActive(false);
    mix.Sync(engine());
    EXPECT_TRUE(mix.voices().empty());
    s->gameObject()->SetActive(true);
    mix.Sync(engine());
    ASSERT_EQ(mix.voices().size(), 1u);
    EXPECT_NEAR(mix.voices()[0].position, 4000.0, 1.0);  // resumes where it was
    s->Play();                                             // a fresh start begins at 0
    mix.Sync(engine());
    ASSERT_EQ(mix.voices().size(), 1u);
    EXPECT_NEAR(mix.voices()[0].position, 0.0, 1e-9);
    // A clip at half the device rate plays at half speed.
    s->clip = Flat("slow", 0.5f, 22050, 1, 22050);
    s->Play();
    mix.Sync(engine());
    Mix(mix, 1000);
    // Positions count clip frames, not output frames: 1000 * 22050 / 44100 = 500.
    EXPECT_NEAR(mix.voices()[0].position, 500.0, 1e-6);
}

TEST_F(SdlAudioMix, WithoutADeviceItIsSilentLogsOnceAndTimeStillPasses) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards it is only
    // tested for null.
    const std::string previous = was ? was : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio", 1);
    // Created before SdlAudio so that a message logged while opening the device is counted too.
    LogCapture log;
    {
        SdlAudio audio;
        if (was) setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        EXPECT_FALSE(audio.hasDevice());
        AudioSource* s = Source(engine(), "SoundEffectVol");
        s->clip = Flat("blip", 0.5f, 22050);  // half a second
        s->Play();
        // Steps of 0.3 s put the half-second clip at 0.3 s, still playing, then at 0.6 s, past its
        // end. The closing zero-length update lets that end reach the source without passing more
        // time.
        audio.Update(engine(), 0.0f);
        audio.Update(engine(), 0.3f);
        EXPECT_TRUE(s->isPlaying());
        audio.Update(engine(), 0.3f);
        audio.Update(engine(), 0.0f);
        EXPECT_FALSE(s->isPlaying());
    }
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find("audio:") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlAudioMix, TheDummyDeviceOpensAndPlays) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudio audio;
    if (!audio.hasDevice()) GTEST_SKIP() << "the dummy audio driver did not open";
    AudioSource* s = Source(engine(), "MusicVol");
    s->clip = Flat("music", 0.5f, 44100);
    s->Play();
    audio.Update(engine(), 0.0f);
    EXPECT_EQ(audio.mix().voices().size(), 1u);
}

}  // namespace
}  // namespace lumora
#endif
