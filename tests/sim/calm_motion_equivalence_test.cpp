// Calm motion only changes how the battle looks and feels: seeded battles played through the
// real scene with it on and off give the same outcome, figures, taps and log lines.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/FxSprite.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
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

struct Played {
    std::string report;
    std::vector<std::string> log;
    std::vector<TapRecord> taps;
    long effects = 0;
    size_t pulses = 0;
};

Played Play(int level, int64_t seed, const std::string& strategy, bool calm) {
    FxSprite::spawned.clear();
    Played p;
    lumora::test::TempDir dir;
    BattleSetup setup;
    setup.level = level;
    setup.seed = seed;
    setup.strategy = strategy;
    setup.memory = 0.5;
    setup.dataDir = dir.path();
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    setup.gameSecondsCap = 900.0;
    setup.taps = &p.taps;
    setup.beforeEntering = [&](Engine& engine) {
        engine.systemReducedMotion = calm;
        engine.services()->haptics = std::make_unique<CountingHaptics>(&p.pulses);
    };
    {
        LogCapture log;
        p.report = RunBattle(setup).ToJson().dump();
        p.log = log.Lines();
    }
    for (const auto& [sheet, n] : FxSprite::spawned) p.effects += n;
    return p;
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
    const Played usual = Play(c.level, c.seed, c.strategy, false);
    const Played calm = Play(c.level, c.seed, c.strategy, true);
    EXPECT_EQ(usual.report, calm.report);
    test::ExpectSameTaps(usual.taps, calm.taps);
    EXPECT_EQ(usual.log, calm.log);
    // The same effects, only smaller; the vibrator only without calm motion.
    EXPECT_GT(usual.effects, 0);
    EXPECT_EQ(usual.effects, calm.effects);
    EXPECT_GT(usual.pulses, 0u);
    EXPECT_EQ(calm.pulses, 0u);
}

INSTANTIATE_TEST_SUITE_P(Battles, CalmMotionEquivalence,
                         ::testing::Values(Case{"TurnsRandom", 4, 2, "random"},
                                           Case{"TimedHuman", 3, 7, "human"},
                                           Case{"BossWithSwapHuman", 5, 4, "human"},
                                           Case{"PoisonHuman", 8, 1, "human"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::sim
