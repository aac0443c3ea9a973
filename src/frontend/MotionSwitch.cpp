/*
 * Flips the reduced-motion setting, then reads it back from the engine, so caption and selected
 * state show what is really in force.
 */
#include "frontend/MotionSwitch.h"

#include "platform/core/Engine.h"
#include "platform/ui/Motion.h"

namespace lumora {

void MotionSwitch::Toggle() {
    SetReducedMotion(engine(), !ReducedMotion(engine()));
    Show();
}

void MotionSwitch::Show() {
    const bool reduced = ReducedMotion(engine());
    if (Text* t = caption.get()) t->text = CaptionFor(reduced);
    if (Button* b = button.get()) b->selected = reduced;
}

}  // namespace lumora
