// A board whose playable cards can no longer be cleared is dealt anew: ice thaws only on a
// counted turn, so a last pair with ice on it would otherwise stall the battle for good, and
// cards of which no two are of one kind can only be missed until the party falls.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "battle/NoMoreMovesReason.h"
#include "combat/Character.h"
#include "battle/PlayReadyFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace lumora::test {
namespace {

class StuckBoardTest : public BoardFixture {
protected:
    // Leaves only the two WARRIOR1 cards in play (the others taken out as if matched).
    std::vector<Card*> KeepOnlyOnePair() {
        std::vector<Card*> pair = CardsOf(CardType::WARRIOR1);
        EXPECT_EQ(pair.size(), 2u);
        auto& active = gc().listCardActive;
        for (const auto& ref : std::vector<Ref<Card>>(active.begin(), active.end())) {
            Card* c = ref.get();
            if (c && c->type() != CardType::WARRIOR1) {
                gc().listCardInactive.push_back(ref);
                active.erase(std::find(active.begin(), active.end(), ref));
            }
        }
        return pair;
    }
    // The banner's second line: why a new board comes.
    std::string Reason() {
        GameObject* r = gc().noMoreMovesText ? gc().noMoreMovesText->FindChild("Reason") : nullptr;
        return r ? r->GetComponent<Text>()->text : "<none>";
    }
};

TEST_F(StuckBoardTest, LastPairWithIceOnItDealsANewBoardWithTheBanner) {
    struct Case {
        const char* name;
        int frozen;  // how many of the last two cards are frozen
        bool dealsAnew;
    } cases[] = {{"none frozen", 0, false}, {"one frozen", 1, true}, {"both frozen", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyToPlay();
        std::vector<Card*> pair = KeepOnlyOnePair();
        for (int i = 0; i < c.frozen; ++i) {
            pair[i]->SetIceCardLevel(4);
            gc().listIceCard.push_back(Ref<Card>(pair[i]));
        }
        LogCapture log;
        app().RunSeconds(1.0);
        EXPECT_EQ(log.Contains("No more matches"), c.dealsAnew);
        ASSERT_TRUE(gc().noMoreMovesText);
        EXPECT_EQ(gc().noMoreMovesText->activeSelf(), c.dealsAnew);
        if (c.dealsAnew) {
            EXPECT_EQ(Reason(), NoMoreMovesReason::kFrozen) << "the banner says why: the pair is there";
        }
        app().RunSeconds(2.5);
        EXPECT_EQ(gc().listCardActive.size(), c.dealsAnew ? 25u : 2u);
        EXPECT_EQ(log.Count("ResetBoard"), c.dealsAnew ? 1 : 0) << "one new board, not one per frame";
        if (c.dealsAnew) {
            EXPECT_TRUE(gc().listIceCard.empty()) << "the frozen cards went with the old board";
        }
    }
}

// The banner of a board whose last pair was found says so, not that something went wrong.
TEST_F(StuckBoardTest, ABoardClearedToTheLastPairSaysEveryPairIsFound) {
    ReadyToPlay();
    auto& active = gc().listCardActive;
    for (const auto& ref : active) gc().listCardInactive.push_back(ref);
    active.clear();
    gc().NoMoreMoves();
    ASSERT_TRUE(gc().noMoreMovesText->activeSelf());
    EXPECT_EQ(Reason(), NoMoreMovesReason::kAllFound);
}

TEST_F(StuckBoardTest, NoNewBoardWhileATurnIsResolvingOrThePartyIsAttacking) {
    ReadyToPlay();
    std::vector<Card*> pair = KeepOnlyOnePair();
    pair[0]->SetIceCardLevel(4);
    gc().listIceCard.push_back(Ref<Card>(pair[0]));
    GameManager::gameState = GameState::ATTACKING;
    LogCapture log;
    app().RunSeconds(1.0);
    EXPECT_FALSE(log.Contains("No more matches"));
    GameManager::gameState = GameState::PLAYING;
    app().RunSeconds(0.1);
    EXPECT_TRUE(log.Contains("No more matches"));
}

// The player turns a pair in the quarter second before the monster's swap runs; the swap trades
// one card of that pair with a card of the other pair. The pair still resolves as a match, and
// the two cards left are of two kinds: the board can never be cleared, so it is dealt anew.
TEST_F(StuckBoardTest, ASwapOnAPairWaitingForItsMatchLeavesNoPairAndDealsANewBoard) {
    ReadyToPlay();
    LevelData data;
    data.level = GameManager::currentLevel;
    data.enemies.push_back({ObjectTemplate{"Goblin"}, Specials::Swap, EnemieTiers::two});
    gc().levelData = data;
    gc().round = 0;
    gc().CreateEnemy();
    gc().SetTurnCount(50);
    gc().SetHp(1000);
    // Two pairs left, in the order warrior, archer, archer, warrior: the swap picks two of the
    // first three places.
    std::vector<Card*> warriors = CardsOf(CardType::WARRIOR1);
    std::vector<Card*> archers = CardsOf(CardType::ARCHER1);
    ASSERT_EQ(warriors.size(), 2u);
    ASSERT_EQ(archers.size(), 2u);
    auto& active = gc().listCardActive;
    for (const auto& ref : std::vector<Ref<Card>>(active.begin(), active.end()))
        if (ref->type() != CardType::WARRIOR1 && ref->type() != CardType::ARCHER1) gc().listCardInactive.push_back(ref);
    active = {Ref<Card>(warriors[0]), Ref<Card>(archers[0]), Ref<Card>(archers[1]), Ref<Card>(warriors[1])};

    // The monster's turn draws its special; the swap comes a quarter second later.
    engine().random().InitState(SeedWhere([](Random& r) { return r.Int(0, 2) == 1; }));
    gc().MonsterTurn();
    ASSERT_TRUE(gc().IsInvoking("SkillChangePos"));
    ASSERT_TRUE(Tap(warriors[0]->gameObject()));
    ASSERT_TRUE(Tap(warriors[1]->gameObject()));
    ASSERT_FALSE(gc().canFlipCard) << "the pair waits for its match";
    // The swap's picks: place 0 (the first warrior) and one of the archers.
    engine().random().InitState(SeedWhere([](Random& r) {
        const int a = r.Int(0, 2);
        int b = r.Int(0, 2);
        while (b == a) b = r.Int(0, 2);
        return a == 0 || b == 0;
    }));
    LogCapture log;
    RunSeconds(0.3);
    ASSERT_FALSE(gc().IsInvoking("SkillChangePos"));
    EXPECT_EQ(warriors[0]->type(), CardType::ARCHER1) << "the swap ran on the waiting pair";
    RunSeconds(1.0);  // the match resolves; two single cards are left
    EXPECT_EQ(log.Count("Match"), 1);
    ASSERT_EQ(gc().listCardActive.size(), 2u);
    EXPECT_NE(gc().listCardActive[0]->type(), gc().listCardActive[1]->type());
    ASSERT_TRUE(app().RunUntil([this] { return gc().noMoreMovesText->activeSelf(); }, 1.5));
    EXPECT_TRUE(log.Contains("No more matches"));
    EXPECT_EQ(Reason(), NoMoreMovesReason::kNoPairLeft);
    ASSERT_TRUE(app().RunUntil([this] { return gc().listCardActive.size() == 25u; }, 3.5));
    EXPECT_EQ(log.Count("ResetBoard"), 1);
}

TEST_F(StuckBoardTest, CardsThatCanStillPairStayInPlay) {
    // Which leftovers count as clearable: a pair of one kind (with or without the wild card
    // beside it) is; singles of different kinds, or the wild card with one of them, are not.
    const struct Case {
        const char* name;
        std::vector<CardType> left;
        bool dealsAnew;
    } cases[] = {
        {"one pair", {CardType::MAGE2, CardType::MAGE2}, false},
        {"a pair and the wild card", {CardType::X2, CardType::MAGE2, CardType::MAGE2}, false},
        {"two singles", {CardType::MAGE2, CardType::ARCHER3}, true},
        {"the wild card and a single", {CardType::X2, CardType::ARCHER3}, true},
        {"three singles", {CardType::SHIELD, CardType::HP, CardType::ALLATTACK}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyToPlay();
        auto& active = gc().listCardActive;
        std::vector<Ref<Card>> keep(active.begin(), active.begin() + static_cast<long>(c.left.size()));
        for (const auto& ref : std::vector<Ref<Card>>(active.begin() + static_cast<long>(c.left.size()), active.end()))
            gc().listCardInactive.push_back(ref);
        active = keep;
        for (size_t i = 0; i < c.left.size(); ++i) active[i]->SetType(c.left[i]);
        EXPECT_EQ(gc().BoardCannotGoOn(), c.dealsAnew);
        LogCapture log;
        RunSeconds(0.5);
        EXPECT_EQ(log.Contains("No more matches"), c.dealsAnew);
    }
}

}  // namespace
}  // namespace lumora::test
