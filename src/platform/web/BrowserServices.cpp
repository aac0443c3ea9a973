/*
 * Passes sharing, links, vibration and the reduced motion setting to the page's JavaScript, with
 * strings crossing as UTF-8 pointers and answers coming back as 0 or 1.
 */
#include "platform/web/BrowserServices.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace lumora {

bool BrowserShareSheet::Share(const std::string& text, const std::string& link) {
    const int ok = EM_ASM_INT({ return Module.lumoraPage.share(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                              text.c_str(), link.c_str());
    if (!ok) Log::Warn("share: the browser offers neither sharing nor the clipboard");
    return ok != 0;
}

bool BrowserLinkOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warn("links: not opening '{}' (only http and https links)", url);
        return false;
    }
    return EM_ASM_INT({ return Module.lumoraPage.openLink(UTF8ToString($0)) ? 1 : 0; }, url.c_str()) != 0;
}

void BrowserHaptics::Vibrate(int milliseconds) {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
}

bool BrowserPrefersReducedMotion() {
    return EM_ASM_INT({
        return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
    }) != 0;
}

}  // namespace lumora
