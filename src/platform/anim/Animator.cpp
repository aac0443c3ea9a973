/*
 * Runs a small state graph driven by named parameters. Setters write slots found by interned key;
 * Update enters the first state if none has been entered, fires at most one transition, adds the
 * frame's time and then handles the end of a timed state. State changes go through Enter, which
 * keeps name, key, index, time and history in step. A search that finds nothing to fire is
 * remembered until a parameter, the state or the transitions change.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"

namespace lumora {

void Animator::SetStates(std::vector<State> states) {
    states_ = std::move(states);
    stateKeys_.clear();
    for (const State& s : states_) stateKeys_.push_back({AnimatorKey(s.name), AnimatorKey(s.next)});
    // Indices into the old list mean nothing now, so the current state is looked up again by key.
    // It keeps its name and time even if the new graph lacks it, with current_ at -1.
    current_ = IndexOf(stateKey_);
}

void Animator::SetTransitions(std::vector<Transition> transitions) {
    transitions_ = std::move(transitions);
    transitionKeys_.clear();
    for (const Transition& t : transitions_)
        transitionKeys_.push_back({AnimatorKey(t.from), AnimatorKey(t.to), AnimatorKey(t.trigger),
                                   AnimatorKey(t.boolParam), AnimatorKey(t.intParam), t.boolValue, t.intValue});
    // Replacing the transitions does not raise paramsVersion_, so the remembered miss has to be
    // dropped by hand or the new transitions could be passed over.
    noneFires_.valid = false;
}

const Animator::Slot* Animator::SlotNamed(std::string_view name) const {
    const auto key = AnimatorKey::Find(name);
    return key ? SlotIf(*key) : nullptr;
}

bool Animator::GetBool(std::string_view name) const {
    const Slot* s = SlotNamed(name);
    return s && s->boolValue;
}

int Animator::GetInteger(std::string_view name) const {
    const Slot* s = SlotNamed(name);
    return s ? s->intValue : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Slot* s = SlotNamed(name);
    return s ? s->floatValue : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Slot& s = SlotOf(AnimatorKey(name));
    s.trigger = true;
    ++s.triggerCount;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Slot* s = SlotNamed(name);
    return s && s->trigger;
}

int Animator::TriggerCount(std::string_view name) const {
    const Slot* s = SlotNamed(name);
    return s ? s->triggerCount : 0;
}

int Animator::IndexOf(AnimatorKey key) const {
    for (size_t i = 0; i < stateKeys_.size(); ++i)
        if (stateKeys_[i].name == key) return static_cast<int>(i);
    return -1;
}

bool Animator::Fires(const TransitionKeys& t, AnimatorKey state) const {
    if (!t.from.empty() && t.from != state) return false;
    if (!t.trigger.empty()) {
        const Slot* s = SlotIf(t.trigger);
        if (!s || !s->trigger) return false;
    }
    if (!t.boolParam.empty() && GetBool(t.boolParam) != t.boolValue) return false;
    if (!t.intParam.empty()) {
        const Slot* s = SlotIf(t.intParam);
        // An integer never set counts as 0, so a condition on 0 holds from the start.
        if ((s ? s->intValue : 0) != t.intValue) return false;
    }
    if (t.trigger.empty() && t.boolParam.empty() && t.intParam.empty()) return false;
    if (t.to == state && t.trigger.empty()) return false;  // a held condition does not restart its state
    return true;
}

int Animator::LookForFiringTransition(AnimatorKey state) const {
    for (size_t i = 0; i < transitionKeys_.size(); ++i)
        if (Fires(transitionKeys_[i], state)) return static_cast<int>(i);
    noneFires_ = {true, paramsVersion_, state};
    return -1;
}

void Animator::Enter(const std::string& name, AnimatorKey key) {
    state_ = name;
    stateKey_ = key;
    current_ = IndexOf(key);
    stateTime_ = 0.0f;
    history_.push_back(name);
    if (history_.size() > 64) history_.erase(history_.begin());
}

void Animator::Play(const std::string& state) { Enter(state, AnimatorKey(state)); }

// Tells ahead whether the coming Update would raise an end event, working on copies so that
// nothing changes. A change to the order of steps in Update has to be made here too.
Component::FrameWork Animator::QuietFrameWork() const {
    if (!onEvent) return FrameWork::Animates;
    // Update's steps without their effects: the state a transition would enter, then the time.
    AnimatorKey state = stateKey_;
    int index = current_;
    float time = stateTime_;
    if (state_.empty() && !states_.empty()) {
        state = stateKeys_.front().name;
        index = 0;
        time = 0.0f;
    }
    if (const int fired = FiringTransition(state); fired >= 0) {
        state = transitionKeys_[static_cast<size_t>(fired)].to;
        index = IndexOf(state);
        time = 0.0f;
    }
    time += engine().time().deltaTime;
    const State* s = index >= 0 ? &states_[static_cast<size_t>(index)] : nullptr;
    if (s && s->length > 0 && time >= s->length && !s->endEvent.empty()) return FrameWork::Acts;
    return FrameWork::Animates;
}

void Animator::Update() {
    if (state_.empty() && !states_.empty()) Enter(states_.front().name, stateKeys_.front().name);
    if (const int fired = FiringTransition(stateKey_); fired >= 0) {
        const TransitionKeys& t = transitionKeys_[static_cast<size_t>(fired)];
        // Spent before the state is entered, or the same trigger could fire again on the next
        // frame.
        if (!t.trigger.empty()) SlotOf(t.trigger).trigger = false;
        Enter(transitions_[static_cast<size_t>(fired)].to, t.to);
    }
    stateTime_ += engine().time().deltaTime;
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    if (s.length > 0 && stateTime_ >= s.length) {
        // Copied: entering the next state or the event's handler may change the graph.
        const std::string event = s.endEvent;
        const std::string next = s.next;
        const AnimatorKey nextKey = stateKeys_[static_cast<size_t>(current_)].next;
        // Time past the end is not carried over: a state of 0.5 seconds that reaches 0.52 starts
        // the next one at 0.
        if (!next.empty()) Enter(next, nextKey);
        else stateTime_ = s.length;
        // Raised last, so the handler sees the next state as current and a Play made from it is
        // not overwritten here.
        if (!event.empty() && onEvent) onEvent(event);
    }
}

}  // namespace lumora
