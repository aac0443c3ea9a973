// The simulator's rules catch the faults they are for, in the real play scene.
#include <ostream>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Card.h"
#include "platform/ui/Image.h"
#include "sim/InvariantChecker.h"
#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"

namespace lumora::sim {
namespace {

struct Fault {
    const char* name;
    std::function<void(GameplayControl&)> apply;
    const char* rule;
};
// Test names and failure messages print the case's name, not its bytes.
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

class InvariantCheckerTest : public lumora::test::PlayReadyFixture, public ::testing::WithParamInterface<Fault> {};

bool Reports(const InvariantChecker& c, const std::string& rule) {
    for (const auto& v : c.Violations())
        if (v.rfind(rule + ":", 0) == 0) return true;
    return false;
}

TEST_P(InvariantCheckerTest, ReportsTheFaultAndNothingBefore) {
    // Level 3 of the first stage: three monsters, so a double death stays below the round cap.
    MarkTutorialsSeen();  // no lesson panel holds game time still: play is open
    ASSERT_TRUE(StartLevel(3));
    RunSeconds(2.0);  // the first showing is over; the board is in play
    InvariantChecker checker;
    for (int f = 0; f < 5; ++f) {
        checker.Check(gc(), f);
        RunFrames(1);
    }
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    GetParam().apply(gc());
    checker.Check(gc(), 99);
    EXPECT_TRUE(Reports(checker, GetParam().rule)) << ::testing::PrintToString(checker.Violations());
}

// A quiet frame moves nothing the rules read: what broke in the frame before is counted one
// frame longer, and what held still holds.
TEST_P(InvariantCheckerTest, AQuietFrameCountsTheLastFrameAgain) {
    MarkTutorialsSeen();  // no lesson panel holds game time still: play is open
    ASSERT_TRUE(StartLevel(3));
    RunSeconds(2.0);
    InvariantChecker checker;
    checker.Check(gc(), 1);
    checker.RepeatLast(2);
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    GetParam().apply(gc());
    checker.Check(gc(), 3);
    checker.RepeatLast(4);
    checker.RepeatLast(5);
    bool counted = false;
    for (const auto& v : checker.Violations())
        if (v.rfind(std::string(GetParam().rule) + ":", 0) == 0) {
            EXPECT_NE(v.find("(first at frame 3, 3 frame(s))"), std::string::npos) << v;
            counted = true;
        }
    EXPECT_TRUE(counted) << ::testing::PrintToString(checker.Violations());
}

class InvariantCheckerBoardTest : public lumora::test::PlayReadyFixture {};

// The checker remembers which card each board object holds: a card taken off its object (the
// object still shown in its row) is no longer on the board from the next check on, and the
// list entry that still names it reads as lost.
TEST_F(InvariantCheckerBoardTest, ACardTakenOffItsObjectLeavesTheBoard) {
    MarkTutorialsSeen();  // no lesson panel holds game time still: play is open
    ASSERT_TRUE(StartLevel(3));
    RunSeconds(2.0);
    InvariantChecker checker;
    for (int f = 0; f < 5; ++f) {
        checker.Check(gc(), f);
        RunFrames(1);
    }
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    Card* card = gc().listCardActive.front().get();
    ASSERT_NE(card, nullptr);
    GameObject* object = card->gameObject();
    engine().Destroy(card);
    RunFrames(1);
    ASSERT_TRUE(object->activeSelf());
    checker.Check(gc(), 99);
    EXPECT_TRUE(Reports(checker, "card-lost")) << ::testing::PrintToString(checker.Violations());
    EXPECT_TRUE(Reports(checker, "board-size")) << ::testing::PrintToString(checker.Violations());
    // 24 cards shown and 24 listed: the lost card is not still counted on the board.
    EXPECT_FALSE(Reports(checker, "board-split")) << ::testing::PrintToString(checker.Violations());
}

// A card that shows its back must take a tap: one covered by something that takes the tap
// instead is reported at the next look at what taps reach (within kHitTestEvery checks), not when
// the battle runs out its clock.
TEST_F(InvariantCheckerBoardTest, ACardWhoseBackIsCoveredIsReportedWithinALook) {
    MarkTutorialsSeen();  // no lesson panel holds game time still: play is open
    ASSERT_TRUE(StartLevel(3));
    RunSeconds(2.0);
    InvariantChecker checker;
    for (int f = 0; f < InvariantChecker::kHitTestEvery + 1; ++f) checker.Check(gc(), f);
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    GameObject* card = gc().listCardActive.back()->gameObject();
    GameObject* cover = engine().CreateObject("Cover");
    cover->transform.size = card->transform.size;
    cover->SetWorldPosition(card->WorldPosition());
    cover->sortingOrder = 1000;
    cover->AddComponent<Image>()->raycastTarget = true;
    RunFrames(1);
    for (int f = 0; f < InvariantChecker::kHitTestEvery; ++f) checker.Check(gc(), 100 + f);
    EXPECT_TRUE(Reports(checker, "back-refuses-taps")) << ::testing::PrintToString(checker.Violations());
}

// A card that left play face up but still shows its back looks like one to tap and never takes a
// tap (a swap once stopped the flip that was to show its face): reported at the second look, as
// a card just dealt shows its back, face up and in play, until its show.
TEST_F(InvariantCheckerBoardTest, ACardOutOfPlayShowingItsBackIsReportedAtTheSecondLook) {
    MarkTutorialsSeen();  // no lesson panel holds game time still: play is open
    ASSERT_TRUE(StartLevel(3));
    RunSeconds(2.0);
    InvariantChecker checker;
    for (int f = 0; f < 2 * InvariantChecker::kHitTestEvery + 1; ++f) checker.Check(gc(), f);
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    Card* card = gc().listCardActive.back().get();
    card->LockedCard();  // out of play, face up, its back hidden
    card->lockedCard->SetActive(false);
    card->notActiveCard->SetActive(true);
    for (int f = 0; f < InvariantChecker::kHitTestEvery; ++f) checker.Check(gc(), 100 + f);
    EXPECT_FALSE(Reports(checker, "back-refuses-taps")) << "reported at the first look";
    for (int f = 0; f < InvariantChecker::kHitTestEvery; ++f) checker.Check(gc(), 200 + f);
    EXPECT_TRUE(Reports(checker, "back-refuses-taps")) << ::testing::PrintToString(checker.Violations());
}

// Play that closes and never opens again runs the battle out to its cap whatever is tapped: it
// is reported once it has stayed closed kLongestClosedSeconds, and not before.
TEST_F(InvariantCheckerBoardTest, PlayThatStaysClosedIsReportedAfterTheLongestPause) {
    MarkTutorialsSeen();
    ASSERT_TRUE(StartLevel(2));  // a standard level: no limit runs out meanwhile
    RunSeconds(5.0);
    InvariantChecker checker;
    checker.Check(gc(), 1);
    ASSERT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    gc().canFlipCard = false;
    RunSeconds(InvariantChecker::kLongestClosedSeconds - 5.0);
    checker.Check(gc(), 2);
    EXPECT_TRUE(checker.Clean()) << ::testing::PrintToString(checker.Violations());
    RunSeconds(10.0);
    checker.Check(gc(), 3);
    EXPECT_TRUE(Reports(checker, "play-stays-closed")) << ::testing::PrintToString(checker.Violations());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InvariantCheckerTest,
    ::testing::Values(
        Fault{"CardListedTwice", [](GameplayControl& gc) { gc.listCardInactive.push_back(gc.listCardActive.front()); },
              "card-duplicated"},
        Fault{"CardDroppedFromLists", [](GameplayControl& gc) { gc.listCardActive.pop_back(); }, "board-split"},
        Fault{"CardHiddenButListed", [](GameplayControl& gc) { gc.listCardActive.front()->gameObject()->SetActive(false); },
              "board-split"},
        Fault{"RoundPastTheEnemies", [](GameplayControl& gc) { gc.round = 4; }, "round-too-high"},
        Fault{"MonsterDiedTwice", [](GameplayControl& gc) { gc.round = 2; }, "death-twice"},
        Fault{"StateOutsideTheBattle", [](GameplayControl&) { GameManager::gameState = GameState::MENU; }, "game-state"},
        // The soft lock of a pair that left play showing its back: it looks playable and never
        // takes a tap.
        Fault{"BackShownOutOfPlay",
              [](GameplayControl& gc) {
                  Ref<Card> card = gc.listCardActive.front();
                  gc.listCardActive.erase(gc.listCardActive.begin());
                  gc.listCardInactive.push_back(card);
                  card->col2D->enabled = false;
              },
              "back-refuses-taps"},
        Fault{"NegativeGems", [](GameplayControl&) { GameManager::gameSaveData.gem = -2; }, "save-negative"},
        Fault{"NegativePotions", [](GameplayControl&) { GameManager::gameSaveData.heal = -1; }, "save-negative"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::sim
