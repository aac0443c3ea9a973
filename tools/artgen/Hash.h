#pragma once
// Name-seeded variation: every random choice in the generated art comes from
// a hash of the item's name, so the same name always draws the same picture
// on every machine and every run (no clock, no library distributions).

#include <cstdint>
#include <string_view>

namespace lumora::artgen {

// FNV-1a, 64 bit.
constexpr std::uint64_t hashName(std::string_view text) noexcept {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// splitmix64: tiny, fast and fully specified, good enough for art choices.
class Rng {
public:
    explicit constexpr Rng(std::uint64_t seed) noexcept : state_(seed) {}
    explicit constexpr Rng(std::string_view name) noexcept : state_(hashName(name)) {}

    constexpr std::uint64_t next() noexcept {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Real number in [0, 1), from the top 53 bits.
    constexpr double unit() noexcept { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    constexpr double range(double lo, double hi) noexcept { return lo + (hi - lo) * unit(); }
    // Integer in [lo, hi], both bounds inclusive.
    constexpr int between(int lo, int hi) noexcept {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1u;
        return lo + static_cast<int>(next() % span);
    }
    constexpr bool chance(double p) noexcept { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace lumora::artgen
