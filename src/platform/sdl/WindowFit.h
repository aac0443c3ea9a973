#pragma once
#include <optional>

#include "platform/core/Transform.h"

namespace lumora {

// The size of a desktop window that shows the portrait canvas: `wanted` (the player's stored
// size, or the default) kept in its shape and shrunk, never grown, until it and its title bar
// (`decoration` points tall) fit the display's usable area (`usable`: the desktop less its
// panels). A size below `minimum` is raised to it.
Vec2 FitWindowToDisplay(Vec2 wanted, Vec2 usable, float decoration, Vec2 minimum);

// The remembered window `stored` as it opens on a display with `usable` room (0 x 0: not
// known), or nothing when it cannot be used there: outside the sizes a window can have, or
// too far from the portrait shape to fit the screen once raised to `minimum` (a window the
// window manager stretched far taller than the screen). The caller opens the default instead.
std::optional<Vec2> RememberedWindowSize(Vec2 stored, Vec2 usable, float decoration, Vec2 minimum);

// The smallest window, and the title bar's height guessed before the window exists.
inline constexpr Vec2 kMinimumWindow{180, 320};
inline constexpr float kGuessedTitleBar = 40.0f;
// No window is made larger than this many points a side.
inline constexpr float kMaxWindowSide = 16384.0f;

// Stored settings that remember the window the player chose.
inline constexpr const char* kWindowWidthKey = "WindowWidth";
inline constexpr const char* kWindowHeightKey = "WindowHeight";

}  // namespace lumora
