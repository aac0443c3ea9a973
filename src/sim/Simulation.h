#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/BattleReport.h"
#include "sim/BattleRunner.h"
#include "sim/Campaign.h"
#include "sim/LevelSummary.h"
#include "platform/io/DataDirLock.h"
#include "sim/SimOptions.h"

namespace lumora::sim {

// The battles a command line asks for: each level of the range, `runs` times, battle i of a
// level with seed `seed + i`. Without --save-progress every battle starts from a new game in an
// emptied folder; with it, all battles play on one save in order, keeping what they earn. With
// --campaign, `runs` players each play the road from a new game on a save of their own.
// Battles (or campaign players) are shared among `jobs` worker processes; the reports come back
// in order, so the output does not depend on the number of jobs. --save-progress plays in this
// process: every battle depends on the one before.
class Simulation {
public:
    Simulation(SimOptions options, std::string assetsRoot);
    ~Simulation();

    // Prepares the data folder; false with the reason when saves cannot be kept there.
    bool Prepare(std::string* error);
    // Plays every battle; `onBattle` sees each report in order. The summaries cover every
    // battle played (in a campaign, every attempt).
    std::vector<LevelSummary> Run(const std::function<void(const BattleReport&)>& onBattle);

    const std::string& dataDir() const { return baseDir_; }
    long framesRun() const { return frames_; }
    // Of those, frames in which nothing but presentation moved (skipped unless --no-skip).
    long quietFramesRun() const { return quietFrames_; }
    // Of those, frames stepped in full (every one with --no-skip).
    long fullFramesRun() const { return fullFrames_; }
    int battlesRun() const { return battles_; }
    // Campaign players in order (empty without --campaign).
    const std::vector<CampaignReport>& campaigns() const { return campaigns_; }
    // Set when a worker process failed: the run is incomplete.
    const std::string& failure() const { return failure_; }

private:
    std::string FreshDir(int worker) const;
    std::string CampaignDir(int player) const;
    std::string BattleDir(int worker) const;
    void ResetFreshDir(int worker) const;
    BattleSetup SetupFor(int level, int run, int worker) const;
    void Count(const BattleReport& report, std::vector<LevelSummary>& summaries,
               const std::function<void(const BattleReport&)>& onBattle);

    SimOptions options_;
    std::string assetsRoot_;
    std::string baseDir_;
    bool ownsDir_ = false;
    std::unique_ptr<DataDirLock> lock_;  // with --save-progress: the folder's one writer
    bool savesInMemory_ = false;
    long frames_ = 0;
    long quietFrames_ = 0;
    long fullFrames_ = 0;
    int battles_ = 0;
    std::vector<CampaignReport> campaigns_;
    std::string failure_;
};


}  // namespace lumora::sim
