#pragma once
#include "platform/services/Haptics.h"
#include "platform/services/ShareSheet.h"

namespace lumora {

// Share in the browser: the Web Share API where the browser has it (phones), else the text and
// the link copied to the clipboard, one line each. True when one of the two was started.
class BrowserShareSheet final : public ShareSheet {
public:
    bool Share(const std::string& text, const std::string& link) override;
};

// Links (rate, store page) open in a new tab, never in place of the game; http and https only.
class BrowserLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

// A short vibration where the browser has navigator.vibrate (phones); nothing elsewhere.
class BrowserHaptics final : public Haptics {
public:
    void Vibrate(int milliseconds) override;
};

// Whether the page's media query (prefers-reduced-motion: reduce) matches.
bool BrowserPrefersReducedMotion();

}  // namespace lumora
