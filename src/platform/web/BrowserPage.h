#pragma once
#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/ScreenFit.h"

namespace lumora {

class SdlApp;

// The build id the page was made with (scripts/web-site.py writes it into index.html); empty
// when the page has none.
std::string BrowserBuildId();

// The page's size in CSS pixels (the canvas fills it); `fallback` outside a browser.
Vec2 BrowserViewportSize(Vec2 fallback);
// The display's safe-area insets (CSS env(safe-area-inset-*): notches, the home bar) in the
// canvas's drawable pixels (`drawable`, the canvas's size in pixels).
SafeInsets BrowserSafeInsets(Vec2 drawable);

// Hands the window's frames to the browser: one SdlApp::Frame per animation frame callback
// (the page never blocks), the in-memory data folder copied to persistent storage after every
// file write, a hidden tab pausing the game (the app's onBackground, at once) and stopping its
// sound until the tab shows again, and the test hook for pages opened with ?test.
// Does not return: the page runs on after main.
[[noreturn]] void RunInBrowser(SdlApp& app);

}  // namespace lumora
