// What the remembering strategies keep of the board: faces learnt, cards out of play
// forgotten, swaps followed or forgotten, and the forgetting after a turn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sim/CardMemory.h"

namespace lumora::sim {
namespace {

SeenCard Down(uint64_t id) {
    SeenCard c;
    c.id = id;
    c.backShown = true;
    return c;
}

SeenCard Up(uint64_t id, CardType kind) {
    SeenCard c;
    c.id = id;
    c.faceShown = true;
    c.face = "face";
    c.kind = kind;
    return c;
}

BoardView ViewOf(std::vector<SeenCard> cards) {
    BoardView v;
    v.cards = std::move(cards);
    return v;
}

// Everything the memory recalls of cards 1..20, by number.
std::map<uint64_t, CardType> Recalled(const CardMemory& m) {
    std::map<uint64_t, CardType> out;
    for (uint64_t id = 0; id <= 20; ++id)
        if (CardType k; m.Recall(id, k)) out[id] = k;
    return out;
}

TEST(CardMemory, LearnsFacesAtRestAndForgetsCardsOutOfPlay) {
    CardMemory m(1.0, true);
    SeenCard turning = Up(3, CardType::ICE);
    turning.turning = true;
    m.Observe(ViewOf({Up(5, CardType::RED), Down(2), turning, Up(9, CardType::X2)}));
    EXPECT_EQ(Recalled(m), (std::map<uint64_t, CardType>{{5, CardType::RED}, {9, CardType::X2}}));
    EXPECT_EQ(m.size(), 2u);

    // A face seen again with another kind (a swap settled) is learnt anew; a matched card and a
    // locked one are forgotten; a card face down now is still remembered.
    SeenCard matched = Up(9, CardType::X2);
    matched.matched = true;
    SeenCard locked = Down(2);
    locked.locked = true;
    m.Observe(ViewOf({Up(5, CardType::ICE), locked, Down(3), matched}));
    EXPECT_EQ(Recalled(m), (std::map<uint64_t, CardType>{{5, CardType::ICE}}));
    EXPECT_EQ(m.size(), 1u);
    m.Observe(ViewOf({Down(5), Up(3, CardType::DIRTY)}));
    EXPECT_EQ(Recalled(m), (std::map<uint64_t, CardType>{{3, CardType::DIRTY}, {5, CardType::ICE}}));
    EXPECT_EQ(m.size(), 2u);
}

struct SwapCase {
    const char* name;
    bool tracksSwaps;
    std::vector<uint64_t> turning;  // cards narrowed together, frame after frame
    int frames;
    std::map<uint64_t, CardType> after;
};

TEST(CardMemory, FollowsASwapOrForgetsItsCards) {
    // Before: 1 RED, 2 ICE, 4 DIRTY known; 3 never seen.
    const std::map<uint64_t, CardType> before = {{1, CardType::RED}, {2, CardType::ICE}, {4, CardType::DIRTY}};
    const SwapCase cases[] = {
        {"BothKnownExchanged", true, {1, 2}, 24, {{1, CardType::ICE}, {2, CardType::RED}, {4, CardType::DIRTY}}},
        {"FirstKnownMoves", true, {1, 3}, 24, {{2, CardType::ICE}, {3, CardType::RED}, {4, CardType::DIRTY}}},
        {"SecondKnownMoves", true, {3, 2}, 24, {{1, CardType::RED}, {3, CardType::ICE}, {4, CardType::DIRTY}}},
        {"NotFollowedForgotten", false, {1, 2}, 24, {{4, CardType::DIRTY}}},
        {"ThreeAtOnceForgotten", true, {1, 2, 4}, 24, {}},
        {"AFlipIsNoSwap", true, {1, 2}, 23, before},
        {"OneLongTurnForgotten", true, {4}, 30, {{1, CardType::RED}, {2, CardType::ICE}}},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        CardMemory m(1.0, c.tracksSwaps);
        m.Observe(ViewOf({Up(1, CardType::RED), Up(2, CardType::ICE), Down(3), Up(4, CardType::DIRTY)}));
        ASSERT_EQ(Recalled(m), before);
        for (int f = 0; f < c.frames; ++f) {
            std::vector<SeenCard> cards;
            for (uint64_t id = 1; id <= 4; ++id) {
                SeenCard s = Down(id);
                for (uint64_t t : c.turning) s.turning = s.turning || t == id;
                cards.push_back(s);
            }
            m.Observe(ViewOf(cards));
        }
        EXPECT_EQ(Recalled(m), c.after);
        EXPECT_EQ(m.size(), c.after.size());
        // The swap's end: the cards at rest again change nothing more.
        m.Observe(ViewOf({Down(1), Down(2), Down(3), Down(4)}));
        EXPECT_EQ(Recalled(m), c.after);
    }
}

TEST(CardMemory, ForgetsAfterATurnOneDrawPerRememberedCardInNumberOrder) {
    constexpr double kRetention = 0.5;
    CardMemory m(kRetention, true);
    // Learnt out of number order.
    m.Observe(ViewOf({Up(9, CardType::RED), Up(2, CardType::ICE), Up(14, CardType::X2), Up(5, CardType::DIRTY),
                      Up(7, CardType::RED), Up(11, CardType::ICE)}));
    std::map<uint64_t, CardType> expected = Recalled(m);
    ASSERT_EQ(expected.size(), 6u);
    Random random(42), draws(42);
    for (int turn = 0; turn < 3; ++turn) {
        for (auto it = expected.begin(); it != expected.end();)
            it = static_cast<double>(draws.Value()) > kRetention ? expected.erase(it) : std::next(it);
        m.EndTurn(random);
        EXPECT_EQ(Recalled(m), expected) << "after turn " << turn;
        EXPECT_EQ(m.size(), expected.size());
        EXPECT_EQ(random.NextU32(), draws.NextU32()) << "as many draws as remembered cards";
    }

    // Retention 1 draws nothing and keeps everything.
    CardMemory keeps(1.0, true);
    keeps.Observe(ViewOf({Up(1, CardType::RED), Up(2, CardType::ICE)}));
    Random untouched(7), reference(7);
    keeps.EndTurn(untouched);
    EXPECT_EQ(keeps.size(), 2u);
    EXPECT_EQ(untouched.NextU32(), reference.NextU32());
}

}  // namespace
}  // namespace lumora::sim
