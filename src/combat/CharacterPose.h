#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace lumora {

// Shows what a combatant's animator is doing, for the window: a lunge while attacking, a
// knock-back and a red flash when hit, a slow breath while idle and, for a monster drawn from a
// pose sheet, the pose picture of its state (sprites idle 0, attack 1, hit 2, death 3). It only
// reads the animator; offsets are applied on top of wherever the object has been placed.
class CharacterPose : public Component {
public:
    Ref<Animator> animator;  // (scene) default: the animator on this object
    Ref<Image> image;        // a pose sheet picture to switch (monsters), or empty
    float facing = 1.0f;     // +1 faces right (heroes), -1 faces left (monsters)

    static constexpr float kLunge = 44.0f;
    static constexpr float kKnockBack = 18.0f;
    static constexpr float kBreath = 3.0f;

    void Awake() override;
    void Update() override;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void OnDisable() override;

    // The pose sprite of an animator state: idle 0, attack 1, hit 2, death 3 (others idle).
    static int SpriteOf(const std::string& state);

private:
    void Apply(float dx, float dy);
    float appliedX_ = 0.0f;
    float appliedY_ = 0.0f;
    Color restColor_ = Color::White();
    bool flashing_ = false;
};

}  // namespace lumora
