#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/FxSprite.h"
#include "platform/core/Log.h"
#include "sim/BattleRunner.h"
#include "support/TempDir.h"

namespace lumora::sim::test {

// A battle of the simulator in the save folder `dir` (fresh: a new game) with the build's assets.
inline BattleSetup FreshSetup(const lumora::test::TempDir& dir, int level, int64_t seed, const std::string& strategy,
                              double memory = 0.6, double capSeconds = 1800.0) {
    BattleSetup setup;
    setup.level = level;
    setup.seed = seed;
    setup.strategy = strategy;
    setup.memory = memory;
    setup.dataDir = dir.path();
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    setup.gameSecondsCap = capSeconds;
    return setup;
}

// One battle of the simulator in a fresh save folder with the build's assets.
inline BattleReport RunFresh(int level, int64_t seed, const std::string& strategy, double memory = 0.6,
                             double capSeconds = 1800.0, std::vector<TapRecord>* taps = nullptr,
                             std::optional<int64_t> startTicks = std::nullopt) {
    lumora::test::TempDir dir;
    BattleSetup setup = FreshSetup(dir, level, seed, strategy, memory, capSeconds);
    setup.taps = taps;
    setup.startTicks = startTicks;
    return RunBattle(setup);
}

// What a battle left to compare with another play of it: its report, log lines, taps, and how
// many effect pictures it drew.
struct PlayedBattle {
    std::string report;
    std::vector<std::string> log;
    std::vector<TapRecord> taps;
    long effects = 0;
};

// A battle in a fresh save folder (memory 0.5, at most 15 minutes of game time), recorded;
// `beforeEntering` changes the engine before the level is entered.
inline PlayedBattle PlayRecorded(int level, int64_t seed, const std::string& strategy,
                                 const std::function<void(Engine&)>& beforeEntering = {}) {
    FxSprite::spawned.clear();
    PlayedBattle p;
    lumora::test::TempDir dir;
    BattleSetup setup = FreshSetup(dir, level, seed, strategy, 0.5, 900.0);
    setup.taps = &p.taps;
    setup.beforeEntering = beforeEntering;
    {
        LogCapture log;
        p.report = RunBattle(setup).ToJson().dump();
        p.log = log.Lines();
    }
    for (const auto& [sheet, n] : FxSprite::spawned) p.effects += n;
    return p;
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
