// The scene loader with its fade, the splash screen and the camera fit.
#include <gtest/gtest.h>

#include "frontend/Fading.h"
#include "frontend/LoadSceneFading.h"
#include "frontend/MatchWidth.h"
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

TEST_F(SceneFlowTest, FadedLoadDarkensLoadsAndClears) {
    LoadSceneFading::LoadScene("scn_menu");
    EXPECT_TRUE(LoadSceneFading::instance->loading());
    EXPECT_EQ(Fading::instance->direction(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(engine().activeScene(), "scn_play");
    EXPECT_GT(Fading::instance->alpha, 0.0f);
    RunSeconds(0.3);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
    EXPECT_FALSE(LoadSceneFading::instance->loading());
    EXPECT_EQ(Fading::instance->direction(), -1);
    EXPECT_GT(Fading::instance->alpha, 0.9f);  // the new scene shows fully covered, then clears
    const float covered = Fading::instance->alpha;
    RunSeconds(1.0);
    EXPECT_LT(Fading::instance->alpha, covered);
    RunSeconds(2.0);
    EXPECT_EQ(Fading::instance->alpha, 0.0f);
}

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

TEST(MatchWidthTest, KeepsTheSceneWidthAcrossTheScreen) {
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(10.0f, 540.0f, 1080.0f), 10.0f);
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(10.0f, 1080.0f, 1920.0f), 10.0f * 1920.0f / 1080.0f * 0.5f);
    EXPECT_FLOAT_EQ(MatchWidth::HalfHeight(4.0f, 800.0f, 800.0f), 2.0f);
}

}  // namespace
}  // namespace lumora::test
