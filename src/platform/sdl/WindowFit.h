#pragma once
#include "platform/core/Transform.h"

namespace lumora {

// The size of a desktop window that shows the portrait canvas: `wanted` (the player's stored
// size, or the default) kept in its shape and shrunk, never grown, until it and its title bar
// (`decoration` points tall) fit the display's usable area (`usable`: the desktop less its
// panels). A size below `minimum` is raised to it.
Vec2 FitWindowToDisplay(Vec2 wanted, Vec2 usable, float decoration, Vec2 minimum);

// Stored settings that remember the window the player chose.
inline constexpr const char* kWindowWidthKey = "WindowWidth";
inline constexpr const char* kWindowHeightKey = "WindowHeight";

}  // namespace lumora
