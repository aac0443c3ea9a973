#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace lumora {

Scheduler::~Scheduler() {
    for (auto& t : tasks_) {
        t->state = RoutineState::Stopped;
        t->DestroyFrames();
    }
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->serial = ++nextSerial_;
    task->owner = owner;
    task->name = std::move(name);
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->suspendFrame = time_.frameCount;
    tasks_.push_back(task);
    if (owner) ++owner->scheduledTasks_;
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(RoutineTask& task) {
    if (!task.leaf) return;
    auto leaf = task.leaf;
    task.leaf = {};
    task.wait = WaitKind::None;
    task.executing = true;
    leaf.resume();
    task.executing = false;
    if (task.state != RoutineState::Running) task.DestroyFrames();
}

void Scheduler::Stop(const RoutineHandle& handle) {
    auto t = handle.Lock();
    if (!t || t->state != RoutineState::Running) return;
    t->state = RoutineState::Stopped;
    if (!t->executing) t->DestroyFrames();
}

void Scheduler::StopAllOf(const Component* owner) {
    if (owner && owner->scheduledTasks_ == 0) return;  // none of the sequences is its
    for (auto& t : tasks_) {
        if (t->state == RoutineState::Running && t->owner.get() == owner) {
            t->state = RoutineState::Stopped;
            if (!t->executing) t->DestroyFrames();
        }
    }
}

bool Scheduler::Due(const RoutineTask& task) const {
    if (time_.frameCount <= task.suspendFrame) return false;
    switch (task.wait) {
        case WaitKind::GameSeconds: return time_.time >= task.until;
        case WaitKind::RealSeconds: return time_.realtimeSinceStartup >= task.until;
        case WaitKind::NextFrame: return true;
        case WaitKind::Task: {
            // The list is in start order, so in serial order: Start appends a higher serial and
            // Collect keeps the order of what it leaves.
            const auto it = std::lower_bound(
                tasks_.begin(), tasks_.end(), task.waitingOn,
                [](const std::shared_ptr<RoutineTask>& t, uint64_t serial) { return t->serial < serial; });
            if (it != tasks_.end() && (*it)->serial == task.waitingOn) return (*it)->state != RoutineState::Running;
            return true;  // already collected: it ended
        }
        case WaitKind::None: return true;
    }
    return true;
}

void Scheduler::StepRoutines() {
    // Sequences started during this walk join the next one.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        auto task = tasks_[i];  // keep alive while it runs
        if (task->state != RoutineState::Running) continue;
        Component* owner = task->owner.get();
        if (!owner) {
            task->state = RoutineState::Stopped;
            task->DestroyFrames();
            continue;
        }
        if (Due(*task)) Resume(*task);
    }
    Collect();
}

void Scheduler::Collect() {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const std::shared_ptr<RoutineTask>& t) {
                                    if (t->state == RoutineState::Running || t->executing) return false;
                                    if (Component* owner = t->owner.get()) --owner->scheduledTasks_;
                                    return true;
                                }),
                 tasks_.end());
}

bool Scheduler::AnyDue() const {
    for (const auto& t : tasks_) {
        if (t->state != RoutineState::Running) continue;
        if (!t->owner || Due(*t)) return true;
    }
    for (const auto& c : calls_) {
        if (c.cancelled) continue;
        if (!c.owner || (time_.frameCount > c.createdFrame && time_.time >= c.due)) return true;
    }
    return false;
}

size_t Scheduler::RunningCount() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (t->state == RoutineState::Running) ++n;
    return n;
}

void Scheduler::Invoke(Component* owner, std::string name, float delay, std::function<void()> fn) {
    calls_.push_back(PendingCall{Ref<Component>(owner), owner, std::move(name), time_.time + delay,
                                 time_.frameCount, std::move(fn)});
    if (owner) ++owner->scheduledCalls_;
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    // A component with no entry in the list has nothing to cancel. The scan matches by address,
    // so it could also reach entries of a freed component that lived at this address; but a
    // component's calls are all cancelled by its destroy hooks before it is freed, so those are
    // cancelled already and the scan would change nothing.
    if (owner && owner->scheduledCalls_ == 0) return;
    for (auto& c : calls_)
        if (c.ownerPtr == owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (const auto& c : calls_)
        if (!c.cancelled && c.ownerPtr == owner && c.name == name) return true;
    return false;
}

std::vector<std::string> Scheduler::PendingInvokes() const {
    std::vector<std::string> names;
    for (const auto& c : calls_)
        if (!c.cancelled) names.push_back(c.name);
    return names;
}

void Scheduler::StepInvokes() {
    const size_t count = calls_.size();
    std::vector<std::function<void()>> due;
    for (size_t i = 0; i < count; ++i) {
        PendingCall& c = calls_[i];
        if (c.cancelled) continue;
        if (!c.owner) {
            c.cancelled = true;
            continue;
        }
        if (time_.frameCount > c.createdFrame && time_.time >= c.due) {
            c.cancelled = true;
            due.push_back(std::move(c.fn));
        }
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const PendingCall& c) {
                                    if (!c.cancelled) return false;
                                    if (Component* owner = c.owner.get()) --owner->scheduledCalls_;
                                    return true;
                                }),
                 calls_.end());
    // Run after the list is settled: a call may schedule further calls (they wait for a later frame).
    for (auto& fn : due) fn();
}

}  // namespace lumora
