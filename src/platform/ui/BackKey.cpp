#include "platform/ui/BackKey.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace lumora {

GameObject* BackKey::Target() const {
    GameObject* top = nullptr;
    engine().Walk([&](GameObject& o) {
        if (o.name != buttonName) return;
        const Button* b = o.GetComponent<Button>();
        if (b && b->interactable && b->isActiveAndEnabled()) top = &o;
    });
    if (!top) return nullptr;
    const Rect r = top->WorldRect();
    // Reached by a tap at its centre: the hit lands on it or on one of its children.
    for (GameObject* hit = engine().HitTest({r.x + r.w / 2, r.y + r.h / 2}); hit; hit = hit->parent())
        if (hit == top) return top;
    return nullptr;
}

Component::FrameWork BackKey::QuietFrameWork() const {
    return engine().input().GetKeyDown(Key::Escape) ? FrameWork::Acts : FrameWork::Idle;
}

void BackKey::Update() {
    if (!engine().input().GetKeyDown(Key::Escape)) return;
    if (GameObject* target = Target())
        if (Button* b = target->GetComponent<Button>()) b->Click();
}

}  // namespace lumora
