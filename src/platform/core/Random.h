#pragma once
#include <cstdint>

namespace lumora {

// The one shared generator of the game: xoshiro128** (Blackman & Vigna), seeded through
// splitmix32 so that nearby seeds (level*10+round, clock ticks) give unrelated streams.
// Every draw is defined here, bit for bit, so seeded figures are the same on every compiler
// and standard library; std distributions are avoided for that reason.
class Random {
public:
    explicit Random(int32_t seed = 0) { InitState(seed); }

    void InitState(int32_t seed);

    // Integer in [min, max], both ends included; min > max swaps them.
    int Int(int min, int max);
    // Real in [min, max], both ends included (24-bit resolution, single precision).
    float Real(float min, float max);
    // Real in [0, 1], both ends included.
    float Value();

    uint32_t NextU32();

    // The generator's state, for comparing two runs.
    const uint32_t* state() const { return s_; }

private:
    uint32_t s_[4]{};
};

}  // namespace lumora
