// The calm-motion switch in the settings panel, clicked in a real window (offscreen, software
// renderer): the click reaches it through SDL's event queue and the caption drawn changes.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include "platform/ui/Motion.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "support/GameWindowFixture.h"

namespace lumora::test {
namespace {

class MotionSwitchWindow : public GameWindowFixture {};

TEST_F(MotionSwitchWindow, AClickTurnsCalmMotionOnAndThePanelSaysSo) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(30);
    Click("SettingsButton");
    const uint64_t offPixels = [this] {
        app().RunFrames(2, true);
        uint64_t sum = 0;
        for (uint32_t px : app().lastCapture().pixels) sum += px & 0xFF;
        return sum;
    }();
    Click("ReducedMotionButton");
    EXPECT_TRUE(ReducedMotion(engine()));
    EXPECT_EQ(engine().Find("ReducedMotionButton")->FindChild("Label")->GetComponent<Text>()->text,
              "Reduced motion: On");
    const Capture& on = Shoot(2, "settings_reduced_motion.png");
    uint64_t sum = 0;
    for (uint32_t px : on.pixels) sum += px & 0xFF;
    EXPECT_NE(sum, offPixels);  // the switch's new caption and look were drawn
}

}  // namespace
}  // namespace lumora::test
#endif
