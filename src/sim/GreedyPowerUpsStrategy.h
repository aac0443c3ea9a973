#pragma once
#include "sim/HumanStrategy.h"

namespace lumora::sim {

// Plays as `human` and spends what it has: below a third of its hit points it drinks a potion,
// or, without one, uses the instant kill; with a first card up and its partner forgotten it
// uses the next-card power-up; and it pays gems for the continue after a defeat.
class GreedyPowerUpsStrategy final : public HumanStrategy {
public:
    GreedyPowerUpsStrategy(int32_t seed, double memory) : HumanStrategy(seed, memory) {}
    const char* Name() const override { return "greedy-powerups"; }
    Action Decide(const BoardView& view) override;
    bool TakesContinues() const override { return true; }
};

}  // namespace lumora::sim
