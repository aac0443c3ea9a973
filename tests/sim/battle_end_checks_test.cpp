// The simulator's rules on how a battle ends and whether its board can go on, in the real play
// scene: each catches the fault it is for, and a battle that ends or deals anew as it should is
// clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Card.h"
#include "combat/Character.h"
#include "platform/io/Settings.h"
#include "sim/InvariantChecker.h"
#include "support/PlaySceneFixture.h"
#include "support/TutorialKeys.h"

namespace lumora::sim {
namespace {

class BattleEndChecksTest : public lumora::test::PlaySceneFixture {
protected:
    void SetUp() override {
        for (const char* key : lumora::test::kTutorialKeys) engine().settings()->SetInt(key, 1);
        ASSERT_TRUE(StartLevel(3));
        RunSeconds(2.0);  // the first showing is over
    }

    // Runs `frames` frames, checking each.
    void Watch(InvariantChecker& checker, int frames) {
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            checker.Check(gc(), frame_++);
        }
    }

    static bool Reports(const InvariantChecker& c, const std::string& rule) {
        for (const auto& v : c.Violations())
            if (v.rfind(rule + ":", 0) == 0) return true;
        return false;
    }

    // Leaves in play only the first `n` cards, of the kinds given.
    void LeaveCards(std::initializer_list<CardType> kinds) {
        auto& active = gc().listCardActive;
        const size_t n = kinds.size();
        for (size_t i = n; i < active.size(); ++i) gc().listCardInactive.push_back(active[i]);
        active.resize(n);
        size_t i = 0;
        for (CardType k : kinds) active[i++]->SetType(k);
    }

    long frame_ = 0;
};

TEST_F(BattleEndChecksTest, EachEndingFaultIsReported) {
    const struct Case {
        const char* name;
        std::function<void(GameplayControl&)> before;  // checked one frame before the fault, if any
        std::function<void(GameplayControl&)> plant;
        const char* rule;
    } cases[] = {
        {"both popups", nullptr, [](GameplayControl& gc) {
             gc.winPopup->SetActive(true);
             gc.losePopup->SetActive(true);
         }, "won-and-lost"},
        {"a loss after the win", [](GameplayControl& gc) { gc.LevelComplete(); }, [](GameplayControl& gc) {
             gc.winPopup->SetActive(false);
             gc.losePopup->SetActive(true);
         }, "won-and-lost"},
        {"a loss after the last monster's killing hit", nullptr, [](GameplayControl& gc) {
             gc.round = static_cast<int>(gc.levelData->enemies.size());
             gc.SetMonsterHp(0);
             gc.losePopup->SetActive(true);
         }, "won-and-lost"},
        {"no level record", nullptr, [](GameplayControl& gc) { gc.levelData.reset(); }, "empty-battle"},
        {"no enemies", nullptr, [](GameplayControl& gc) { gc.levelData->enemies.clear(); }, "empty-battle"},
        {"no monster", nullptr, [](GameplayControl& gc) { gc.monster.reset(); }, "empty-battle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (::testing::Test::HasFatalFailure()) return;
        SetUp();
        InvariantChecker checker;
        Watch(checker, 5);
        ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
        if (c.before) {
            c.before(gc());
            Watch(checker, 1);
            ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
        }
        c.plant(gc());
        checker.Check(gc(), frame_++);
        EXPECT_TRUE(Reports(checker, c.rule)) << ::testing::PrintToString(checker.Violations());
    }
}

TEST_F(BattleEndChecksTest, ABoardThatCannotBeClearedIsReportedOnlyWhenNoNewBoardComes) {
    // Two singles with the turn held open (a turn that never resolves): the game's own watch
    // waits for the turn, so no new board comes; the rule reports after its frames.
    LeaveCards({CardType::MAGE2, CardType::ARCHER3});
    gc().canFlipCard = false;
    InvariantChecker stuck;
    Watch(stuck, BattleEndChecks::kStuckFrames - 2);
    EXPECT_FALSE(Reports(stuck, "board-stuck")) << "not before its frames";
    Watch(stuck, 4);
    EXPECT_TRUE(Reports(stuck, "board-stuck")) << ::testing::PrintToString(stuck.Violations());

    // The same board with the turn free: the banner shows and a new board is dealt; clean.
    SetUp();
    LeaveCards({CardType::MAGE2, CardType::ARCHER3});
    InvariantChecker dealt;
    Watch(dealt, BattleEndChecks::kStuckFrames + 60);
    EXPECT_EQ(gc().listCardActive.size(), 25u);
    EXPECT_TRUE(dealt.Clean()) << ::testing::PrintToString(dealt.Violations());
}

}  // namespace
}  // namespace lumora::sim
