#pragma once
#include "sim/RememberingStrategy.h"

namespace lumora::sim {

// Remembers every card it has seen and follows every swap: the upper bound of a player.
class PerfectStrategy final : public RememberingStrategy {
public:
    explicit PerfectStrategy(int32_t seed) : RememberingStrategy(seed, 1.0, true) {}
    const char* Name() const override { return "perfect"; }
};

}  // namespace lumora::sim
