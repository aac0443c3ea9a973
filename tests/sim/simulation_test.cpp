// The command line's run: levels by runs, byte-identical output for equal seeds, fresh saves per
// battle without --save-progress, one kept save with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "sim/Simulation.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

SimOptions Options(const std::string& dir, int first, int last, int runs, const std::string& strategy = "perfect") {
    SimOptions o;
    o.firstLevel = first;
    o.lastLevel = last;
    o.runs = runs;
    o.seed = 1;
    o.strategy = strategy;
    o.dataDir = dir;
    o.json = true;
    return o;
}

// The whole standard output of a run: each battle's line, then the summary line.
std::string Output(const SimOptions& options, std::vector<BattleReport>* reports = nullptr) {
    Simulation sim(options, LUMORA_TEST_ASSETS_DIR);
    std::string error;
    EXPECT_TRUE(sim.Prepare(&error)) << error;
    std::string out;
    auto summaries = sim.Run([&](const BattleReport& r) {
        out += r.ToJson().dump() + "\n";
        if (reports) reports->push_back(r);
    });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& s : summaries) list.push_back(s.ToJson());
    nlohmann::ordered_json line;
    line["summary"] = list;
    return out + line.dump() + "\n";
}

TEST(Simulation, EqualSeedsGiveByteIdenticalOutputWithoutViolations) {
    lumora::test::TempDir a, b;
    std::vector<BattleReport> reports;
    const std::string first = Output(Options(a.path(), 1, 3, 2), &reports);
    const std::string second = Output(Options(b.path(), 1, 3, 2));
    EXPECT_EQ(first, second);
    ASSERT_EQ(reports.size(), 6u);
    for (const BattleReport& r : reports) {
        EXPECT_TRUE(r.invariantViolations.empty()) << r.ToJson().dump();
        EXPECT_EQ(r.seed, 1 + (&r - &reports[0]) % 2) << "battle i of a level has seed S + i";
    }
    EXPECT_NE(first.find("{\"summary\":[{\"level\":1,"), std::string::npos) << first;
    EXPECT_EQ(first.find("wall"), std::string::npos);
}

TEST(Simulation, FreshBattlesLeaveTheFoldersOwnSaveAlone) {
    lumora::test::TempDir dir;
    const std::string mine = dir.File("SaveFile.sav");
    { std::ofstream(mine) << "a player's save"; }
    std::vector<BattleReport> reports;
    Output(Options(dir.path(), 1, 1, 2), &reports);
    std::ifstream in(mine);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "a player's save");
    // Both battles started from a new game: the same party, the same first monster.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].monsters.front().hp, reports[1].monsters.front().hp);
}

// Without --save-progress nothing of a battle or a campaign reaches the disk: records, settings
// and the usage log all stay in memory, so a battle opens, writes and syncs no file of its own,
// and the battles' folders are gone from the data folder when the run ends.
TEST(Simulation, ThrownAwayBattlesAndCampaignsWriteNoFile) {
    auto filesUnder = [](const std::string& root) {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) found.push_back(e.path().string());
        return found;
    };
    lumora::test::TempDir dir;
    SimOptions battles = Options(dir.path(), 1, 2, 2);
    battles.gameSecondsCap = 5.0;
    std::vector<BattleReport> reports;
    Output(battles, &reports);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_GT(reports[0].taps, 0) << "the battles were played";
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{});

    SimOptions road = Options(dir.path(), 1, 2, 1);
    road.campaign = true;
    road.attempts = 1;
    road.gameSecondsCap = 5.0;
    Output(road);
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{});
}

TEST(Simulation, SaveProgressKeepsWhatTheBattlesEarn) {
    lumora::test::TempDir dir;
    SimOptions o = Options(dir.path(), 2, 2, 2);
    o.saveProgress = true;
    std::vector<BattleReport> reports;
    Output(o, &reports);
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_TRUE(reports[0].Won()) << reports[0].ToJson().dump();
    // The save in the folder holds the first win: the level is complete and the party's full
    // hit points rose by 2 over a new game's.
    SaveSettings settings = GameManager::saveSettings;
    settings.directory = dir.path();
    auto level = SaveStore::Load<LevelSaveData>(GameManager::LevelKey(2), SaveStore::kDefaultFile, settings);
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->complete);
    auto game = SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file, settings);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->playerHP, GameSaveData{}.playerHP + 2);
    // The coins went on card upgrades before each battle, the cheapest attack card first, until
    // none was affordable.
    auto cards = SaveStore::Load<CardAtkData>(GameManager::kCardDataSlot.key, GameManager::kCardDataSlot.file,
                                              settings, CardAtkData::NewGame());
    ASSERT_TRUE(cards);
    int upgrades = 0;
    for (const CardData* c : {&cards->WARRIOR1, &cards->WARRIOR2, &cards->WARRIOR3, &cards->ARCHER1, &cards->ARCHER2,
                              &cards->ARCHER3, &cards->MAGE1, &cards->MAGE2, &cards->MAGE3, &cards->ALLATTACK}) {
        upgrades += c->level - 1;
    }
    EXPECT_GE(upgrades, 5) << "a new game's 500 coins buy five upgrades at 100";
    // The first battle's board was already stronger than a new game's: its monster was sized up.
    lumora::test::TempDir fresh;
    std::vector<BattleReport> newGame;
    Output(Options(fresh.path(), 2, 2, 1), &newGame);
    EXPECT_GT(reports[0].monsters.front().hp, newGame[0].monsters.front().hp);
}

// Each seed moves the clock's start, and the deal reseeds from the clock: 100 seeds give 100
// different first boards (a deal is 25 kinds in row order).
TEST(Simulation, HundredSeedsGiveHundredDifferentFirstDeals) {
    lumora::test::TempDir dir;
    SimOptions o = Options(dir.path(), 1, 1, 100);
    o.gameSecondsCap = 0.5;  // the board is dealt in the first frames; the rest is not needed
    std::vector<BattleReport> reports;
    Output(o, &reports);
    ASSERT_EQ(reports.size(), 100u);
    std::set<std::string> deals;
    for (const BattleReport& r : reports) {
        EXPECT_EQ(std::count(r.firstDeal.begin(), r.firstDeal.end(), ','), 24) << r.firstDeal;
        deals.insert(r.firstDeal);
    }
    EXPECT_EQ(deals.size(), 100u);
}

// A run of the options with the given number of jobs in a fresh data folder; `look` reads the
// finished simulation and its level summaries.
template <typename Look>
auto RunWithJobs(SimOptions o, int jobs, const std::function<void(const BattleReport&)>& onBattle, Look look) {
    lumora::test::TempDir dir;
    o.dataDir = dir.path();
    o.jobs = jobs;
    Simulation sim(o, LUMORA_TEST_ASSETS_DIR);
    std::string error;
    EXPECT_TRUE(sim.Prepare(&error)) << error;
    const auto summaries = sim.Run(onBattle);
    return look(sim, summaries);
}

// The whole output (battle lines, summary, campaign line) of a run with the given number of jobs.
std::string OutputWithJobs(SimOptions o, int jobs, std::vector<CampaignReport>* campaigns = nullptr) {
    std::string out;
    return RunWithJobs(o, jobs, [&](const BattleReport& r) { out += r.ToJson().dump() + "\n"; },
                       [&](const Simulation& sim, const auto& summaries) {
                           EXPECT_EQ(sim.failure(), "");
                           nlohmann::ordered_json list = nlohmann::ordered_json::array();
                           for (const auto& s : summaries) list.push_back(s.ToJson());
                           for (const auto& c : sim.campaigns()) list.push_back(c.ToJson());
                           if (campaigns) *campaigns = sim.campaigns();
                           return out + list.dump() + "\n";
                       });
}

// Worker processes hand their battles back in battle order: the output is byte for byte that of
// one process, for fresh battles (more jobs than battles included) and for campaign players.
TEST(Simulation, AnyNumberOfJobsGivesTheOutputOfOne) {
    SimOptions battles = Options("", 1, 2, 3, "human");
    battles.memory = 0.3;
    const std::string one = OutputWithJobs(battles, 1);
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 7) << one;
    for (int jobs : {2, 4, 16}) EXPECT_EQ(OutputWithJobs(battles, jobs), one) << jobs << " jobs";

    SimOptions road = Options("", 1, 1, 3, "human");
    road.campaign = true;
    road.attempts = 2;
    std::vector<CampaignReport> players;
    const std::string alone = OutputWithJobs(road, 1, &players);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(OutputWithJobs(road, 3), alone);
}

// Quiet frames skipped or stepped in full: the same output, for fresh battles and for campaign
// players (whose save, shopping and continues carry from battle to battle); and the count of
// quiet frames comes back from worker processes whole.
TEST(Simulation, SkippingQuietFramesOrNotGivesTheSameOutput) {
    SimOptions battles = Options("", 3, 4, 2, "human");
    SimOptions plain = battles;
    plain.skipQuietFrames = false;
    EXPECT_EQ(OutputWithJobs(battles, 1), OutputWithJobs(plain, 1));

    SimOptions road = Options("", 1, 2, 2, "greedy-powerups");
    road.campaign = true;
    road.attempts = 2;
    SimOptions plainRoad = road;
    plainRoad.skipQuietFrames = false;
    EXPECT_EQ(OutputWithJobs(road, 2), OutputWithJobs(plainRoad, 2));

    // Each run stepped its frames its own way; the counts come back from workers whole.
    struct Counted {
        long frames, quiet, full;
    };
    auto count = [](const SimOptions& o, int jobs) {
        return RunWithJobs(o, jobs, {}, [](const Simulation& sim, const auto&) {
            return Counted{sim.framesRun(), sim.quietFramesRun(), sim.fullFramesRun()};
        });
    };
    for (const SimOptions* o : {&battles, &road}) {
        const Counted skipping = count(*o, 1), inWorkers = count(*o, 2);
        SimOptions noSkip = *o;
        noSkip.skipQuietFrames = false;
        const Counted plainRun = count(noSkip, 2);
        EXPECT_GT(skipping.quiet * 2, skipping.frames);
        EXPECT_EQ(skipping.full, skipping.frames - skipping.quiet);
        EXPECT_EQ(inWorkers.frames, skipping.frames);
        EXPECT_EQ(inWorkers.quiet, skipping.quiet);
        EXPECT_EQ(inWorkers.full, skipping.full);
        EXPECT_EQ(plainRun.quiet, skipping.quiet);
        EXPECT_EQ(plainRun.full, plainRun.frames) << (o == &road ? "campaign" : "battles");
    }
}

}  // namespace
}  // namespace lumora::sim
