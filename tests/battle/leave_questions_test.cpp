// Every way out of a battle asks alike: while the battle could still go on (in play, or lost
// with its continue on offer) each one asks first and leaves only on Yes; once nothing is left
// to lose (the continue used and the battle lost again) each one leaves at once. Real taps on
// the real popups.
#include <gtest/gtest.h>

#include <string>

#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "frontend/LoadSceneFading.h"

namespace lumora::test {
namespace {

class LeaveQuestionsTest : public PlayReadyFixture {
protected:
    // A faded load on its way, or the battle already gone (a direct load is done within the tap's frame).
    bool Leaving() { return LoadSceneFading::Pending() || !engine().pendingScene().empty() || !battle; }
    Ref<GameplayControl> battle;
    bool TapIn(const std::string& popup, const std::string& button) {
        GameObject* p = engine().Find(popup);
        return p && Tap(p->Find(button));
    }
};

enum class Before { Paused, LostWithContinue, LostAgain };

struct WayOut {
    const char* name;
    Before before;
    const char* popup;
    const char* button;
    const char* question;  // the panel that asks; nullptr: leaves at once
};

TEST_F(LeaveQuestionsTest, EveryWayOutAsksWhileTheBattleCouldGoOn) {
    const WayOut cases[] = {
        {"pause replay", Before::Paused, "PausePopup", "ReplayButton", "RestartLevelPanel"},
        {"pause levels", Before::Paused, "PausePopup", "MenuButton", "LeaveLevelPanel"},
        {"pause give up", Before::Paused, "PausePopup", "GiveUpButton", "GiveUpPanel"},
        {"defeat restart", Before::LostWithContinue, "LosePopup", "RestartButton", "RestartLevelPanel"},
        {"defeat give up", Before::LostWithContinue, "LosePopup", "GiveUpButton", "GiveUpPanel"},
        {"second defeat restart", Before::LostAgain, "LosePopup", "RestartButton", nullptr},
        {"second defeat give up", Before::LostAgain, "LosePopup", "GiveUpButton", nullptr},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::gameSaveData.gem = 10;
        StartBoard(2);
        battle = GameplayControl::instance;
        switch (c.before) {
            case Before::Paused:
                gc().Pause(true);
                break;
            case Before::LostAgain:
                gc().SetHp(0);
                RunFrames(2);
                ASSERT_TRUE(TapIn("LosePopup", "ContinueGemButton"));
                RunFrames(2);
                [[fallthrough]];
            case Before::LostWithContinue:
                gc().SetHp(0);
                RunFrames(2);
                break;
        }
        RunFrames(1);
        ASSERT_TRUE(engine().Find(c.popup)->activeInHierarchy());
        ASSERT_TRUE(TapIn(c.popup, c.button));
        if (!c.question) {
            EXPECT_TRUE(Leaving()) << "nothing left to lose: it leaves at once";
            RunSeconds(1.0);
            continue;
        }
        GameObject* question = engine().Find(c.question);
        ASSERT_TRUE(question->activeInHierarchy()) << "it asks first";
        EXPECT_FALSE(Leaving());
        // No: back where it was, nothing left.
        ASSERT_TRUE(TapIn(c.question, "NoButton"));
        EXPECT_FALSE(question->activeInHierarchy());
        EXPECT_FALSE(Leaving());
        EXPECT_TRUE(engine().Find(c.popup)->activeInHierarchy());
        // Asked again, Yes leaves.
        ASSERT_TRUE(TapIn(c.popup, c.button));
        ASSERT_TRUE(TapIn(c.question, "YesButton"));
        EXPECT_TRUE(Leaving());
        RunSeconds(1.0);
    }
}

}  // namespace
}  // namespace lumora::test
