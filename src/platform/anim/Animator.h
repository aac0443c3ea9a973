#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace lumora {

// Named parameters (bool, integer, float, trigger) and a current state, with an optional small
// state graph: states with a length, transitions fired by parameters, and an event at the end
// of a state. Everything set is kept so tests can read it back.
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

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::function<void(const std::string& event)> onEvent;

    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    bool IsTriggerSet(const std::string& name) const;
    int TriggerCount(const std::string& name) const;

    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    const std::vector<std::string>& stateHistory() const { return history_; }

    void Update() override;
    // Its state and time are presentation; only an end event (a callback into the game) acts.
    FrameWork QuietFrameWork() const override;

private:
    const State* Find(const std::string& name) const;
    void Enter(const std::string& name);

    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> triggerCounts_;
    std::string state_;
    float stateTime_ = 0.0f;
    std::vector<std::string> history_;
};

}  // namespace lumora
