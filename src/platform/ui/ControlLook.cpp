/*
 * Walks from the object towards the root and stops at the first enabled Button, so an outer
 * button's state never overrides an inner one's.
 */
#include "platform/ui/ControlLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace lumora {

ControlLook LookOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Button* b = o->GetComponent<Button>();
        if (!b || !b->enabled) continue;
        // Tested before interactable, so a selected button is not dimmed.
        if (b->selected) return o == &object ? ControlLook::Selected : ControlLook::Normal;
        return b->interactable ? ControlLook::Normal : ControlLook::Dimmed;
    }
    return ControlLook::Normal;
}

}  // namespace lumora
