// Esc in the real play scene: it pauses play through the pause popup and continues from it,
// closes a question asked over the pause popup, and is ignored while the battle is not in play
// (the deal, the intro, the win and lose popups).
#include <gtest/gtest.h>

#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "platform/io/Settings.h"

namespace lumora::test {
namespace {

class PauseKeyTest : public PlayReadyFixture {
protected:
    void Esc() {
        engine().input().QueueKeyDown(Key::Escape);
        RunFrames(1);
    }
};

TEST_F(PauseKeyTest, PausesPlayAndContinues) {
    StartBoard();
    Esc();
    EXPECT_TRUE(Shown(gc().pausePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PAUSING);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    const double gameTime = engine().time().time;
    RunSeconds(1.0);
    EXPECT_EQ(engine().time().time, gameTime) << "the battle stands still while paused";

    Esc();
    EXPECT_FALSE(Shown(gc().pausePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(PauseKeyTest, ClosesTheQuestionOverThePausePopupFirst) {
    StartBoard();
    Esc();
    ASSERT_TRUE(Click("PausePopup/GiveUpButton"));
    ASSERT_TRUE(Shown(gc().giveUpPanel));
    Esc();
    EXPECT_FALSE(Shown(gc().giveUpPanel));
    EXPECT_TRUE(Shown(gc().pausePopup)) << "one Esc closes one layer";
    EXPECT_EQ(engine().time().timeScale, 0.0f);
}

TEST_F(PauseKeyTest, IgnoredOutsidePlay) {
    // During the deal (play not open yet).
    Load(2);
    Esc();
    EXPECT_FALSE(Shown(gc().pausePopup));

    // Over the intro of level 1.
    engine().settings()->SetInt("Tutorial", 0);
    LoadLevel(1);
    ASSERT_TRUE(app().RunUntil([this] { return Shown(gc().introGO); }, 3.0));
    GameManager::gameState = GameState::PLAYING;
    Esc();
    EXPECT_FALSE(Shown(gc().pausePopup));

    // Over the win and the lose popups.
    StartBoard();
    gc().LevelComplete();
    Esc();
    EXPECT_FALSE(Shown(gc().pausePopup));
    StartBoard();
    gc().GameOver(LossCause::HitPoints);
    Esc();
    EXPECT_FALSE(Shown(gc().pausePopup));
    EXPECT_TRUE(Shown(gc().losePopup));
}

}  // namespace
}  // namespace lumora::test
