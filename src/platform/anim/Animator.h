#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorKey.h"
#include "platform/core/Component.h"

namespace lumora {

// Named parameters (bool, integer, float, trigger) and a current state, with an optional small
// state graph: states with a length, transitions fired by parameters, and an event at the end
// of a state. Everything set is kept so tests can read it back.
//
// Names are interned (AnimatorKey): the graph is resolved to keys when it is set, so a frame's
// transitions and state look-ups compare integers; a caller reading a parameter every frame
// can hold a key too. The by-name calls stay for everyone else.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 0.0f;    // seconds of game time; 0 = holds until a transition fires
        std::string next;       // state entered when it ends ("" = stay)
        std::string endEvent;   // event raised when it ends ("" = none)
    };
    struct Transition {
        std::string from;       // "" = from any state
        std::string to;
        std::string trigger;    // consumed when it fires
        std::string boolParam;  // and/or a bool condition
        bool boolValue = true;
        std::string intParam;   // and/or an integer condition
        int intValue = 0;
    };

    std::function<void(const std::string& event)> onEvent;

    // The graph. Set as a whole, so its names are resolved once here and never per frame.
    void SetStates(std::vector<State> states);
    void SetTransitions(std::vector<Transition> transitions);
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

    void SetBool(std::string_view name, bool v) { SetBool(AnimatorKey(name), v); }
    void SetBool(AnimatorKey key, bool v) { SlotOf(key).boolValue = v; }
    bool GetBool(std::string_view name) const;
    bool GetBool(AnimatorKey key) const {
        const Slot* s = SlotIf(key);
        return s && s->boolValue;
    }
    void SetInteger(std::string_view name, int v) { SlotOf(AnimatorKey(name)).intValue = v; }
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v) { SlotOf(AnimatorKey(name)).floatValue = v; }
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SlotOf(AnimatorKey(name)).trigger = false; }
    bool IsTriggerSet(std::string_view name) const;
    int TriggerCount(std::string_view name) const;

    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    AnimatorKey currentStateKey() const { return stateKey_; }
    // The length of the first state of the graph named like the current one (0 if none is).
    float currentStateLength() const { return current_ >= 0 ? states_[static_cast<size_t>(current_)].length : 0.0f; }
    float stateTime() const { return stateTime_; }
    const std::vector<std::string>& stateHistory() const { return history_; }

    void Update() override;
    // Its state and time are presentation; only an end event (a callback into the game) acts.
    FrameWork QuietFrameWork() const override;

private:
    // Every kind of value a name can hold; an unset one reads as its default, as before.
    struct Slot {
        bool boolValue = false;
        bool trigger = false;
        int intValue = 0;
        int triggerCount = 0;
        float floatValue = 0.0f;
    };
    struct StateKeys {
        AnimatorKey name;
        AnimatorKey next;
    };
    struct TransitionKeys {
        AnimatorKey from, to, trigger, boolParam, intParam;
        bool boolValue;
        int intValue;
    };

    // The only way to change a parameter, so it counts every change.
    Slot& SlotOf(AnimatorKey key) {
        ++paramsVersion_;
        if (key.id() >= params_.size()) params_.resize(key.id() + 1);
        return params_[key.id()];
    }
    const Slot* SlotIf(AnimatorKey key) const { return key.id() < params_.size() ? &params_[key.id()] : nullptr; }
    const Slot* SlotNamed(std::string_view name) const;
    // The index of the first state named by key, or -1.
    int IndexOf(AnimatorKey key) const;
    // Whether a transition fires with the animator in state `state`.
    bool Fires(const TransitionKeys& t, AnimatorKey state) const;
    // The index of the first transition that fires from `state`, or -1. Inline: most frames
    // end at the kept look.
    int FiringTransition(AnimatorKey state) const {
        if (noneFires_.valid && noneFires_.paramsVersion == paramsVersion_ && noneFires_.state == state) return -1;
        return LookForFiringTransition(state);
    }
    int LookForFiringTransition(AnimatorKey state) const;
    void Enter(const std::string& name, AnimatorKey key);

    std::vector<State> states_;
    std::vector<StateKeys> stateKeys_;  // parallel to states_
    std::vector<Transition> transitions_;
    std::vector<TransitionKeys> transitionKeys_;  // parallel to transitions_
    std::vector<Slot> params_;  // by key id
    uint64_t paramsVersion_ = 0;
    // A look through the transitions that found none firing: while the parameters, the state
    // and the transitions are the same, none fires again (a transition reads nothing else), so
    // the frames an animator only holds its state skip the look.
    struct NoneFires {
        bool valid = false;
        uint64_t paramsVersion = 0;
        AnimatorKey state;
    };
    mutable NoneFires noneFires_;
    std::string state_;
    AnimatorKey stateKey_;  // state_'s key
    int current_ = -1;      // IndexOf(stateKey_), kept with state_ and the states
    float stateTime_ = 0.0f;
    std::vector<std::string> history_;
};

}  // namespace lumora
