/*
 * Reads the steady clock for intervals and the calendar clock for local ticks, from which a seed
 * is cut.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace lumora {

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalTicks() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t unix100ns = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is seconds east of UTC, so an offset of one hour adds 36'000'000'000 ticks.
    return kUnixEpochTicks + unix100ns + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

int32_t ClockSeed(const Clock& clock) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(clock.LocalTicks())));
}

}  // namespace lumora
