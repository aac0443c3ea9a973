// Quiet frames stepped cheaply change nothing: over a table of battles that covers every mode,
// every monster special, each of the four power-ups and both kinds of continue, the battle
// played with quiet frames skipped gives the same report, the same log lines and the same state
// hash after every eventful frame as the battle stepped frame by frame in full.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "sim/BattleRunner.h"
#include "sim/LevelEntry.h"
#include "sim/RememberingStrategy.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

// Plays with a poor memory (half of what it saw forgotten each turn, so the party gets hurt) and
// spends one of each power-up along the way: the reveal with no card up, the next card with one
// up, the potion once hurt, the kill once the others are spent. No shipped strategy reaches for
// the reveal, and each power-up starts timers of its own (a real-time button lock, the reveal's
// flips back, a death) that must meet quiet frames.
class SpendsEachPowerUp final : public RememberingStrategy {
public:
    explicit SpendsEachPowerUp(int32_t seed) : RememberingStrategy(seed, 0.5, false) {}
    const char* Name() const override { return "spends-each-power-up"; }
    Action Decide(const BoardView& view) override {
        const int up = view.CountUpInPlay();
        auto ready = [](const SeenButton& b) { return b.Usable() && b.count > 0; };
        if (up == 0 && ready(view.reveal)) return Action::Press(view.reveal);
        if (up == 1 && ready(view.nextCard)) return Action::Press(view.nextCard);
        if (view.hp < view.maxHp && ready(view.potion)) return Action::Press(view.potion);
        if (view.reveal.count + view.nextCard.count + view.potion.count == 0 && ready(view.kill))
            return Action::Press(view.kill);
        return DecideCards(view);
    }
};

struct Case {
    int level;
    const char* strategy;  // nullptr: SpendsEachPowerUp, with one of each power-up in stock
    std::optional<ContinuePolicy> continues;
    // What the case is in the table for: it must happen, or the table covers less than it says.
    const char* outcome;
    bool everyPowerUp, gemContinue, videoContinue;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << "level " << c.level << " " << (c.strategy ? c.strategy : "spends-each-power-up");
}

const Case kCases[] = {
    {1, "perfect", std::nullopt, "win", false, false, false},  // no mode, no special, the first battle's lessons
    {2, "human", std::nullopt, "win", false, false, false},    // ice
    {3, "human", std::nullopt, "win", false, false, false},    // timed; mud
    {5, "perfect", std::nullopt, "win", false, false, false},  // a boss that swaps
    {12, nullptr, std::nullopt, "win", true, false, false},    // timed; bleeding; each power-up once
    {14, "random", ContinuePolicy::Gems, "lose-hp", false, true, false},     // turns; poison; a continue for gems
    {15, "random", ContinuePolicy::Videos, "lose-hp", false, false, true},   // wither; a video continue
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
    if (c.strategy) setup.strategy = c.strategy;
    setup.dataDir = dir.path();
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    setup.continues = c.continues;
    setup.skipQuietFrames = skip;
    if (!c.strategy) {
        setup.makeStrategy = [](int32_t seed) { return std::make_unique<SpendsEachPowerUp>(seed); };
        setup.beforeEntering = [](Engine&) {
            GameSaveData& save = GameManager::gameSaveData;
            save.peak = save.match = save.heal = save.kill = 1;
        };
    }
    setup.trace = &run.trace;
    // The state after every frame, quiet ones included, folded into the report.
    setup.stateDigest = true;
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

    ASSERT_TRUE(plain.report.stateDigest.has_value());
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
    EXPECT_EQ(plain.report.outcome, c.outcome);
    if (c.everyPowerUp) {
        EXPECT_EQ(plain.report.powerUpsUsed, 4);
    }
    if (c.gemContinue) {
        EXPECT_GT(plain.report.continues - plain.report.continuesByVideo, 0);
    }
    if (c.videoContinue) {
        EXPECT_GT(plain.report.continuesByVideo, 0);
    }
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

// Claims its frames do nothing, yet moves its object every frame: what the checking mode is for.
class ClaimsIdleButMoves : public Component {
public:
    FrameWork QuietFrameWork() const override { return FrameWork::Idle; }
    void Update() override { transform().localPosition.x += engine().time().deltaTime; }
};

// The checking mode plays each battle both ways: a battle that stays in step reports nothing;
// one component whose quiet answer is false shows as a difference of state.
TEST(CheckSkip, ReportsADifferenceOfStateAndNothingElse) {
    for (const bool liar : {false, true}) {
        SCOPED_TRACE(liar ? "a component that lies" : "the game as it is");
        lumora::test::TempDir dir;
        BattleSetup setup;
        setup.level = 1;
        setup.dataDir = dir.path();
        setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
        setup.checkSkip = true;
        if (liar)
            setup.afterSceneLoad = [](Engine& e) { e.CreateObject("Liar")->AddComponent<ClaimsIdleButMoves>(); };
        const BattleReport report = RunBattle(setup);
        EXPECT_EQ(report.outcome, "win");
        std::vector<std::string> checks;
        for (const std::string& v : report.invariantViolations)
            if (v.starts_with("skip-check:")) checks.push_back(v);
        EXPECT_EQ(report.invariantViolations.size(), checks.size())
            << ::testing::PrintToString(report.invariantViolations);
        if (!liar) {
            EXPECT_TRUE(checks.empty()) << ::testing::PrintToString(checks);
        } else {
            ASSERT_FALSE(checks.empty());
            EXPECT_TRUE(checks.front().starts_with("skip-check: the game's state differs from frame "))
                << checks.front();
        }
    }
}

}  // namespace
}  // namespace lumora::sim
