#pragma once
// The real game scenes in a real window (SDL's offscreen driver, software renderer pinned so
// pixels are the same everywhere), on a fixed 60 fps step, with a fresh data folder. Tests skip
// with the reason when no window can be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "support/ScreenshotWriters.h"
#include "support/TempDir.h"

namespace lumora::test {

class GameWindowFixture : public ::testing::Test {
protected:
    // Opens the window and registers the game's scenes; false (with why()) when it cannot. The
    // build's assets unless a test gives a folder of its own.
    bool Open(Vec2 windowSize = {720, 1280}, const std::string& assetsRoot = LUMORA_TEST_ASSETS_DIR) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameManager::ResetForTests(data_.path());
        LevelManager::currentStage = 0;
        SdlApp::Options o;
        o.dataDir = data_.path();
        o.assetsRoot = assetsRoot;
        o.windowSize = windowSize;
        o.vsync = false;
        o.renderDriver = "software";
        o.fixedFrameSeconds = 1.0 / 60.0;
        app_ = std::make_unique<SdlApp>(o);
        std::string err;
        if (!app_->Open(&err)) {
            why_ = err;
            return false;
        }
        Scenes::RegisterAll(app_->engine());
        return true;
    }

    SdlApp& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    const std::string& why() const { return why_; }
    const TempDir& data() const { return data_; }

    // Runs frame by frame until `done` holds, at most `maxFrames` frames; whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app_->RunFrames(1);
        }
        return done();
    }

    // Where a screenshot goes: $LUMORA_SCREENSHOT_DIR (docs/screenshots/ holds the reviewed
    // ones), else the test's own folder. The window tests run side by side under `ctest -j`
    // into that one folder, so every test keeps its pictures under names no other test uses
    // (a second writer of a name fails: support/ScreenshotWriters.h).
    std::string Keep(const std::string& file) const {
        NoteScreenshotWriter(file);
        const char* dir = std::getenv("LUMORA_SCREENSHOT_DIR");
        return (dir ? std::string(dir) : data_.path()) + "/" + file;
    }

    // Draws `frames` more frames, then checks the last one is not blank and names no missing
    // picture (the magenta box), and keeps it as `file`.
    const Capture& Shoot(int frames, const std::string& file, size_t minColours = 100) {
        app_->RunFrames(frames, true);
        const Capture& shot = app_->lastCapture();
        EXPECT_FALSE(shot.Empty()) << file;
        std::set<uint32_t> colours;
        int magenta = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            const uint32_t rgb = shot.pixels[i] & 0xFFFFFF;
            if (i % 5 == 0) colours.insert(rgb);
            if (rgb == 0xFF00FF) ++magenta;
        }
        EXPECT_GT(colours.size(), minColours) << file << " looks blank";
        EXPECT_EQ(magenta, 0) << file << " draws a missing picture";
        EXPECT_TRUE(app_->WritePng(shot, Keep(file)));
        return shot;
    }

    // A mouse click at the centre of an object, through the window's own input path.
    void ClickObject(GameObject* o, const std::string& what, int framesAfter = 2) {
        ASSERT_NE(o, nullptr) << what;
        ASSERT_TRUE(o->activeInHierarchy()) << what;
        const Rect r = o->WorldRect();
        app_->PushMouseTap(app_->CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
        app_->RunFrames(framesAfter);
    }
    void Click(const std::string& path, int framesAfter = 2) { ClickObject(engine().Find(path), path, framesAfter); }

private:
    TempDir data_;
    std::unique_ptr<SdlApp> app_;
    std::string why_;
};

}  // namespace lumora::test
