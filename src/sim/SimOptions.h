#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::sim {

// The command line of lumora-sim, parsed.
struct SimOptions {
    int firstLevel = 1;
    int lastLevel = 1;
    int runs = 1;
    int64_t seed = 1;
    std::string strategy = "perfect";
    double memory = 0.6;          // human and greedy-powerups: chance a seen card survives a turn
    std::string dataDir;          // empty: a fresh temporary folder, removed at the end
    bool saveProgress = false;    // one persistent save for every battle, rewards kept
    bool json = false;            // one JSON object per battle, then the summary line
    double gameSecondsCap = 1800.0;  // a battle still going after this much game time is a timeout
    bool verbose = false;         // the game's warnings on standard error

    // Parses argv[1..]; nullopt with the reason in `error` (or `help` set) when it cannot.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string* error, bool* help);
    static const char* Usage();
};

}  // namespace lumora::sim
