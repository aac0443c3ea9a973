#include "platform/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/io/AtomicFile.h"
#include "platform/sdl/SdlApp.h"
#include "platform/web/BrowserTestHook.h"

extern "C" void lumora_keep_audio_helpers();  // page/library_audio_helpers.js

namespace lumora {

namespace {

SdlApp* g_app = nullptr;  // the one app of the page, for the page's calls below

void Frame(void* app) { static_cast<SdlApp*>(app)->Frame(); }

// A battle pauses before the tab stops running frames (hidden, or handed to another tab), so
// the player comes back to the pause screen rather than to a battle that ran on.
void PauseNow(SdlApp& app) {
    if (app.options().onBackground) app.options().onBackground(app.engine());
    app.Frame();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    SdlApp& app = *static_cast<SdlApp*>(user);
    if (e->hidden) {
        PauseNow(app);  // the tab gets no more animation frames while hidden
        EM_ASM(Module.lumoraAudio.suspend(););
    } else {
        EM_ASM(Module.lumoraAudio.resume(););
    }
    return EM_TRUE;
}

}  // namespace

// The page's calls into the game (runtime.js).
extern "C" {

// The browser's back button or gesture: what Esc does (closes the top panel, pauses a battle).
EMSCRIPTEN_KEEPALIVE void lumora_back() {
    if (g_app) g_app->engine().input().QueueKeyDown(Key::Escape);
}

// Another tab of the game takes over: a battle pauses, and no frame runs after this one, so
// the game writes nothing more (the page then lets its last writes reach storage).
EMSCRIPTEN_KEEPALIVE void lumora_hand_over() {
    if (!g_app) return;
    PauseNow(*g_app);
    emscripten_pause_main_loop();
}

// Pictures arrived after the start (the later stages' bundle): a still screen is drawn again.
EMSCRIPTEN_KEEPALIVE void lumora_assets_arrived() {
    if (g_app) g_app->RequestRedraw();
}

// The page's turn screen came up (a phone held sideways): a battle pauses there as for a
// hidden tab, so the player comes back to the pause screen.
EMSCRIPTEN_KEEPALIVE void lumora_page_turned_sideways() {
    if (g_app && g_app->options().onBackground) g_app->options().onBackground(g_app->engine());
}

}  // extern "C"

std::string BrowserBuildId() {
    char id[64] = {};
    EM_ASM(
        {
            const m = document.querySelector('meta[name=lumora-build]');
            const id = m ? m.content : '';
            stringToUTF8(/^[0-9a-f]{1,40}$/.test(id) ? id : '', $0, $1);
        },
        id, sizeof id);
    return id;
}

Vec2 BrowserViewportSize(Vec2 fallback) {
    const double w = EM_ASM_DOUBLE(return window.innerWidth;);
    const double h = EM_ASM_DOUBLE(return window.innerHeight;);
    if (w < 1 || h < 1) return fallback;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

SafeInsets BrowserSafeInsets(Vec2 drawable) {
    // page.css holds the insets in custom properties; screen.js reads them on every resize.
    const double cssWidth = EM_ASM_DOUBLE(return window.innerWidth;);
    if (cssWidth < 1) return {};
    const float k = drawable.x / static_cast<float>(cssWidth);
    SafeInsets in;
    in.top = k * static_cast<float>(EM_ASM_DOUBLE(return Module.lumoraScreen ? Module.lumoraScreen.insets[0] : 0;));
    in.right = k * static_cast<float>(EM_ASM_DOUBLE(return Module.lumoraScreen ? Module.lumoraScreen.insets[1] : 0;));
    in.bottom = k * static_cast<float>(EM_ASM_DOUBLE(return Module.lumoraScreen ? Module.lumoraScreen.insets[2] : 0;));
    in.left = k * static_cast<float>(EM_ASM_DOUBLE(return Module.lumoraScreen ? Module.lumoraScreen.insets[3] : 0;));
    return in;
}

void RunInBrowser(SdlApp& app) {
    g_app = &app;
    lumora_keep_audio_helpers();
    // Every save and settings file is written in memory first; its rename is followed by a copy
    // of the folder to IndexedDB (coalesced, retried on failure, by the page's storage script).
    SetAtomicWriteHook([](const std::string& path) {
        EM_ASM(Module.lumoraStorage.requestSync(UTF8ToString($0));, path.c_str());
    });
    // What main wrote before the hook was there (a first start's fresh records).
    EM_ASM(Module.lumoraStorage.requestSync("start"););
    emscripten_set_visibilitychange_callback(&app, EM_FALSE, VisibilityChanged);
    EM_ASM({
        var sideways = window.matchMedia && window.matchMedia("(orientation: landscape) and (max-height: 520px) and (pointer: coarse)");
        if (sideways && sideways.addEventListener)
            sideways.addEventListener("change", function(e) { if (e.matches) ccall("lumora_page_turned_sideways", null, [], []); });
    });
    InstallBrowserTestHook(app);
    EM_ASM(Module.lumoraPage.started(););
    emscripten_set_main_loop_arg(Frame, &app, 0, /*simulate_infinite_loop=*/1);
    std::abort();  // not reached: the loop above unwinds to the browser
}

}  // namespace lumora
