// A hidden browser tab pauses the battle through the real play scene: a running battle opens
// the pause popup, and whatever is already over the battle stays as it was (the same Esc would
// continue a paused battle or close the question over the pause popup).
#include <gtest/gtest.h>

#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "scenes/BackgroundPause.h"

namespace lumora::test {
namespace {

class BackgroundPauseTest : public PlayReadyFixture {
protected:
    void Background() {
        PauseForBackground(engine());
        RunFrames(1);
    }
};

TEST_F(BackgroundPauseTest, PausesARunningBattleAndKeepsItPaused) {
    StartBoard();
    Background();
    ASSERT_TRUE(Shown(gc().pausePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PAUSING);
    EXPECT_EQ(engine().time().timeScale, 0.0f);

    // Hidden again (the tab flickers, or it is hidden twice): still paused, game time still.
    const double gameTime = engine().time().time;
    Background();
    Background();
    RunSeconds(1.0);
    EXPECT_TRUE(Shown(gc().pausePopup));
    EXPECT_EQ(GameManager::gameState, GameState::PAUSING);
    EXPECT_EQ(engine().time().time, gameTime);
}

TEST_F(BackgroundPauseTest, LeavesTheQuestionOverThePausePopupOpen) {
    StartBoard();
    Background();
    ASSERT_TRUE(Click("PausePopup/GiveUpButton"));
    ASSERT_TRUE(Shown(gc().giveUpPanel));
    Background();
    EXPECT_TRUE(Shown(gc().giveUpPanel));
    EXPECT_TRUE(Shown(gc().pausePopup));
}

// A tab hidden while a pair's strike is under way: nothing is interrupted, and the battle is
// not paused behind the player's back later either (no key is left queued).
TEST_F(BackgroundPauseTest, DuringAStrikeNothingHappensNowOrLater) {
    StartBoard();
    GameManager::gameState = GameState::ATTACKING;
    Background();
    EXPECT_FALSE(engine().input().GetKeyDown(Key::Escape));
    GameManager::gameState = GameState::PLAYING;
    RunFrames(2);
    EXPECT_FALSE(Shown(gc().pausePopup));
}

TEST_F(BackgroundPauseTest, OtherScreensAreLeftAlone) {
    for (const char* scene : {Scenes::kMenu, Scenes::kSelectLevel}) {
        engine().LoadSceneNow(scene);
        RunFrames(1);
        GameManager::gameState = GameState::PLAYING;  // as a battle left it
        Background();
        EXPECT_FALSE(engine().input().GetKeyDown(Key::Escape)) << scene;
        EXPECT_EQ(engine().activeScene(), scene);
    }
}

}  // namespace
}  // namespace lumora::test
