#pragma once
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace lumora {

class GameObject;
class Component;
struct Time;

enum class TweenProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, ScaleAll };
enum class TweenEase { Linear, OutQuad, InOutQuad };

// Moves or scales one axis of an object's local transform to a target over a duration, on
// real or game time, and calls back at the end. Tweens on a destroyed object vanish silently.
class TweenManager {
public:
    struct Options {
        bool realtime = true;
        TweenEase ease = TweenEase::Linear;
        float delay = 0.0f;
        Component* owner = nullptr;  // the tween dies with this component too
    };

    int To(GameObject* target, TweenProperty property, float to, float duration, Options options,
           std::function<void()> onComplete = {});
    int To(GameObject* target, TweenProperty property, float to, float duration,
           std::function<void()> onComplete = {}) {
        return To(target, property, to, duration, Options{}, std::move(onComplete));
    }

    void Kill(int id);
    void KillTarget(const GameObject* target);
    void KillOwner(const Component* owner);
    bool IsTweening(const GameObject* target) const;
    size_t ActiveCount() const;

    void Step(const Time& time);
    bool Empty() const { return tweens_.empty(); }
    // Whether the next Step would end a tween (done, or its target or owner gone), so call back.
    bool AnyEnding(const Time& time) const;

private:
    struct Tween {
        int id;
        Ref<GameObject> target;
        const GameObject* targetPtr;
        Ref<Component> owner;
        const Component* ownerPtr;
        TweenProperty property;
        float from = 0.0f;
        float to;
        float duration;
        float elapsed = -1.0f;  // < 0: not started (start value read on the first step)
        float delay;
        bool realtime;
        TweenEase ease;
        std::function<void()> onComplete;
        bool dead = false;
    };
    static float Read(const GameObject& o, TweenProperty p);
    static void Write(GameObject& o, TweenProperty p, float v);

    std::vector<Tween> tweens_;
    int nextId_ = 1;
};

}  // namespace lumora
