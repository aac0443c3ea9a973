// How a battle ends, in the real play scene on the manual clock: the killing hit on the last
// monster against every route to a loss that can land in its death sequence, the loss that comes
// first against a hit still on its way, and what a continue gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "combat/Character.h"
#include "battle/WinPopupControl.h"
#include "platform/services/Analytics.h"
#include "battle/PlayReadyFixture.h"

namespace lumora::test {
namespace {

class BattleEndTest : public PlayReadyFixture {
protected:
    // Play open on `record`, cards down, the power-up lock over, the party without shield and
    // the monster's counter far from its turn.
    void Ready(const LevelData& record) {
        GameManager::gameSaveData.playerHP = 100;
        GameManager::gameSaveData.kill = 3;
        GameManager::gameSaveData.gem = 10;
        MarkTutorialsSeen();
        ASSERT_TRUE(StartLevel(record));
        ASSERT_TRUE(app().RunUntil([this] { return AllDownAndStill(); }, 3.0));
        ASSERT_TRUE(app().RunUntil([this] { return gc().killBtn->interactable; }, 3.0));
        gc().SetPlayerShieldLevel(0);
        gc().SetTurnCount(50);
    }

    int EventCount(const std::string& name) {
        const auto& events = app().analytics()->events();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    // Turns a mismatching pair through taps (the second card starts the turn's ticks and, in a
    // Turns level, its count-down).
    void TapMismatch() {
        Card* a = FindCard(CardType::WARRIOR1);
        Card* b = FindCard(CardType::ARCHER1);
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(Tap(a->gameObject()));
        ASSERT_EQ(gc().choosingCard.get(), a);
        ASSERT_TRUE(Tap(b->gameObject()));
        ASSERT_FALSE(gc().canFlipCard) << "the second card was taken";
    }

    void TapKill() {
        const int before = GameManager::gameSaveData.kill;
        ASSERT_TRUE(Tap(gc().killBtn->gameObject()));
        ASSERT_EQ(GameManager::gameSaveData.kill, before - 1) << "the instant kill was taken";
    }
};

// The last monster's killing hit lands, then each route to a loss comes due inside the 2.5 s of
// its death sequence. The kill decides: the level completes once, nothing is lost, and the timer
// and turn limit stand where the hit left them.
TEST_F(BattleEndTest, TheKillingHitOnTheLastMonsterWinsWhateverComesDueInItsDeathSequence) {
    const struct Route {
        const char* name;
        GameMode mode;
        double killAfter;  // seconds of play from the second card to the kill tap
        std::function<void(GameplayControl&)> arm;
    } routes[] = {
        // The level timer runs out 2 s after the second card; the kill lands at 0.6 s.
        {"timer", GameMode::Timed, 0.1, [](GameplayControl& gc) { gc.StartLevelTimer(2); }},
        // A poison tick on the party, started by the second card, lands at 0.75 s.
        {"party tick", GameMode::None, 0.1,
         [](GameplayControl& gc) {
             gc.specialTurns = 2;
             gc.currentSpecial = Specials::Poison;
             gc.specialAmount = 500;
         }},
        // The mismatch at 1 s brings the monster's turn; its hit lands on the party at 1.3 s,
        // after the kill at 1.1 s.
        {"party at 0 hp", GameMode::None, 0.6,
         [](GameplayControl& gc) {
             gc.SetTurnCount(1);
             gc.monster->atk = 500;
         }},
        // The last turn: counted at 1 s, checked as out of turns at 2 s.
        {"turns", GameMode::Turns, 0.1, [](GameplayControl& gc) { gc.turnsLeft = 1; }},
        // The same, with the kill landing at 1.1 s: between the count and the check.
        {"turns, counted before the kill", GameMode::Turns, 0.6, [](GameplayControl& gc) { gc.turnsLeft = 1; }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Ready(Record(2, route.mode, {EnemieTiers::one}));
        if (HasFatalFailure()) return;
        const int failedBefore = log().Count("GameOver Activated");
        const int completedBefore = EventCount("Level 2 Completed");
        const int lostBefore = EventCount("Level 2 Failed");
        route.arm(gc());
        TapMismatch();
        if (HasFatalFailure()) return;
        RunSeconds(route.killAfter);
        TapKill();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(app().RunUntil([this] { return gc().monsterHp() == 0; }, 1.0));
        EXPECT_TRUE(gc().battleWon());
        const int timeAtKill = gc().timeLeft();
        const int turnsAtKill = gc().turnsLeft;

        RunSeconds(4.0);
        EXPECT_EQ(GameManager::gameState, GameState::WIN);
        EXPECT_TRUE(Shown(gc().winPopup));
        EXPECT_FALSE(Shown(gc().losePopup));
        EXPECT_EQ(log().Count("GameOver Activated"), failedBefore);
        EXPECT_FALSE(gc().battleLost());
        EXPECT_EQ(EventCount("Level 2 Completed"), completedBefore + 1);
        EXPECT_EQ(EventCount("Level 2 Failed"), lostBefore);
        EXPECT_GT(gc().hp(), 0) << "nothing lands on the party after the kill";
        EXPECT_FALSE(gc().levelTimer().Running());
        EXPECT_EQ(gc().timeLeft(), timeAtKill);
        EXPECT_EQ(gc().turnsLeft, turnsAtKill);
        if (route.mode == GameMode::Timed) {
            EXPECT_GE(timeAtKill, 1);
        }
        if (route.mode == GameMode::Turns) {
            // Counted before the kill the last turn is spent; after it, it is not counted.
            EXPECT_EQ(turnsAtKill, route.killAfter < 0.5 ? 1 : 0);
        }
        // Once won, a loss is refused outright.
        gc().GameOver(LossCause::HitPoints);
        EXPECT_FALSE(Shown(gc().losePopup));
        EXPECT_EQ(GameManager::gameState, GameState::WIN);
    }
}

// The killing hit on the last monster decides the battle, but the board stays open for the 2.5 s
// of its death sequence: a potion pair turned then still heals and can raise the stars, a miss
// brings no monster turn, and a pair still resolving when the win popup shows leaves the win as
// it is.
TEST_F(BattleEndTest, TheBoardTakesTapsThroughTheLastMonstersDeathAndTheWinStandsWhateverTheyDo) {
    Ready(Record(2, GameMode::None, {EnemieTiers::one}));
    GameManager::gameSaveData.playerHP = 30;  // the stars' scale: a third is 10 (11 with the win's +2)
    gc().SetHp(5);
    gc().SetTurnCount(1);  // a miss would bring the monster's turn
    TapKill();
    ASSERT_TRUE(app().RunUntil([this] { return gc().monsterHp() == 0 && GameManager::gameState == GameState::PLAYING; }, 1.0));
    ASSERT_TRUE(gc().battleWon());
    const int potion = FindCard(CardType::HP)->cardValue;
    ASSERT_EQ(potion, 6);

    // A miss first: counted, but the beaten monster takes no turn.
    const int monsterAttacks = log().Count("No Special Attack") + log().Count("Enemy has");
    TapMismatch();
    if (HasFatalFailure()) return;
    RunSeconds(1.05);
    EXPECT_EQ(log().Count("No Special Attack") + log().Count("Enemy has"), monsterAttacks) << "no monster turn";
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);

    // Then the potion pair, still inside the death sequence.
    Card* a = FindCard(CardType::HP);
    ASSERT_TRUE(a);
    ASSERT_TRUE(Tap(a->gameObject()));
    Card* b = nullptr;
    for (const auto& ref : gc().listCardActive)
        if (ref && ref.get() != a && ref->type() == CardType::HP) b = ref.get();
    ASSERT_TRUE(b);
    ASSERT_TRUE(Tap(b->gameObject()));
    RunSeconds(1.05);
    EXPECT_EQ(gc().hp(), 5 + potion) << "the potion pair heals";
    ASSERT_FALSE(Shown(gc().winPopup)) << "still inside the death sequence";

    // A last pair turned just before the level completes resolves after the win popup shows.
    Card* c = FindCard(CardType::SHIELD);
    ASSERT_TRUE(c);
    ASSERT_TRUE(Tap(c->gameObject()));
    Card* d = nullptr;
    for (const auto& ref : gc().listCardActive)
        if (ref && ref.get() != c && ref->type() == CardType::SHIELD) d = ref.get();
    ASSERT_TRUE(d);
    RunFrames(1);
    ASSERT_TRUE(Tap(d->gameObject()));
    ASSERT_FALSE(gc().canFlipCard) << "the pair resolves a second from now";
    ASSERT_TRUE(app().RunUntil([this] { return Shown(gc().winPopup); }, 1.0));
    ASSERT_FALSE(gc().canFlipCard) << "the win popup came first";
    RunSeconds(2.0);
    EXPECT_TRUE(gc().canFlipCard) << "the pair resolved behind the popup";
    Card* e = FindCard(CardType::ARCHER2);
    ASSERT_TRUE(e);
    Tap(e->gameObject());
    EXPECT_FALSE(gc().choosingCard) << "no card is taken once the level is complete";
    EXPECT_EQ(GameManager::gameState, GameState::WIN);
    EXPECT_EQ(gc().winPopup->GetComponent<WinPopupControl>()->stars(), 2) << "11 of 30: two stars, not one";
    EXPECT_EQ(log().Count("GameOver Activated"), 0);
}

// The last turn's mismatch while a poison tick kills a monster that is not the last: one monster
// is still to come, so the out-of-turns check 2 s after the second card loses the level in the
// middle of the death sequence. The loss stands while that sequence brings the next monster, and
// a continue resumes the battle against it with the turns it adds.
TEST_F(BattleEndTest, OutOfTurnsDuringTheDeathOfAMonsterThatIsNotTheLastLosesAndAContinueFacesTheNext) {
    Ready(Record(2, GameMode::Turns, {EnemieTiers::one, EnemieTiers::one}));
    gc().turnsLeft = 1;
    gc().SetMonsterHp(1);
    gc().monster->characterControl->poisoned = true;
    gc().poisonedTurns = 1;
    TapMismatch();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app().RunUntil([this] { return gc().monsterHp() == 0; }, 1.0)) << "the tick kills";
    EXPECT_FALSE(gc().battleWon()) << "a monster is still to come";
    RunSeconds(1.3);  // past the check, 2 s after the second card; the death sequence runs on
    EXPECT_EQ(gc().turnsLeft, 0);
    EXPECT_EQ(gc().lossCause(), LossCause::Turns);
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_EQ(gc().round, 1);
    RunSeconds(1.5);  // the death sequence's end brings the next monster under the popup
    ASSERT_TRUE(gc().monster && gc().monster->characterControl);
    EXPECT_GT(gc().monsterHp(), 0) << "the next monster";
    EXPECT_TRUE(gc().battleLost());
    EXPECT_TRUE(Shown(gc().losePopup));
    EXPECT_FALSE(gc().battleWon());
    EXPECT_FALSE(Shown(gc().winPopup));
    EXPECT_EQ(log().Count("GameOver Activated"), 1);
    // The popup takes the taps: no card under it turns.
    Card* under = FindCard(CardType::WARRIOR1);
    ASSERT_NE(under, nullptr);
    Tap(under->gameObject());
    EXPECT_EQ(under->faceType(), CardFaceType::FACE_DOWN);
    EXPECT_FALSE(gc().choosingCard);

    ASSERT_TRUE(Tap(engine().Find("ContinueGemButton")));
    EXPECT_FALSE(gc().battleLost());
    EXPECT_EQ(gc().turnsLeft, 5);
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    RunSeconds(4.0);
    EXPECT_FALSE(gc().battleLost());
    EXPECT_FALSE(gc().battleWon());
    EXPECT_EQ(gc().round, 1);
}

// The reverse order: the timer runs out while a killing hit is on its way. The loss stands; the
// hit waits under the lose popup and lands only when the player continues, which then wins.
TEST_F(BattleEndTest, AHitOnItsWayWhenTheBattleIsLostLandsOnlyAfterAContinue) {
    Ready(Record(2, GameMode::Timed, {EnemieTiers::one}));
    gc().StartLevelTimer(1);
    RunSeconds(0.7);
    TapKill();
    ASSERT_TRUE(app().RunUntil([this] { return gc().battleLost(); }, 1.0));
    EXPECT_EQ(gc().lossCause(), LossCause::Time);
    RunSeconds(4.0);
    EXPECT_GT(gc().monsterHp(), 0) << "no kill under the lose popup";
    EXPECT_FALSE(gc().battleWon());
    EXPECT_FALSE(Shown(gc().winPopup));
    EXPECT_EQ(EventCount("Level 2 Completed"), 0);
    // A direct completion is refused too while the loss is on show.
    gc().LevelComplete();
    EXPECT_FALSE(Shown(gc().winPopup));
    EXPECT_NE(GameManager::gameState, GameState::WIN);

    ASSERT_TRUE(Tap(engine().Find("ContinueGemButton")));
    EXPECT_FALSE(gc().battleLost());
    RunSeconds(4.0);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(GameManager::gameState, GameState::WIN);
    EXPECT_TRUE(Shown(gc().winPopup));
    EXPECT_FALSE(Shown(gc().losePopup));
    EXPECT_EQ(EventCount("Level 2 Completed"), 1);
}

// A continue adds to what the player had, and its offer says so.
TEST_F(BattleEndTest, AContinueNeverLeavesLessTimeOrFewerTurnsAndItsOfferSaysWhatItGives) {
    const struct Case {
        const char* name;
        GameMode mode;
        LossCause cause;
        int left;  // seconds or turns left at the loss
        const char* offer;
        int after;  // seconds or turns after the continue
        int hpAfter;
    } cases[] = {
        {"timed, hit points", GameMode::Timed, LossCause::HitPoints, 55,
         "Continue where you died with\n25% health recovered\nand 20 seconds added to timer", 78, 25},
        {"timed, time", GameMode::Timed, LossCause::Time, 0, "Continue where you died with\n20 seconds added to timer",
         23, 60},
        {"turns, hit points", GameMode::Turns, LossCause::HitPoints, 12,
         "Continue where you died with\n25% health recovered\nand 5 more turns added", 17, 25},
        {"turns, turns", GameMode::Turns, LossCause::Turns, 0, "Continue where you died with\n5 more turns added", 5, 60},
        {"standard, hit points", GameMode::None, LossCause::HitPoints, 0,
         "Continue where you died with\n25% health recovered", 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready(Record(3, c.mode, {EnemieTiers::one, EnemieTiers::two}));
        if (HasFatalFailure()) return;
        gc().SetHp(60);
        if (c.mode == GameMode::Timed) {
            gc().StartLevelTimer(c.left + 1);
            RunSeconds(1.05);
            ASSERT_EQ(gc().timeLeft(), c.left);
        }
        if (c.mode == GameMode::Turns) gc().turnsLeft = c.left;
        if (c.cause == LossCause::HitPoints) {
            gc().SetHp(0);
        } else if (c.mode == GameMode::Turns) {
            gc().GameOver(LossCause::Turns);
        } else {
            ASSERT_TRUE(app().RunUntil([this] { return gc().battleLost(); }, 1.0));
        }
        ASSERT_TRUE(Shown(gc().losePopup));
        EXPECT_EQ(gc().lossCause(), c.cause);
        EXPECT_EQ(TextOf(gc().continueText), c.offer);

        const int gems = GameManager::gameSaveData.gem;
        ASSERT_TRUE(Tap(engine().Find("ContinueGemButton")));
        EXPECT_FALSE(Shown(gc().losePopup));
        EXPECT_EQ(GameManager::gameSaveData.gem, gems - 2);
        EXPECT_EQ(Saved().gem, gems - 2) << "the spent gems are saved";
        EXPECT_EQ(gc().hp(), c.hpAfter);
        if (c.mode == GameMode::Timed) {
            EXPECT_EQ(gc().timeLeft(), c.after);
            EXPECT_TRUE(gc().levelTimer().Running());
        }
        if (c.mode == GameMode::Turns) {
            EXPECT_EQ(gc().turnsLeft, c.after);
        }
        // A second tap on the hidden button's operation spends nothing more.
        gc().Continue_Gem();
        EXPECT_EQ(GameManager::gameSaveData.gem, gems - 2);
        // The board is shown face up for the 3 s of real time the continue's count allows for.
        const auto faces = [this](CardFaceType face) {
            return std::all_of(gc().listCardActive.begin(), gc().listCardActive.end(),
                               [face](const Ref<Card>& c) { return c && c->faceType() == face; });
        };
        EXPECT_TRUE(faces(CardFaceType::FACE_UP));
        RunSeconds(2.9);
        EXPECT_TRUE(faces(CardFaceType::FACE_UP));
        RunSeconds(0.2);
        EXPECT_TRUE(faces(CardFaceType::FACE_DOWN));
    }
}

}  // namespace
}  // namespace lumora::test
