// A board whose playable cards can no longer make a turn is dealt anew: ice thaws only on a
// counted turn, so a last pair with ice on it would otherwise stall the battle for good.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "platform/core/Log.h"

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
        app().RunSeconds(2.5);
        EXPECT_EQ(gc().listCardActive.size(), c.dealsAnew ? 25u : 2u);
        EXPECT_EQ(log.Count("ResetBoard"), c.dealsAnew ? 1 : 0) << "one new board, not one per frame";
        if (c.dealsAnew) {
            EXPECT_TRUE(gc().listIceCard.empty()) << "the frozen cards went with the old board";
        }
    }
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

}  // namespace
}  // namespace lumora::test
