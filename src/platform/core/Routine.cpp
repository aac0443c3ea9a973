/*
 * Connects coroutines to the task records that the scheduler steps. Awaiting a routine jumps
 * straight into the child, whose end jumps back to its parent; a wait instead records the
 * suspended coroutine and its condition in the shared task, and control returns to the scheduler.
 * The outermost coroutine's end settles the task's state.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace lumora {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.task) {
        // A sequence stopped while it was executing still reaches this point, and must stay
        // Stopped.
        if (p.task->state == RoutineState::Running) p.task->state = RoutineState::Finished;
        p.task->leaf = {};
    }
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // An exception must never escape into the frame loop: log it and stop the whole sequence.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Err("sequence '{}' stopped by an exception: {}", task ? task->name : std::string("?"), e.what());
    } catch (...) {
        Log::Err("sequence '{}' stopped by an unknown exception", task ? task->name : std::string("?"));
    }
    if (task) task->state = RoutineState::Stopped;
    // With no continuation, the final awaiter returns to the scheduler instead of resuming the
    // parent, so an exception in a nested routine ends the whole chain.
    continuation = {};
}

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The child shares its parent's task, so a wait at any depth becomes that task's leaf.
    child.task = parent.promise().task;
    child.continuation = parent;
    return handle_;
}

RoutineState RoutineHandle::State() const {
    return task_ ? task_->state : RoutineState::Stopped;
}

namespace {
void Suspend(Routine::Handle h, WaitKind kind, double until) {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = kind;
    t->until = until;
    // The scheduler resumes a task only in a frame later than this one, even if the wait is
    // already over.
    t->suspendFrame = t->scheduler->time().frameCount;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    // The deadline is absolute: waiting 2.5 seconds at game time 10 gives 12.5.
    Suspend(h, WaitKind::GameSeconds, t ? t->scheduler->time().time + seconds : 0.0);
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    Suspend(h, WaitKind::RealSeconds, t ? t->scheduler->time().realtimeSinceStartup + seconds : 0.0);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, WaitKind::NextFrame, 0.0); }

WaitFor::WaitFor(const RoutineHandle& other) {
    auto t = other.Lock();
    // Serial 0 makes await_ready true, so waiting on an empty or ended sequence does not suspend
    // at all.
    serial = t && t->state == RoutineState::Running ? t->serial : 0;
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, WaitKind::Task, 0.0);
    if (RoutineTask* t = h.promise().task) t->waitingOn = serial;
}

RoutineTask::~RoutineTask() { DestroyFrames(); }

void RoutineTask::DestroyFrames() {
    // Destroying the outermost frame destroys the nested ones, which live in it as temporaries.
    if (root) {
        root.destroy();
        // Cleared because the destructor calls this again after the scheduler has already freed
        // the frames.
        root = {};
    }
    leaf = {};
}

}  // namespace lumora
