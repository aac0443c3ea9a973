// Esc in the real play scene: it pauses play through the pause popup and continues from it,
// closes a question asked over the pause popup, presses a tutorial panel's OK (top-most first),
// and is ignored while the battle is not in play (the deal, the win and lose popups).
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

// Two tutorial panels open at once (the intro over a special's): each Esc is the OK of the
// top-most one; game time stays stopped until the last is closed; no pause popup opens.
TEST_F(PauseKeyTest, PressesTheTopTutorialsOkFirst) {
    engine().settings()->SetInt("Tutorial", 0);
    LoadLevel(1);
    ASSERT_TRUE(app().RunUntil([this] { return Shown(gc().introGO); }, 3.0));
    gc().iceTut->SetActive(true);  // as a special's first showing opens it
    ASSERT_EQ(engine().time().timeScale, 0.0f);
    Esc();
    EXPECT_FALSE(Shown(gc().introGO));
    EXPECT_TRUE(Shown(gc().iceTut));
    EXPECT_EQ(engine().time().timeScale, 0.0f) << "another panel is still open";
    Esc();
    EXPECT_FALSE(Shown(gc().iceTut));
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(Shown(gc().pausePopup));
}

}  // namespace
}  // namespace lumora::test
