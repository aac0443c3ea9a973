// Quiet frames stepped cheaply change nothing: over a table of battles that covers every mode,
// every monster special, power-ups and both kinds of continue, the battle played with quiet
// frames skipped gives the same report, the same log lines and the same state hash after
// every eventful frame as the battle stepped frame by frame in full.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/LevelData.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "sim/BattleRunner.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

struct Case {
    int level;
    const char* strategy;
    std::optional<ContinuePolicy> continues;
    // What the case is in the table for: it must happen, or the table covers less than it says.
    bool powerUps, gemContinue, videoContinue;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << "level " << c.level << " " << c.strategy; }

const Case kCases[] = {
    {1, "perfect", std::nullopt, false, false, false},        // no mode, no special, first-game panels
    {5, "human", std::nullopt, false, false, false},          // timed; ice, mud, swap
    {18, "greedy-powerups", std::nullopt, true, false, false},  // timed; bleeding, wither; a power-up
    {30, "greedy-powerups", std::nullopt, true, true, false},   // turns; poison; a continue for gems
    {14, "greedy-powerups", ContinuePolicy::Videos, false, false, true},  // turns; a video continue
    {44, "random", std::nullopt, false, false, false},        // timed, lost on hit points
};

struct Played {
    BattleReport report;
    std::vector<std::string> log;
    BattleSetup::StateTrace trace;
};

Played Play(const Case& c, bool skip) {
    lumora::test::TempDir dir;
    Played run;
    BattleSetup setup;
    setup.level = c.level;
    setup.seed = 1;
    setup.strategy = c.strategy;
    setup.dataDir = dir.path();
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    setup.continues = c.continues;
    setup.skipQuietFrames = skip;
    setup.trace = &run.trace;
    const int sink = Log::AddSink([&](LogLevel, const std::string& line) { run.log.push_back(line); });
    run.report = RunBattle(setup);
    Log::RemoveSink(sink);
    return run;
}

class QuietFrames : public ::testing::TestWithParam<Case> {};

TEST_P(QuietFrames, SkippingThemGivesTheSameBattle) {
    const Case& c = GetParam();
    const Played plain = Play(c, false);
    const Played skipping = Play(c, true);

    EXPECT_EQ(skipping.report.ToJson().dump(), plain.report.ToJson().dump());
    EXPECT_EQ(skipping.log, plain.log);
    ASSERT_EQ(skipping.trace.hashes.size(), plain.trace.hashes.size());
    for (size_t i = 0; i < plain.trace.hashes.size(); ++i)
        ASSERT_EQ(skipping.trace.hashes[i], plain.trace.hashes[i]) << "eventful frame " << plain.trace.hashes[i].first;
    // The board view kept over quiet frames always matched a fresh look.
    EXPECT_EQ(plain.trace.staleViewFrame, -1);
    EXPECT_EQ(skipping.trace.staleViewFrame, -1);

    // Skipping happened: most frames of a battle only wait.
    EXPECT_EQ(skipping.report.quietFrames, plain.report.quietFrames);
    EXPECT_GT(skipping.report.quietFrames * 2, skipping.report.frames);
    EXPECT_TRUE(skipping.report.invariantViolations.empty()) << skipping.report.invariantViolations.front();
    if (c.powerUps) EXPECT_GT(plain.report.powerUpsUsed, 0);
    if (c.gemContinue) EXPECT_GT(plain.report.continues - plain.report.continuesByVideo, 0);
    if (c.videoContinue) EXPECT_GT(plain.report.continuesByVideo, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, QuietFrames, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(QuietFramesTable, CoversEveryModeAndSpecial) {
    const Resources resources(LUMORA_TEST_ASSETS_DIR);
    std::set<std::string> modes, specials;
    for (const Case& c : kCases) {
        const int stage = StageOfLevel(resources, c.level);
        ASSERT_GE(stage, 0) << c;
        const auto level = resources.LoadJson(LevelData::ResourcePath(stage + 1, c.level));
        ASSERT_TRUE(level) << c;
        modes.insert(level->at("gameMode").get<std::string>());
        for (const auto& e : level->at("enemies")) specials.insert(e.at("special").get<std::string>());
    }
    EXPECT_EQ(modes, (std::set<std::string>{"None", "Timed", "Turns"}));
    EXPECT_EQ(specials, (std::set<std::string>{"None", "Ice", "Swap", "Mud", "Poison", "Bleeding", "Wither"}));
}

}  // namespace
}  // namespace lumora::sim
