#include "platform/ui/Button.h"

namespace lumora {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copy: a listener may rewire this button.
    auto listeners = listeners_;
    for (auto& fn : listeners) fn();
}

}  // namespace lumora
