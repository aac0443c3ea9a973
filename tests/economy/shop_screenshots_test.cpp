// The shop, its test-store dialog and the card upgrade popup drawn by the desktop backend
// (offscreen, software renderer) with the build's art: every picture they name is found (no
// magenta "missing" boxes) and they are not blank. With LUMORA_SCREENSHOT_DIR set the pictures
// are kept there.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "data/GameManager.h"
#include "economy/LocalTestStore.h"
#include "frontend/LevelManager.h"
#include "platform/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class ShopScreenshots : public ::testing::Test {
protected:
    bool Open() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameManager::ResetForTests(data_.path());
        LevelManager::currentStage = 0;
        SdlApp::Options o;
        o.dataDir = data_.path();
        o.assetsRoot = LUMORA_TEST_ASSETS_DIR;
        o.windowSize = {720, 1280};
        o.vsync = false;
        o.renderDriver = "software";
        o.fixedFrameSeconds = 1.0 / 60.0;
        app_ = std::make_unique<SdlApp>(o);
        std::string err;
        if (!app_->Open(&err)) {
            why_ = err;
            return false;
        }
        InstallLocalTestStore(app_->engine());
        Scenes::RegisterAll(app_->engine());
        return true;
    }
    std::string Keep(const std::string& file) {
        const char* dir = std::getenv("LUMORA_SCREENSHOT_DIR");
        return (dir ? std::string(dir) : data_.path()) + "/" + file;
    }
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
    void Tap(const std::string& path) { Tap(app_->engine().Find(path), path); }
    void Tap(GameObject* o, const std::string& what) {
        ASSERT_NE(o, nullptr) << what;
        const Rect r = o->WorldRect();
        app_->PushMouseTap(app_->CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
        app_->RunFrames(2);
    }

    TempDir data_;
    std::unique_ptr<SdlApp> app_;
    std::string why_;
};

TEST_F(ShopScreenshots, ShopTestStoreAndCardUpgrades) {
    if (!Open()) GTEST_SKIP() << "no window: " << why_;
    app_->engine().LoadSceneNow(Scenes::kMenu);
    app_->RunFrames(5);
    GameManager::gameSaveData.maxLevel = 12;
    GameManager::gameSaveData.coin = 12500;
    GameManager::gameSaveData.gem = 40;
    Tap("ShopButton");
    ASSERT_TRUE(app_->engine().Find("ShopPanel")->activeSelf());
    Shoot(3, "shop.png");
    Tap("ShopPanel/GemsTabButton");
    Shoot(3, "shop_gems.png");
    Tap("ShopPanel/GemTab/GemPack3");
    GameObject* dialog = app_->engine().Find("TestStoreDialog");
    ASSERT_NE(dialog, nullptr);
    Shoot(3, "shop_test_store.png");
    Tap(dialog->Find("Panel/BuyButton"), "BuyButton");
    EXPECT_EQ(GameManager::gameSaveData.gem, 40 + 63);
    Tap("ShopPanel/CloseButton");
    Tap("CardUpgradesButton");
    ASSERT_TRUE(app_->engine().Find("CardUpgradesPanel")->activeSelf());
    Shoot(3, "card_upgrades.png");
}

}  // namespace
}  // namespace lumora::test
#endif
