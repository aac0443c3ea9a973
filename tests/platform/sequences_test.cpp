/*
 * Runs coroutines, named delayed calls and a tween on a test engine and checks when each resumes,
 * ends or is dropped. A test starts work on a Host component, advances the clock with RunFrames or
 * RunSeconds, then reads what the coroutine body wrote into a shared Marks or trace vector, along
 * with the handle's state. The tests move time only through those calls, so an assert right after
 * a start sees just what ran synchronously. Two clocks matter: WaitSeconds and Invoke follow game
 * time, which timeScale can freeze, while WaitRealtime and the tween follow real time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace lumora {
namespace {

using SequencesTest = test::EngineFixture;

// A component whose sequences record their progress into shared counters (shared because the
// engine may still resume nothing after the test body, but tears down after it).
struct Host : Component {};

// In the two timed waits step is 0 before the body runs, 1 at the wait and 2 after it. The times
// start at -1 so that a sequence that never resumed cannot pass for one that resumed at time 0.
struct Marks {
    int step = 0;
    double resumedAtGame = -1;
    double resumedAtReal = -1;
};

// The shared_ptr is taken by value so that the coroutine frame owns a reference across the
// suspension; one test passes a temporary, which a reference parameter would leave dangling. The
// engine is held by reference and must outlive the sequence.
Routine WaitGame(Engine& e, std::shared_ptr<Marks> m, float s) {
    m->step = 1;
    co_await WaitSeconds(s);
    m->step = 2;
    m->resumedAtGame = e.time().time;
}

// Same steps as WaitGame on the clock timeScale does not touch, so freezing game time tells the
// two waits apart.
Routine WaitReal(Engine& e, std::shared_ptr<Marks> m, float s) {
    m->step = 1;
    co_await WaitRealtime(s);
    m->step = 2;
    m->resumedAtReal = e.time().realtimeSinceStartup;
}

TEST_F(SequencesTest, StartRunsToTheFirstWaitAndGameWaitHonoursTheDelay) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    auto m = std::make_shared<Marks>();
    RoutineHandle h = host->StartCoroutine(WaitGame(engine(), m, 1.0f));
    EXPECT_EQ(m->step, 1);  // ran synchronously up to its wait
    // 0.95 s falls short of the 1 s wait; the 0.1 s further down brings the total to 1.05 s, just
    // past it.
    app().RunSeconds(0.95);
    EXPECT_EQ(m->step, 1);
    EXPECT_TRUE(h.Running());
    app().RunSeconds(0.1);
    EXPECT_EQ(m->step, 2);
    EXPECT_GE(m->resumedAtGame, 1.0);
    // A wait ends on a frame, not between two, so the resume may come a little late: under two
    // frames is accepted.
    EXPECT_LT(m->resumedAtGame, 1.0 + 2 * HeadlessApp::kFrameSeconds);
    EXPECT_EQ(h.State(), RoutineState::Finished);
}

TEST_F(SequencesTest, GameWaitStandsStillAtTimeScaleZeroWhileRealWaitCompletes) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    auto game = std::make_shared<Marks>();
    auto real = std::make_shared<Marks>();
    host->StartCoroutine(WaitGame(engine(), game, 0.5f));
    host->StartCoroutine(WaitReal(engine(), real, 0.5f));
    // Set before any frame has run, so game time must still be exactly 0 after three real seconds.
    engine().time().timeScale = 0.0f;
    app().RunSeconds(3.0);
    EXPECT_EQ(game->step, 1);
    EXPECT_EQ(real->step, 2);
    EXPECT_DOUBLE_EQ(engine().time().time, 0.0);
    engine().time().timeScale = 1.0f;
    // The frozen seconds count for nothing: the whole 0.5 s game wait is still ahead, and 0.6 s
    // covers it.
    app().RunSeconds(0.6);
    EXPECT_EQ(game->step, 2);
}

TEST_F(SequencesTest, SequenceOfADestroyedObjectNeverResumes) {
    auto* obj = engine().CreateObject("host");
    auto* host = obj->AddComponent<Host>();
    auto m = std::make_shared<Marks>();
    RoutineHandle h = host->StartCoroutine(WaitReal(engine(), m, 0.2f));
    engine().Destroy(obj);
    // Five times the 0.2 s wait, so a sequence still alive would certainly have resumed. The
    // handle stays readable after its object is destroyed.
    app().RunSeconds(1.0);
    EXPECT_EQ(m->step, 1);
    EXPECT_EQ(h.State(), RoutineState::Stopped);
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
}

Routine Child(std::shared_ptr<std::vector<int>> trace) {
    trace->push_back(1);
    co_await NextFrame();
    trace->push_back(2);
    co_await WaitRealtime(0.1f);
    trace->push_back(3);
}

// Awaiting Child starts it within the same resume, so 0 and 1 are both in the trace before any
// frame runs.
Routine Parent(std::shared_ptr<std::vector<int>> trace) {
    trace->push_back(0);
    co_await Child(trace);
    trace->push_back(4);
    co_await NextFrame();
    trace->push_back(5);
}

TEST_F(SequencesTest, NestedSequenceRunsToItsEndBeforeTheParentGoesOn) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    auto trace = std::make_shared<std::vector<int>>();
    RoutineHandle h = host->StartCoroutine(Parent(trace));
    EXPECT_EQ(*trace, (std::vector<int>{0, 1}));
    // One frame satisfies the child's NextFrame; the parent stays suspended, so 2 is added and not
    // 4.
    app().RunFrames(1);
    EXPECT_EQ(*trace, (std::vector<int>{0, 1, 2}));
    // Covers the child's 0.1 s wait and the frame the parent still needs between 4 and 5.
    app().RunSeconds(0.2);
    EXPECT_EQ(*trace, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(h.State(), RoutineState::Finished);
}

// step jumps from 0 to 9, so 0 means still waiting on the other handle.
Routine Waiter(RoutineHandle other, std::shared_ptr<Marks> m) {
    co_await WaitFor{other};
    m->step = 9;
}

TEST_F(SequencesTest, WaitForResumesAfterTheOtherSequenceEnds) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    auto a = std::make_shared<Marks>();
    auto b = std::make_shared<Marks>();
    RoutineHandle first = host->StartCoroutine(WaitReal(engine(), a, 0.5f));
    host->StartCoroutine(Waiter(first, b));
    // The first sequence waits 0.5 s: at 0.4 s the waiter must hold, at 0.6 s it must have gone
    // on.
    app().RunSeconds(0.4);
    EXPECT_EQ(b->step, 0);
    app().RunSeconds(0.2);
    EXPECT_EQ(b->step, 9);
}

// Suspends first so that the throw comes from a resume inside the frame loop, not from
// StartCoroutine.
Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(SequencesTest, AnExceptionStopsTheSequenceAndNeverEscapesTheFrame) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    LogCapture log;
    // The name given here is the one the log message must quote.
    RoutineHandle h = host->StartCoroutine(Thrower(), "Thrower");
    EXPECT_NO_THROW(app().RunFrames(2));
    EXPECT_EQ(h.State(), RoutineState::Stopped);
    EXPECT_TRUE(log.Contains("sequence 'Thrower' stopped by an exception: boom"));
}

TEST_F(SequencesTest, ScheduledCallRunsOnceAfterItsDelayAndNotBefore) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    int runs = 0;
    host->Invoke("LevelComplete", 0.5f, [&] { ++runs; });
    EXPECT_TRUE(host->IsInvoking("LevelComplete"));
    app().RunSeconds(0.45);
    EXPECT_EQ(runs, 0);
    app().RunSeconds(0.1);
    EXPECT_EQ(runs, 1);
    app().RunSeconds(2.0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(host->IsInvoking("LevelComplete"));
}

TEST_F(SequencesTest, ZeroDelayCallRunsOnAFollowingFrameAndWaitsForGameTime) {
    auto* host = engine().CreateObject("host")->AddComponent<Host>();
    int runs = 0;
    app().RunFrames(1);
    host->Invoke("Now", 0.0f, [&] { ++runs; });
    EXPECT_EQ(engine().scheduler().PendingInvokes(), std::vector<std::string>{"Now"});
    EXPECT_EQ(runs, 0);
    app().RunFrames(1);
    EXPECT_EQ(runs, 1);

    host->Invoke("Later", 0.2f, [&] { ++runs; });
    engine().time().timeScale = 0.0f;
    // Five times the delay in real time, yet with the game frozen none of the 0.2 s is used up.
    app().RunSeconds(1.0);
    EXPECT_EQ(runs, 1);  // scheduled calls count game time
    engine().time().timeScale = 1.0f;
    app().RunSeconds(0.3);
    EXPECT_EQ(runs, 2);
}

TEST_F(SequencesTest, ScheduledCallOfADestroyedComponentIsDropped) {
    auto* obj = engine().CreateObject("host");
    auto* host = obj->AddComponent<Host>();
    int runs = 0;
    host->Invoke("NextEnemy", 0.1f, [&] { ++runs; });
    engine().Destroy(obj);
    app().RunSeconds(0.5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(engine().scheduler().PendingInvokes().empty());
}

// The scheduler skips its scans for a component that holds none of its entries; the count it
// keeps must follow entries that end, run or are collected while others of the same component
// are still pending, whichever way the component lets go of them.
TEST_F(SequencesTest, WhatIsStillPendingStopsAfterEarlierSequencesAndCallsOfTheSameComponentEnded) {
    enum class LetGo { DestroyObject, StopAndCancel };
    for (LetGo how : {LetGo::DestroyObject, LetGo::StopAndCancel}) {
        SCOPED_TRACE(how == LetGo::DestroyObject ? "destroy" : "stop and cancel");
        auto* obj = engine().CreateObject("host");
        auto* host = obj->AddComponent<Host>();
        auto shortOne = std::make_shared<Marks>();
        auto longOne = std::make_shared<Marks>();
        int shortCalls = 0;
        int longCalls = 0;
        host->StartCoroutine(WaitGame(engine(), shortOne, 0.1f));
        host->Invoke("Short", 0.1f, [&] { ++shortCalls; });
        app().RunSeconds(0.3);  // both ran and left the lists
        ASSERT_EQ(shortOne->step, 2);
        ASSERT_EQ(shortCalls, 1);
        // Started after the component's first two entries have ended, so its count has already
        // gone up and back down once.
        RoutineHandle pending = host->StartCoroutine(WaitGame(engine(), longOne, 0.5f));
        host->Invoke("Long", 0.5f, [&] { ++longCalls; });
        // These end while the 0.5 s pair is pending; a count that fell too far here would make the
        // stop below miss the long ones.
        host->StartCoroutine(WaitGame(engine(), std::make_shared<Marks>(), 0.05f));
        host->Invoke("Soon", 0.05f, [&] { ++shortCalls; });
        app().RunSeconds(0.2);  // the third sequence and "Soon" ended; the long ones wait on
        ASSERT_EQ(shortCalls, 2);
        if (how == LetGo::DestroyObject) {
            engine().Destroy(obj);
        } else {
            host->StopAllCoroutines();
            host->CancelInvoke();
        }
        // Well past the 0.5 s delays, so anything not let go would have run by now.
        app().RunSeconds(1.0);
        EXPECT_EQ(longOne->step, 1);
        EXPECT_EQ(pending.State(), RoutineState::Stopped);
        EXPECT_EQ(longCalls, 0);
        EXPECT_TRUE(engine().scheduler().PendingInvokes().empty());
        EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
        // Both passes share one engine, so the host is removed here and the next pass starts
        // without it.
        if (how == LetGo::StopAndCancel) engine().Destroy(obj);
    }
}

TEST_F(SequencesTest, TweenMovesOnRealTimeAndCallsBackOnce) {
    auto* obj = engine().CreateObject("number");
    obj->transform.localPosition.y = 100;
    int done = 0;
    engine().tweens().To(obj, TweenProperty::PositionY, 300, 0.5f, [&] { ++done; });
    engine().time().timeScale = 0.0f;  // real-time tweens run in a paused game
    app().RunSeconds(0.25);
    // 200 units in 0.5 s is 400 a second, so the tolerance of 8 is worth 0.02 s around the halfway
    // point.
    EXPECT_NEAR(obj->transform.localPosition.y, 200, 8);
    app().RunSeconds(0.5);
    // 0.75 s have passed for a 0.5 s tween: it must stop on the target and not overshoot.
    EXPECT_FLOAT_EQ(obj->transform.localPosition.y, 300);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine().tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace lumora
