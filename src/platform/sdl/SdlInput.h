#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

union SDL_Event;

namespace lumora {

class Engine;
class FocusNavigator;
class Letterbox;
class Slider;

// Turns SDL events into engine input: mouse and the first finger on the screen become pointer
// downs and ups in canvas coordinates (through the letterbox; a press on a bar is ignored),
// keys become Input keys (and drive the focus navigator), and a press on an interactable slider
// drags its value until release.
class SdlInput {
public:
    SdlInput(Engine& engine, FocusNavigator& focus) : engine_(engine), focus_(focus) {}

    // `pointScale`: drawable pixels per window point (HiDPI), per axis.
    void Handle(const SDL_Event& event, const Letterbox& box, Vec2 pointScale, Vec2 windowPoints);

    bool fullscreenRequested() const { return fullscreenRequested_; }
    void ClearFullscreenRequest() { fullscreenRequested_ = false; }

    static std::optional<Key> MapKey(int sdlKeycode);

private:
    void Down(Vec2 canvas);
    void Move(Vec2 canvas);
    void Up(Vec2 canvas);
    void Drag(Slider& slider, Vec2 canvas);

    Engine& engine_;
    FocusNavigator& focus_;
    Ref<Slider> dragging_;
    bool pressed_ = false;
    std::optional<int64_t> finger_;
    bool fullscreenRequested_ = false;
};

}  // namespace lumora
