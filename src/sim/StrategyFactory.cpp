/*
 * Maps the names by which strategies are chosen to new objects of their classes.
 */
#include "sim/StrategyFactory.h"

#include "sim/GreedyPowerUpsStrategy.h"
#include "sim/HumanStrategy.h"
#include "sim/PerfectStrategy.h"
#include "sim/RandomStrategy.h"

namespace lumora::sim {

namespace {
// Each name here needs its branch in MakeStrategy: IsStrategyName would accept a name without one,
// yet MakeStrategy would return nullptr for it.
constexpr const char* kNames[] = {"random", "perfect", "human", "greedy-powerups"};
}

bool IsStrategyName(const std::string& name) {
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

std::string StrategyNames() {
    std::string out;
    for (const char* n : kNames) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Names must match exactly, case included. `memory` reaches only the human and greedy-powerups
// strategies; the other two ignore it.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name, int32_t seed, double memory) {
    if (name == "random") return std::make_unique<RandomStrategy>(seed);
    if (name == "perfect") return std::make_unique<PerfectStrategy>(seed);
    if (name == "human") return std::make_unique<HumanStrategy>(seed, memory);
    if (name == "greedy-powerups") return std::make_unique<GreedyPowerUpsStrategy>(seed, memory);
    return nullptr;
}

}  // namespace lumora::sim
