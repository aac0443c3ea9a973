#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace lumora {

class Component;

// Runs the timed sequences and the scheduled calls of one engine. Owned by the engine (and so
// by whoever owns the engine: a test, the simulator, the desktop app); never a global.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a sequence owned by `owner` and runs it at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine, std::string name = {});
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);

    // Runs fn once, `delay` seconds of game time from now, in the scheduled-call step of a
    // later frame (never the frame it was scheduled in). Dropped if the owner is destroyed.
    void Invoke(Component* owner, std::string name, float delay, std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    // Names of every pending scheduled call (for logs and tests).
    std::vector<std::string> PendingInvokes() const;

    // Frame steps.
    void StepRoutines();
    void StepInvokes();

    size_t RunningCount() const;
    // Whether the next StepRoutines or StepInvokes would resume, stop or run anything (asked
    // after the frame's time step).
    bool AnyDue() const;
    const Time& time() const { return time_; }

private:
    struct PendingCall {
        Ref<Component> owner;
        const Component* ownerPtr;
        std::string name;
        double due;
        long createdFrame;
        std::function<void()> fn;
        bool cancelled = false;
    };

    bool Due(const RoutineTask& task) const;
    void Resume(RoutineTask& task);
    void Collect();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::vector<PendingCall> calls_;
    uint64_t nextSerial_ = 0;
};

}  // namespace lumora
