#include "platform/ui/Button.h"

namespace lumora {

void Button::Click() {
    if (!isActiveAndEnabled()) return;
    if (!interactable) {
        if (onRefused) {
            auto refused = onRefused;  // a copy: it may rewire this button
            refused();
        }
        return;
    }
    // Copy: a listener may rewire this button.
    auto listeners = listeners_;
    for (auto& fn : listeners) fn();
}

}  // namespace lumora
