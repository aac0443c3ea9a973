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
#include "platform/ui/Text.h"
#include "support/GameWindowFixture.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class FrontEndScreens : public GameWindowFixture {
protected:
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




    // Mean of the red, green and blue channels over the picture, 0..255.
    static double Brightness(const Capture& shot) {
        double sum = 0;
        for (uint32_t px : shot.pixels) sum += ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF);
        return shot.pixels.empty() ? 0 : sum / (3.0 * static_cast<double>(shot.pixels.size()));
    }

};

TEST_F(FrontEndScreens, MenuLevelSelectAndLevelPopup) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    SomeProgress();
    engine().LoadSceneNow(Scenes::kMenu);
    Shoot(30, "menu.png", 200);
    // Every door opens its own screen (told by its title) in the window too, and its close
    // button leaves it.
    auto open = [this](const std::string& name) {
        GameObject* found = nullptr;
        engine().Walk([&](GameObject& o) {
            if (!found && o.name == name && o.activeInHierarchy()) found = &o;
        });
        return found;
    };
    auto shown = [&](const std::string& name) { return open(name) != nullptr; };
    const struct {
        const char* button;
        const char* panel;
        const char* title;
    } doors[] = {{"CardUpgradesButton", "CardUpgradesPanel", "Card Upgrades"},
                 {"ShopButton", "ShopPanel", "Shop"},
                 {"SettingsButton", "SettingsPanel", "Settings"}};
    for (const auto& [button, panel, title] : doors) {
        SCOPED_TRACE(button);
        ASSERT_FALSE(shown(panel));
        Click(button);
        app().RunFrames(2);
        ASSERT_TRUE(shown(panel));
        GameObject* heading = open(panel)->FindChild("Title");
        ASSERT_TRUE(heading && heading->GetComponent<Text>());
        EXPECT_EQ(heading->GetComponent<Text>()->text, title);
        Click(std::string(panel) + "/CloseButton");
        app().RunFrames(2);
        EXPECT_FALSE(shown(panel));
    }

    engine().LoadSceneNow(Scenes::kSelectLevel);
    Shoot(10, "select_level.png", 200);

    Click("Level2");
    ASSERT_TRUE(engine().Find("LevelPopup")->activeSelf());
    Shoot(5, "level_popup.png", 200);

    Click("LevelPopup/CloseButton");
    Click("NextButton");
    ASSERT_EQ(LevelManager::currentStage, 1);
    Shoot(5, "select_level_stage2.png", 200);
}

// The road in the window, by mouse clicks through SDL's event queue: the splash holds two
// seconds, the menu's play button fades (the screen darkens) into level select, level 1's
// popup starts the battle.
TEST_F(FrontEndScreens, WindowRoadFromTheSplashIntoTheFirstBattle) {
    if (!Open({270, 480})) GTEST_SKIP() << "no window: " << why();
    Engine& e = engine();
    e.LoadSceneNow(Scenes::kSplash);
    app().RunFrames(110);
    EXPECT_EQ(e.activeScene(), Scenes::kSplash);
    app().RunFrames(20);
    ASSERT_EQ(e.activeScene(), Scenes::kMenu);
    app().RunFrames(5, true);
    const double menuLight = Brightness(app().lastCapture());

    Click("PlayButton");
    app().RunFrames(24, true);  // 0.4 s into the darkening
    EXPECT_LT(Brightness(app().lastCapture()), menuLight * 0.9) << "the fade darkens the menu";
    for (int i = 0; i < 60 && e.activeScene() != Scenes::kSelectLevel; ++i) app().RunFrames(1);
    ASSERT_EQ(e.activeScene(), Scenes::kSelectLevel);
    app().RunFrames(1, true);
    EXPECT_LT(Brightness(app().lastCapture()), menuLight * 0.1) << "level select shows fully covered";
    app().RunFrames(150);  // the fade clears
    app().RunFrames(1, true);
    EXPECT_GT(Brightness(app().lastCapture()), menuLight * 0.5) << "and then clears";

    Click("Level1");
    ASSERT_TRUE(e.Find("LevelPopup")->activeSelf());
    Click("LevelPopup/PlayButton");
    ASSERT_EQ(e.activeScene(), Scenes::kPlay);
    EXPECT_EQ(GameManager::currentLevel, 1);
}

}  // namespace
}  // namespace lumora::test
#endif
