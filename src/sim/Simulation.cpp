#include "sim/Simulation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/GameManager.h"
#include "platform/io/DataDir.h"
#include "sim/BattleRunner.h"

namespace lumora::sim {

namespace fs = std::filesystem;

namespace {

// A fresh folder in memory where there is one, so the save store's fsyncs cost nothing.
std::string MakeTempDir() {
    std::error_code ec;
    fs::path parent = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
    std::string tmpl = (parent / "lumora-sim-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

}  // namespace

Simulation::Simulation(SimOptions options, std::string assetsRoot)
    : options_(std::move(options)), assetsRoot_(std::move(assetsRoot)) {}

Simulation::~Simulation() {
    if (ownsDir_ && !baseDir_.empty()) {
        std::error_code ec;
        fs::remove_all(baseDir_, ec);
    }
}

std::string Simulation::BattleDir() const {
    return options_.saveProgress ? baseDir_ : (fs::path(baseDir_) / "fresh-battle").string();
}

void Simulation::ResetFreshDir() const {
    std::error_code ec;
    fs::remove_all(BattleDir(), ec);
    fs::create_directories(BattleDir(), ec);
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
    if (!options_.saveProgress) ResetFreshDir();
    // Playing on the player's own save: the game must not run on it meanwhile. The lock comes
    // before start-up's clean-up, which would otherwise remove another writer's temporary file.
    if (options_.saveProgress) {
        if (auto err = PrepareDataDir(BattleDir())) {
            if (error) *error = *err;
            return false;
        }
        lock_ = DataDirLock::Acquire(BattleDir(), error);
        if (!lock_) return false;
    }
    if (auto err = GameManager::PrepareSaves(BattleDir())) {
        if (error) *error = *err;
        return false;
    }
    return true;
}

std::vector<LevelSummary> Simulation::Run(const std::function<void(const BattleReport&)>& onBattle) {
    std::vector<LevelSummary> summaries;
    for (int level = options_.firstLevel; level <= options_.lastLevel; ++level) {
        LevelSummary summary;
        summary.level = level;
        summary.strategy = options_.strategy;
        for (int run = 0; run < options_.runs; ++run) {
            if (!options_.saveProgress) ResetFreshDir();
            BattleSetup setup;
            setup.level = level;
            setup.seed = options_.seed + run;
            setup.strategy = options_.strategy;
            setup.memory = options_.memory;
            setup.dataDir = BattleDir();
            setup.assetsRoot = assetsRoot_;
            setup.gameSecondsCap = options_.gameSecondsCap;
            setup.spendCoins = options_.saveProgress;
            const BattleReport report = RunBattle(setup);
            frames_ += report.frames;
            ++battles_;
            summary.Add(report);
            if (onBattle) onBattle(report);
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

}  // namespace lumora::sim
