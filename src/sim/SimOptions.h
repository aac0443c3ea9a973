#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::sim {

// How a campaign player continues after a defeat (the game offers one continue per battle).
enum class ContinuePolicy { None, Gems, Videos };

// What a campaign player buys before each battle: nothing; with coins, card upgrades and
// equipment that improves on what the heroes wear (the default); or that, then the same offers
// with gems.
enum class ShopPolicy { None, Cards, All };

// The command line of lumora-sim, parsed.
struct SimOptions {
    // Bounds a command line must keep, so that every loop ends and no sum overflows: level
    // numbers, battles per level, and seeds that stay exact in any JSON reader (2^53).
    static constexpr int kMaxLevel = 9999;
    static constexpr int kMaxRuns = 10'000'000;
    static constexpr int64_t kMaxSeedMagnitude = 1LL << 53;
    static constexpr int kMaxJobs = 256;
    static constexpr int kMaxAttempts = 1000;
    static constexpr double kMaxCapSeconds = 1'000'000.0;

    int firstLevel = 1;
    int lastLevel = 1;
    bool levelsGiven = false;     // --level or --levels on the command line
    int runs = 1;
    int64_t seed = 1;
    std::string strategy = "perfect";
    double memory = 0.6;          // human and greedy-powerups: chance a seen card survives a turn
    std::string dataDir;          // empty: a fresh temporary folder, removed at the end
    bool saveProgress = false;    // one persistent save for every battle, rewards kept
    bool json = false;            // one JSON object per battle, then the summary line
    double gameSecondsCap = 1800.0;  // a battle still going after this much game time is a timeout
    bool verbose = false;         // the game's warnings on standard error
    bool skipQuietFrames = true;  // step quiet frames cheaply (--no-skip: every frame in full)
    bool checkSkip = false;       // play each battle both ways and compare state hashes
    bool stateDigest = false;     // each battle's JSON gets a digest of the state after every frame
    int jobs = 1;                 // worker processes; Parse defaults it to the cores available
    bool campaign = false;        // the road from a new game, level after level, one save
    int attempts = 5;             // campaign: battles a level may take before the player stalls
    ContinuePolicy continues = ContinuePolicy::Videos;  // campaign: how a lost battle is continued
    ShopPolicy shop = ShopPolicy::Cards;                // campaign: what is bought before a battle

    // Parses argv[1..]; nullopt with the reason in `error` (or `help` set) when it cannot.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string* error, bool* help);
    static const char* Usage();
    // The cores this process may run on (at least 1).
    static int AvailableCores();
};

const char* ContinuePolicyName(ContinuePolicy policy);
const char* ShopPolicyName(ShopPolicy policy);

}  // namespace lumora::sim
