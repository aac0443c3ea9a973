#pragma once
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace lumora {

// The fall of a combatant whose animator is in its "death" state: over kSeconds of the state it
// sinks kDrop units and fades to kRestAlpha (the last monster of a level stays, dimmed, behind
// the win popup). Leaving the state puts the position and the pictures' alpha back. It only reads
// the animator, and works on top of other pose offsets (it undoes only its own).
class DeathFade : public Component {
public:
    Ref<Animator> animator;  // (scene) default: the animator on this object

    static constexpr float kSeconds = 0.6f;
    static constexpr float kDrop = 36.0f;
    static constexpr float kRestAlpha = 0.35f;

    void Awake() override;
    void Update() override;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void OnDisable() override;

    // How far into the fall the state is, 0..1 (0 outside "death").
    static float Progress(const std::string& state, float stateTime);

private:
    void Apply(float progress);
    float applied_ = 0.0f;
    std::vector<Ref<Image>> images_;
    std::vector<float> restAlpha_;
};

}  // namespace lumora
