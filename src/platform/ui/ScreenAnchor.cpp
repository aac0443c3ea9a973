/*
 * Shifts its object by the safe top's height above the design's top, again whenever the engine's
 * view change count differs from the one last seen.
 */
#include "platform/ui/ScreenAnchor.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace lumora {

void ScreenAnchor::Apply() {
    const CanvasView& view = engine().canvasView();
    const float raise = view.safe.y + view.safe.h - kCanvasHeight * 0.5f;
    // Going from 100 to 160 adds 60; repeating Apply adds 0.
    gameObject()->transform.localPosition.y += raise - applied_;
    applied_ = raise;
    seen_ = engine().canvasViewChanges();
}

void ScreenAnchor::Update() {
    if (seen_ != engine().canvasViewChanges()) Apply();
}

Component::FrameWork ScreenAnchor::QuietFrameWork() const {
    return seen_ == engine().canvasViewChanges() ? FrameWork::Idle : FrameWork::Acts;
}

}  // namespace lumora
