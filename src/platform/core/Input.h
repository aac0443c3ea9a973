#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Transform.h"

namespace lumora {

enum class Key { Escape, Enter, Space, Up, Down, Left, Right, Tab, F11, Backspace, Count };

// Input gathered for one frame. Backends (SDL, headless tests) feed it between frames; the
// engine routes pointer events to the top-most hit-testable object in its input step, and
// components poll keys in Update.
class Input {
public:
    void QueuePointerDown(Vec2 canvasPos) { events_.push_back({true, canvasPos}); }
    void QueuePointerUp(Vec2 canvasPos) { events_.push_back({false, canvasPos}); }
    void QueueKeyDown(Key key) { pendingKeys_[static_cast<size_t>(key)] = true; }

    // True during the frame after the key was pressed.
    bool GetKeyDown(Key key) const { return keysThisFrame_[static_cast<size_t>(key)]; }
    Vec2 pointerPosition() const { return pointer_; }

    struct PointerEvent {
        bool down;
        Vec2 pos;
    };

    // Engine side: start a frame's input.
    std::vector<PointerEvent> TakePointerEvents() {
        auto e = std::move(events_);
        events_.clear();
        return e;
    }
    void BeginFrame() {
        keysThisFrame_ = pendingKeys_;
        pendingKeys_.fill(false);
    }
    void SetPointer(Vec2 p) { pointer_ = p; }
    bool HasPointerEvents() const { return !events_.empty(); }

private:
    std::vector<PointerEvent> events_;
    std::array<bool, static_cast<size_t>(Key::Count)> pendingKeys_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysThisFrame_{};
    Vec2 pointer_{};
};

}  // namespace lumora
