#pragma once
#include "sim/RememberingStrategy.h"

namespace lumora::sim {

// Remembers each seen card with a chance that decays with every turn (`memory` per turn), and
// loses track of cards that were swapped.
class HumanStrategy : public RememberingStrategy {
public:
    HumanStrategy(int32_t seed, double memory) : RememberingStrategy(seed, memory, false) {}
    const char* Name() const override { return "human"; }
};

}  // namespace lumora::sim
