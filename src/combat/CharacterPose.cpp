#include "combat/CharacterPose.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Color kHitFlash{1.0f, 0.55f, 0.55f, 1.0f};

float LengthOf(const Animator& a, const std::string& state) {
    for (const auto& s : a.states)
        if (s.name == state) return s.length;
    return 0.0f;
}

}  // namespace

int CharacterPose::SpriteOf(const std::string& state) {
    if (state == "attack") return 1;
    if (state == "hit") return 2;
    if (state == "death") return 3;
    return 0;
}

void CharacterPose::Awake() {
    if (!animator) animator = gameObject()->GetComponent<Animator>();
    if (Image* i = image.get()) restColor_ = i->color;
}

void CharacterPose::Apply(float dx, float dy) {
    Vec3& p = gameObject()->transform.localPosition;
    p.x += dx - appliedX_;
    p.y += dy - appliedY_;
    appliedX_ = dx;
    appliedY_ = dy;
}

void CharacterPose::OnDisable() { Apply(0.0f, 0.0f); }

void CharacterPose::Update() {
    const Animator* a = animator.get();
    if (!a) return;
    const std::string& state = a->currentState();
    const float length = LengthOf(*a, state);
    const float u = length > 0.0f ? std::fmin(a->stateTime() / length, 1.0f) : 0.0f;
    const float arc = std::sin(kPi * u);  // 0 -> 1 -> 0 over the state

    float dx = 0.0f, dy = 0.0f;
    bool hit = false;
    if (state == "attack" || state == "slash") {
        dx = facing * kLunge * arc;
    } else if (state == "shot") {
        dx = -facing * kLunge * 0.3f * arc;  // the bow's recoil
    } else if (state == "hit") {
        dx = -facing * kKnockBack * arc;
        hit = true;
    } else if (state != "death") {
        dy = kBreath * std::sin(2.0f * kPi * static_cast<float>(engine().time().time) / 1.6f);
    }
    Apply(dx, dy);

    if (Image* i = image.get()) {
        if (!i->sprite.Empty()) i->sprite.index = SpriteOf(state);
        if (hit && !flashing_) {
            restColor_ = i->color;
            i->color = kHitFlash;
            flashing_ = true;
        } else if (!hit && flashing_) {
            i->color = restColor_;
            flashing_ = false;
        }
    }
}

}  // namespace lumora
