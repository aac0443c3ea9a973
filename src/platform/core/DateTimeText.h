#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

// Local date-time text for values that are stored and read back later (an offer's expiry).
// The form is "yyyy-MM-dd HH:mm:ss.fffffff": every tick is kept, so text written from a tick
// count reads back to exactly that count, whatever the culture.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Ticks since 0001-01-01 00:00 (Clock::LocalTicks) to text. Years outside 1..9999 are clamped.
std::string DateTimeText(int64_t ticks);

// Text to ticks. Accepts the form above, with 0 to 7 fraction digits (and no fraction point
// when there are none); anything else, or an impossible date or time, yields nothing.
std::optional<int64_t> ParseDateTimeText(const std::string& text);

}  // namespace lumora
