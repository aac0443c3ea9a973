#pragma once
#include <string>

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

}  // namespace lumora::sim::test
