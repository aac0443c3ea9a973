// The shop and card upgrade popups as the menu builds them: hidden until opened, closed by their
// buttons, readable and tappable sizes, art that exists, and purchases and upgrades by taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "economy/EconomyFixture.h"
#include "economy/LocalTestStore.h"
#include "economy/ShopManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuScene_CardUpgrades.h"
#include "scenes/MenuScene_Shop.h"

namespace lumora::test {
namespace {

// Builds the two popups on a bare canvas in a scene of its own, then drives them with simulated
// taps and checks the labels, GameManager's live save data and the stored save. The constructor
// installs the test store first, registers the scene, loads it and runs one frame, so a test
// starts with both panels built but hidden. A test then activates a panel, runs a frame or two and
// taps buttons by path. A purchase takes two taps, one on the pack in the shop and one in the
// dialog the store puts up.
class ShopScreensTest : public EconomyFixture {
protected:
    ShopScreensTest() : EconomyFixture(true) {
        InstallLocalTestStore(engine());
        // The builder runs when the scene is loaded, not when it is registered, so both panel
        // references are empty until LoadSceneNow returns.
        engine().RegisterScene("screens", [this](Engine& e) {
            GameObject* canvas = e.CreateObject("Canvas");
            canvas->transform.size = {kCanvasWidth, kCanvasHeight};
            shop = BuildShopPanel(e, canvas);
            upgrades = BuildCardUpgradePanel(e, canvas);
        });
        engine().LoadSceneNow("screens");
        app().RunFrames(1);
    }
    // The cast gives null when the purchase service is of another type. Callers use the result
    // directly, so they rely on the store installed in the constructor.
    LocalTestStore* store() {
        return dynamic_cast<LocalTestStore*>(engine().services()->purchases.get());
    }
    // A null root or an unknown path records a failure that names the path and returns false, so
    // callers can pass a dialog that may not have opened. The path is relative to root.
    bool Tap(GameObject* root, const char* path) {
        GameObject* o = root ? root->Find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o && app().Tap(o);
    }
    Ref<GameObject> shop;
    Ref<GameObject> upgrades;
};

TEST_F(ShopScreensTest, PanelsStartHiddenOpenAndCloseByTheirButton) {
    for (const Ref<GameObject>& panel : {shop, upgrades}) {
        ASSERT_TRUE(panel);
        SCOPED_TRACE(panel->name);
        EXPECT_FALSE(panel->activeSelf());
        panel->SetActive(true);
        app().RunFrames(1);
        ASSERT_TRUE(Tap(panel.get(), "CloseButton"));
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(ShopScreensTest, TheOpenTabIsDrawnSelectedAndOnlyTheOtherCanBePressed) {
    shop->SetActive(true);
    app().RunFrames(1);
    Button* coins = shop->Find("CoinsTabButton")->GetComponent<Button>();
    Button* gems = shop->Find("GemsTabButton")->GetComponent<Button>();
    GameObject* goldTab = shop->Find("GoldTab");
    // Each press opens its page; the look follows the page that is open, from the first frame on.
    for (const char* press : {"", "GemsTabButton", "CoinsTabButton", "GemsTabButton"}) {
        SCOPED_TRACE(*press ? press : "as opened");
        if (*press) {
            ASSERT_TRUE(Tap(shop.get(), press));
        }
        const bool goldOpen = goldTab->activeSelf();
        // The gold page is expected on every pass except those that press GemsTabButton. The
        // presses go to gems, back to coins and to gems again, so the switch is checked in both
        // directions.
        EXPECT_EQ(goldOpen, std::string(press) != "GemsTabButton");
        EXPECT_EQ(LookOf(*coins->gameObject()), goldOpen ? ControlLook::Selected : ControlLook::Normal);
        EXPECT_EQ(LookOf(*gems->gameObject()), goldOpen ? ControlLook::Normal : ControlLook::Selected);
        // Comparing for inequality asks for the opposite value: with the gold page open, coins
        // must not be interactable and gems must be.
        EXPECT_NE(coins->interactable, goldOpen);
        EXPECT_NE(gems->interactable, !goldOpen);
    }
}

TEST_F(ShopScreensTest, TextsAreReadableTargetsTappableAndArtExists) {
    for (const Ref<GameObject>& panel : {shop, upgrades}) {
        SCOPED_TRACE(panel->name);
        int texts = 0, buttons = 0;
        // Depth-first walk with its own stack. The panels are never opened in this test, so it
        // goes through children() whatever is showing, and hidden pages are checked as well.
        std::vector<GameObject*> stack{panel.get()};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->children()) stack.push_back(c.get());
            if (auto* t = o->GetComponent<Text>()) {
                ++texts;
                EXPECT_GE(t->fontSize, 36.0f) << o->name;
            }
            if (o->GetComponent<Button>()) {
                ++buttons;
                EXPECT_GE(o->transform.size.x, 120.0f) << o->name;
                EXPECT_GE(o->transform.size.y, 120.0f) << o->name;
            }
            // Images without a sprite have no picture to look for and are skipped. A sheet such as
            // "UI/Button" must exist as UI/Button.png under the assets directory.
            if (auto* img = o->GetComponent<Image>(); img && !img->sprite.Empty()) {
                EXPECT_TRUE(std::filesystem::exists(std::string(LUMORA_TEST_ASSETS_DIR) + "/" + img->sprite.sheet + ".png"))
                    << img->sprite.sheet;
            }
        }
        // The counters restart for each panel, and these lower bounds keep the test from passing
        // on an empty tree, where no size check would ever run.
        EXPECT_GT(texts, 20);
        EXPECT_GT(buttons, 10);
    }
}

TEST_F(ShopScreensTest, APackTappedInTheShopIsBoughtThroughTheTestStoreDialog) {
    // Set before the panel opens, so the amounts drawn on opening already use it: 1000 x 1.05 =
    // 1,050.
    GameManager::gameSaveData.maxLevel = 12;  // m 1.05: the pack, the dialog and the credit agree
    shop->SetActive(true);
    app().RunFrames(2);
    ShopManager* manager = shop->GetComponent<ShopManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ShopManager::instance.get(), manager);
    EXPECT_FALSE(GameManager::gameSaveData.shopTime.empty()) << "opening drew the day's offer";
    EXPECT_EQ(manager->gold1Text->text, "1,050");
    ASSERT_TRUE(Tap(shop.get(), "GoldTab/GoldPack1"));
    GameObject* dialog = store()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Find("Panel/ProductName")->GetComponent<Text>()->text, "1,050 Coins");
    EXPECT_EQ(dialog->Find("Panel/Price")->GetComponent<Text>()->text, "$0.99");
    // Read between opening the dialog and buying, so the difference checked below comes from the
    // purchase alone.
    const int coins = GameManager::gameSaveData.coin;
    ASSERT_TRUE(Tap(dialog, "Panel/BuyButton"));
    EXPECT_EQ(GameManager::gameSaveData.coin, coins + 1050);
    EXPECT_TRUE(GameManager::gameSaveData.removeAds);
    // The gem tab, then a cancelled gem pack.
    ASSERT_TRUE(Tap(shop.get(), "GemsTabButton"));
    EXPECT_TRUE(shop->Find("GemTab")->activeSelf());
    EXPECT_FALSE(shop->Find("GoldTab")->activeSelf());
    const int gems = GameManager::gameSaveData.gem;
    ASSERT_TRUE(Tap(shop.get(), "GemTab/GemPack2"));
    ASSERT_TRUE(Tap(store()->dialog(), "Panel/CancelButton"));
    EXPECT_EQ(GameManager::gameSaveData.gem, gems);
}

// Balances at the int32 top (an edited save) hold there when the shop credits them: a pack
// bought through the test store, and the power-ups an offer credits.
TEST_F(ShopScreensTest, PurchasesAtTheInt32TopHoldThereAndAreSaved) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    // A reference to the live data, so the checks below see what the shop writes.
    GameSaveData& s = GameManager::gameSaveData;
    // Any credit above 10 would pass 2147483647, and signed overflow is undefined in C++, so the
    // sum has to be limited before it is stored. Gems start at the limit itself, where nothing
    // more fits.
    s.coin = kTop - 10;
    s.gem = kTop;
    shop->SetActive(true);
    app().RunFrames(2);
    ASSERT_TRUE(Tap(shop.get(), "GoldTab/GoldPack1"));
    ASSERT_TRUE(Tap(store()->dialog(), "Panel/BuyButton"));
    EXPECT_EQ(s.coin, kTop);
    ASSERT_TRUE(Tap(shop.get(), "GemsTabButton"));
    ASSERT_TRUE(Tap(shop.get(), "GemTab/GemPack1"));
    ASSERT_TRUE(Tap(store()->dialog(), "Panel/BuyButton"));
    EXPECT_EQ(s.gem, kTop);
    ShopManager* manager = shop->GetComponent<ShopManager>();
    s.peak = s.match = s.heal = s.kill = kTop - 1;
    // Each counter has room for one more, so four of the five credited units must be dropped. The
    // loop shows that ids 0 to 3 together reach all four counters, not which id belongs to which.
    for (int id = 0; id < 4; ++id) manager->ManagePowerUps(id, 5);
    EXPECT_EQ(s.peak, kTop);
    EXPECT_EQ(s.match, kTop);
    EXPECT_EQ(s.heal, kTop);
    EXPECT_EQ(s.kill, kTop);
    // The test never saves by itself, so these values can only be in the store if the shop's own
    // code wrote them there.
    const auto stored = StoredGame();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coin, kTop);
    EXPECT_EQ(stored->gem, kTop);
    EXPECT_EQ(stored->kill, kTop);
}

TEST_F(ShopScreensTest, ACardIsUpgradedByATapOnItsCoinButton) {
    upgrades->SetActive(true);
    app().RunFrames(1);
    GameObject* cell = upgrades->Find("Card_WARRIOR1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Find("Name")->GetComponent<Text>()->text, "Claymore");
    EXPECT_EQ(cell->Find("CoinButton/Price")->GetComponent<Text>()->text, "100");
    ASSERT_TRUE(Tap(cell, "CoinButton"));
    app().RunFrames(1);
    EXPECT_EQ(GameManager::cardAtkData.WARRIOR1.level, 2);
    // Paying the price of 100 leaves 400, so the test depends on the fixture starting with 500
    // coins and the card at level 1.
    EXPECT_EQ(GameManager::gameSaveData.coin, 400);
    EXPECT_EQ(cell->Find("Level")->GetComponent<Text>()->text, "Lvl: 2");
    EXPECT_EQ(upgrades->Find("GemsAndCoins/Coins")->GetComponent<Text>()->text, "400");
    // The object name is a lookup key and must match the builder letter for letter; the label the
    // player reads is a separate text.
    EXPECT_EQ(upgrades->Find("Card_SHEILD/Name")->GetComponent<Text>()->text, "Shield");
}

}  // namespace
}  // namespace lumora::test
