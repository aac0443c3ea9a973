/*
 * Checks the state kept by buttons, sliders, animators, clips, mixers and sound sources, reading
 * it back through their accessors rather than from anything drawn or heard. Component tests put
 * the component on an object of the fixture's engine. Slider and source calls take effect at once,
 * while an animator takes transitions and ends states only as frames run, so its tests set
 * parameters, run frames and then look at the state, its length and the events raised. Keys, clips
 * and mixers need no engine and are tested alone.
 */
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

// Four attempts, one click: the first tap counts, then the button is disabled, then its object is
// inactive, then it has no listener.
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
    // Called directly instead of tapped, so the button itself has to refuse while its object is
    // inactive.
    b->Click();
    // Shown again before the listeners go, so the last tap can fail only for want of a listener.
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
    // No minimum was set, so the lower bound is the default 0.
    s->SetValue(-5);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->SetValue(75);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    // The value is 75 at this point; lowering the maximum must pull it down to 50 without another
    // SetValue.
    s->SetMaxValue(50);
    EXPECT_FLOAT_EQ(s->value(), 50);
}

TEST_F(UiTest, AnimatorKeepsParametersAndRunsItsGraph) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    // A state is its name, length in seconds, next state and end event. Idle, with length 0 and no
    // next state, holds until a transition leaves it.
    a->SetStates({{"idle", 0, "", ""}, {"attack", 0.5f, "idle", "AnimationFinished"}});
    // The fields are from, to, trigger, bool name, bool value, integer name and integer value. An
    // empty from matches any state, and an empty condition name is not tested.
    a->SetTransitions({{"", "attack", "Attack", "", true, "", 0}});
    std::vector<std::string> events;
    a->onEvent = [&](const std::string& e) { events.push_back(e); };
    a->SetInteger("WeaponType", 3);
    a->SetBool("Dead", true);
    // The first frame enters the first state of the graph.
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
    // The count tells how often the trigger was set, so it outlives the transition that used the
    // trigger up.
    EXPECT_EQ(a->TriggerCount("Attack"), 1);
}

TEST(AnimatorKeyTest, KeysAreEqualExactlyWhenTheirTextsAre) {
    EXPECT_EQ(AnimatorKey("Slash"), AnimatorKey("Slash"));
    EXPECT_EQ(AnimatorKey(std::string("Slash")), AnimatorKey("Slash"));
    // Differences of case, a missing letter, a trailing space and an empty text must each give
    // another key.
    for (const char* other : {"slash", "Slas", "Slash ", "SimpleBowShot", ""})
        EXPECT_NE(AnimatorKey(other), AnimatorKey("Slash")) << other;
    EXPECT_EQ(AnimatorKey(""), AnimatorKey());
    EXPECT_TRUE(AnimatorKey().empty());
    EXPECT_FALSE(AnimatorKey("x").empty());

    // Find only looks a text up and does not add it. This text must not be made into a key
    // anywhere in the test process, or the lookup would succeed.
    EXPECT_FALSE(AnimatorKey::Find("never interned by anything else").has_value());
    const AnimatorKey made("interned here only");
    ASSERT_TRUE(AnimatorKey::Find("interned here only").has_value());
    EXPECT_EQ(*AnimatorKey::Find("interned here only"), made);
    // The empty text is found without having been interned and equals the default key.
    EXPECT_EQ(AnimatorKey::Find(""), AnimatorKey());
}

// Each kind of parameter is its own value under a name, read alike by name or by key; a name
// never set reads as the kind's default.
TEST_F(UiTest, AnimatorParametersReadTheSameByNameAndByKey) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    a->SetBool("Slash", true);
    EXPECT_TRUE(a->GetBool(AnimatorKey("Slash")));
    a->SetBool(AnimatorKey("Slash"), false);
    EXPECT_FALSE(a->GetBool("Slash"));
    a->SetBool(AnimatorKey("Hit"), true);
    EXPECT_TRUE(a->GetBool(std::string("Hit")));

    a->SetInteger("Mixed", 7);
    a->SetFloat("Mixed", 2.5f);
    EXPECT_FALSE(a->GetBool("Mixed"));
    EXPECT_FALSE(a->IsTriggerSet("Mixed"));
    EXPECT_EQ(a->GetInteger("Mixed"), 7);
    EXPECT_FLOAT_EQ(a->GetFloat("Mixed"), 2.5f);
    a->SetTrigger("Mixed");
    a->SetTrigger("Mixed");
    // One reset clears a trigger that was set twice: it is a flag, not a queue.
    a->ResetTrigger("Mixed");
    EXPECT_FALSE(a->IsTriggerSet("Mixed"));
    EXPECT_EQ(a->TriggerCount("Mixed"), 2) << "a reset keeps the count";
    EXPECT_EQ(a->GetInteger("Mixed"), 7);

    // The first animator has already used the name "Hit", so the name is known while this animator
    // has no value for it.
    auto* other = engine().CreateObject("monster")->AddComponent<Animator>();
    EXPECT_FALSE(other->GetBool("Hit")) << "values are the animator's own";
    for (const char* unset : {"Unset", "never named anywhere at all", ""}) {
        // The read by text comes before AnimatorKey(unset) below gives that text a key in this
        // test.
        EXPECT_FALSE(other->GetBool(unset)) << unset;
        EXPECT_FALSE(other->GetBool(AnimatorKey(unset))) << unset;
        EXPECT_EQ(other->GetInteger(unset), 0) << unset;
        EXPECT_EQ(other->GetFloat(unset), 0.0f) << unset;
        EXPECT_FALSE(other->IsTriggerSet(unset)) << unset;
        EXPECT_EQ(other->TriggerCount(unset), 0) << unset;
    }
}

// The current state's length is the first graph state of its name, whichever came first: the
// state or the graph.
TEST_F(UiTest, AnimatorStateLengthFollowsTheStateAndTheGraph) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    // Play accepts a name before any graph exists; the length is resolved once the states arrive.
    a->Play("attack");
    EXPECT_EQ(a->currentStateKey(), AnimatorKey("attack"));
    EXPECT_EQ(a->currentStateLength(), 0.0f) << "no graph yet";
    // Two states are called attack; the first, 0.5 s, must win over the 0.9 s one.
    a->SetStates({{"idle", 0, "", ""}, {"attack", 0.5f, "idle", ""}, {"attack", 0.9f, "", ""}});
    EXPECT_FLOAT_EQ(a->currentStateLength(), 0.5f);
    a->Play("nowhere");
    EXPECT_EQ(a->currentState(), "nowhere");
    EXPECT_EQ(a->currentStateLength(), 0.0f);
    a->Play("attack");
    // The state is not played again: replacing the graph alone must change the length from 0.5 to
    // 0.25.
    a->SetStates({{"attack", 0.25f, "", ""}});
    EXPECT_FLOAT_EQ(a->currentStateLength(), 0.25f);
    a->SetStates({});
    EXPECT_EQ(a->currentStateLength(), 0.0f);
}

// Transitions on integers and bools, from one state or any: a held condition does not restart
// its state, and a state that ends moves on to its next with the new state's length.
TEST_F(UiTest, AnimatorTransitionsOnHeldConditionsAndChainsEndedStates) {
    auto* a = engine().CreateObject("monster")->AddComponent<Animator>();
    a->SetStates({{"idle", 0, "", ""}, {"walk", 0, "", ""}, {"hit", 0.1f, "stun", ""}, {"stun", 0.2f, "idle", ""}});
    a->SetTransitions({{"idle", "walk", "", "", true, "Speed", 2},
                       {"", "hit", "", "Hit", true, "", 0},
                       {"walk", "idle", "", "", true, "Speed", 0}});
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "idle");
    a->SetInteger("Speed", 1);
    app().RunFrames(2);
    EXPECT_EQ(a->currentState(), "idle") << "Speed 1 is not 2";
    a->SetInteger("Speed", 2);
    app().RunFrames(3);
    EXPECT_EQ(a->currentState(), "walk");
    a->SetInteger("Speed", 0);
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "idle");
    a->SetBool("Hit", true);
    // These frames and the one below must fit within the 0.1 s of hit, or the state would end and
    // the history would grow.
    app().RunFrames(3);
    EXPECT_EQ(a->currentState(), "hit") << "a held Hit from any state does not restart hit";
    EXPECT_GT(a->stateTime(), 0.0f);
    // A restart would still read "hit" by name, so the number of states entered is compared
    // instead.
    const size_t entered = a->stateHistory().size();
    app().RunFrames(1);
    EXPECT_EQ(a->stateHistory().size(), entered);
    // Must be cleared before hit ends, since the any-state transition would otherwise pull stun
    // straight back to hit.
    a->SetBool("Hit", false);
    // Enough to end the 0.1 s hit but not the 0.2 s stun that follows.
    app().RunSeconds(0.15);
    EXPECT_EQ(a->currentState(), "stun");
    EXPECT_FLOAT_EQ(a->currentStateLength(), 0.2f);
    app().RunSeconds(0.25);
    EXPECT_EQ(a->currentState(), "idle");
    // Six states have been entered by now (idle, walk, idle, hit, stun, idle), so stepping back
    // four from the end stays in range.
    const std::vector<std::string> tail(a->stateHistory().end() - 4, a->stateHistory().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"idle", "hit", "stun", "idle"}));
}

// A graph changed while the animator holds its state takes effect on the next frame, as does a
// parameter set back and forth in between.
TEST_F(UiTest, AnimatorHoldingItsStateSeesNewTransitionsAndParameters) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    a->SetStates({{"idle", 0, "", ""}, {"guard", 0, "", ""}, {"run", 0, "", ""}});
    a->SetTransitions({{"idle", "run", "", "Run", true, "", 0}});
    // Guard is true but no transition reads it yet, so the animator settles in idle.
    a->SetBool("Guard", true);
    app().RunFrames(3);
    EXPECT_EQ(a->currentState(), "idle");
    // No parameter changes here; the new graph alone must make the animator look again and find
    // Guard already true.
    a->SetTransitions({{"idle", "run", "", "Run", true, "", 0}, {"idle", "guard", "", "Guard", true, "", 0}});
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "guard");
    a->SetTransitions({{"guard", "run", "", "Run", true, "", 0}});
    app().RunFrames(2);
    // No frame runs between the two calls, so the transition must see the final false and not the
    // passing true.
    a->SetBool("Run", true);
    a->SetBool("Run", false);
    app().RunFrames(2);
    EXPECT_EQ(a->currentState(), "guard");
    a->SetBool("Run", true);
    app().RunFrames(1);
    EXPECT_EQ(a->currentState(), "run");
}

// The quiet-frame answer foresees the frame: Acts exactly before a frame that raises an end
// event (the first state entered, a trigger's state, a chain of ended states, a state entered and
// ended in one frame), Animates on the rest.
TEST_F(UiTest, AnimatorQuietAnswerActsExactlyBeforeAFrameThatRaisesAnEvent) {
    auto* a = engine().CreateObject("hero")->AddComponent<Animator>();
    a->SetStates({{"intro", 0.05f, "idle", "introEnd"},
                  {"idle", 0, "", ""},
                  {"attack", 0.1f, "recover", "attackEnd"},
                  {"recover", 0.05f, "idle", "recoverEnd"},
                  {"flash", 0.001f, "idle", "flashEnd"}});
    a->SetTransitions({{"idle", "attack", "Attack", "", true, "", 0}, {"", "flash", "Flash", "", true, "", 0}});
    EXPECT_EQ(a->QuietFrameWork(), Component::FrameWork::Animates) << "no one listens";
    std::vector<std::string> events;
    a->onEvent = [&](const std::string& e) { events.push_back(e); };
    app().RunFrames(1);  // the clock's frame time is known from here on
    EXPECT_EQ(a->currentState(), "intro");
    int acted = 0;
    // Attack leaves only from idle, so intro must be over by frame 10; attack and recover, 0.15 s
    // together, must be over by frame 30 to keep the expected event order.
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 10) a->SetTrigger("Attack");
        if (frame == 30) a->SetTrigger("Flash");  // entered and ended within one frame
        // Asked after the triggers are set and before the frame runs, since the answer is about
        // the coming frame.
        const bool foreseen = a->QuietFrameWork() == Component::FrameWork::Acts;
        const size_t before = events.size();
        app().RunFrames(1);
        EXPECT_EQ(foreseen, events.size() > before) << "frame " << frame << " in " << a->currentState();
        acted += foreseen;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"introEnd", "attackEnd", "recoverEnd", "flashEnd"}));
    // Four acting frames for four events, so no two events shared a frame.
    EXPECT_EQ(acted, 4);
}

TEST(AudioModelTest, ClipDataRoundTripsAndReadsSilencePastTheEnd) {
    // The numbers are samples per channel, channels and samples per second, so the length is 4 /
    // 8000 = 0.0005 s.
    auto clip = AudioClip::Create("hit", 4, 1, 8000);
    ASSERT_TRUE(clip->SetData({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0));  // the fifth value is dropped
    std::vector<float> out(3);
    // Starts at the third of four samples: two are real and the third place is filled with 0.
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
    // Filled with 9 so that the zeros below prove GetData wrote them.
    std::vector<float> out(4, 9.0f);
    ASSERT_TRUE(clip->GetData(out, 1000));
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    // Offsets count samples per channel, so in this stereo clip offset 10 is element 20. Reading
    // from 9 gives one silent pair, then this one.
    ASSERT_TRUE(clip->SetData({0.25f, -0.25f}, 10));
    // The first write allocates the whole clip, not just the written part: 44100 * 60 * 2 =
    // 5292000 values.
    EXPECT_EQ(clip->data().size(), 44100u * 60 * 2);
    ASSERT_TRUE(clip->GetData(out, 9));
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f, 0.25f, -0.25f}));
}

TEST(AudioModelTest, MixerGainsFromDecibelsWithSilenceFloor) {
    AudioMixer m;
    // A name never set counts as 0 dB, which is a gain of 1.
    EXPECT_FLOAT_EQ(m.Gain("MusicVol"), 1.0f);
    m.SetFloat("MusicVol", -20.0f);
    // The gain is 10^(dB/20), so -20 dB gives 0.1.
    EXPECT_NEAR(m.Gain("MusicVol"), 0.1f, 1e-6);
    m.SetFloat("MusicVol", AudioMixer::kSilenceDb);
    // At the floor the gain is exactly 0, where the formula alone would leave a small remainder.
    EXPECT_FLOAT_EQ(m.Gain("MusicVol"), 0.0f);
    float db = 1;
    // An unknown name returns false and leaves the caller's value as it was.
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
    // Hands over the queued shots in the order played and empties the queue, while the history
    // keeps their names.
    auto shots = src->TakeOneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
    EXPECT_TRUE(src->oneShots().empty());
    // The clip started with Play is not listed; the history holds the one-shots here.
    EXPECT_EQ(src->history(), (std::vector<std::string>{"enemy_hit", "player_hit"}));
}

}  // namespace
}  // namespace lumora
