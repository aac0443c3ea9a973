#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace lumora {

// A tappable control. Clicks reach the listeners only while it is interactable, enabled and
// its object active. Listeners may be added and all removed, as the game rewires buttons.
// The window draws a button that is not interactable dimmed, and a selected one (the open tab
// of a group) with a mark (see ControlLook.h).
class Button : public Component {
public:
    bool interactable = true;
    bool selected = false;

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    // What a press does while it is not interactable (drawn dimmed): it can say why nothing
    // happens. Not called while the button is hidden or disabled.
    std::function<void()> onRefused;
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // What a tap does; also callable from keyboard focus and tests.
    void Click();

    bool BlocksRaycasts() const override { return true; }
    bool HandlesPointer() const override { return true; }
    void OnPointerClick() override { Click(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace lumora
