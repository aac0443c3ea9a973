#pragma once
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace lumora {

class Engine;
class GameObject;

// Keyboard play: a focus that moves between the things a tap can reach (buttons, cards, any
// tap area) and activates them as a tap would. It knows nothing of the game: a candidate is
// a hit-testable object with an area whose tap, at its centre, would reach a pointer handler
// right now (so controls covered by a popup are skipped until the popup goes).
//   arrows      - the nearest candidate in that direction (first press: the one nearest the
//                 canvas centre); on an interactable slider, left/right move its value
//   Tab         - the next candidate in reading order (top to bottom, left to right), wrapping
//   Enter/Space - a pointer down and up at the focused candidate's centre, queued on the
//                 engine's input, so it goes through the same routing as a real tap
// The focus frame shows after keyboard use and hides when the pointer is used.
class FocusNavigator {
public:
    explicit FocusNavigator(Engine& engine) : engine_(engine) {}

    struct Candidate {
        GameObject* target;  // the object the tap reaches (has the pointer handler)
        Rect rect;           // the hit area that leads to it
    };
    // Reachable candidates in drawing order.
    std::vector<Candidate> Candidates() const;

    // True when the key was used for focus (the key still goes to the game as well).
    bool HandleKey(Key key);
    void OnPointerUsed() { visible_ = false; }

    // The focused target while it is still reachable, else nullptr.
    GameObject* focused() const;
    // The frame to draw: the focused candidate's hit area; false when nothing is shown.
    bool FrameRect(Rect& out) const;
    void Clear() { focus_.Reset(); }

private:
    bool Find(const std::vector<Candidate>& all, const Candidate*& out) const;
    bool Move(Vec2 direction);
    void Next();
    bool Activate();
    bool NudgeSlider(float direction);

    Engine& engine_;
    Ref<GameObject> focus_;
    bool visible_ = false;
};

}  // namespace lumora
