#pragma once
#include <cstdint>

namespace lumora::sim {

// The moment the headless clock starts at for a battle seed: the default start plus an offset
// of up to ten years spread by a 64-bit mix of the seed, so that nearby seeds give unrelated
// clock reseeds (the deal and every turn reseed from the clock).
int64_t StartTicksForSeed(int64_t seed);
// The seed of a strategy's own generator for a battle seed.
int32_t StrategySeedFor(int64_t seed);

}  // namespace lumora::sim
