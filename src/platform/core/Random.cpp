#include "platform/core/Random.h"

#include <utility>

namespace lumora {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix32(uint32_t& state) {
    uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Random::InitState(int32_t seed) {
    uint32_t st = static_cast<uint32_t>(seed);
    for (auto& word : s_) word = SplitMix32(st);
    // xoshiro must not start from all zeroes; splitmix32 cannot give four zero words, but be sure.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Int(int min, int max) {
    if (min > max) std::swap(min, max);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<int64_t>(min) + NextU32());
    // Rejection sampling keeps every value equally likely.
    const uint32_t range = static_cast<uint32_t>(span);
    const uint32_t limit = static_cast<uint32_t>(0x100000000ull - (0x100000000ull % range));
    uint32_t x;
    do {
        x = NextU32();
    } while (limit != 0 && x >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + (x % range));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can be drawn.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Real(float min, float max) {
    if (min > max) std::swap(min, max);
    float v = min + (max - min) * Value();
    return v > max ? max : v;
}

}  // namespace lumora
