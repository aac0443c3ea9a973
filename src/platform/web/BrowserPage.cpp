#include "platform/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

#include "platform/io/AtomicFile.h"
#include "platform/sdl/SdlApp.h"
#include "platform/web/BrowserTestHook.h"

extern "C" void lumora_keep_audio_helpers();  // page/library_audio_helpers.js

namespace lumora {

namespace {

void Frame(void* app) { static_cast<SdlApp*>(app)->Frame(); }

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    SdlApp& app = *static_cast<SdlApp*>(user);
    if (e->hidden) {
        if (app.options().onBackground) app.options().onBackground(app.engine());
        // The tab gets no more animation frames while hidden: take the pause now, so the
        // player comes back to the pause screen rather than to a battle that ran on.
        app.Frame();
        EM_ASM(Module.lumoraAudio.suspend(););
    } else {
        EM_ASM(Module.lumoraAudio.resume(););
    }
    return EM_TRUE;
}

}  // namespace

Vec2 BrowserViewportSize(Vec2 fallback) {
    const double w = EM_ASM_DOUBLE(return window.innerWidth;);
    const double h = EM_ASM_DOUBLE(return window.innerHeight;);
    if (w < 1 || h < 1) return fallback;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

void RunInBrowser(SdlApp& app) {
    lumora_keep_audio_helpers();
    // Every save and settings file is written in memory first; its rename is followed by a copy
    // of the folder to IndexedDB (coalesced, retried on failure, by the page's storage script).
    SetAtomicWriteHook([](const std::string& path) {
        EM_ASM(Module.lumoraStorage.requestSync(UTF8ToString($0));, path.c_str());
    });
    // What main wrote before the hook was there (a first start's fresh records).
    EM_ASM(Module.lumoraStorage.requestSync("start"););
    emscripten_set_visibilitychange_callback(&app, EM_FALSE, VisibilityChanged);
    InstallBrowserTestHook(app);
    EM_ASM(Module.lumoraPage.started(););
    emscripten_set_main_loop_arg(Frame, &app, 0, /*simulate_infinite_loop=*/1);
    std::abort();  // not reached: the loop above unwinds to the browser
}

}  // namespace lumora
