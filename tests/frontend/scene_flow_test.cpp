// The scene loader with its fade, the splash screen and the camera fit.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/Fading.h"
#include "frontend/LoadSceneFading.h"
#include "frontend/MatchWidth.h"
#include "platform/ui/Overlay.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class SceneFlowTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        engine().RegisterScene("scn_menu", [](Engine& e) { e.CreateObject("MenuRoot"); });
        engine().RegisterScene("scn_select_level", [](Engine& e) { e.CreateObject("SelectRoot"); });
        LoadLevel(Record(2, GameMode::None, {EnemieTiers::one}));  // the play scene builds the loader and its fade
        ASSERT_TRUE(LoadSceneFading::instance);
        ASSERT_TRUE(Fading::instance);
    }
};

TEST_F(SceneFlowTest, TwoLoadsInOneFrameRunOnce) {
    LoadSceneFading::LoadScene("scn_menu");
    LoadSceneFading::LoadScene("scn_select_level");
    RunSeconds(2.0);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
    EXPECT_EQ(engine().Find("SelectRoot"), nullptr);
    // Once idle, the loader takes the next request.
    LoadSceneFading::LoadScene("scn_select_level");
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_select_level");
}

TEST_F(SceneFlowTest, LoadRequestedWhileTimeStandsStillCompletes) {
    engine().time().timeScale = 0.0f;
    LoadSceneFading::LoadScene("scn_select_level");
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_select_level");
    EXPECT_FALSE(LoadSceneFading::instance->loading());
}

TEST_F(SceneFlowTest, HoldersSurviveAndASecondCopyDestroysItself) {
    LoadSceneFading* loader = LoadSceneFading::instance.get();
    engine().LoadSceneNow("scn_play");  // builds a second set of holders
    RunFrames(2);
    EXPECT_EQ(LoadSceneFading::instance.get(), loader);
    int loaders = 0;
    engine().Walk([&](GameObject& o) { loaders += o.GetComponent<LoadSceneFading>() ? 1 : 0; });
    EXPECT_EQ(loaders, 1);
}

TEST_F(SceneFlowTest, SplashLoadsTheMenuAfterTwoSeconds) {
    engine().LoadSceneNow("splash");
    RunSeconds(1.9);
    EXPECT_EQ(engine().activeScene(), "splash");
    RunSeconds(0.2);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
}

// The fade as drawn, in the real scenes: the menu's play button darkens the screen to fully
// opaque in 0.5 s of real time, the scene changes under full cover, and the overlay clears in
// 0.5 s, at any frame rate and while game time stands still.
class SceneFadeTest : public PlaySceneFixture {};

TEST_F(SceneFadeTest, DarkensInHalfASecondCutsUnderFullCoverAndClearsInHalfASecond) {
    const struct {
        double fps;
        float timeScale;
    } cases[] = {{30, 1}, {60, 1}, {144, 1}, {60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, time scale " << c.timeScale);
        app().SetFrameRate(60);
        engine().LoadSceneNow("scn_menu");
        RunSeconds(1.0);
        ASSERT_TRUE(Fading::instance);
        const Overlay* overlay = Fading::instance->gameObject()->GetComponent<Overlay>();
        ASSERT_NE(overlay, nullptr);
        ASSERT_EQ(overlay->alpha, 0.0f);
        app().SetFrameRate(c.fps);
        const double frame = 1.0 / c.fps;
        engine().time().timeScale = c.timeScale;
        ASSERT_TRUE(Tap("PlayButton"));  // the faded load begins in this frame
        const double begun = engine().time().realtimeSinceStartup;
        ASSERT_EQ(engine().activeScene(), "scn_menu");

        // Darkening: opacity follows real time until the cut.
        double cut = -1;
        for (int i = 0; i < 3 * c.fps && cut < 0; ++i) {
            RunFrames(1);
            const double t = engine().time().realtimeSinceStartup - begun;
            if (engine().activeScene() == "scn_select_level") {
                cut = t;
                EXPECT_EQ(overlay->alpha, 1.0f) << "the new scene's first frame is fully covered";
                break;
            }
            EXPECT_NEAR(overlay->alpha, std::min(1.0, t / 0.5), 0.002) << "at " << t << " s";
        }
        ASSERT_GE(cut, 0.5 - 1e-6);
        EXPECT_LE(cut, 0.5 + frame + 1e-6);

        // Clearing starts the frame after the cut and takes 0.5 s.
        double cleared = -1;
        for (int i = 0; i < 3 * c.fps && cleared < 0; ++i) {
            RunFrames(1);
            const double t = engine().time().realtimeSinceStartup - begun - cut;
            EXPECT_NEAR(overlay->alpha, std::clamp(1.0 - (t - frame) / 0.5, 0.0, 1.0), 0.002) << "at " << t << " s";
            if (overlay->alpha == 0.0f) cleared = t;
        }
        ASSERT_GE(cleared, 0.5);
        EXPECT_LE(cleared, 0.5 + 2 * frame + 1e-6);
        EXPECT_FALSE(LoadSceneFading::instance->loading());
        engine().time().timeScale = 1.0f;
    }
}

TEST(MatchWidthTest, KeepsTheSceneWidthAcrossTheScreen) {
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(10.0f, 540.0f, 1080.0f), 10.0f);
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(10.0f, 1080.0f, 1920.0f), 10.0f * 1920.0f / 1080.0f * 0.5f);
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(4.0f, 800.0f, 800.0f), 2.0f);
}

}  // namespace
}  // namespace lumora::test
