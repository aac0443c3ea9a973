#pragma once
#include <cstdint>

namespace lumora {
class Engine;
}

namespace lumora::sim {

// A digest of everything a battle's course depends on or shows: time and its sums, the shared
// generator, the battle controller's counters and state, and every object of the tree (active
// flag, placement, pictures, tints, texts, animator states and times, button and bar states),
// the pending sequences, calls and tweens. Two runs that stay in step give equal digests frame
// by frame; used to check that stepping quiet frames cheaply changes nothing. Costly (a walk of
// the whole tree): for checking runs only.
uint64_t GameStateHash(const Engine& engine);

}  // namespace lumora::sim
