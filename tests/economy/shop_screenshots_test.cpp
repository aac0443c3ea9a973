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
#include "support/GameWindowFixture.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class ShopScreenshots : public GameWindowFixture {
protected:
};

TEST_F(ShopScreenshots, ShopTestStoreAndCardUpgrades) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    InstallLocalTestStore(engine());
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(5);
    GameManager::gameSaveData.maxLevel = 12;
    GameManager::gameSaveData.coin = 12500;
    GameManager::gameSaveData.gem = 40;
    Click("ShopButton");
    ASSERT_TRUE(engine().Find("ShopPanel")->activeSelf());
    Shoot(3, "shop.png", 200);
    Click("ShopPanel/GemsTabButton");
    Shoot(3, "shop_gems.png", 200);
    Click("ShopPanel/GemTab/GemPack3");
    GameObject* dialog = engine().Find("TestStoreDialog");
    ASSERT_NE(dialog, nullptr);
    Shoot(3, "shop_test_store.png", 200);
    ClickObject(dialog->Find("Panel/BuyButton"), "BuyButton");
    EXPECT_EQ(GameManager::gameSaveData.gem, 40 + 63);
    Click("ShopPanel/CloseButton");
    Click("CardUpgradesButton");
    ASSERT_TRUE(engine().Find("CardUpgradesPanel")->activeSelf());
    Shoot(3, "shop_card_upgrades.png", 200);
}

}  // namespace
}  // namespace lumora::test
#endif
