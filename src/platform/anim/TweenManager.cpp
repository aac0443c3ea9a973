/*
 * Moves and scales objects over time. To queues a tween; Step advances the live ones, writes the
 * eased value to the transform, removes the dead and then runs the callbacks of those that
 * finished. The kill calls only mark a queued tween dead: it writes nothing more, its callback is
 * not run, and the entry goes at the next Step.
 */
#include "platform/anim/TweenManager.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace lumora {

int TweenManager::To(GameObject* target, TweenProperty property, float to, float duration, Options o,
                     std::function<void()> onComplete) {
    if (!target) return 0;
    // An elapsed time of -1 means not started. The from value of 0 is a filler until Step reads
    // the real one after the delay.
    Tween t{nextId_++, Ref<GameObject>(target), target, Ref<Component>(o.owner), o.owner, property, 0.0f, to,
            duration, -1.0f, o.delay, o.realtime, o.ease, std::move(onComplete)};
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

void TweenManager::Kill(int id) {
    for (auto& t : tweens_)
        if (t.id == id) t.dead = true;
}

void TweenManager::KillTarget(const GameObject* target) {
    for (auto& t : tweens_)
        if (t.targetPtr == target) t.dead = true;
}

void TweenManager::KillOwner(const Component* owner) {
    // Tweens without an owner store null, so a null here would match and kill all of them.
    if (!owner) return;
    for (auto& t : tweens_)
        if (t.ownerPtr == owner) t.dead = true;
}

bool TweenManager::IsTweening(const GameObject* target) const {
    for (const auto& t : tweens_)
        if (!t.dead && t.targetPtr == target) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

float TweenManager::Read(const GameObject& o, TweenProperty p) {
    const auto& tr = o.transform;
    switch (p) {
        case TweenProperty::PositionX: return tr.localPosition.x;
        case TweenProperty::PositionY: return tr.localPosition.y;
        case TweenProperty::PositionZ: return tr.localPosition.z;
        case TweenProperty::ScaleX:
        // ScaleAll starts from x alone, so a scale of (1, 2, 1) becomes even on the first write.
        case TweenProperty::ScaleAll: return tr.localScale.x;
        case TweenProperty::ScaleY: return tr.localScale.y;
        case TweenProperty::ScaleZ: return tr.localScale.z;
    }
    return 0.0f;
}

void TweenManager::Write(GameObject& o, TweenProperty p, float v) {
    auto& tr = o.transform;
    switch (p) {
        case TweenProperty::PositionX: tr.localPosition.x = v; break;
        case TweenProperty::PositionY: tr.localPosition.y = v; break;
        case TweenProperty::PositionZ: tr.localPosition.z = v; break;
        case TweenProperty::ScaleX: tr.localScale.x = v; break;
        case TweenProperty::ScaleY: tr.localScale.y = v; break;
        case TweenProperty::ScaleZ: tr.localScale.z = v; break;
        case TweenProperty::ScaleAll: tr.localScale = {v, v, v}; break;
    }
}

namespace {
// Half way through, OutQuad already gives 0.75. InOutQuad gives 0.125 at a quarter, 0.5 in the
// middle where its two halves meet, and 0.875 at three quarters.
float Ease(TweenEase e, float u) {
    switch (e) {
        case TweenEase::Linear: return u;
        case TweenEase::OutQuad: return 1.0f - (1.0f - u) * (1.0f - u);
        case TweenEase::InOutQuad: return u < 0.5f ? 2 * u * u : 1.0f - 2 * (1.0f - u) * (1.0f - u);
    }
    return u;
}
}  // namespace

// Foretells whether Step would finish or drop a tween, changing nothing. The arithmetic has to
// match the one there for the answers to agree.
bool TweenManager::AnyEnding(const Time& time) const {
    for (const Tween& t : tweens_) {
        if (t.dead) continue;
        if (!t.target || (t.ownerPtr && !t.owner)) return true;
        // The same float steps as Step.
        float dt = t.realtime ? time.unscaledDeltaTime : time.deltaTime;
        float delay = t.delay;
        if (delay > 0) {
            delay -= dt;
            if (delay > 0) continue;
            dt = -delay;
        }
        const float elapsed = (t.elapsed < 0 ? 0.0f : t.elapsed) + dt;
        if (t.duration <= 0 || std::min(1.0f, elapsed / t.duration) >= 1.0f) return true;
    }
    return false;
}

void TweenManager::Step(const Time& time) {
    const size_t count = tweens_.size();
    std::vector<std::function<void()>> finished;
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        GameObject* o = t.target.get();
        // An owner that was given but is gone ends the tween without its callback, while a tween
        // that had none runs on.
        if (!o || (t.ownerPtr && !t.owner)) {
            t.dead = true;
            continue;
        }
        float dt = t.realtime ? time.unscaledDeltaTime : time.deltaTime;
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > 0) continue;
            // Time left over from the delay counts at once: 0.10 of delay and a frame of 0.16 give
            // the tween 0.06.
            dt = -t.delay;
            t.delay = 0;
        }
        if (t.elapsed < 0) {
            t.from = Read(*o, t.property);
            t.elapsed = 0;
        }
        t.elapsed += dt;
        const float u = t.duration <= 0 ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
        Write(*o, t.property, t.from + (t.to - t.from) * Ease(t.ease, u));
        if (u >= 1.0f) {
            t.dead = true;
            if (t.onComplete) finished.push_back(std::move(t.onComplete));
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }), tweens_.end());
    // Run last because a callback may call To, which can move the stored tweens while the loop
    // still holds a reference to one.
    for (auto& f : finished) f();
}

}  // namespace lumora
