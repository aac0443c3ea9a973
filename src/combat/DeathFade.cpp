/*
 * Turns time spent in the death state into one progress value, shown as sinking and fading. Update
 * recomputes it and calls Apply only when it changed. Leaving the state or disabling the component
 * applies 0, which undoes both.
 */
#include "combat/DeathFade.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace lumora {

namespace {

void CollectImages(GameObject* o, std::vector<Ref<Image>>& out) {
    if (!o) return;
    if (Image* i = o->GetComponent<Image>()) out.emplace_back(i);
    for (const auto& child : o->children()) CollectImages(child.get(), out);
}

const AnimatorKey kDeath{"death"};

float FallAt(float stateTime) {
    const float u = std::fmin(std::fmax(stateTime / DeathFade::kSeconds, 0.0f), 1.0f);
    // At 0.3 s u is 0.5 and the result 0.75: three quarters of the fall in half the time.
    return 1.0f - (1.0f - u) * (1.0f - u);  // quick at first, settling at the end
}

}  // namespace

float DeathFade::Progress(const std::string& state, float stateTime) {
    return state == "death" ? FallAt(stateTime) : 0.0f;
}

void DeathFade::Awake() {
    if (!animator) animator = gameObject()->GetComponent<Animator>();
}

void DeathFade::Apply(float progress) {
    // Rest alphas are captured once per fall, before any dimming; a later capture would take faded
    // values as the originals.
    if (progress > 0.0f && images_.empty()) {
        CollectImages(gameObject(), images_);
        for (const Ref<Image>& i : images_) restAlpha_.push_back(i ? i->color.a : 1.0f);
    }
    // Only the change is applied: going from 0.5 to 0.75 sinks 9 more units.
    gameObject()->transform.localPosition.y -= kDrop * (progress - applied_);
    applied_ = progress;
    const float alpha = 1.0f - (1.0f - kRestAlpha) * progress;
    for (size_t k = 0; k < images_.size(); ++k)
        if (Image* i = images_[k].get()) i->color.a = restAlpha_[k] * alpha;
    // The loop above has just restored the alphas, so the next fall can collect afresh.
    if (progress <= 0.0f) {
        images_.clear();
        restAlpha_.clear();
    }
}

void DeathFade::OnDisable() {
    if (applied_ > 0.0f) Apply(0.0f);
}

void DeathFade::Update() {
    const Animator* a = animator.get();
    const float p = a && a->currentStateKey() == kDeath ? FallAt(a->stateTime()) : 0.0f;
    if (p != applied_) Apply(p);
}

}  // namespace lumora
