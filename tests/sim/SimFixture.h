#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/BattleRunner.h"
#include "support/TempDir.h"

namespace lumora::sim::test {

// One battle of the simulator in a fresh save folder with the build's assets.
inline BattleReport RunFresh(int level, int64_t seed, const std::string& strategy, double memory = 0.6,
                             double capSeconds = 1800.0, std::vector<TapRecord>* taps = nullptr,
                             std::optional<int64_t> startTicks = std::nullopt) {
    lumora::test::TempDir dir;
    BattleSetup setup;
    setup.level = level;
    setup.seed = seed;
    setup.strategy = strategy;
    setup.memory = memory;
    setup.dataDir = dir.path();
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    setup.gameSecondsCap = capSeconds;
    setup.taps = taps;
    setup.startTicks = startTicks;
    return RunBattle(setup);
}

// Two plays of one battle tapped the same places on the same frames.
inline void ExpectSameTaps(const std::vector<TapRecord>& a, const std::vector<TapRecord>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].frame, b[i].frame) << i;
        EXPECT_EQ(a[i].pos.x, b[i].pos.x) << i;
        EXPECT_EQ(a[i].pos.y, b[i].pos.y) << i;
    }
}

}  // namespace lumora::sim::test
