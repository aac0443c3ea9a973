#pragma once
#include <exception>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace lumora {

class Component;
struct RoutineTask;

enum class RoutineState { Running, Finished, Stopped };

// A timed sequence: a C++20 coroutine that waits for game time, real time, the next frame or
// another sequence. Started with Component::StartCoroutine, which runs it at once up to its
// first wait; from then on the engine resumes it in the sequence step of a later frame.
//
//   Routine Card::Flip() {
//       co_await WaitRealtime(0.09f);
//       Repaint();
//       co_await NextFrame();
//       co_await OtherRoutine();   // runs the other sequence to its end, then goes on
//   }
//
// When it resumes: every wait resumes in the sequence step of a frame after the one in which it
// began (never the same frame), and only once its condition holds:
//   WaitSeconds(s)  - game time has advanced by s (stands still at time scale 0);
//   WaitRealtime(s) - real time has advanced by s;
//   NextFrame()     - the next frame;
//   WaitFor(handle) - the other sequence has finished or been stopped.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        coro::coroutine_handle<> continuation{};
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a nested sequence of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_{};
};

// Handle of a started sequence. Still reads the final state after the sequence ended (its
// coroutine frames are freed then; only the small task record stays while handles exist).
// An empty handle reads Stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

    RoutineState State() const;
    bool Running() const { return State() == RoutineState::Running; }
    bool Empty() const { return !task_; }
    std::shared_ptr<RoutineTask> Lock() const { return task_; }
    void Reset() { task_.reset(); }

private:
    std::shared_ptr<RoutineTask> task_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Task };

struct WaitSeconds {
    // Spelled out (not left to aggregate initialisation) so WaitSeconds(x) also builds with
    // the browser's clang 14, which lacks C++20 parenthesised aggregate initialisation.
    constexpr explicit WaitSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    constexpr explicit WaitRealtime(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Trivially destructible on purpose: GCC 12 may destroy a braced temporary in a co_await
// expression twice, so awaiters hold no owning members (a task serial, not a handle).
struct WaitFor {
    explicit WaitFor(const RoutineHandle& other);
    uint64_t serial = 0;
    bool await_ready() const noexcept { return serial == 0; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class Scheduler;

// One started sequence: its outermost coroutine, the innermost one currently suspended and
// what that one waits for.
struct RoutineTask {
    Scheduler* scheduler = nullptr;
    Ref<Component> owner;
    std::string name;
    Routine::Handle root{};
    coro::coroutine_handle<> leaf{};
    RoutineState state = RoutineState::Running;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long suspendFrame = 0;
    uint64_t serial = 0;      // unique per started sequence
    uint64_t waitingOn = 0;   // serial of the sequence awaited by WaitFor
    bool executing = false;

    ~RoutineTask();
    void DestroyFrames();
};

}  // namespace lumora
