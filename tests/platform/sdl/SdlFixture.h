#pragma once
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/DemoScene.h"
#include "platform/sdl/SdlApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/Color.h"
#include "support/TempDir.h"

namespace lumora::test {

// A window on the offscreen video driver (the dummy one when offscreen cannot start), drawn by
// SDL's software renderer so pixel checks do not depend on a GPU, with the demo's assets in a
// fresh folder. A machine where no driver starts skips the test, saying why.
class SdlFixture : public ::testing::Test {
protected:
    // Opens the app; returns false (and the test should return) when it was skipped.
    bool OpenApp(float windowW = 540, float windowH = 960, bool loadDemo = true) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!DemoScene::WriteAssets(assets_.path())) {
            ADD_FAILURE() << "cannot write the demo assets";
            return false;
        }
        std::string why;
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        const std::string drivers[] = {chosen ? chosen : "offscreen", "dummy"};
        for (const auto& d : drivers) {
            setenv("SDL_VIDEODRIVER", d.c_str(), 1);
            SdlApp::Options o;
            o.dataDir = data_.path();
            o.assetsRoot = assets_.path();
            o.windowSize = {windowW, windowH};
            o.vsync = false;
            o.renderDriver = "software";
            o.fixedFrameSeconds = 1.0 / 60.0;
            if (configure_) configure_(o);
            app_ = std::make_unique<SdlApp>(o);
            std::string err;
            if (app_->Open(&err)) break;
            why += d + ": " + err + "\n";
            app_.reset();
            if (chosen) break;  // the caller pinned a driver: no second guess
        }
        if (chosen) setenv("SDL_VIDEODRIVER", chosen, 1);
        else unsetenv("SDL_VIDEODRIVER");
        if (!app_) {
            skipReason_ = "no SDL video driver starts here:\n" + why;
            return false;
        }
        if (loadDemo) {
            DemoScene::Register(app_->engine());
            app_->engine().LoadSceneNow(DemoScene::kName);
        }
        return true;
    }

    // Closes the window (as quitting does), so the next OpenApp starts a new one.
    void CloseApp() { app_.reset(); }
    // Changes the options of the windows OpenApp opens from now on.
    void Configure(std::function<void(SdlApp::Options&)> fn) { configure_ = std::move(fn); }

    SdlApp& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    const std::string& skipReason() const { return skipReason_; }
    const TempDir& data() const { return data_; }
    const TempDir& assets() const { return assets_; }

    // Draws `frames` frames and returns the last one's pixels.
    const Capture& Render(int frames = 2) {
        app_->RunFrames(frames, /*captureLast=*/true);
        return app_->lastCapture();
    }

    // Window pixel of a canvas point, worked out here from the canvas and window sizes alone
    // (not through the backend's letterbox), for windows with no HiDPI scaling.
    static void ExpectedPixel(float winW, float winH, float cx, float cy, float& px, float& py) {
        const Vec2 p = FitScreen({winW, winH}).CanvasToPixel({cx, cy});
        px = p.x;
        py = p.y;
    }

    static bool Near(uint32_t argb, Color c, int tolerance = 6) {
        const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        auto near = [&](int v, float f) { return std::abs(v - static_cast<int>(std::lround(f * 255))) <= tolerance; };
        return near(r, c.r) && near(g, c.g) && near(b, c.b);
    }
    static std::string Hex(uint32_t argb) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%06X", argb & 0xFFFFFF);
        return buf;
    }

private:
    TempDir data_;
    TempDir assets_;
    std::unique_ptr<SdlApp> app_;
    std::function<void(SdlApp::Options&)> configure_;
    std::string skipReason_;
};

#define LUMORA_OPEN_OR_SKIP(...)                              \
    do {                                                      \
        if (!OpenApp(__VA_ARGS__)) {                          \
            if (!skipReason().empty()) GTEST_SKIP() << skipReason(); \
            return;                                           \
        }                                                     \
    } while (0)

}  // namespace lumora::test
#endif
