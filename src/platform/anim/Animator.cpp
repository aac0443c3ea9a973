#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"

namespace lumora {

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    ++triggerCounts_[name];
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Enter(const std::string& name) {
    state_ = name;
    stateTime_ = 0.0f;
    history_.push_back(name);
    if (history_.size() > 64) history_.erase(history_.begin());
}

void Animator::Play(const std::string& state) { Enter(state); }

Component::FrameWork Animator::QuietFrameWork() const {
    if (!onEvent) return FrameWork::Animates;
    // Update's steps without their effects: the state a transition would enter, then the time.
    const std::string* state = &state_;
    float time = stateTime_;
    if (state_.empty() && !states.empty()) {
        state = &states.front().name;
        time = 0.0f;
    }
    for (const auto& t : transitions) {
        if (!t.from.empty() && t.from != *state) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        if (!t.boolParam.empty() && GetBool(t.boolParam) != t.boolValue) continue;
        if (!t.intParam.empty() && GetInteger(t.intParam) != t.intValue) continue;
        if (t.trigger.empty() && t.boolParam.empty() && t.intParam.empty()) continue;
        if (t.to == *state && t.trigger.empty()) continue;
        state = &t.to;
        time = 0.0f;
        break;
    }
    time += engine().time().deltaTime;
    const State* s = Find(*state);
    if (s && s->length > 0 && time >= s->length && !s->endEvent.empty()) return FrameWork::Acts;
    return FrameWork::Animates;
}

void Animator::Update() {
    if (state_.empty() && !states.empty()) Enter(states.front().name);
    for (const auto& t : transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        if (!t.boolParam.empty() && GetBool(t.boolParam) != t.boolValue) continue;
        if (!t.intParam.empty() && GetInteger(t.intParam) != t.intValue) continue;
        if (t.trigger.empty() && t.boolParam.empty() && t.intParam.empty()) continue;
        if (t.to == state_ && t.trigger.empty()) continue;  // a held condition does not restart its state
        if (!t.trigger.empty()) triggers_[t.trigger] = false;
        Enter(t.to);
        break;
    }
    stateTime_ += engine().time().deltaTime;
    const State* s = Find(state_);
    if (s && s->length > 0 && stateTime_ >= s->length) {
        const std::string ended = s->name;
        const std::string event = s->endEvent;
        const std::string next = s->next;
        if (!next.empty()) Enter(next);
        else stateTime_ = s->length;
        if (!event.empty() && onEvent) onEvent(event);
        (void)ended;
    }
}

}  // namespace lumora
