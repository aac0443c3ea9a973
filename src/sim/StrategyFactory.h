#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "sim/Strategy.h"

namespace lumora::sim {

bool IsStrategyName(const std::string& name);
// "random, perfect, human, greedy-powerups"
std::string StrategyNames();
// A strategy by name with its own generator seeded from `seed`; nullptr for an unknown name.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name, int32_t seed, double memory);

}  // namespace lumora::sim
