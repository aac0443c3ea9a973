// A desktop window made taller than the design's shape draws the scenes as a tall phone does
// (offscreen, software renderer): no black band above or below, the top row up at the top,
// and the same window dragged back to the design's shape puts it back.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include "platform/ui/ScreenAnchor.h"
#include "scenes/Scenes.h"
#include "support/GameWindowFixture.h"

namespace lumora::test {
namespace {

class TallScreenWindow : public GameWindowFixture {
protected:
    // Rows of the capture that are the bars' black all across.
    static int BlackRows(const Capture& shot) {
        int rows = 0;
        for (int y = 0; y < shot.height; ++y) {
            bool black = true;
            for (int x = 0; x < shot.width && black; x += 3) black = (shot.At(x, y) & 0xFFFFFF) == 0;
            rows += black;
        }
        return rows;
    }
};

TEST_F(TallScreenWindow, ATallerWindowShowsMoreCanvasNotBands) {
    if (!Open({540, 1200})) GTEST_SKIP() << "no window: " << why();
    engine().LoadSceneNow(Scenes::kMenu);
    const Capture& menu = Shoot(30, "tall_window_menu_540x1200.png");
    EXPECT_EQ(BlackRows(menu), 0);
    GameObject* coins = engine().Find("CoinPanel");
    ASSERT_NE(coins, nullptr);
    // 1200 points at 0.5 pixels a unit: 2400 units, 480 more than the design, all above it.
    EXPECT_NEAR(coins->GetComponent<ScreenAnchor>()->raised(), 480.0f, 1.0f);
    EXPECT_LT(app().CanvasToWindow({0, coins->WorldRect().y + coins->WorldRect().h}).y, 40.0f);

    engine().LoadSceneNow(Scenes::kSelectLevel);
    app().RunFrames(10);
    Click("Level1");
    Click("LevelPopup/PlayButton", 60);
    ASSERT_EQ(engine().activeScene(), Scenes::kPlay);
    const Capture& battle = Shoot(120, "tall_window_battle_540x1200.png");
    EXPECT_EQ(BlackRows(battle), 0);

    // Dragged back to the design's shape: the top row is back where the design puts it.
    app().PushWindowResize({540, 960});
    app().RunFrames(3);
    EXPECT_EQ(engine().Find("TopBar")->GetComponent<ScreenAnchor>()->raised(), 0.0f);
}

}  // namespace
}  // namespace lumora::test
#endif
