// Quiet frames in the engine: a small scene of timers, a tween, a tap, a late component, a
// component that wakes at a time, one that removes itself and one hidden and shown again by
// another's animation, stepped frame by frame three ways
// (every frame in full; quiet frames only noted; quiet frames stepped cheaply). Every event
// falls on the same frame with the same time sums, each in a full frame, and the cheap loop
// leaves out exactly the hooks that answered Idle.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

struct Played {
    std::vector<std::string> events;    // "frame: what"
    std::vector<std::string> timeline;  // what a time-reading hook saw, every frame
    std::vector<bool> quiet;            // per frame (index = frame count - 1)
    int idleCalls = 0;
    bool woken = false;   // set by a scheduled call
    int settledAsks = 0;  // how often the engine asked Settled for its quiet answer
    float driftY = 0.0f;
    long quietFrames = 0;
};

void Note(Engine& e, Played& run, const std::string& what) {
    run.events.push_back(fmt::format("{}: {}", e.time().frameCount, what));
}

// Moves itself from time every frame: presentation only.
class Drift : public Component {
public:
    Played* run = nullptr;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void Update() override {
        const Time& t = engine().time();
        transform().localPosition.y += t.deltaTime * 10.0f;
        run->timeline.push_back(fmt::format("{} {:.17g} {:.17g} {:.9g} {:.9g}", t.frameCount, t.time,
                                            t.realtimeSinceStartup, t.deltaTime, t.unscaledDeltaTime));
    }
};

// Provably does nothing: left out of quiet frames.
class Lazy : public Component {
public:
    Played* run = nullptr;
    FrameWork QuietFrameWork() const override { return FrameWork::Idle; }
    void Update() override { ++run->idleCalls; }
};

// Reads only what a full frame changes (a flag a scheduled call sets): idle until an event, so
// not asked again over a run of quiet frames, then asked on the frame after the call and acts.
class Settled : public Component {
public:
    Played* run = nullptr;
    bool done = false;
    FrameWork QuietFrameWork() const override {
        ++run->settledAsks;
        return run->woken && !done ? FrameWork::Acts : FrameWork::IdleUntilEvent;
    }
    void Update() override {
        if (!run->woken || done) return;
        done = true;
        Note(engine(), *run, "settled acts");
    }
};

// Idle until game time reaches 1.5 s, then acts once.
class Waker : public Component {
public:
    Played* run = nullptr;
    bool done = false;
    bool Due() const { return !done && engine().time().time >= 1.5; }
    FrameWork QuietFrameWork() const override { return Due() ? FrameWork::Acts : FrameWork::Idle; }
    void Update() override {
        if (!Due()) return;
        done = true;
        Note(engine(), *run, "waker");
    }
};

// Says it only animates, yet removes itself at 0.8 s: the removal still happens in that frame.
class SelfRemover : public Component {
public:
    Played* run = nullptr;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void Update() override {
        if (engine().time().time >= 0.8) engine().Destroy(gameObject());
    }
    void OnDestroy() override { Note(engine(), *run, "removed"); }
};

// Idle while nothing happens to it; when its object is shown again it has something to do.
class Sleeper : public Component {
public:
    Played* run = nullptr;
    bool back = false;
    void OnEnable() override { back = started(); }
    FrameWork QuietFrameWork() const override { return back ? FrameWork::Acts : FrameWork::IdleUntilEvent; }
    void Update() override {
        if (!back) return;
        back = false;
        Note(engine(), *run, "sleeper back");
    }
};

// Only animates, but hides the sleeper at 0.6 s and shows it again at 0.9 s: a quiet plan made
// before then no longer holds, and the sleeper is asked again as soon as it runs.
class Unveil : public Component {
public:
    GameObject* sleeper = nullptr;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void Update() override {
        const double t = engine().time().time;
        sleeper->SetActive(t < 0.6 || t >= 0.9);
    }
};

class Pad : public Component {
public:
    Played* run = nullptr;
    bool BlocksRaycasts() const override { return true; }
    bool HandlesPointer() const override { return true; }
    void OnPointerClick() override { Note(engine(), *run, "tap"); }
};

class Late : public Component {
public:
    Played* run = nullptr;
    void Start() override { Note(engine(), *run, "late start"); }
};

Routine Timers(Engine& e, Played& run) {
    co_await WaitSeconds(1.0f);
    Note(e, run, "game 1 s");
    co_await WaitRealtime(0.25f);
    Note(e, run, "real 0.25 s");
    co_await NextFrame();
    Note(e, run, "next frame");
    e.time().timeScale = 0.5f;
    co_await WaitSeconds(0.25f);  // half a second of frames at half speed
    Note(e, run, "slow 0.25 s");
    e.time().timeScale = 1.0f;
}

class Script : public Component {
public:
    Played* run = nullptr;
    FrameWork QuietFrameWork() const override { return FrameWork::Idle; }
    void Update() override {}
    void Start() override {
        Engine& e = engine();
        Invoke("now", 0.0f, [this] { Note(engine(), *run, "invoke 0 s"); });
        Invoke("half", 0.5f, [this] { Note(engine(), *run, "invoke 0.5 s"); });
        Invoke("wake", 1.2f, [this] { run->woken = true; });
        StartCoroutine(Timers(e, *run), "Timers");
        GameObject* moved = e.CreateObject("moved");
        e.tweens().To(moved, TweenProperty::PositionX, 100.0f, 0.3f, TweenManager::Options{false},
                      [this] { Note(engine(), *run, "tween 0.3 s"); });
        e.tweens().To(moved, TweenProperty::ScaleAll, 2.0f, 0.1f, TweenManager::Options{true, TweenEase::OutQuad, 0.4f},
                      [this] { Note(engine(), *run, "delayed tween"); });
    }
};

// The scene in a fresh engine, stepped 150 frames (a tap on frame 100, a component added after 120).
Played Play(Engine::QuietFrames mode) {
    Played run;
    test::TempDir dir;
    HeadlessApp app(HeadlessApp::Options{dir.path(), "", ManualClock::kDefaultStartTicks, nullptr});
    Engine& e = app.engine();
    e.SetQuietFrames(mode);
    GameObject* root = e.CreateObject("root");
    root->AddComponent<Script>()->run = &run;
    root->AddComponent<Drift>()->run = &run;
    root->AddComponent<Lazy>()->run = &run;
    root->AddComponent<Waker>()->run = &run;
    root->AddComponent<Settled>()->run = &run;
    e.CreateObject("remover")->AddComponent<SelfRemover>()->run = &run;
    GameObject* sleeper = e.CreateObject("sleeper");
    sleeper->AddComponent<Sleeper>()->run = &run;
    root->AddComponent<Unveil>()->sleeper = sleeper;
    GameObject* pad = e.CreateObject("pad");
    pad->transform.size = {200, 200};
    pad->AddComponent<Pad>()->run = &run;
    for (int frame = 1; frame <= 150; ++frame) {
        if (frame == 100)
            app.Tap(pad);
        else
            app.RunFrames(1);
        if (frame == 120) e.CreateObject("late")->AddComponent<Late>()->run = &run;
        run.quiet.push_back(e.lastFrameQuiet());
    }
    run.driftY = root->transform.localPosition.y;
    run.quietFrames = e.quietFrameCount();
    return run;
}

TEST(QuietFramesEngine, EventsFallOnTheSameFramesWithTheSameTimeSums) {
    const Played full = Play(Engine::QuietFrames::Off);
    ASSERT_EQ(full.events.size(), 14u) << ::testing::PrintToString(full.events);
    // Nothing scheduled runs in the frame it was scheduled in.
    EXPECT_EQ(full.events.front(), "2: invoke 0 s");
    EXPECT_EQ(full.quietFrames, 0);
    EXPECT_EQ(full.idleCalls, 150);
    EXPECT_EQ(full.settledAsks, 0) << "nobody asks when quiet frames are off";

    for (const auto mode : {Engine::QuietFrames::Note, Engine::QuietFrames::Skip}) {
        SCOPED_TRACE(mode == Engine::QuietFrames::Note ? "noted" : "skipped");
        const Played run = Play(mode);
        EXPECT_EQ(run.events, full.events);
        EXPECT_EQ(run.timeline, full.timeline);
        EXPECT_EQ(run.driftY, full.driftY);
        // Each event happens in a full frame, but for the removal the remover did not announce:
        // that frame looked quiet and still removed it in time. Most frames are quiet.
        for (const std::string& ev : run.events) {
            const size_t frame = std::stoul(ev.substr(0, ev.find(':')));
            EXPECT_EQ(run.quiet[frame - 1], ev.ends_with("removed")) << ev;
        }
        EXPECT_GT(run.quietFrames, 100);
        long counted = 0;
        for (bool q : run.quiet) counted += q ? 1 : 0;
        EXPECT_EQ(counted, run.quietFrames);
        // The Idle hook runs in every full frame, and in a quiet one only when they are merely noted.
        EXPECT_EQ(run.idleCalls, mode == Engine::QuietFrames::Skip ? 150 - run.quietFrames : 150);
        // Asked once a run of quiet frames, not every frame.
        EXPECT_GT(run.settledAsks, 0);
        EXPECT_LT(run.settledAsks, 40);
    }
}

}  // namespace
}  // namespace lumora
