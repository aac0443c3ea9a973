// The scenes on a tall phone (390x844 at pixel ratio 3, with a notch and a home bar) in the
// headless engine: no bands (the backgrounds reach every edge of the screen), every control and
// figure inside the safe area, the top rows up at the safe top, the board and figures where the
// design has them above the safe foot; back on a screen of the design's shape, all return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameplayControl.h"
#include "data/StageData.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/ScreenFit.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// 390x844 CSS pixels at ratio 3; the notch 47 CSS pixels, the home bar 34.
const Vec2 kPhone{1170, 2532};
const SafeInsets kNotch{141, 102, 0, 0};

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}
float Top(const Rect& r) { return r.y + r.h; }

class TallScreenTest : public PlaySceneFixture {
protected:
    const CanvasView& view() { return engine().canvasView(); }
    // The background, its sky above and its ground below, as one span from bottom to top.
    void ExpectBackdropCovers(GameObject* canvas) {
        const Image* backdrop = canvas->GetComponent<Image>();
        ASSERT_NE(backdrop, nullptr);
        GameObject* above = canvas->FindChild("BackdropAbove");
        GameObject* below = canvas->FindChild("BackdropBelow");
        ASSERT_NE(above, nullptr);
        ASSERT_NE(below, nullptr);
        ASSERT_NE(above->GetComponent<Image>(), nullptr);
        ASSERT_NE(below->GetComponent<Image>(), nullptr);
        // The pictures drawn for it, not mirrored copies of its edges.
        EXPECT_EQ(above->GetComponent<Image>()->sprite.sheet, ui::SkyAbove(backdrop->sprite.sheet));
        EXPECT_EQ(below->GetComponent<Image>()->sprite.sheet, ui::GroundBelow(backdrop->sprite.sheet));
        // Edge to edge: no gap and no overlap where they meet the picture.
        EXPECT_FLOAT_EQ(above->WorldRect().y, Top(canvas->WorldRect()));
        EXPECT_FLOAT_EQ(Top(below->WorldRect()), canvas->WorldRect().y);
        EXPECT_LE(below->WorldRect().y, view().visible.y) << canvas->name;
        EXPECT_GE(Top(above->WorldRect()), Top(view().visible)) << canvas->name;
        EXPECT_LE(canvas->WorldRect().x, view().visible.x);
        EXPECT_GE(canvas->WorldRect().x + canvas->WorldRect().w, view().visible.x + view().visible.w);
    }
    // Every active control of the scene inside the safe area.
    void ExpectControlsInsideTheSafeArea() {
        engine().Walk([&](GameObject& o) {
            if (o.GetComponent<Button>()) {
                EXPECT_TRUE(Inside(o.WorldRect(), view().safe)) << o.name;
            }
        });
    }
};

TEST_F(TallScreenTest, TheBattleFillsThePhoneInsideItsSafeArea) {
    app().SetScreen(kPhone, kNotch);
    // No bands: the screen's whole height is canvas, more of it than the design's.
    const ScreenFit fit = FitScreen(kPhone, kNotch);
    EXPECT_EQ(fit.top, 0.0f);
    EXPECT_EQ(fit.height, kPhone.y);
    EXPECT_EQ(fit.left, 0.0f);
    EXPECT_EQ(fit.width, kPhone.x);
    ASSERT_GT(view().visible.h, kCanvasHeight + 300);

    ASSERT_TRUE(StartLevel(1));
    RunFrames(2);
    GameObject* canvas = engine().Find("PlayCanvas");
    ASSERT_NO_FATAL_FAILURE(ExpectBackdropCovers(canvas));
    ExpectControlsInsideTheSafeArea();

    // The top rows at the safe top, as far below it as the design has them below its top.
    const float raise = Top(view().safe) - kCanvasHeight / 2;
    ASSERT_GT(raise, 150.0f);
    for (const char* row : {"TopBar", "LevelProgress"}) {
        GameObject* o = canvas->FindChild(row);
        ASSERT_NE(o, nullptr) << row;
        EXPECT_TRUE(Inside(o->WorldRect(), view().safe)) << row;
        EXPECT_FLOAT_EQ(o->GetComponent<ScreenAnchor>()->raised(), raise) << row;
    }
    EXPECT_LT(Top(view().safe) - Top(canvas->FindChild("TopBar")->WorldRect()), 120.0f);
    // Figures, bars and board where the design has them, above the safe foot.
    for (const char* part : {"Party", "MonsterPos", "PlayerHPSlider", "MonsterHPSlider", "PowerUps", "BoardBackground"}) {
        GameObject* o = engine().Find(part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_TRUE(Inside(o->WorldRect(), view().safe)) << part;
    }
    EXPECT_NEAR(engine().Find("BoardBackground")->WorldRect().y, -960.0f, 60.0f);
    for (const Ref<Card>& c : gc().listCardActive) EXPECT_TRUE(Inside(c->gameObject()->WorldRect(), view().safe));
    // A popup's shade covers the whole screen.
    GameObject* pause = engine().Find("PausePopup");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Inside(view().visible, pause->WorldRect()));
}

TEST_F(TallScreenTest, MenuAndLevelSelectFillThePhoneAndComeBackOnTheDesignsShape) {
    app().SetScreen(kPhone, kNotch);
    const float raise = Top(view().safe) - kCanvasHeight / 2;
    struct Screen {
        const char* scene;
        const char* canvas;
        std::vector<const char*> topRows;
    };
    for (const Screen& s : {Screen{Scenes::kMenu, "MenuCanvas", {"CoinPanel", "GemPanel"}},
                            Screen{Scenes::kSelectLevel, "SelectLevelCanvas", {"CoinPanel", "ShopButton"}}}) {
        SCOPED_TRACE(s.scene);
        app().SetScreen(kPhone, kNotch);
        engine().LoadSceneNow(s.scene);
        RunFrames(3);
        GameObject* canvas = engine().Find(s.canvas);
        ASSERT_NE(canvas, nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectBackdropCovers(canvas));
        ExpectControlsInsideTheSafeArea();
        std::vector<float> tall;
        for (const char* row : s.topRows) {
            GameObject* o = canvas->FindChild(row);
            ASSERT_NE(o, nullptr) << row;
            EXPECT_FLOAT_EQ(o->GetComponent<ScreenAnchor>()->raised(), raise) << row;
            tall.push_back(o->transform.localPosition.y);
        }
        // The window turned back to the design's shape: the rows go back by as much.
        app().SetScreen({1080, 1920});
        RunFrames(1);
        for (size_t i = 0; i < s.topRows.size(); ++i)
            EXPECT_FLOAT_EQ(canvas->FindChild(s.topRows[i])->transform.localPosition.y, tall[i] - raise) << s.topRows[i];
    }
}

// The tallest screen the fit allows shows no more beyond the design than the sky and ground
// pictures cover, and every full-screen picture a scene extends (the menu's, the splash's, every
// stage's battle and level-select page) has both, as wide as itself, among the build's assets.
TEST_F(TallScreenTest, EveryFullScreenPictureHasASkyAboveAndAGroundBelowIt) {
    const ScreenFit tallest = FitScreen({1080, 2560 * 1.5f});
    EXPECT_FLOAT_EQ(Top(tallest.view.visible) - kCanvasHeight / 2, kTallestCanvasHeight - kCanvasHeight);
    std::vector<std::string> backdrops{"UI/BackgroundMenu", "UI/Splash", "UI/BackgroundBattle"};
    const std::vector<StageData> stages = StageData::LoadAll(*engine().resources());
    ASSERT_FALSE(stages.empty());
    for (const StageData& stage : stages) {
        backdrops.push_back(stage.battleBackground);
        backdrops.push_back(stage.pageArt);
    }
    for (const std::string& backdrop : backdrops) {
        SCOPED_TRACE(backdrop);
        const SpriteSheet* art = engine().resources()->LoadSheet(backdrop);
        const SpriteSheet* sky = engine().resources()->LoadSheet(ui::SkyAbove(backdrop));
        const SpriteSheet* ground = engine().resources()->LoadSheet(ui::GroundBelow(backdrop));
        ASSERT_NE(art, nullptr);
        ASSERT_NE(sky, nullptr);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(sky->width, art->width);
        EXPECT_EQ(ground->width, art->width);
        // The sky at the picture's own scale: as many rows as the canvas units it covers.
        EXPECT_EQ(sky->height * kCanvasHeight / art->height, kTallestCanvasHeight - kCanvasHeight);
    }
}

}  // namespace
}  // namespace lumora::test
