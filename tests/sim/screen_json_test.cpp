// What the browser test driver reads of the screen: the scene, the state, the popups and the
// board's cards as shown (a face only once it is turned), from the real play scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "sim/ScreenJson.h"

namespace lumora::test {
namespace {

class ScreenJsonTest : public PlayReadyFixture {
protected:
    nlohmann::json Screen() { return nlohmann::json::parse(sim::ScreenJson(engine(), numbers_)); }
    sim::CardNumbers numbers_;
};

TEST_F(ScreenJsonTest, ShowsTheBoardAsThePlayerSeesIt) {
    StartBoard();
    nlohmann::json s = Screen();
    EXPECT_EQ(s["scene"], "scn_play");
    EXPECT_EQ(s["gameState"], "PLAYING");
    EXPECT_FALSE(s["win"].get<bool>());
    EXPECT_FALSE(s["paused"].get<bool>());
    ASSERT_EQ(s["cards"].size(), 25u);
    for (const auto& c : s["cards"]) {
        EXPECT_TRUE(c["tappable"].get<bool>());
        EXPECT_EQ(c["face"], "") << "no face before the card is turned";
    }

    // Tap the first card at the centre the driver reads: it turns and shows its face.
    const auto first = s["cards"][0];
    ASSERT_TRUE(app().TapAt(Vec2{first["x"].get<float>(), first["y"].get<float>()}));
    RunSeconds(0.6);
    s = Screen();
    const auto turned = s["cards"][0];
    EXPECT_EQ(turned["id"], first["id"]);
    EXPECT_NE(turned["face"], "");
    EXPECT_FALSE(turned["tappable"].get<bool>());
    for (size_t i = 1; i < s["cards"].size(); ++i) EXPECT_EQ(s["cards"][i]["face"], "") << i;

    engine().input().QueueKeyDown(Key::Escape);
    RunFrames(1);
    s = Screen();
    EXPECT_TRUE(s["paused"].get<bool>());
    EXPECT_EQ(s["gameState"], "PAUSING");
}

TEST_F(ScreenJsonTest, OutsideABattleThereAreNoCards) {
    engine().LoadSceneNow(Scenes::kMenu);
    RunFrames(1);
    const nlohmann::json s = Screen();
    EXPECT_EQ(s["scene"], "scn_menu");
    EXPECT_TRUE(s["cards"].empty());
    EXPECT_FALSE(s["win"].get<bool>());
}

}  // namespace
}  // namespace lumora::test
