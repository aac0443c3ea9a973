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
#include "support/GameWindowFixture.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class HeroPanelsWindow : public GameWindowFixture {
protected:


};

TEST_F(HeroPanelsWindow, StatsCustomizationShopsAndSettingsByClicks) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(20);
    Click("CustomizeButton");
    Shoot(3, "hero_stats.png");
    Click("HeroStatsPanel/ArcherRow/CustomizeHeroButton");
    ASSERT_TRUE(engine().Find("CustomizePanel")->activeSelf());
    Click("CustomizePanel/CustomizeChildPanel/HairNext");
    Click("CustomizePanel/CustomizeChildPanel/OutfitNext");
    Shoot(3, "customize.png");
    Click("CustomizePanel/CustomizeChildPanel/CloseButton");
    Click("HeroStatsPanel/EquipmentButton");
    ASSERT_TRUE(engine().Find("OutfitShopPanel")->activeSelf());
    Shoot(3, "outfit_shop.png");
    Click("CustomizePanel/OutfitShopPanel/WeaponsTab");
    Click("CustomizePanel/WeaponShopPanel/ArcherTab");
    Shoot(3, "weapon_shop.png");
    Click("CustomizePanel/WeaponShopPanel/CloseButton");
    Click("HeroStatsPanel/CloseButton");
    Click("SettingsButton");
    ASSERT_TRUE(engine().Find("SettingsPanel")->activeSelf());
    Shoot(3, "settings.png");
    Click("SettingsPanel/CloseButton");
    EXPECT_FALSE(engine().Find("SettingsPanel")->activeSelf());
}

}  // namespace
}  // namespace lumora::test
#endif
