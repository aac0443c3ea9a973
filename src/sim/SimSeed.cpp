/*
 * Derives a battle's clock start and its strategy seed from one battle seed, deterministically, by
 * integer mixing.
 */
#include "sim/SimSeed.h"

#include "platform/core/Clock.h"

namespace lumora::sim {

namespace {

// Unsigned arithmetic wraps, and each step is reversible, so different inputs never collide before
// the callers reduce the result.
uint64_t Mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr int64_t kTenYearsTicks = 3652LL * 24 * 3600 * 10'000'000LL;

}  // namespace

int64_t StartTicksForSeed(int64_t seed) {
    const uint64_t offset = Mix64(static_cast<uint64_t>(seed)) % static_cast<uint64_t>(kTenYearsTicks);
    return ManualClock::kDefaultStartTicks + static_cast<int64_t>(offset);
}

// The XOR gives this seed a different mixer input from the clock offset's.
int32_t StrategySeedFor(int64_t seed) {
    return static_cast<int32_t>(static_cast<uint32_t>(Mix64(static_cast<uint64_t>(seed) ^ 0x51D0C0DEull)));
}

}  // namespace lumora::sim
