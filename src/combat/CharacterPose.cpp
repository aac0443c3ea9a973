#include "combat/CharacterPose.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Color kHitFlash{1.0f, 0.55f, 0.55f, 1.0f};

// The states it tells apart, interned once so a frame compares keys, not texts.
const AnimatorKey kAttack{"attack"};
const AnimatorKey kSlash{"slash"};
const AnimatorKey kShot{"shot"};
const AnimatorKey kHit{"hit"};
const AnimatorKey kDeath{"death"};

// Every idle figure breathes on the same clock, so a frame asks for the same sine once per
// figure: the last argument's sine is kept and given back for a bit-identical argument (the
// same value sinf would return).
uint32_t BitsOf(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);  // the browser build's library has no std::bit_cast
    return bits;
}

float BreathSine(float x) {
    thread_local uint32_t lastBits = BitsOf(0.0f);
    thread_local float lastSine = 0.0f;
    const uint32_t bits = BitsOf(x);
    if (bits != lastBits) {
        lastBits = bits;
        lastSine = std::sin(x);
    }
    return lastSine;
}

int SpriteOfKey(AnimatorKey state) {
    if (state == kAttack) return 1;
    if (state == kHit) return 2;
    if (state == kDeath) return 3;
    return 0;
}

}  // namespace

int CharacterPose::SpriteOf(const std::string& state) { return SpriteOfKey(AnimatorKey(state)); }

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
    const AnimatorKey state = a->currentStateKey();
    const float length = a->currentStateLength();
    const float u = length > 0.0f ? std::fmin(a->stateTime() / length, 1.0f) : 0.0f;
    const float arc = std::sin(kPi * u);  // 0 -> 1 -> 0 over the state

    float dx = 0.0f, dy = 0.0f;
    bool hit = false;
    if (state == kAttack || state == kSlash) {
        dx = facing * kLunge * arc;
    } else if (state == kShot) {
        dx = -facing * kLunge * 0.3f * arc;  // the bow's recoil
    } else if (state == kHit) {
        dx = -facing * kKnockBack * arc;
        hit = true;
    } else if (state != kDeath) {
        dy = kBreath * BreathSine(2.0f * kPi * static_cast<float>(engine().time().time) / 1.6f);
    }
    Apply(dx, dy);

    if (Image* i = image.get()) {
        if (!i->sprite.Empty()) i->sprite.index = SpriteOfKey(state);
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
