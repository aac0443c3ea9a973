// Calm motion only changes how the battle looks and feels: seeded battles played through the
// real scene with it on and off give the same outcome, figures, taps and log lines.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Motion.h"
#include "sim/SimFixture.h"

namespace lumora::sim {
namespace {

// Counts pulses into a number that outlives the battle's engine.
class CountingHaptics final : public Haptics {
public:
    explicit CountingHaptics(size_t* count) : count_(count) {}
    void Vibrate(int) override { ++*count_; }

private:
    size_t* count_;
};

// A battle with calm motion on or off, counting the vibrator's pulses into `pulses`.
test::PlayedBattle Play(int level, int64_t seed, const std::string& strategy, bool calm, size_t* pulses) {
    return test::PlayRecorded(level, seed, strategy, [=](Engine& engine) {
        engine.systemReducedMotion = calm;
        engine.services()->haptics = std::make_unique<CountingHaptics>(pulses);
    });
}

struct Case {
    const char* name;
    int level;
    int64_t seed;
    const char* strategy;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CalmMotionEquivalence : public ::testing::TestWithParam<Case> {};

TEST_P(CalmMotionEquivalence, SameBattleWithAndWithoutCalmMotion) {
    const Case c = GetParam();
    size_t usualPulses = 0, calmPulses = 0;
    const test::PlayedBattle usual = Play(c.level, c.seed, c.strategy, false, &usualPulses);
    const test::PlayedBattle calm = Play(c.level, c.seed, c.strategy, true, &calmPulses);
    EXPECT_EQ(usual.report, calm.report);
    test::ExpectSameTaps(usual.taps, calm.taps);
    EXPECT_EQ(usual.log, calm.log);
    // The same effects, only smaller; the vibrator only without calm motion.
    EXPECT_GT(usual.effects, 0);
    EXPECT_EQ(usual.effects, calm.effects);
    EXPECT_GT(usualPulses, 0u);
    EXPECT_EQ(calmPulses, 0u);
}

INSTANTIATE_TEST_SUITE_P(Battles, CalmMotionEquivalence,
                         ::testing::Values(Case{"TurnsRandom", 4, 2, "random"},
                                           Case{"TimedHuman", 3, 7, "human"},
                                           Case{"BossWithSwapHuman", 5, 4, "human"},
                                           Case{"PoisonHuman", 8, 1, "human"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::sim
