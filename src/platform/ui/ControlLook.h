#pragma once
#include "platform/ui/Color.h"

namespace lumora {

class GameObject;

// How a button's state shows on screen. A button that cannot be pressed (interactable false)
// is drawn dimmed together with everything on it (its label, its icon). The selected button of
// a group — an open tab — cannot be pressed either, but is drawn at full strength with a gold
// mark around it instead.
enum class ControlLook { Normal, Dimmed, Selected };

// The look of an object's pictures and texts: the nearest enabled Button on the object or up
// its parent chain decides (Selected only for the button's own object; what lies on a selected
// button is drawn normally).
ControlLook LookOf(const GameObject& object);

// A colour as drawn on a dimmed control: darker and partly see-through.
constexpr Color Dimmed(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.55f}; }

// The mark around a selected button, and how far it reaches past the button's rectangle in
// canvas units.
constexpr Color kSelectedMark = Color::Hex(0xE8B13A);
constexpr float kSelectedMarkWidth = 10.0f;

}  // namespace lumora
