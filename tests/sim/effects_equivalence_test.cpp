// The battle's effects only decorate: seeded battles played through the real scene with the
// effects drawn and with none give the same outcome, figures, taps and log lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/FxSprite.h"
#include "sim/SimFixture.h"

namespace lumora::sim {
namespace {

test::PlayedBattle Play(int level, int64_t seed, const std::string& strategy, bool effects) {
    Effects::enabled = effects;
    test::PlayedBattle p = test::PlayRecorded(level, seed, strategy);
    Effects::enabled = true;
    return p;
}

struct Case {
    const char* name;
    int level;
    int64_t seed;
    const char* strategy;
    const char* shows;  // an effect picture this battle must have drawn
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EffectsEquivalence : public ::testing::TestWithParam<Case> {};

TEST_P(EffectsEquivalence, SameBattleWithAndWithoutEffects) {
    const Case c = GetParam();
    const test::PlayedBattle on = Play(c.level, c.seed, c.strategy, true);
    const long shown = FxSprite::spawned[c.shows];
    const test::PlayedBattle off = Play(c.level, c.seed, c.strategy, false);
    EXPECT_EQ(on.report, off.report);
    test::ExpectSameTaps(on.taps, off.taps);
    EXPECT_EQ(on.log, off.log);
    // The comparison means something only if the effects were there, and only there.
    EXPECT_GT(on.effects, 0);
    EXPECT_GT(shown, 0) << c.shows << " in " << on.report;
    EXPECT_EQ(off.effects, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, EffectsEquivalence,
    ::testing::Values(Case{"FirstLevelPerfect", 1, 1, "perfect", "Fx/Arrow"},
                      Case{"IceHuman", 2, 3, "human", "Fx/Spark"},
                      Case{"MudTimedHuman", 3, 7, "human", "Fx/Sparkle"},
                      Case{"TurnsRandom", 4, 2, "random", "Fx/Sparkle"},
                      Case{"BossWithSwapHuman", 5, 4, "human", "Fx/Slash"},
                      Case{"PoisonHuman", 8, 1, "human", "Fx/Poison"},
                      Case{"SwapMudPoisonHuman", 9, 2, "human", "Fx/Spark"},
                      Case{"PowerUpsGreedy", 9, 2, "greedy-powerups", "Fx/Sparkle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::sim
