#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace lumora {
namespace {

using UiTest = test::EngineFixture;

TEST_F(UiTest, ButtonClicksOnlyWhileInteractableAndShownAndListenersCanBeCleared) {
    auto* obj = engine().CreateObject("btn");
    obj->transform.size = {200, 120};
    auto* b = obj->AddComponent<Button>();
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    app().Tap(obj);
    b->interactable = false;
    app().Tap(obj);
    b->interactable = true;
    obj->SetActive(false);
    b->Click();
    obj->SetActive(true);
    b->RemoveAllListeners();
    app().Tap(obj);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SliderClampsItsValueAndFollowsNewBounds) {
    auto* s = engine().CreateObject("bar")->AddComponent<Slider>();
    s->SetMaxValue(150);
    s->SetValue(200);
    EXPECT_FLOAT_EQ(s->value(), 150);
    s->SetValue(-5);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->SetValue(75);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    s->SetMaxValue(50);
    EXPECT_FLOAT_EQ(s->value(), 50);
}

TEST_F(UiTest, AnimatorKeepsParametersAndRunsItsGraph) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    a->SetStates({{"idle", 0, "", ""}, {"attack", 0.5f, "idle", "AnimationFinished"}});
    a->SetTransitions({{"", "attack", "Attack", "", true, "", 0}});
    std::vector<std::string> events;
    a->onEvent = [&](const std::string& e) { events.push_back(e); };
    a->SetInteger("WeaponType", 3);
    a->SetBool("Dead", true);
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "idle");
    a->SetTrigger("Attack");
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "attack");
    EXPECT_FALSE(a->IsTriggerSet("Attack"));  // consumed by the transition
    app().RunSeconds(0.6);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_EQ(events, std::vector<std::string>{"AnimationFinished"});
    EXPECT_EQ(a->GetInteger("WeaponType"), 3);
    EXPECT_TRUE(a->GetBool("Dead"));
    EXPECT_EQ(a->TriggerCount("Attack"), 1);
}

TEST(AudioModelTest, ClipDataRoundTripsAndReadsSilencePastTheEnd) {
    auto clip = AudioClip::Create("hit", 4, 1, 8000);
    ASSERT_TRUE(clip->SetData({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0));  // the fifth value is dropped
    std::vector<float> out(3);
    ASSERT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{0.3f, 0.4f, 0.0f}));
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    EXPECT_FALSE(clip->GetData(out, -1));
}

// A clip nothing was written to is silence of its length without holding a sample (a headless
// run creates every clip of the game so); the first write gives it its samples.
TEST(AudioModelTest, AClipIsSilentWithoutSamplesUntilWritten) {
    auto clip = AudioClip::Create("music", 44100 * 60, 2, 44100);
    EXPECT_TRUE(clip->data().empty());
    EXPECT_FLOAT_EQ(clip->length(), 60.0f);
    std::vector<float> out(4, 9.0f);
    ASSERT_TRUE(clip->GetData(out, 1000));
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    ASSERT_TRUE(clip->SetData({0.25f, -0.25f}, 10));
    EXPECT_EQ(clip->data().size(), 44100u * 60 * 2);
    ASSERT_TRUE(clip->GetData(out, 9));
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f, 0.25f, -0.25f}));
}

TEST(AudioModelTest, MixerGainsFromDecibelsWithSilenceFloor) {
    AudioMixer m;
    EXPECT_FLOAT_EQ(m.Gain("MusicVol"), 1.0f);
    m.SetFloat("MusicVol", -20.0f);
    EXPECT_NEAR(m.Gain("MusicVol"), 0.1f, 1e-6);
    m.SetFloat("MusicVol", AudioMixer::kSilenceDb);
    EXPECT_FLOAT_EQ(m.Gain("MusicVol"), 0.0f);
    float db = 1;
    EXPECT_FALSE(m.GetFloat("Other", db));
    EXPECT_FLOAT_EQ(db, 1);
}

TEST_F(UiTest, SourcePlaysAClipAndOneShotsOverlap) {
    auto* src = engine().CreateObject("sound")->AddComponent<AudioSource>();
    src->Play();
    EXPECT_FALSE(src->isPlaying());  // nothing to play
    src->clip = AudioClip::Create("battle_music", 10, 1, 10);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(AudioClip::Create("enemy_hit", 1, 1, 10));
    src->PlayOneShot(AudioClip::Create("player_hit", 1, 1, 10), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    auto shots = src->TakeOneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
    EXPECT_TRUE(src->oneShots().empty());
    EXPECT_EQ(src->history(), (std::vector<std::string>{"enemy_hit", "player_hit"}));
}

}  // namespace
}  // namespace lumora
