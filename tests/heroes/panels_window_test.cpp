// The hero stats panel, customization, both equipment shops and the settings panel drawn by the
// desktop backend (offscreen, software renderer) with the build's real art, reached by mouse
// clicks: every picture they name is found (no magenta boxes) and none is blank. With
// LUMORA_SCREENSHOT_DIR set the pictures are kept there.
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

class HeroPanelsWindow : public ::testing::Test {
protected:
    bool Open() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameManager::ResetForTests(data_.path());
        LevelManager::currentStage = 0;
        SdlApp::Options o;
        o.dataDir = data_.path();
        o.assetsRoot = LUMORA_TEST_ASSETS_DIR;
        o.windowSize = {540, 960};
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

    void Shoot(const std::string& file) {
        app_->RunFrames(3, true);
        const Capture& shot = app_->lastCapture();
        ASSERT_FALSE(shot.Empty());
        std::set<uint32_t> colours;
        int magenta = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            const uint32_t rgb = shot.pixels[i] & 0xFFFFFF;
            if (i % 5 == 0) colours.insert(rgb);
            if (rgb == 0xFF00FF) ++magenta;
        }
        EXPECT_GT(colours.size(), 100u) << file << " looks blank";
        EXPECT_EQ(magenta, 0) << file << " draws a missing picture";
        const char* dir = std::getenv("LUMORA_SCREENSHOT_DIR");
        EXPECT_TRUE(app_->WritePng(shot, (dir ? std::string(dir) : data_.path()) + "/" + file));
    }

    void Click(const std::string& path) {
        GameObject* o = app_->engine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        const Rect r = o->WorldRect();
        app_->PushMouseTap(app_->CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
        app_->RunFrames(2);
    }

    TempDir data_;
    std::unique_ptr<SdlApp> app_;
    std::string why_;
};

TEST_F(HeroPanelsWindow, StatsCustomizationShopsAndSettingsByClicks) {
    if (!Open()) GTEST_SKIP() << "no window: " << why_;
    app_->engine().LoadSceneNow(Scenes::kMenu);
    app_->RunFrames(20);
    Click("CustomizeButton");
    Shoot("hero_stats.png");
    Click("HeroStatsPanel/ArcherRow/CustomizeHeroButton");
    ASSERT_TRUE(app_->engine().Find("CustomizePanel")->activeSelf());
    Click("CustomizePanel/CustomizeChildPanel/HairNext");
    Click("CustomizePanel/CustomizeChildPanel/OutfitNext");
    Shoot("customize.png");
    Click("CustomizePanel/CustomizeChildPanel/CloseButton");
    Click("HeroStatsPanel/EquipmentButton");
    ASSERT_TRUE(app_->engine().Find("OutfitShopPanel")->activeSelf());
    Shoot("outfit_shop.png");
    Click("CustomizePanel/OutfitShopPanel/WeaponsTab");
    Click("CustomizePanel/WeaponShopPanel/ArcherTab");
    Shoot("weapon_shop.png");
    Click("CustomizePanel/WeaponShopPanel/CloseButton");
    Click("HeroStatsPanel/CloseButton");
    Click("SettingsButton");
    ASSERT_TRUE(app_->engine().Find("SettingsPanel")->activeSelf());
    Shoot("settings.png");
    Click("SettingsPanel/CloseButton");
    EXPECT_FALSE(app_->engine().Find("SettingsPanel")->activeSelf());
}

}  // namespace
}  // namespace lumora::test
#endif
