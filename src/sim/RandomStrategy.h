#pragma once
#include <vector>

#include "platform/core/Random.h"
#include "sim/Strategy.h"

namespace lumora::sim {

// Taps face-down cards at random and remembers nothing.
class RandomStrategy final : public Strategy {
public:
    explicit RandomStrategy(int32_t seed) : random_(seed) {}
    const char* Name() const override { return "random"; }
    Action Decide(const BoardView& view) override;

private:
    Random random_;
    std::vector<const SeenCard*> tappable_;  // kept between decisions
};

}  // namespace lumora::sim
