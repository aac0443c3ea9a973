// Whole battles through the simulator: reproducible from the seed, free of broken rules, and
// the strategies play as they claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim/SimFixture.h"

namespace lumora::sim {
namespace {

using test::RunFresh;

std::string Dump(const BattleReport& r) { return r.ToJson().dump(); }

TEST(SimBattle, SameSeedGivesTheSameBattleAndAnotherSeedAnother) {
    // Level 3 has monsters that hit back and a special; human forgets, so turns vary with draws.
    const BattleReport a = RunFresh(3, 7, "human", 0.5);
    const BattleReport b = RunFresh(3, 7, "human", 0.5);
    const BattleReport c = RunFresh(3, 8, "human", 0.5);
    EXPECT_EQ(Dump(a), Dump(b));
    EXPECT_NE(Dump(a), Dump(c));
    EXPECT_NE(a.outcome, "timeout") << Dump(a);
    EXPECT_TRUE(a.invariantViolations.empty()) << Dump(a);
    EXPECT_FALSE(a.monsters.empty());
    EXPECT_GT(a.turns, 0);
    EXPECT_EQ(a.turns, a.matches + a.mismatches) << "every turn is a match or a mismatch here: " << Dump(a);
    // The deals counted, the first one as dealt: 25 card kinds.
    EXPECT_GE(a.boards, 1) << Dump(a);
    EXPECT_EQ(std::count(a.firstDeal.begin(), a.firstDeal.end(), ',') + 1, 25) << Dump(a);
}

TEST(SimBattle, PerfectRemembersTheDealAndNeverMisses) {
    // The deal shows every card for three seconds: a perfect memory needs no mismatch on level
    // 1, whose monsters never attack, swap or freeze.
    for (int64_t seed : {1, 2, 3}) {
        const BattleReport r = RunFresh(1, seed, "perfect");
        EXPECT_EQ(r.outcome, "win") << Dump(r);
        EXPECT_EQ(r.mismatches, 0) << Dump(r);
        EXPECT_EQ(r.stars, 3) << Dump(r);
        EXPECT_TRUE(r.invariantViolations.empty()) << Dump(r);
        EXPECT_EQ(r.damageDealt, 30) << "two monsters of 15 hit points";
    }
}

TEST(SimBattle, WorseMemoryMissesMore) {
    int perfect = 0, forgetful = 0, random = 0;
    for (int64_t seed : {1, 2}) {
        perfect += RunFresh(2, seed, "perfect").mismatches;
        forgetful += RunFresh(2, seed, "human", 0.0).mismatches;
        random += RunFresh(2, seed, "random").mismatches;
    }
    EXPECT_LT(perfect, forgetful);
    EXPECT_LT(perfect, random);
}

TEST(SimBattle, ABattleThatCannotEndInTimeIsATimeout) {
    const BattleReport r = RunFresh(2, 1, "random", 0.6, 20.0);
    EXPECT_EQ(r.outcome, "timeout");
    EXPECT_GE(r.gameSeconds, 20.0);
    EXPECT_LT(r.gameSeconds, 21.0);
}

// The level's limit as the battle set it and the part of it used: a standard level has none; a
// timed one counts the seconds of play (the deal's three seconds face up and the tutorial panels
// stand outside them); a moves level lost on turns has used them all.
TEST(SimBattle, ReportsTheLevelsLimitAndHowMuchOfItWasUsed) {
    const BattleReport standard = RunFresh(1, 1, "perfect");
    EXPECT_EQ(standard.limitKind, "none");
    EXPECT_EQ(standard.limit, 0);
    EXPECT_EQ(standard.LimitUsed(), 0);
    const BattleReport timed = RunFresh(3, 1, "human");
    EXPECT_EQ(timed.limitKind, "time");
    EXPECT_GT(timed.limit, 60) << Dump(timed);
    EXPECT_EQ(timed.limitAdded, 0);
    EXPECT_LE(timed.LimitUsed(), timed.gameSeconds) << Dump(timed);
    EXPECT_GE(timed.LimitUsed(), timed.gameSeconds - 10.0) << Dump(timed);
    const BattleReport moves = RunFresh(4, 1, "human");
    ASSERT_EQ(moves.outcome, "lose-turns") << Dump(moves);
    EXPECT_EQ(moves.limitKind, "turns");
    EXPECT_GT(moves.limit, 10);
    EXPECT_EQ(moves.LimitUsed(), moves.limit) << Dump(moves);
    EXPECT_GE(moves.turns, moves.limit);
}

}  // namespace
}  // namespace lumora::sim
