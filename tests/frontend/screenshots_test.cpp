// The menu, level select and the level popup drawn by the desktop backend (offscreen, software
// renderer) with the build's real art: every picture they name is found (no magenta "missing"
// boxes) and the screens are not blank. With LUMORA_SCREENSHOT_DIR set the pictures are kept
// there (docs/screenshots/ holds the reviewed ones).
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class FrontEndScreens : public ::testing::Test {
protected:
    bool Open(Vec2 windowSize = {720, 1280}) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameManager::ResetForTests(data_.path());
        LevelManager::currentStage = 0;
        SdlApp::Options o;
        o.dataDir = data_.path();
        o.assetsRoot = LUMORA_TEST_ASSETS_DIR;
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

    // A player part-way through stage 1: levels 1-4 won with 3, 2, 1 and 3 stars; level 5 (a
    // boss level) is next.
    static void SomeProgress() {
        const int stars[] = {3, 2, 1, 3};
        for (int level = 1; level <= 4; ++level) {
            GameManager::SaveLevelCoins(level, 120, 1);
            GameManager::SaveLevelData(level, stars[level - 1], true);
        }
        GameManager::gameSaveData.maxLevel = 5;
        GameManager::gameSaveData.coin = 12500;
        GameManager::SaveGameData();
    }

    std::string Keep(const std::string& file) {
        const char* dir = std::getenv("LUMORA_SCREENSHOT_DIR");
        return (dir ? std::string(dir) : data_.path()) + "/" + file;
    }

    // Draws `frames` frames, checks the last one and writes it.
    void Shoot(int frames, const std::string& file) {
        app_->RunFrames(frames, true);
        const Capture& shot = app_->lastCapture();
        ASSERT_FALSE(shot.Empty());
        std::set<uint32_t> colours;
        int magenta = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            const uint32_t rgb = shot.pixels[i] & 0xFFFFFF;
            if (i % 5 == 0) colours.insert(rgb);
            if (rgb == 0xFF00FF) ++magenta;
        }
        EXPECT_GT(colours.size(), 200u) << file << " looks blank";
        EXPECT_EQ(magenta, 0) << file << " draws a missing picture";
        EXPECT_TRUE(app_->WritePng(shot, Keep(file)));
    }

    void Tap(const std::string& path) {
        GameObject* o = app_->engine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Rect r = o->WorldRect();
        app_->PushMouseTap(app_->CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
        app_->RunFrames(2);
    }

    // Mean of the red, green and blue channels over the picture, 0..255.
    static double Brightness(const Capture& shot) {
        double sum = 0;
        for (uint32_t px : shot.pixels) sum += ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF);
        return shot.pixels.empty() ? 0 : sum / (3.0 * static_cast<double>(shot.pixels.size()));
    }

    TempDir data_;
    std::unique_ptr<SdlApp> app_;
    std::string why_;
};

TEST_F(FrontEndScreens, MenuLevelSelectAndLevelPopup) {
    if (!Open()) GTEST_SKIP() << "no window: " << why_;
    SomeProgress();
    app_->engine().LoadSceneNow(Scenes::kMenu);
    Shoot(30, "menu.png");
    // A door to a screen still to come (the first one left).
    for (const char* door : {"CardUpgrades", "Shop", "EquipmentShop", "Customization", "Settings"}) {
        GameObject* panel = app_->engine().Find(std::string(door) + "Panel");
        if (!panel || !panel->FindChild("Message")) continue;
        Tap(std::string(door == std::string("Customization") ? "Customize" : door) + "Button");
        ASSERT_TRUE(panel->activeSelf());
        Shoot(3, "menu_coming_soon.png");
        Tap(std::string(door) + "Panel/CloseButton");
        break;
    }

    app_->engine().LoadSceneNow(Scenes::kSelectLevel);
    Shoot(10, "select_level.png");

    Tap("Level2");
    ASSERT_TRUE(app_->engine().Find("LevelPopup")->activeSelf());
    Shoot(5, "level_popup.png");

    Tap("LevelPopup/CloseButton");
    Tap("NextButton");
    ASSERT_EQ(LevelManager::currentStage, 1);
    Shoot(5, "select_level_stage2.png");
}

// The road in the window, by mouse clicks through SDL's event queue: the splash holds two
// seconds, the menu's play button fades (the screen darkens) into level select, level 1's
// popup starts the battle.
TEST_F(FrontEndScreens, WindowRoadFromTheSplashIntoTheFirstBattle) {
    if (!Open({270, 480})) GTEST_SKIP() << "no window: " << why_;
    Engine& e = app_->engine();
    e.LoadSceneNow(Scenes::kSplash);
    app_->RunFrames(110);
    EXPECT_EQ(e.activeScene(), Scenes::kSplash);
    app_->RunFrames(20);
    ASSERT_EQ(e.activeScene(), Scenes::kMenu);
    app_->RunFrames(5, true);
    const double menuLight = Brightness(app_->lastCapture());

    Tap("PlayButton");
    app_->RunFrames(24, true);  // 0.4 s into the darkening
    EXPECT_LT(Brightness(app_->lastCapture()), menuLight * 0.9) << "the fade darkens the menu";
    for (int i = 0; i < 60 && e.activeScene() != Scenes::kSelectLevel; ++i) app_->RunFrames(1);
    ASSERT_EQ(e.activeScene(), Scenes::kSelectLevel);
    app_->RunFrames(1, true);
    EXPECT_LT(Brightness(app_->lastCapture()), menuLight * 0.1) << "level select shows fully covered";
    app_->RunFrames(150);  // the fade clears
    app_->RunFrames(1, true);
    EXPECT_GT(Brightness(app_->lastCapture()), menuLight * 0.5) << "and then clears";

    Tap("Level1");
    ASSERT_TRUE(e.Find("LevelPopup")->activeSelf());
    Tap("LevelPopup/PlayButton");
    ASSERT_EQ(e.activeScene(), Scenes::kPlay);
    EXPECT_EQ(GameManager::currentLevel, 1);
}

}  // namespace
}  // namespace lumora::test
#endif
