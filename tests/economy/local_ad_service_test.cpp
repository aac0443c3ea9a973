/*
 * Runs the desktop house ads through real frames and taps to check what the player sees and what
 * the caller is told. The fixture installs the service into the engine, and each test then starts
 * an ad, advances time and looks up parts of the overlay by path. Rewarded and interstitial ads
 * exclude each other: while one is up, neither reports ready. The callback answers during the
 * closing tap itself, whereas the overlay object is looked for only after further frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace lumora::test {
namespace {

class LocalAdServiceTest : public EngineFixture {
protected:
    LocalAdServiceTest() {
        InstallLocalAdService(engine());
        // The engine's services own the object and this pointer only borrows it. The cast gives
        // null if another ad service is installed.
        ads = dynamic_cast<LocalAdService*>(engine().services()->ads.get());
    }
    GameObject* Part(const char* path) const {
        GameObject* root = ads->overlay();
        return root ? root->Find(path) : nullptr;
    }
    std::string TextOf(const char* path) const {
        GameObject* o = Part(path);
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        // The marker makes a missing object or component fail a text comparison instead of
        // crashing, and keeps it apart from an empty text.
        return t ? t->text : "<none>";
    }
    LocalAdService* ads = nullptr;
};

TEST_F(LocalAdServiceTest, RewardedCountsDownInRealTimeAndClosingEarlyIsSkipped) {
    ASSERT_NE(ads, nullptr);
    std::vector<AdResult> results;
    engine().time().timeScale = 0.0f;  // a lose popup holds game time still
    ads->ShowRewarded([&](AdResult r) { results.push_back(r); });
    EXPECT_FALSE(ads->RewardedReady());
    EXPECT_FALSE(ads->InterstitialReady());
    EXPECT_EQ(TextOf("Panel/Countdown"), "5");
    // After 2.5 of the 5 seconds, 2.5 remain and the countdown rounds up to 3, even with the time
    // scale at 0.
    app().RunSeconds(2.5);
    EXPECT_EQ(TextOf("Panel/Countdown"), "3");
    EXPECT_FALSE(Part("Panel/Collect")->activeSelf());
    ASSERT_TRUE(app().Tap(Part("Panel/Close")));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], AdResult::Skipped);
    EXPECT_FALSE(ads->Showing());
    // Further frames would expose a second answer, and they let the closed overlay leave the
    // engine before it is searched by name.
    app().RunFrames(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(engine().Find("HouseAdVideo"), nullptr);
    EXPECT_TRUE(ads->RewardedReady());
}

TEST_F(LocalAdServiceTest, RewardedWatchedToTheEndFinishesOnce) {
    std::vector<AdResult> results;
    ads->ShowRewarded([&](AdResult r) { results.push_back(r); });
    // At 4.9 s about 0.1 s remains, still shown as 1. The next 0.2 s crosses the 5 s mark and
    // reveals Collect.
    app().RunSeconds(4.9);
    EXPECT_FALSE(Part("Panel/Collect")->activeSelf());
    EXPECT_EQ(TextOf("Panel/Countdown"), "1");
    app().RunSeconds(0.2);
    EXPECT_TRUE(Part("Panel/Collect")->activeSelf());
    EXPECT_EQ(TextOf("Panel/Caption"), "Reward earned!");
    EXPECT_TRUE(results.empty()) << "the grant waits for the player to close the video";
    ASSERT_TRUE(app().Tap(Part("Panel/Collect")));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], AdResult::Finished);
}

TEST_F(LocalAdServiceTest, InterstitialSwallowsTapsUntilClosedAndSurvivesSceneChange) {
    bool underTapped = false;
    engine().RegisterScene("a", [&](Engine& e) {
        GameObject* b = e.CreateObject("Under");
        // The button fills the canvas, so a tap that passed through the ad anywhere would set the
        // flag.
        b->transform.size = {kCanvasWidth, kCanvasHeight};
        b->AddComponent<Button>()->AddListener([&] { underTapped = true; });
    });
    engine().RegisterScene("b", [](Engine& e) { e.CreateObject("Other"); });
    engine().LoadSceneNow("a");
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    ASSERT_TRUE(ads->Showing());
    app().TapAt({0.0f, 900.0f});  // outside the close button
    EXPECT_FALSE(underTapped);
    EXPECT_EQ(closed, 0);
    engine().LoadSceneNow("b");
    ASSERT_NE(Part("Panel/Close"), nullptr);
    ASSERT_TRUE(app().Tap(Part("Panel/Close")));
    EXPECT_EQ(closed, 1);
    app().RunFrames(1);
    EXPECT_EQ(engine().Find("HouseAdInterstitial"), nullptr);
    EXPECT_TRUE(ads->InterstitialReady());
}

TEST_F(LocalAdServiceTest, OneAtATimeAndReadableLayout) {
    ads->ShowInterstitial([] {});
    std::vector<AdResult> results;
    // The refused request answers Failed inside the call, before any frame runs.
    ads->ShowRewarded([&](AdResult r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], AdResult::Failed);
    app().RunFrames(1);
    ads->overlay()->Find("Panel/Close")->GetComponent<Button>()->Click();
    app().RunFrames(1);
    ads->ShowRewarded([](AdResult) {});
    app().RunFrames(1);
    for (GameObject* root : {ads->overlay()}) {
        std::vector<Text*> texts;
        // Passing true takes in inactive children, so Collect is measured although it is still
        // hidden.
        root->GetComponentsInChildren(texts, true);
        ASSERT_FALSE(texts.empty());
        for (Text* t : texts) EXPECT_GE(t->fontSize, 36.0f) << t->gameObject()->name;
        std::vector<Button*> buttons;
        root->GetComponentsInChildren(buttons, true);
        ASSERT_EQ(buttons.size(), 2u);
        for (Button* b : buttons) {
            EXPECT_GE(b->gameObject()->transform.size.x, 120.0f);
            EXPECT_GE(b->gameObject()->transform.size.y, 120.0f);
        }
    }
}

}  // namespace
}  // namespace lumora::test
