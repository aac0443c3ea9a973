// The settings panel's calm-motion switch in the real menu scene: it shows the rule's answer
// (the system's wish until the player chooses, then the player's choice), a press flips and
// stores it, and what was stored is what a new run reads.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/MotionSwitch.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/io/Settings.h"
#include "platform/ui/Motion.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class MotionSwitchTest : public PlaySceneFixture {
protected:
    void OpenSettings() {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
        RunFrames(1);
        ASSERT_NE(engine().Find("ReducedMotionButton"), nullptr);
        ASSERT_TRUE(engine().Find("ReducedMotionButton")->activeInHierarchy());
    }
    std::string Caption() {
        GameObject* label = engine().Find("ReducedMotionButton")->FindChild("Label");
        return label ? label->GetComponent<Text>()->text : "<none>";
    }
    bool ShownSelected() { return engine().Find("ReducedMotionButton")->GetComponent<Button>()->selected; }
    // What a new run on the same data folder reads.
    bool NextRunReads(bool systemWish) {
        ManualClock clock;
        Engine next(clock);
        next.SetSettings(std::make_unique<Settings>(dir().path()));
        next.systemReducedMotion = systemWish;
        return ReducedMotion(next);
    }
};

TEST_F(MotionSwitchTest, APressFlipsTheSwitchStoresItAndTheNextRunReadsIt) {
    OpenSettings();
    EXPECT_EQ(Caption(), "Reduced motion: Off");
    EXPECT_FALSE(ShownSelected());
    EXPECT_FALSE(engine().settings()->HasKey(kReducedMotionKey));

    ASSERT_TRUE(Tap(engine().Find("ReducedMotionButton")));
    EXPECT_EQ(Caption(), "Reduced motion: On");
    EXPECT_TRUE(ShownSelected());
    EXPECT_TRUE(ReducedMotion(engine()));
    EXPECT_TRUE(NextRunReads(false));

    // The panel built again (the menu entered anew) shows what is stored.
    OpenSettings();
    EXPECT_EQ(Caption(), "Reduced motion: On");

    ASSERT_TRUE(Tap(engine().Find("ReducedMotionButton")));
    EXPECT_EQ(Caption(), "Reduced motion: Off");
    EXPECT_FALSE(NextRunReads(false));
}

// Until the player chooses, the system's wish (a browser's prefers-reduced-motion) is the
// switch's state; once they choose, their choice wins over it, in this run and the next.
TEST_F(MotionSwitchTest, TheSystemWishHoldsUntilThePlayerChooses) {
    engine().systemReducedMotion = true;
    OpenSettings();
    EXPECT_EQ(Caption(), "Reduced motion: On");
    EXPECT_TRUE(NextRunReads(true));
    EXPECT_FALSE(NextRunReads(false));  // nothing stored yet: each run follows its system

    ASSERT_TRUE(Tap(engine().Find("ReducedMotionButton")));
    EXPECT_EQ(Caption(), "Reduced motion: Off");
    EXPECT_FALSE(ReducedMotion(engine()));
    EXPECT_FALSE(NextRunReads(true));
}

// The switch's row sits inside the panel and clear of every other control on it.
TEST_F(MotionSwitchTest, TheRowLiesInsideThePanelClearOfTheOtherControls) {
    OpenSettings();
    GameObject* popup = engine().Find("SettingsPanel");
    GameObject* panel = popup->FindChild("Panel");
    const Rect inside = panel->WorldRect();
    const Rect row = engine().Find("ReducedMotionButton")->WorldRect();
    EXPECT_GE(row.x, inside.x);
    EXPECT_GE(row.y, inside.y + 10.0f);  // off the panel's frame
    EXPECT_LE(row.x + row.w, inside.x + inside.w);
    EXPECT_LE(row.y + row.h, inside.y + inside.h);
    for (const char* other : {"CloseButton", "ShareButton", "StorePageButton", "RateUsButton", "SoundEffectSlider"}) {
        SCOPED_TRACE(other);
        GameObject* o = popup->Find(other);
        ASSERT_NE(o, nullptr);
        const Rect r = o->WorldRect();
        const bool apart = r.y >= row.y + row.h || r.y + r.h <= row.y || r.x >= row.x + row.w || r.x + r.w <= row.x;
        EXPECT_TRUE(apart);
    }
}

}  // namespace
}  // namespace lumora::test
