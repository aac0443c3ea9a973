/*
 * Handle brings mouse and finger positions to drawable pixels, then to canvas coordinates, and
 * passes them to Down, Move and Up, which feed the engine's input queue. Down also looks for a
 * slider under the press and keeps it in dragging_, so that Move and Up can go on setting its
 * value. pressed_ ties the three together: without an accepted Down, mouse motion and releases
 * have no effect. Keys take a separate path, to the focus navigator first and then to the queue.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/sdl/FocusNavigator.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/Slider.h"

namespace lumora {

std::optional<Key> SdlInput::MapKey(int code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F11: return Key::F11;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

void SdlInput::Handle(const SDL_Event& e, const Letterbox& box, Vec2 pointScale, Vec2 windowPoints) {
    // Mouse positions are already in window points, while finger positions are shares of the
    // window from 0 to 1 and are multiplied by windowPoints first. With a pointScale of 2, point
    // (100, 50) becomes pixel (200, 100).
    auto fromPoints = [&](float x, float y) { return Vec2{x * pointScale.x, y * pointScale.y}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 px = fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // Only the press is tested against the canvas. A release is passed on wherever it
                // happens, so a drag that ends over a bar still ends.
                if (!box.OnCanvas(px)) return;
                Down(box.PixelToCanvas(px));
            } else {
                Up(box.PixelToCanvas(px));
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !pressed_) return;
            Move(box.PixelToCanvas(fromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger plays; others are ignored until it lifts.
            const Vec2 px = fromPoints(e.tfinger.x * windowPoints.x, e.tfinger.y * windowPoints.y);
            if (e.type == SDL_FINGERDOWN) {
                // The finger is claimed only once its press is accepted, so one that lands on a
                // bar does not block the next.
                if (finger_ || !box.OnCanvas(px)) return;
                finger_ = e.tfinger.fingerId;
                Down(box.PixelToCanvas(px));
            } else if (finger_ && *finger_ == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    Move(box.PixelToCanvas(px));
                } else {
                    finger_.reset();
                    Up(box.PixelToCanvas(px));
                }
            }
            return;
        }
        case SDL_KEYDOWN: {
            const auto key = MapKey(e.key.keysym.sym);
            if (!key) return;
            const bool arrow = *key == Key::Up || *key == Key::Down || *key == Key::Left || *key == Key::Right;
            // Held arrows keep repeating, for moving through a list; other keys act once per
            // press, so holding F11 makes a single request.
            if (e.key.repeat && !arrow) return;
            // The flag stays set until ClearFullscreenRequest, and F11 still goes on to the
            // navigator and the engine like other keys.
            if (*key == Key::F11) fullscreenRequested_ = true;
            focus_.HandleKey(*key);
            engine_.input().QueueKeyDown(*key);
            return;
        }
        default: return;
    }
}

void SdlInput::Down(Vec2 p) {
    pressed_ = true;
    focus_.OnPointerUsed();
    engine_.input().QueuePointerDown(p);
    GameObject* t = engine_.HitTest(p);
    // Climbs from the object hit towards the root, so a press on a slider's child finds the
    // slider. An active component that handles the pointer ends the climb, which keeps a button
    // inside a slider from moving it. On one object the slider is tested before that check.
    while (t) {
        auto* s = t->GetComponent<Slider>();
        if (s && s->interactable && s->isActiveAndEnabled()) {
            dragging_ = s;
            // The value jumps to the pressed point at once, without waiting for a move.
            Drag(*s, p);
            return;
        }
        bool handles = false;
        for (const auto& c : t->components()) handles = handles || (c->isActiveAndEnabled() && c->HandlesPointer());
        if (handles) return;
        t = t->parent();
    }
}

void SdlInput::Move(Vec2 p) {
    if (Slider* s = dragging_.get()) Drag(*s, p);
}

void SdlInput::Up(Vec2 p) {
    // Drops the release of a press that was never accepted, so the engine gets no pointer up
    // without its down.
    if (!pressed_) return;
    pressed_ = false;
    // The last position is applied before the release is queued, so the slider already holds its
    // final value when the release is handled.
    if (Slider* s = dragging_.get()) Drag(*s, p);
    dragging_.Reset();
    engine_.input().QueuePointerUp(p);
}

void SdlInput::Drag(Slider& s, Vec2 p) {
    const Rect r = s.gameObject()->WorldRect();
    // A slider without width has no position to measure, and the division below would fail.
    if (r.w <= 0) return;
    // With a left edge at 100 and a width of 200, x = 150 gives 0.25, which on a range of 0 to 10
    // sets 2.5. Beyond either end the value stays at that end.
    const float share = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
    s.SetValue(s.minValue() + share * (s.maxValue() - s.minValue()));
}

}  // namespace lumora
