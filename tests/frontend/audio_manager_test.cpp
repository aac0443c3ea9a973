// The audio player: clips by type, volumes in decibels, one-shots and the music cross-fade.
#include <gtest/gtest.h>

#include "frontend/AudioManager.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// Starts sequences for the test, as a scene component would start the cross-fade.
class Starter : public Component {};

class AudioManagerTest : public EngineFixture {
protected:
    AudioManagerTest() {
        GameObject* o = engine().CreateObject("AudioManager");
        engine().BeginBatch();
        audio = o->AddComponent<AudioManager>();
        sound = o->CreateChild("AS_SOUND")->AddComponent<AudioSource>();
        music = o->CreateChild("AS_MUSIC")->AddComponent<AudioSource>();
        audio->AS_SOUND = sound;
        audio->AS_MUSIC = music;
        audio->listAudioStruct = {{AudioClipType::menu_music, menu},
                                  {AudioClipType::battle_music, battle},
                                  {AudioClipType::menu_music, other}};
        engine().EndBatch();
        starter = engine().CreateObject("Starter")->AddComponent<Starter>();
    }

    AudioClipPtr menu = AudioClip::Create("menu", 44100, 1, 44100);
    AudioClipPtr battle = AudioClip::Create("battle", 44100, 1, 44100);
    AudioClipPtr other = AudioClip::Create("other", 100, 1, 44100);
    AudioManager* audio = nullptr;
    AudioSource* sound = nullptr;
    AudioSource* music = nullptr;
    Starter* starter = nullptr;
};

TEST_F(AudioManagerTest, FirstClipOfATypeWins) {
    ASSERT_EQ(audio->audioDic.size(), 2u);
    EXPECT_EQ(audio->audioDic.at(AudioClipType::menu_music), menu);
    audio->PlayMusic(AudioClipType::menu_music);
    EXPECT_EQ(music->clip, menu);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, SliderValuesBecomeDecibelsAndZeroIsSilence) {
    const struct {
        float slider, db;
    } cases[] = {{1.0f, 0.0f}, {0.1f, -20.0f}, {0.5f, -6.0206f}, {0.0f, -80.0f}, {-1.0f, -80.0f}, {1e-9f, -80.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        audio->SetMusicLevel(c.slider);
        audio->SetSoundEffectLevel(c.slider);
        float m = 99, s = 99;
        ASSERT_TRUE(engine().mixer().GetFloat("MusicVol", m));
        ASSERT_TRUE(engine().mixer().GetFloat("SoundEffectVol", s));
        EXPECT_NEAR(m, c.db, 1e-3);
        EXPECT_NEAR(s, c.db, 1e-3);
    }
    EXPECT_EQ(engine().mixer().Gain("MusicVol"), 0.0f);
}

TEST_F(AudioManagerTest, CrossFadeFallsToSilenceInFadeTimeThenRisesToTheFinalVolume) {
    music->clip = menu;
    music->volume = 1.0f;
    music->Play();
    LogCapture log;
    starter->StartCoroutine(audio->CrossFade(battle, 0.5f, 0.5f));
    EXPECT_EQ(log.Count("Fading Out"), 1);
    app().RunSeconds(0.25);
    EXPECT_NEAR(music->volume, 0.5f, 0.05f);
    EXPECT_EQ(music->clip, menu);
    app().RunSeconds(0.3);  // 0.55 s: the fade-out is over, the new clip has started
    EXPECT_EQ(music->clip, battle);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume, 0.05f);
    // The rise is 0.2 per fade time: 0.5 takes 1.25 s.
    app().RunSeconds(1.0);
    EXPECT_GT(music->volume, 0.3f);
    EXPECT_LT(music->volume, 0.5f);
    app().RunSeconds(0.35);
    EXPECT_EQ(music->volume, 0.5f);
}

TEST_F(AudioManagerTest, OneShotsDelayedAndCut) {
    audio->PlaySound(menu);
    audio->PlaySoundDelay(battle, 0.5f);
    EXPECT_EQ(sound->history().size(), 1u);
    engine().time().timeScale = 0.0f;  // the delay counts real time
    app().RunSeconds(0.6);
    ASSERT_EQ(sound->history().size(), 2u);
    EXPECT_EQ(sound->history()[1], "battle");

    audio->PlaySoundTime(AudioClipType::battle_music, 0.25f, 0.75f);
    ASSERT_EQ(sound->oneShots().size(), 3u);
    const AudioClipPtr& cut = sound->oneShots().back().clip;
    EXPECT_EQ(cut->name(), "battle-sub");
    EXPECT_EQ(cut->samples(), 22050);
    EXPECT_EQ(cut->channels(), 1);
}

// In the real scenes: the menu theme gives way to the battle music while the first level's
// intro panel holds game time at 0 (the fades count real time).
class AudioSceneTest : public PlaySceneFixture {};

TEST_F(AudioSceneTest, MusicCrossFadesUnderTheIntroPanelWhileGameTimeStandsStill) {
    engine().LoadSceneNow("scn_menu");
    RunSeconds(3.0);
    AudioManager* audio = AudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    ASSERT_GE(audio->listAudioStruct.size(), 2u);
    AudioSource* music = audio->AS_MUSIC.get();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->clip, audio->listAudioStruct[0].clip);
    ASSERT_EQ(music->volume, 0.5f);

    LoadLevel(1);  // a new installation: level 1 opens its intro panel and stops game time
    RunFrames(2);
    ASSERT_TRUE(Shown(gc().introGO));
    ASSERT_EQ(engine().time().timeScale, 0.0f);
    // Fade-out 0.5 s, fade-in 1.25 s (0.2 per 0.5 s up to 0.5).
    RunSeconds(0.2);  // about 0.25 s into the fade-out
    EXPECT_GT(music->volume, 0.1f);
    EXPECT_LT(music->volume, 0.3f);
    RunSeconds(1.8);
    EXPECT_EQ(music->clip, audio->listAudioStruct[1].clip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 0.5f);
    EXPECT_TRUE(Shown(gc().introGO));
    EXPECT_EQ(engine().time().timeScale, 0.0f);
}

}  // namespace
}  // namespace lumora::test
