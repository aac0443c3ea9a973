// Card selection and matching in the real play scene, through taps on the card objects: the
// tap guards, normal pairs, wild-card pairs, the next-card pair, the end of a board, the
// mismatch and the monster's counter, frozen cards, and the turn limit.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "combat/Character.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace lumora::test {
namespace {

// Most tests here follow one path: ReadyToPlay gives a fresh board, CardsOf picks cards by type in
// list order, TapCard taps them, and RunSeconds or RunUntil moves time on to the moment under
// test. Results are read from the play controller, from GameManager's static state and from counts
// of log lines. Where a result is due at a given time, the test looks shortly before and shortly
// after it. Loops that expect the same log count in each pass clear the log at the end of the
// pass.
class MatchingTest : public BoardFixture {};

TEST_F(MatchingTest, TapsInTheFirstFourSecondsDoNothing) {
    MarkTutorialsSeen();
    ASSERT_TRUE(StartLevel(3));  // play opens 3 s after the deal, cards still face up
    Card* card = gc().listCardActive[3].get();
    const Snapshot before = Take();
    // True from TapCard means that the tap was delivered, not that the game took the card. That is
    // why it is asserted even here, where the snapshot must stay the same; a tap that missed would
    // prove nothing.
    ASSERT_TRUE(TapCard(card));
    EXPECT_EQ(Take(), before);
    RunSeconds(0.5);
    ASSERT_TRUE(TapCard(card));
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(gc().choosingCard);
    // The wait ends on the state of the cards and fails after 1.5 s, so the last tap comes as soon
    // as the board is down and at rest.
    ASSERT_TRUE(app().RunUntil([this] { return AllDownAndStill(); }, 1.5));
    ASSERT_TRUE(TapCard(card));
    EXPECT_EQ(gc().choosingCard.get(), card) << "once turned down it is tappable";
}

// Each case first brings about its blocking state and lets it settle; the snapshot is taken after
// that, so changes made by the setup itself do not count against the tap.
TEST_F(MatchingTest, TapsThatMustChangeNothing) {
    enum class Case { FaceUp, Frozen, Matched, Locked, CannotFlip, Attacking, Pausing, Dying };
    for (Case c : {Case::FaceUp, Case::Frozen, Case::Matched, Case::Locked, Case::CannotFlip, Case::Attacking, Case::Pausing,
                   Case::Dying}) {
        SCOPED_TRACE(static_cast<int>(c));
        ReadyToPlay();
        Card* target = CardsOf(CardType::WARRIOR1)[0];
        switch (c) {
            case Case::FaceUp:
                // The same card is tapped again below. It is already the chosen card, and it must
                // not be paired with itself.
                ASSERT_TRUE(TapCard(target));  // the first card of the turn
                RunSeconds(0.3);
                break;
            case Case::Frozen:
                Freeze(target, 2);
                break;
            case Case::Matched: {
                Card* shield1 = CardsOf(CardType::SHIELD)[0];
                Card* shield2 = CardsOf(CardType::SHIELD)[1];
                ASSERT_TRUE(TapCard(shield1));
                ASSERT_TRUE(TapCard(shield2));
                // A pair leaves the active list one second after the second tap, so 1.2 s is
                // enough to find shield2 among the inactive cards. The target then changes from
                // the WARRIOR1 card to this matched one.
                RunSeconds(1.2);
                ASSERT_TRUE(InInactive(shield2));
                target = shield2;
                break;
            }
            case Case::Locked:
                target->LockedCard();
                break;
            case Case::CannotFlip:
                gc().canFlipCard = false;
                break;
            // The three states are assigned directly, which closes the turn without playing an
            // attack, a pause or a defeat that would change the snapshot by itself.
            case Case::Attacking: GameManager::gameState = GameState::ATTACKING; break;
            case Case::Pausing: GameManager::gameState = GameState::PAUSING; break;
            case Case::Dying: GameManager::gameState = GameState::DYING; break;
        }
        const Snapshot before = Take();
        const CardFaceType face = target->faceType();
        ASSERT_TRUE(TapCard(target));
        RunSeconds(0.3);
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(target->faceType(), face);
        // Where the turn itself is closed, no other card is taken either.
        if (c == Case::CannotFlip || c == Case::Attacking || c == Case::Pausing || c == Case::Dying) {
            ASSERT_TRUE(TapCard(OtherThan(CardType::WARRIOR1, target)));
            RunSeconds(0.3);
            EXPECT_EQ(Take(), before);
        }
        // gameState is static and is not tied to one board, so it is put back by hand before the
        // next case; a leftover DYING would otherwise still be set when the next board is
        // prepared.
        GameManager::gameState = GameState::PLAYING;
    }
}

TEST_F(MatchingTest, NormalPairLeavesPlayOneSecondAfterTheSecondTap) {
    ReadyToPlay();
    Card* a = CardsOf(CardType::HP)[0];
    Card* b = CardsOf(CardType::HP)[1];
    const int hp = gc().hp();
    ASSERT_TRUE(TapCard(a));
    EXPECT_EQ(gc().choosingCard.get(), a);
    EXPECT_EQ(a->faceType(), CardFaceType::FACE_UP);
    ASSERT_TRUE(TapCard(b));
    EXPECT_EQ(b->faceType(), CardFaceType::FACE_UP);
    // The turn closes with the second tap and opens again when the pair is resolved, so no third
    // card can join a pair that is still on the board.
    EXPECT_FALSE(gc().canFlipCard);
    RunSeconds(0.9);
    // At 0.9 s the pair is still in play and the healing has not been given. The next 0.2 s bring
    // the time to 1.1 s, just past the one-second mark, where both have happened.
    EXPECT_TRUE(InActive(a));
    EXPECT_EQ(gc().hp(), hp);
    RunSeconds(0.2);
    EXPECT_EQ(log().Count("Match"), 1);
    EXPECT_EQ(gc().hp(), hp + a->cardValue) << "the potion heals by the card's value";
    EXPECT_EQ(a->cardValue, 6);
    EXPECT_TRUE(gc().isLastTurnMatch);
    EXPECT_TRUE(gc().canFlipCard);
    EXPECT_FALSE(gc().choosingCard);
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING) << "a potion is applied at once";
    for (Card* c : {a, b}) {
        EXPECT_FALSE(InActive(c));
        EXPECT_TRUE(InInactive(c));
        // With its collider off, a matched card no longer takes part in the play, although it
        // stays visible until the next deal.
        EXPECT_FALSE(c->col2D->enabled);
        EXPECT_EQ(c->activeBackgroundSprite->sprite, c->matchedSprite);
        EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP) << "matched cards stay face up";
    }
    // 25 cards are dealt and two have left, which makes 23.
    EXPECT_EQ(gc().listCardActive.size(), 23u);
}

TEST_F(MatchingTest, HeroPairHoldsAttackingUntilTheHitLands) {
    ReadyToPlay();
    Card* a = CardsOf(CardType::ARCHER2)[0];
    Card* b = CardsOf(CardType::ARCHER2)[1];
    const int monsterHp = gc().monsterHp();
    ASSERT_TRUE(TapCard(a));
    ASSERT_TRUE(TapCard(b));
    // 1.05 s is just after the pair has left the board but before the attack has landed, so the
    // state must still be ATTACKING. A longer wait here could miss that window.
    RunSeconds(1.05);
    EXPECT_TRUE(InInactive(b));
    EXPECT_EQ(GameManager::gameState, GameState::ATTACKING);
    const Snapshot during = Take();
    ASSERT_TRUE(TapCard(CardsOf(CardType::SHIELD)[0]));
    EXPECT_EQ(Take(), during) << "taps wait for the hit";
    // The length of the attack is not fixed by this test: it waits for the state to change, for at
    // most 3 s, and then asks just that the monster has lost hit points.
    ASSERT_TRUE(app().RunUntil([] { return GameManager::gameState != GameState::ATTACKING; }, 3.0));
    EXPECT_LT(gc().monsterHp(), monsterHp);
}

TEST_F(MatchingTest, WildCardBringsUpThePartnerAndTheThreeLeavePlayOneSecondLater) {
    // Both tap orders are run, since the wild card can be the card already chosen or the one that
    // completes the pair. The result must be the same.
    for (bool wildFirst : {true, false}) {
        SCOPED_TRACE(wildFirst);
        ReadyToPlay();
        Card* wild = CardsOf(CardType::X2)[0];
        Card* w1 = CardsOf(CardType::WARRIOR2)[0];
        Card* w2 = CardsOf(CardType::WARRIOR2)[1];
        Card* first = wildFirst ? wild : w2;
        // The normal card tapped is w2, the later of the two in the list, so w1 is left for the
        // search to find and is turned up without being tapped.
        Card* second = wildFirst ? w2 : wild;
        const int monsterHp = gc().monsterHp();
        ASSERT_TRUE(TapCard(first));
        ASSERT_TRUE(TapCard(second));
        // The partner found is the first other WARRIOR2 from the start of the list.
        EXPECT_EQ(w1->faceType(), CardFaceType::FACE_UP);
        EXPECT_EQ(second->faceType(), CardFaceType::FACE_UP);
        EXPECT_FALSE(gc().canFlipCard);
        EXPECT_TRUE(gc().isLastTurnMatch);
        RunSeconds(0.9);
        for (Card* c : {wild, w1, w2}) EXPECT_TRUE(InActive(c));
        RunSeconds(0.2);
        for (Card* c : {wild, w1, w2}) {
            EXPECT_TRUE(InInactive(c));
            EXPECT_FALSE(InActive(c));
            EXPECT_FALSE(c->col2D->enabled);
            EXPECT_EQ(c->activeBackgroundSprite->sprite, c->matchedSprite);
        }
        // Three cards leave together here: 25 - 3 = 22.
        EXPECT_EQ(gc().listCardActive.size(), 22u);
        EXPECT_FALSE(gc().choosingCard);
        EXPECT_TRUE(gc().canFlipCard);
        EXPECT_EQ(GameManager::gameState, GameState::PLAYING) << "taps open again while the doubled attack plays";
        // The warrior strikes with card value plus weapon attack, doubled.
        const int total = w1->cardValue + gc().warrior->WarriorBonusAttack();
        // The wait stops on the first frame in which the hit points fall, so the doubled damage
        // has to arrive in that first drop and not as two separate hits.
        ASSERT_TRUE(app().RunUntil([&] { return gc().monsterHp() < monsterHp; }, 2.0));
        // The expected loss is capped by what the monster had. With a total of 8 the doubled hit
        // is 16, but a monster on 12 hit points can lose just 12.
        EXPECT_GE(monsterHp - gc().monsterHp(), std::min(monsterHp, 2 * total));
    }
}

// The wild card takes both cards of the kind off the board, yet the value counts once: a potion
// worth 6 must raise the hit points by 6, not by 12. The other figure, shield or hit points, must
// not move at all.
TEST_F(MatchingTest, ShieldAndPotionThroughTheWildCardAddTheirValueOnce) {
    for (CardType kind : {CardType::SHIELD, CardType::HP}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ReadyToPlay();
        const int shield = gc().playerShieldLevel();
        const int hp = gc().hp();
        Card* card = CardsOf(kind)[1];
        ASSERT_TRUE(TapCard(card));
        ASSERT_TRUE(TapCard(CardsOf(CardType::X2)[0]));
        RunSeconds(1.1);
        ASSERT_TRUE(InInactive(card));
        const int v = card->cardValue;
        // With a value of 0 the checks below would hold even if nothing had been applied, so a
        // positive value is required first.
        ASSERT_GT(v, 0);
        if (kind == CardType::SHIELD) {
            EXPECT_EQ(gc().playerShieldLevel(), shield + v);
            EXPECT_EQ(gc().hp(), hp);
        } else {
            EXPECT_EQ(gc().hp(), hp + v);
            EXPECT_EQ(gc().playerShieldLevel(), shield);
        }
    }
}

TEST_F(MatchingTest, LastPairMatchedNormallyShowsTheBannerForThreeSecondsOfGameTimeThenDeals) {
    ReadyToPlay();
    std::vector<Card*> pair = CardsOf(CardType::SHIELD);
    // With the two shields as the whole board, their match empties the active list, and that is
    // what brings up the banner.
    LeaveOnly(pair);
    ASSERT_TRUE(TapCard(pair[0]));
    ASSERT_TRUE(TapCard(pair[1]));
    RunSeconds(1.1);
    EXPECT_EQ(log().Count("No more matches"), 1);
    EXPECT_TRUE(Shown(gc().noMoreMovesText));
    EXPECT_TRUE(gc().listCardActive.empty());
    // A popup stops game time for a while: the new board waits with it.
    engine().time().timeScale = 0.0f;
    // These five seconds pass with the time scale at zero. If the wait for the new board ran on
    // real time, it would be over by now and ResetBoard would already be in the log.
    RunSeconds(5.0);
    engine().time().timeScale = 1.0f;
    // About 0.1 s of the banner's time was used before the stop, so this reaches about 2.9 s of
    // game time, just short of the deal. The next 0.3 s go past the 3 s.
    RunSeconds(2.8);
    EXPECT_TRUE(Shown(gc().noMoreMovesText));
    EXPECT_EQ(log().Count("ResetBoard"), 0);
    RunSeconds(0.3);
    EXPECT_EQ(log().Count("ResetBoard"), 1);
    EXPECT_FALSE(Shown(gc().noMoreMovesText));
    RunFrames(1);
    ASSERT_EQ(gc().listCardActive.size(), 25u);
    // The old pointers are still read after the deal, so the test counts on matched cards being
    // switched off and not destroyed at that point.
    for (Card* c : pair) EXPECT_FALSE(c->gameObject()->activeSelf()) << "matched cards vanish with their board";
    EXPECT_TRUE(gc().listCardInactive.empty());
}

TEST_F(MatchingTest, LastCardsTakenThroughTheWildCardOrTheNextCardDealAtOnce) {
    for (bool nextCard : {false, true}) {
        SCOPED_TRACE(nextCard);
        ReadyToPlay();
        std::vector<Card*> keep = CardsOf(CardType::WARRIOR3);
        // The pair takes places 0 and 1, so the wild card is keep[2], which is the second card
        // tapped in that pass.
        if (!nextCard) keep.push_back(CardsOf(CardType::X2)[0]);
        LeaveOnly(keep);
        ASSERT_TRUE(TapCard(keep[0]));
        if (nextCard) {
            // The next-card action is called on the chosen card itself; the partner turns up
            // without a tap of its own.
            keep[0]->SelectNextCard();
            EXPECT_EQ(keep[1]->faceType(), CardFaceType::FACE_UP);
        } else {
            ASSERT_TRUE(TapCard(keep[2]));
        }
        RunSeconds(0.9);
        EXPECT_EQ(log().Count("ResetBoard"), 0);
        // The deal has to come between 0.9 s and 1.2 s after the pair was made, that is, together
        // with the cards leaving play. A three-second banner wait in between would fail here.
        ASSERT_TRUE(app().RunUntil([this] { return log().Count("ResetBoard") == 1; }, 0.3));
        EXPECT_EQ(log().Count("No more matches"), 0);
        EXPECT_FALSE(Shown(gc().noMoreMovesText));
        for (Card* c : keep) EXPECT_FALSE(c->gameObject()->activeSelf());
        if (nextCard) {
            EXPECT_EQ(log().Count("IEnumerator NextCard"), 1);
        }
        RunFrames(2);
        EXPECT_EQ(gc().listCardActive.size(), 25u);
        // The next pass again expects exactly one ResetBoard, so the line from this pass must not
        // be counted there.
        log().Clear();
    }
}

// A wild-card pair still resolving when the new board is dealt belongs to the old board: its
// cards leave with it, and the new board holds its 25 cards and nothing else.
TEST_F(MatchingTest, AWildCardPairResolvingAsANewBoardIsDealtLeavesWithTheOldBoard) {
    ReadyToPlay();
    std::vector<Card*> keep = CardsOf(CardType::WARRIOR3);
    keep.push_back(CardsOf(CardType::X2)[0]);
    // This fourth card would still be on the board after the wild card's three had left, so their
    // leaving could not empty it and cause a deal of its own. The one deal expected is that of
    // NoMoreMoves.
    keep.push_back(CardsOf(CardType::MAGE1)[0]);
    LeaveOnly(keep);
    gc().NoMoreMoves();  // the board is dealt anew in 3 s
    RunSeconds(2.5);
    ASSERT_TRUE(TapCard(keep[2]));
    ASSERT_TRUE(TapCard(keep[0]));  // the wild card's pair leaves play 1 s later: after the deal
    // Counted from NoMoreMoves, the taps fall at 2.5 s, the deal at 3 s and the end of the pair at
    // 3.5 s. This runs to 4.5 s, so a late removal would have shown up in the new board's lists.
    RunSeconds(2.0);
    EXPECT_EQ(log().Count("ResetBoard"), 1);
    EXPECT_EQ(gc().listCardActive.size(), 25u);
    EXPECT_TRUE(gc().listCardInactive.empty()) << gc().listCardInactive.size() << " old cards counted with the new board";
    for (Card* c : keep) EXPECT_FALSE(InActive(c));
}

TEST_F(MatchingTest, NextCardCompletesThePairWithoutUsingATurn) {
    // Turns mode is needed, because there a spent turn shows in turnsLeft as well as in the
    // monster's counter.
    ReadyToPlay(GameMode::Turns);
    const int turnsLeft = gc().turnsLeft;
    const int turnCount = gc().turnCount();
    Card* a = CardsOf(CardType::HP)[1];
    Card* b = CardsOf(CardType::HP)[0];
    const int hp = gc().hp();
    ASSERT_TRUE(TapCard(a));
    a->SelectNextCard();
    EXPECT_EQ(b->faceType(), CardFaceType::FACE_UP);
    EXPECT_FALSE(gc().canFlipCard);
    RunSeconds(0.9);
    EXPECT_TRUE(InActive(b));
    RunSeconds(0.2);
    EXPECT_TRUE(InInactive(a));
    EXPECT_TRUE(InInactive(b));
    EXPECT_EQ(gc().hp(), hp + b->cardValue);
    EXPECT_TRUE(gc().canFlipCard);
    // A counted turn is taken off about a second after the second card. The extra 1.5 s would
    // catch one that was taken off late.
    RunSeconds(1.5);
    EXPECT_EQ(gc().turnsLeft, turnsLeft);
    EXPECT_EQ(gc().turnCount(), turnCount);
}

TEST_F(MatchingTest, NextCardIsIgnoredWhileATurnResolves) {
    ReadyToPlay();
    Card* first = CardsOf(CardType::MAGE1)[0];
    Card* partner = CardsOf(CardType::MAGE1)[1];
    Card* second = OtherThan(CardType::MAGE1);
    ASSERT_TRUE(TapCard(first));
    ASSERT_TRUE(TapCard(second));
    // Two cards are already up and the mismatch is waiting to resolve. Accepting the action now
    // would pair the first card a second time, within a turn that already has its second card.
    first->SelectNextCard();
    RunSeconds(0.1);
    EXPECT_EQ(partner->faceType(), CardFaceType::FACE_DOWN);
    // 1.6 s after the second tap the mismatch is resolved and the cards have turned down again, so
    // the state checked below is the final one.
    RunSeconds(1.5);
    // The mismatch resolved as usual; the pair was not taken.
    EXPECT_EQ(log().Count("Next turn"), 1);
    EXPECT_EQ(log().Count("IEnumerator NextCard"), 0);
    for (Card* c : {first, partner, second}) {
        EXPECT_TRUE(InActive(c));
        EXPECT_EQ(c->faceType(), CardFaceType::FACE_DOWN);
    }
    EXPECT_TRUE(gc().canFlipCard);
}

TEST_F(MatchingTest, WildCardAloneOnTheBoardCountsAsRunOut) {
    ReadyToPlay();
    Card* wild = CardsOf(CardType::X2)[0];
    std::vector<Card*> keep = CardsOf(CardType::SHIELD);
    keep.push_back(wild);
    LeaveOnly(keep);
    ASSERT_TRUE(TapCard(keep[0]));
    ASSERT_TRUE(TapCard(keep[1]));
    RunSeconds(1.1);
    // The wild card needs another card to pair with. Left alone it can make no match, so a list of
    // one card has to be treated like an empty one.
    ASSERT_EQ(gc().listCardActive.size(), 1u);
    EXPECT_TRUE(gc().OnlyWildCardLeft());
    EXPECT_EQ(log().Count("No more matches"), 1);
    EXPECT_TRUE(Shown(gc().noMoreMovesText));
    // Tapping the wild card meanwhile leaves nothing behind on the new board.
    ASSERT_TRUE(TapCard(wild));
    // The pair left at about 1 s and the banner lasts 3 s. This wait ends at 4.2 s, after the
    // deal.
    RunSeconds(3.1);
    EXPECT_EQ(log().Count("ResetBoard"), 1);
    EXPECT_FALSE(wild->gameObject()->activeSelf());
    // A choice kept across the deal would point to a card of the old board, and the first tap on
    // the new one would be taken as the second card of a turn.
    EXPECT_FALSE(gc().choosingCard);
    RunFrames(1);
    ASSERT_EQ(gc().listCardActive.size(), 25u);
    EXPECT_FALSE(InActive(wild));
    for (const auto& row : {gc().row0, gc().row1, gc().row2, gc().row3, gc().row4}) {
        int shown = 0;
        // Each active child adds one, so hidden children of a row are left out. Five rows with
        // five shown cards give the 25.
        for (const auto& child : row->children()) shown += child->activeSelf();
        EXPECT_EQ(shown, 5);
    }
}

TEST_F(MatchingTest, MismatchLowersTheMonsterCounter) {
    // From 3 the counter goes to 2 and the monster waits. From 1 it reaches 0, the monster acts,
    // and a refill is due.
    const struct {
        int before;
        int shown;
        bool monsterActs;
    } cases[] = {{3, 2, false}, {1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ReadyToPlay();
        gc().SetTurnCount(c.before);
        Card* a = CardsOf(CardType::ARCHER1)[0];
        Card* b = OtherThan(CardType::ARCHER1);
        ASSERT_TRUE(TapCard(a));
        ASSERT_TRUE(TapCard(b));
        EXPECT_FALSE(gc().canFlipCard);
        ASSERT_TRUE(app().RunUntil([this] { return log().Count("Next turn") == 1; }, 1.2));
        EXPECT_EQ(log().Count("Next turn aaaa " + std::to_string(c.before - 1)), 1);
        if (!c.monsterActs) {
            // The clock reseed is the last draw-relevant step of the frame.
            Random replay(ClockSeed(app().clock()));
            // Both generators must give the same first number. The comparison belongs in the very
            // frame in which the log line appeared, because the seed comes from the clock and the
            // clock moves on with the next frame.
            EXPECT_EQ(engine().random().NextU32(), replay.NextU32());
        }
        EXPECT_EQ(gc().turnCount(), c.shown);
        EXPECT_EQ(TextOf(gc().tMonsterTurnCount), std::to_string(c.shown));
        EXPECT_FALSE(gc().isLastTurnMatch);
        EXPECT_TRUE(gc().canFlipCard);
        EXPECT_FALSE(gc().choosingCard);
        RunSeconds(0.2);
        EXPECT_EQ(a->faceType(), CardFaceType::FACE_DOWN);
        EXPECT_EQ(b->faceType(), CardFaceType::FACE_DOWN);
        EXPECT_TRUE(Shown(a->notActiveCard));
        // The refill is looked up in the scheduler by its name. It must be pending after the
        // counter has reached 0 and absent while it is still at 2.
        const bool refill = engine().scheduler().IsInvoking(&gc(), "RefillTurn");
        EXPECT_EQ(refill, c.monsterActs);
        if (c.monsterActs) {
            RunSeconds(1.0);
            EXPECT_EQ(gc().turnCount(), gc().monster->turn) << "refilled a second after the monster's turn";
        }
        log().Clear();
    }
}

TEST_F(MatchingTest, FrozenCardThawsOneLevelPerCountedTurn) {
    ReadyToPlay();
    Card* once = CardsOf(CardType::MAGE2)[0];
    Card* twice = CardsOf(CardType::MAGE3)[0];
    Freeze(once, 2);
    Freeze(twice, 2);
    gc().listIceCard.push_back(twice);  // frozen again while frozen: a second entry
    EXPECT_TRUE(Shown(once->icedCard));
    EXPECT_FALSE(Shown(once->notActiveCard));

    // A WARRIOR1 and an ARCHER1 card do not match, so both turn down again and can be used for the
    // next counted turn. The 1.3 s cover the resolving and the turning. A failed ASSERT in here
    // leaves the lambda, not the whole test.
    auto mismatch = [this] {
        Card* a = CardsOf(CardType::WARRIOR1)[0];
        Card* b = CardsOf(CardType::ARCHER1)[0];
        ASSERT_TRUE(TapCard(a));
        ASSERT_TRUE(TapCard(b));
        RunSeconds(1.3);
    };
    const Snapshot before = Take();
    ASSERT_TRUE(TapCard(once));
    EXPECT_EQ(Take(), before);

    // Shown and turned down again while frozen (a reveal): the ice stays in place of the back.
    once->SetFaceType(CardFaceType::FACE_UP);
    RunSeconds(0.25);
    EXPECT_TRUE(Shown(once->activeCard));
    once->SetFaceType(CardFaceType::FACE_DOWN);
    RunSeconds(0.25);
    EXPECT_FALSE(Shown(once->activeCard));
    EXPECT_FALSE(Shown(once->notActiveCard));
    EXPECT_TRUE(Shown(once->icedCard));

    mismatch();
    // The card has one entry in the list, so its level goes from 2 to 1 and the ice stays.
    EXPECT_EQ(once->iceCardLevel(), 1);
    EXPECT_EQ(twice->iceCardLevel(), 0) << "listed twice, thawed twice";
    EXPECT_EQ(IceEntries(twice), 0);
    EXPECT_FALSE(Shown(twice->icedCard));
    EXPECT_TRUE(Shown(twice->notActiveCard));
    EXPECT_TRUE(Shown(once->icedCard));
    ASSERT_TRUE(TapCard(once));
    EXPECT_FALSE(gc().choosingCard) << "still frozen after one turn";

    mismatch();
    EXPECT_EQ(once->iceCardLevel(), 0);
    EXPECT_EQ(IceEntries(once), 0);
    // Its level must stay at 0 and not go to -1, which it would do if an entry were still left in
    // the list.
    EXPECT_EQ(twice->iceCardLevel(), 0) << "a thawed card is not lowered again";
    EXPECT_TRUE(Shown(once->notActiveCard));
    ASSERT_TRUE(TapCard(once));
    EXPECT_EQ(gc().choosingCard.get(), once);
    EXPECT_EQ(once->faceType(), CardFaceType::FACE_UP);
}

TEST_F(MatchingTest, FrozenPartnerTakenByTheWildCardLeavesTheFrozenList) {
    ReadyToPlay();
    Card* frozen = CardsOf(CardType::ARCHER3)[0];
    Card* other = CardsOf(CardType::ARCHER3)[1];
    // The frozen card is first of its type in the list and is the partner the wild card's search
    // meets. Its ice has three levels left, so it has not thawed by itself when it is taken.
    Freeze(frozen, 3);
    ASSERT_TRUE(TapCard(CardsOf(CardType::X2)[0]));
    ASSERT_TRUE(TapCard(other));
    EXPECT_EQ(frozen->faceType(), CardFaceType::FACE_UP) << "frozen cards are not skipped by the search";
    RunSeconds(1.1);
    EXPECT_TRUE(InInactive(frozen));
    EXPECT_EQ(IceEntries(frozen), 0);
    EXPECT_FALSE(Shown(frozen->icedCard));
    // A later counted turn leaves the matched card as it is.
    Card* a = CardsOf(CardType::WARRIOR1)[0];
    Card* b = CardsOf(CardType::ARCHER1)[0];
    // The archers' attack from the match may still be playing. The taps below are ignored unless
    // the state is PLAYING, so the test waits for it.
    ASSERT_TRUE(app().RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 2.0));
    ASSERT_TRUE(TapCard(a));
    ASSERT_TRUE(TapCard(b));
    RunSeconds(1.3);
    EXPECT_EQ(log().Count("Next turn"), 1);
    // A thaw shows the back in place of the ice. On a matched card this would cover the face, so
    // the back has to stay hidden.
    EXPECT_FALSE(Shown(frozen->notActiveCard));
    EXPECT_TRUE(Shown(frozen->activeCard));
}

TEST_F(MatchingTest, TurnsLevelIsLostTwoSecondsAfterTheSecondTapOfTheLastTurn) {
    // 0 turns left at the tap: a killing hit took the last turn without a loss.
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        ReadyToPlay(GameMode::Turns);
        gc().turnsLeft = left;
        Card* a = CardsOf(CardType::WARRIOR1)[0];
        Card* b = OtherThan(CardType::WARRIOR1);
        ASSERT_TRUE(TapCard(a));
        ASSERT_TRUE(TapCard(b));
        // Times run from the second tap: nothing is taken off at 0.9 s, the turn is gone at 1.1 s,
        // the level is not yet lost at 1.9 s and is lost at 2.1 s. Starting from 0, the counter
        // goes to -1 and the loss still follows.
        RunSeconds(0.9);
        EXPECT_EQ(gc().turnsLeft, left);
        RunSeconds(0.2);
        EXPECT_EQ(gc().turnsLeft, left - 1);
        EXPECT_EQ(TextOf(gc().gameModeUICounterText), TwoDigits(left - 1));
        EXPECT_NE(GameManager::gameState, GameState::LOSE);
        RunSeconds(0.8);
        EXPECT_NE(GameManager::gameState, GameState::LOSE);
        EXPECT_EQ(log().Count("GameOver Activated"), 0);
        RunSeconds(0.2);
        EXPECT_EQ(GameManager::gameState, GameState::LOSE);
        EXPECT_EQ(log().Count("GameOver Activated"), 1);
        EXPECT_TRUE(Shown(gc().losePopup));
        log().Clear();
    }
}

TEST_F(MatchingTest, SecondCardTicksTheMonsterStatusByItsStartingHitPoints) {
    ReadyToPlay();
    ASSERT_TRUE(gc().monster);
    Character* enemy = gc().monster->characterControl.get();
    ASSERT_NE(enemy, nullptr);
    // The monster's starting figure is set to 250 while its current hit points are raised to
    // 100000 below. A tick worked out from the current figure would fall far outside 10 to 20.
    gc().monster->hp = 250;  // h / 100 = 2: ticks of 10 to 20
    // The size of a tick varies within its range, so it is sampled over six turns. Poison and hit
    // points are renewed in each one, so that neither runs out.
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        enemy->poisoned = true;
        gc().poisonedTurns = 10;
        gc().SetMonsterHp(100000);
        Card* a = CardsOf(CardType::WARRIOR1)[0];
        Card* b = CardsOf(CardType::ARCHER1)[0];
        ASSERT_TRUE(TapCard(a));
        ASSERT_TRUE(TapCard(b));
        // The log is not cleared in this loop, so the count grows by one with each turn.
        EXPECT_EQ(log().Count("Do Poison Effect Here!"), turn + 1);
        EXPECT_GE(b->lastStatusDmg(), 10);
        EXPECT_LE(b->lastStatusDmg(), 20);
        RunSeconds(1.3);
        // Each mismatch lowers the monster's counter by one. Raising it to 50 keeps the monster
        // from acting in the turns that follow.
        gc().SetTurnCount(50);
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(MatchingTest, SecondCardTicksThePartysSpecialOrHidesItsIcons) {
    ReadyToPlay();
    // No special on the party: the second card hides the party's status icons.
    gc().specialTurns = 0;
    // The icon is switched on by hand, with no special behind it, so that its hiding can be seen.
    gc().poisonIcon->SetActive(true);
    ASSERT_TRUE(TapCard(CardsOf(CardType::WARRIOR1)[0]));
    EXPECT_TRUE(Shown(gc().poisonIcon)) << "the first card ticks nothing";
    ASSERT_TRUE(TapCard(CardsOf(CardType::ARCHER1)[0]));
    EXPECT_FALSE(Shown(gc().poisonIcon));
    // The mismatched cards must be face down again before the same two are tapped for the second
    // half.
    RunSeconds(1.3);

    // Withering on the party: the second card starts its tick of specialAmount.
    gc().specialTurns = 2;
    gc().specialAmount = 7;
    gc().currentSpecial = Specials::Wither;
    const int hp = gc().hp();
    ASSERT_TRUE(TapCard(CardsOf(CardType::WARRIOR1)[0]));
    EXPECT_EQ(gc().specialTurns, 2);
    ASSERT_TRUE(TapCard(CardsOf(CardType::ARCHER1)[0]));
    // The tick does not land in the frame of the tap, so the test waits for the first change. That
    // change must be the full 7, and it uses up one of the two turns.
    ASSERT_TRUE(app().RunUntil([&] { return gc().hp() != hp; }, 3.0));
    EXPECT_EQ(gc().hp(), hp - 7);
    EXPECT_EQ(gc().specialTurns, 1);
}

}  // namespace
}  // namespace lumora::test
