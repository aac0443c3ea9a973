// Buttons that cannot be pressed, and the open tab, as the window draws them in the real menu:
// "Purchased" after a purchase and "Outfit Unavailable" are drawn dimmed over the panel behind
// them, the weapon shop's open hero tab carries the gold mark, and the menu's balance shows the
// purchase. With LUMORA_SCREENSHOT_DIR set the pictures are kept there.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GameManager.h"
#include "heroes/CustomizeCharacter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/Text.h"
#include "support/GameWindowFixture.h"

namespace lumora::test {
namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
    // How this colour is drawn dimmed over `back` (ControlLook.h: darker, partly see-through).
    Rgb DimmedOver(const Rgb& back) const {
        const Color d = Dimmed(Color{1, 1, 1, 1});
        return {r * d.r * d.a + back.r * (1 - d.a), g * d.g * d.a + back.g * (1 - d.a), b * d.b * d.a + back.b * (1 - d.a)};
    }
    double DistanceTo(const Rgb& o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
};

class ControlLookWindow : public GameWindowFixture {
protected:
    // Mean colour of the window pixels over a canvas rectangle (x, y: its centre).
    Rgb Patch(float cx, float cy, float w, float h) {
        const Capture& shot = app().lastCapture();
        const Vec2 a = app().CanvasToWindow({cx - w / 2, cy + h / 2});
        const Vec2 b = app().CanvasToWindow({cx + w / 2, cy - h / 2});
        Rgb sum;
        int n = 0;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                const uint32_t px = shot.At(x, y);
                sum.r += (px >> 16) & 0xFF;
                sum.g += (px >> 8) & 0xFF;
                sum.b += px & 0xFF;
                ++n;
            }
        if (n > 0) sum = {sum.r / n, sum.g / n, sum.b / n};
        return sum;
    }
    // A strip along the top of a button's body (clear of its icon and caption), and the panel
    // just above the button.
    Rgb Body(const std::string& path) {
        const Rect r = engine().Find(path)->WorldRect();
        return Patch(r.x + r.w / 2, r.y + r.h - 22, r.w * 0.5f, 12);
    }
    Rgb Above(const std::string& path) {
        const Rect r = engine().Find(path)->WorldRect();
        return Patch(r.x + r.w / 2, r.y + r.h + 30, r.w * 0.5f, 12);
    }
    Button* ButtonAt(const std::string& path) {
        GameObject* o = engine().Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
};

TEST_F(ControlLookWindow, PurchasedAndUnavailableAreDimmedAndTheOpenTabIsMarked) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    GameManager::gameSaveData.coin = 12500;
    GameManager::SaveGameData();
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(20);

    // "Purchased": the outfit on show is bought; both buy buttons stay on screen, dimmed.
    Click("EquipmentShopButton");
    const std::string buy = "CustomizePanel/OutfitShopPanel/BuyOutfitCoin";
    Shoot(2, "outfit_shop_unbought.png");
    ASSERT_TRUE(ButtonAt(buy)->interactable);
    const Rgb liveBody = Body(buy), liveBack = Above(buy);
    Click(buy);
    ASSERT_FALSE(ButtonAt(buy)->interactable);
    ASSERT_EQ(engine().Find(buy + "/Label")->GetComponent<Text>()->text, CustomizeCharacter::kPurchased);
    Shoot(2, "outfit_purchased.png");
    const Rgb deadBody = Body(buy), deadBack = Above(buy);
    EXPECT_LT(deadBack.DistanceTo(liveBack), 3.0) << "the panel behind is unchanged";
    EXPECT_GT(deadBody.DistanceTo(liveBody), 25.0) << "the button changed look";
    EXPECT_LT(deadBody.DistanceTo(liveBody.DimmedOver(liveBack)), 12.0) << "drawn dimmed";

    // The weapon shop's open hero tab: not pressable, marked in gold around its edge; the
    // others pressable and unmarked.
    Click("CustomizePanel/OutfitShopPanel/WeaponsTab");
    Click("CustomizePanel/WeaponShopPanel/ArcherTab");
    Shoot(2, "weapon_shop_open_tab.png");
    const Rgb gold{0xE8, 0xB1, 0x3A};
    for (const char* tab : {"WarriorTab", "ArcherTab", "AxemanTab"}) {
        SCOPED_TRACE(tab);
        const std::string path = std::string("CustomizePanel/WeaponShopPanel/") + tab;
        const bool open = std::string(tab) == "ArcherTab";
        EXPECT_EQ(ButtonAt(path)->interactable, !open);
        EXPECT_EQ(ButtonAt(path)->selected, open);
        const Rect r = engine().Find(path)->WorldRect();
        // Just outside the tab's left edge, halfway up: inside the mark.
        const Rgb edge = Patch(r.x - kSelectedMarkWidth / 2, r.y + r.h / 2, 3, 20);
        if (open)
            EXPECT_LT(edge.DistanceTo(gold), 40.0);
        else
            EXPECT_GT(edge.DistanceTo(gold), 80.0);
    }
    Click("CustomizePanel/WeaponShopPanel/CloseButton");

    // Back on the menu, its balance is the one after the purchase.
    if (GameObject* stats = engine().Find("HeroStatsPanel"); stats && stats->activeInHierarchy())
        Click("HeroStatsPanel/CloseButton");
    ASSERT_FALSE(engine().Find("CustomizePanel")->activeInHierarchy());
    ASSERT_FALSE(engine().Find("HeroStatsPanel")->activeInHierarchy());
    EXPECT_EQ(GameManager::gameSaveData.coin, 12000);
    EXPECT_EQ(engine().Find("CoinPanel/Amount")->GetComponent<Text>()->text, "12,000");
    Shoot(2, "menu_after_purchase.png");

    // "Outfit Unavailable": the archer tries on an outfit another hero wears.
    Click("CustomizeButton");
    Click("HeroStatsPanel/ArcherRow/CustomizeHeroButton");
    const std::string save = "CustomizePanel/CustomizeChildPanel/SaveButton";
    Shoot(2, "customize_available.png");
    ASSERT_TRUE(ButtonAt(save)->interactable);
    const Rgb saveBody = Body(save), saveBack = Above(save);
    for (int i = 0; i < 12 && ButtonAt(save)->interactable; ++i) Click("CustomizePanel/CustomizeChildPanel/OutfitNext");
    ASSERT_FALSE(ButtonAt(save)->interactable) << "no outfit of another hero came up";
    EXPECT_EQ(engine().Find(save + "/Label")->GetComponent<Text>()->text, CustomizeCharacter::kUnavailable);
    Shoot(2, "customize_unavailable.png");
    const Rgb unavailableBody = Body(save);
    EXPECT_GT(unavailableBody.DistanceTo(saveBody), 25.0);
    EXPECT_LT(unavailableBody.DistanceTo(saveBody.DimmedOver(saveBack)), 12.0) << "drawn dimmed";
}

}  // namespace
}  // namespace lumora::test
#endif
