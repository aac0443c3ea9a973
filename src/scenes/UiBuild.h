#pragma once
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora::ui {

// Small builders for scene assembly: an object at a local position with a rectangle size.
GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size = {});
Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Sprite sprite = {},
                 Color color = Color::White());
Text* MakeText(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
               float fontSize = 48.0f, Color color = Color::White());
// A button with a picture and an optional caption child "Label".
Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                   std::function<void()> onClick, Sprite sprite = {"UI/Button", 0});
Slider* MakeSlider(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill);
// A full-screen panel that blocks taps to what lies under it, hidden until shown.
GameObject* MakePopup(GameObject* parent, const std::string& name, Vec2 panelSize, const std::string& title);

// For a screen taller than the design (platform/ui/ScreenFit.h): the background picture of
// `canvas` (its own Image) continued above it by its sky (SkyAbove) and below it, under a safe
// area's foot, by its ground (GroundBelow): pictures the art generator draws for every
// full-screen picture, each as tall as the tallest screen shows beyond the design. So the
// screen shows the scene's land wherever it reaches and what the picture holds near an edge
// only once. Call before the canvas gets other children, so these draw under them.
void ExtendBackdrop(GameObject* canvas);
// The pictures drawn above and below the full-screen picture `backdrop` on a tall screen.
std::string SkyAbove(const std::string& backdrop);
std::string GroundBelow(const std::string& backdrop);
// A top row that rises with a taller screen's safe top (ScreenAnchor).
void AnchorTop(GameObject* row);

}  // namespace lumora::ui
