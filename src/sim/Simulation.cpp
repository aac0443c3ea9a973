/*
 * Plays a batch of battles and gathers their reports into one summary per level. Prepare must
 * succeed before Run: it picks the data folder, takes the lock when progress is kept, and
 * otherwise switches saves to memory. Run then follows one of three paths: battles in order on one
 * save, whole campaigns shared among workers, or independent battles shared among workers. Worker
 * results travel as JSON text and are rebuilt in the calling process, and on every path Count adds
 * them to the totals. The destructor undoes what Prepare set up.
 */
#include "sim/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/GameManager.h"
#include "data/MemorySaves.h"
#include "platform/io/DataDir.h"
#include "sim/BattleRunner.h"
#include "sim/WorkerPool.h"

namespace lumora::sim {

namespace fs = std::filesystem;

namespace {

// A fresh folder in memory where there is one, so the save store's fsyncs cost nothing.
std::string MakeTempDir() {
    // The error_code overloads keep a failed lookup from throwing.
    std::error_code ec;
    fs::path parent = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
    // mkdtemp overwrites the six X's in place, so the template has to be a writable string. On
    // failure it returns null, which becomes an empty string that Prepare reports as an error.
    std::string tmpl = (parent / "lumora-sim-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

// A battle's answer from a worker: its JSON form and the unrounded game seconds.
nlohmann::ordered_json BattleAnswer(const BattleReport& r) {
    nlohmann::ordered_json j;
    j["report"] = r.ToJson();
    j["seconds"] = r.gameSeconds;
    j["quiet"] = r.quietFrames;
    j["full"] = r.fullFrames;
    return j;
}

// The inverse of BattleAnswer. The seconds are passed beside the report so that sums use the
// unrounded value, and the two frame counts are restored from their own keys. A missing key makes
// at() throw.
BattleReport ReportOf(const nlohmann::ordered_json& answer) {
    BattleReport r = BattleReport::FromJson(answer.at("report"), answer.at("seconds").get<double>());
    r.quietFrames = answer.at("quiet").get<long>();
    r.fullFrames = answer.at("full").get<long>();
    return r;
}

}  // namespace

Simulation::Simulation(SimOptions options, std::string assetsRoot)
    : options_(std::move(options)), assetsRoot_(std::move(assetsRoot)) {}

// A folder made by Prepare is removed whole. In a folder named by the user only the battle and
// campaign subfolders go, and with saveProgress nothing there is touched. Removal errors are
// ignored because ec is never read.
Simulation::~Simulation() {
    if (savesInMemory_) {
        MemorySaves::SetActive(false);
        MemorySaves::ForgetAll();
    }
    std::error_code ec;
    if (ownsDir_ && !baseDir_.empty()) {
        fs::remove_all(baseDir_, ec);
    } else if (!options_.saveProgress && !baseDir_.empty()) {
        // The battles' own folders in the given data folder go with the run that made them.
        for (int worker = 0; worker <= std::max(1, options_.jobs); ++worker) fs::remove_all(FreshDir(worker), ec);
        if (options_.campaign)
            for (int player = 0; player < options_.runs; ++player) fs::remove_all(CampaignDir(player), ec);
    }
}

std::string Simulation::FreshDir(int worker) const {
    // Worker 0 keeps the folder name of a one-process run.
    return (fs::path(baseDir_) / (worker == 0 ? "fresh-battle" : "fresh-battle-" + std::to_string(worker))).string();
}

std::string Simulation::CampaignDir(int player) const {
    return (fs::path(baseDir_) / ("campaign-" + std::to_string(player))).string();
}

// With saveProgress every worker number maps to the base folder itself, so that mode has to stay
// in one process.
std::string Simulation::BattleDir(int worker) const { return options_.saveProgress ? baseDir_ : FreshDir(worker); }

// Call this only without saveProgress: BattleDir would then be the base folder, and the kept save
// would be deleted. Forgetting the in-memory saves matters as much as emptying the folder, or the
// next battle on this worker would carry on from the last one's progress.
void Simulation::ResetFreshDir(int worker) const {
    std::error_code ec;
    fs::remove_all(BattleDir(worker), ec);
    fs::create_directories(BattleDir(worker), ec);
    MemorySaves::Forget(BattleDir(worker));
}

bool Simulation::Prepare(std::string* error) {
    if (options_.dataDir.empty()) {
        baseDir_ = MakeTempDir();
        ownsDir_ = true;
        if (baseDir_.empty()) {
            if (error) *error = "cannot make a temporary data folder";
            return false;
        }
    } else {
        baseDir_ = options_.dataDir;
    }
    if (!options_.saveProgress) ResetFreshDir(0);
    // Playing on the player's own save: the game must not run on it meanwhile. The lock comes
    // before start-up's clean-up, which would otherwise remove another writer's temporary file.
    if (options_.saveProgress) {
        if (auto err = PrepareDataDir(BattleDir(0))) {
            if (error) *error = *err;
            return false;
        }
        lock_ = DataDirLock::Acquire(BattleDir(0), error);
        if (!lock_) return false;
    }
    // This runs while memory saves are still off, after the folder has been emptied or locked
    // above.
    if (auto err = GameManager::PrepareSaves(BattleDir(0))) {
        if (error) *error = *err;
        return false;
    }
    // Saves that are thrown away after the battle (or the campaign) need no files.
    if (!options_.saveProgress) {
        // Set before Run starts its workers, so that forked processes inherit the in-memory mode.
        // The flag tells the destructor to switch it off again.
        savesInMemory_ = true;
        MemorySaves::SetActive(true);
        MemorySaves::ForgetAll();
    }
    return true;
}

BattleSetup Simulation::SetupFor(int level, int run, int worker) const {
    BattleSetup setup;
    setup.level = level;
    // Run numbers restart at 0 for each level, so all levels play the same series of seeds: with
    // seed 10 and 3 runs, each gets 10, 11 and 12.
    setup.seed = options_.seed + run;
    setup.strategy = options_.strategy;
    setup.memory = options_.memory;
    setup.dataDir = BattleDir(worker);
    setup.assetsRoot = assetsRoot_;
    setup.gameSecondsCap = options_.gameSecondsCap;
    setup.spendCoins = options_.saveProgress;
    setup.skipQuietFrames = options_.skipQuietFrames;
    setup.checkSkip = options_.checkSkip;
    setup.stateDigest = options_.stateDigest;
    return setup;
}

// Must run in the calling process, since totals changed inside a forked worker would be lost with
// it. Reports are grouped by level alone, so repeated campaign attempts at a level share one
// summary. Summaries appear in the order their levels are first met.
void Simulation::Count(const BattleReport& report, std::vector<LevelSummary>& summaries,
                       const std::function<void(const BattleReport&)>& onBattle) {
    frames_ += report.frames;
    quietFrames_ += report.quietFrames;
    fullFrames_ += report.fullFrames;
    ++battles_;
    LevelSummary* summary = nullptr;
    for (LevelSummary& s : summaries)
        if (s.level == report.level) summary = &s;
    if (!summary) {
        summaries.push_back({});
        summary = &summaries.back();
        summary->level = report.level;
        summary->strategy = options_.strategy;
    }
    summary->Add(report);
    if (onBattle) onBattle(report);
}

std::vector<LevelSummary> Simulation::Run(const std::function<void(const BattleReport&)>& onBattle) {
    std::vector<LevelSummary> summaries;
    // Only the campaign list and the failure text start afresh; the frame and battle totals keep
    // adding up if Run is called again.
    campaigns_.clear();
    failure_.clear();

    // Tested first, so saveProgress takes precedence when campaign is set too.
    if (options_.saveProgress) {
        for (int level = options_.firstLevel; level <= options_.lastLevel; ++level)
            for (int run = 0; run < options_.runs; ++run) Count(RunBattle(SetupFor(level, run, 0)), summaries, onBattle);
        return summaries;
    }

    if (options_.campaign) {
        // One task is one player's whole campaign. Its battles are collected in an array and sent
        // together, so onBattle hears of them only once that campaign has ended.
        auto work = [this](int player, int /*worker*/) {
            CampaignSetup setup;
            setup.options = options_;
            setup.player = player;
            setup.dataDir = CampaignDir(player);
            setup.assetsRoot = assetsRoot_;
            nlohmann::ordered_json battles = nlohmann::ordered_json::array();
            const CampaignReport c =
                PlayCampaign(setup, [&](const BattleReport& r) { battles.push_back(BattleAnswer(r)); });
            nlohmann::ordered_json answer;
            answer["battles"] = std::move(battles);
            answer["campaign"] = c.ToJson();
            return answer.dump();
        };
        auto answer = [&](int, std::string&& bytes) {
            const auto j = nlohmann::ordered_json::parse(bytes);
            for (const auto& b : j.at("battles")) Count(ReportOf(b), summaries, onBattle);
            campaigns_.push_back(CampaignReport::FromJson(j.at("campaign")));
        };
        // The pool's own reason is kept when it gives one; the general text only fills an empty
        // failure. Summaries of the answers received before the failure are still returned.
        if (!RunInWorkers(options_.runs, options_.jobs, work, answer, &failure_) && failure_.empty())
            failure_ = "a worker failed";
        return summaries;
    }

    // Battle k is run k % runs of level first + k / runs.
    const int levels = options_.lastLevel - options_.firstLevel + 1;
    // Widened before multiplying, because levels times runs can exceed an int within the allowed
    // options; the pool takes its task count as an int, hence the check that follows.
    const long total = static_cast<long>(levels) * options_.runs;
    if (total > INT32_MAX) {
        failure_ = "too many battles for one run";
        return summaries;
    }
    // With firstLevel 3 and 4 runs, task 9 is level 3 + 9 / 4 = 5, run 9 % 4 = 1. The folder is
    // emptied before each battle because a worker reuses the same one for all its tasks.
    auto work = [this](int k, int worker) {
        ResetFreshDir(worker);
        const BattleReport r = RunBattle(SetupFor(options_.firstLevel + k / options_.runs, k % options_.runs, worker));
        return BattleAnswer(r).dump();
    };
    auto answer = [&](int, std::string&& bytes) { Count(ReportOf(nlohmann::ordered_json::parse(bytes)), summaries, onBattle); };
    if (!RunInWorkers(static_cast<int>(total), options_.jobs, work, answer, &failure_) && failure_.empty())
        failure_ = "a worker failed";
    return summaries;
}

}  // namespace lumora::sim
