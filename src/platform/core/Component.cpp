/*
 * Forwards timed work to the engine's scheduler, with this component as owner so that all of its
 * work can be stopped together.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    // The engine's destroy queue sets destroyed_ before calling OnDestroy, so a sequence requested
    // from that hook gets an empty handle.
    if (destroyed_) return {};
    return engine().scheduler().Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(const RoutineHandle& handle) { engine().scheduler().Stop(handle); }

void Component::StopAllCoroutines() { engine().scheduler().StopAllOf(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (destroyed_) return;
    engine().scheduler().Invoke(this, name, delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().scheduler().CancelInvoke(this, name); }

bool Component::IsInvoking(const std::string& name) const {
    return engine().scheduler().IsInvoking(this, name);
}

}  // namespace lumora
