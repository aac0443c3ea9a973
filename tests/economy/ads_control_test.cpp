/*
 * Checks when level results lead to an interstitial and how rewarded requests are recorded, with a
 * scripted ad service standing in for real ads. The fixture installs that service first and then
 * creates one AdsControl, which the tests drive by calling CountLevelResult or ShowRewardedAd.
 * Since the gap between ads is random, tests that need a certain result to show an ad write
 * adShowCount and adCount by hand. The scripted service counts what was shown and decides whether
 * an ad is available.
 */
#include <gtest/gtest.h>

#include "data/GameManager.h"
#include "economy/AdsControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdService.h"

namespace lumora::test {
namespace {

class AdsControlTest : public EngineFixture {
protected:
    // The service is installed in the initializer list, so it is in place before the body creates
    // the AdsControl.
    AdsControlTest() : ads(ScriptedAdService::Install(engine())) {
        GameManager::ResetForTests(dir().path());
        engine().RegisterScene("empty", [](Engine& e) { e.CreateObject("Nothing"); });
        control = Create();
    }
    AdsControl* Create() {
        GameObject* o = engine().CreateObject("AdsControl");
        return o->AddComponent<AdsControl>();
    }
    ScriptedAdService& ads;
    AdsControl* control = nullptr;
};

TEST_F(AdsControlTest, OneLiveInstanceSurvivesSceneChanges) {
    ASSERT_EQ(AdsControl::instance.get(), control);
    EXPECT_GE(control->adShowCount, 0);
    EXPECT_LE(control->adShowCount, 2);
    control->adCount = 2;
    // Held as a Ref because it reads as null once its object is destroyed, which a raw pointer
    // could not show.
    Ref<AdsControl> second = Create();
    app().RunFrames(1);
    EXPECT_EQ(AdsControl::instance.get(), control);
    EXPECT_EQ(second.get(), nullptr) << "the later copy destroys its own object";
    engine().LoadSceneNow("empty");
    app().RunFrames(1);
    ASSERT_EQ(AdsControl::instance.get(), control);
    EXPECT_EQ(control->adCount, 2) << "the counter lives for the whole run";
}

// With a gap k, results 1..k only count; result k+1 attempts an interstitial and draws a new gap.
TEST_F(AdsControlTest, InterstitialComesWithTheResultAfterTheGap) {
    for (int gap : {0, 1, 2}) {
        SCOPED_TRACE(gap);
        control->adCount = 0;
        control->adShowCount = gap;
        ads.interstitialsShown = 0;
        // With gap 0 this loop is skipped and the very first result shows the ad. With gap 2 it
        // leaves adCount at 1 and then 2, and the third result shows the ad.
        for (int result = 1; result <= gap; ++result) {
            control->CountLevelResult();
            EXPECT_EQ(control->adCount, result);
            EXPECT_EQ(ads.interstitialsShown, 0);
        }
        control->CountLevelResult();
        EXPECT_EQ(ads.interstitialsShown, 1);
        EXPECT_EQ(control->adCount, 0);
        EXPECT_GE(control->adShowCount, 0);
        EXPECT_LE(control->adShowCount, 2);
    }
}

TEST_F(AdsControlTest, FreshGapsAreDrawnFromZeroToTwo) {
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        control->ResetAdCount();
        // These must stop the test on failure, because the value is used as an index into seen
        // just below.
        ASSERT_GE(control->adShowCount, 0);
        ASSERT_LE(control->adShowCount, 2);
        ++seen[control->adShowCount];
    }
    // An even draw gives each gap about 100 of the 300 tries, so 50 leaves wide room for chance
    // while still catching a gap that hardly ever comes.
    for (int n : seen) EXPECT_GT(n, 50);
}

TEST_F(AdsControlTest, NoInterstitialAfterAPurchaseButTheCounterStillResets) {
    GameManager::gameSaveData.removeAds = true;
    // Count and gap are equal, so the next result is due an interstitial and only removeAds can
    // hold it back.
    control->adShowCount = 2;
    control->adCount = 2;
    control->CountLevelResult();
    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_EQ(control->adCount, 0);
    // Nothing available behaves the same way.
    GameManager::gameSaveData.removeAds = false;
    ads.interstitialAvailable = false;
    control->adShowCount = 0;
    control->adCount = 0;
    control->CountLevelResult();
    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_EQ(control->adCount, 0);
}

TEST_F(AdsControlTest, InterstitialClosedWritesOnlyInDebugMode) {
    LogCapture log;
    Text* debug = engine().CreateObject("Debug")->AddComponent<Text>();
    // The label is wired from the start, so the silence after the first ad comes from debugMode
    // being off.
    control->debugText = debug;
    control->adShowCount = 0;
    control->CountLevelResult();
    ASSERT_EQ(ads.interstitialsShown, 1);
    EXPECT_FALSE(log.Contains("Interstitial closed"));
    control->debugMode = true;
    // The first ad drew a new random gap, so it is set to 0 again to make the next result due.
    control->adShowCount = 0;
    control->CountLevelResult();
    const std::string line = std::string("Interstitial closed from: ") + AdsControl::kAdvertiser + " -> Resume Game ";
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_EQ(debug->text, line);
}

TEST_F(AdsControlTest, RewardedRequestRemembersItsTypeAndNeedsAVideo) {
    ads.rewardedAvailable = false;
    // The type is recorded even though no video can be shown.
    control->ShowRewardedAd("Double");
    EXPECT_EQ(control->rewardedADType(), "Double");
    EXPECT_EQ(ads.rewardedShown, 0);
    ads.rewardedAvailable = true;
    // With no outcome set, the scripted video stays open until EndRewarded is called.
    ads.rewardedOutcome.reset();
    control->ShowRewardedAd("Continue");
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(control->rewardedADType(), "Continue");
    // Finishing outside a battle grants to no one and does not fail.
    LogCapture log;
    ads.EndRewarded(AdResult::Finished);
    EXPECT_TRUE(log.Contains("outside a battle"));
}

}  // namespace
}  // namespace lumora::test
