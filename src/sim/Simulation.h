#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/BattleReport.h"
#include "sim/LevelSummary.h"
#include "platform/io/DataDirLock.h"
#include "sim/SimOptions.h"

namespace lumora::sim {

// The battles a command line asks for: each level of the range, `runs` times, battle i of a
// level with seed `seed + i`. Without --save-progress every battle starts from a new game in an
// emptied folder; with it, all battles play on one save in order, keeping what they earn.
class Simulation {
public:
    Simulation(SimOptions options, std::string assetsRoot);
    ~Simulation();

    // Prepares the data folder; false with the reason when saves cannot be kept there.
    bool Prepare(std::string* error);
    // Plays every battle; `onBattle` sees each report as it is made.
    std::vector<LevelSummary> Run(const std::function<void(const BattleReport&)>& onBattle);

    const std::string& dataDir() const { return baseDir_; }
    long framesRun() const { return frames_; }
    int battlesRun() const { return battles_; }

private:
    std::string BattleDir() const;
    void ResetFreshDir() const;

    SimOptions options_;
    std::string assetsRoot_;
    std::string baseDir_;
    bool ownsDir_ = false;
    std::unique_ptr<DataDirLock> lock_;  // with --save-progress: the folder's one writer
    long frames_ = 0;
    int battles_ = 0;
};


}  // namespace lumora::sim
