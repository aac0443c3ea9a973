#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "sim/BattleReport.h"

namespace lumora::sim {

// The figures of one level over its battles. Only game figures: nothing of the wall clock, so
// equal seeds give the same summary byte for byte.
struct LevelSummary {
    int level = 0;
    std::string strategy;
    int battles = 0;
    int wins = 0;
    long stars = 0;  // summed; a loss counts 0
    long turns = 0;
    double gameSeconds = 0.0;
    std::map<std::string, int> outcomes;
    int battlesWithViolations = 0;
    // The level's time or turn limit (as BattleReport): its kind, and over the battles that had
    // one, the limits and the parts used summed (continues' extra included).
    std::string limitKind = "none";
    long limits = 0;
    long limitsUsed = 0;
    int battlesWithLimit = 0;

    void Add(const BattleReport& r);
    double WinRate() const { return battles ? static_cast<double>(wins) / battles : 0.0; }
    double MeanStars() const { return battles ? static_cast<double>(stars) / battles : 0.0; }
    double MeanTurns() const { return battles ? static_cast<double>(turns) / battles : 0.0; }
    double MeanGameSeconds() const { return battles ? gameSeconds / battles : 0.0; }
    double MeanLimit() const { return battlesWithLimit ? static_cast<double>(limits) / battlesWithLimit : 0.0; }
    double MeanLimitUsed() const {
        return battlesWithLimit ? static_cast<double>(limitsUsed) / battlesWithLimit : 0.0;
    }

    nlohmann::ordered_json ToJson() const;
};

// A table of the summaries for a terminal.
std::string SummaryTable(const std::vector<LevelSummary>& levels);

}  // namespace lumora::sim
