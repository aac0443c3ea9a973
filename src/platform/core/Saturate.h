#pragma once
// Integer arithmetic on values that come from files a player can edit: a balance at the largest
// int32 plus a reward must stay at the largest, not wrap to a large debt.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumora {

// `v` held to the int32 range.
constexpr int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// a + b, held to the int32 range. Any int32 operands: the sum is formed in 64 bits.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} + int64_t{b}); }
constexpr int32_t SaturatingSub(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} - int64_t{b}); }

}  // namespace lumora
