#pragma once
#include <cstdint>

namespace lumora {

// Where the engine gets time from. The desktop game reads the system clock; tests and the
// simulator own a ManualClock and move it themselves, so nothing reads the wall clock directly.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary start.
    virtual double Now() const = 0;
    // Local date and time in 100-nanosecond ticks since 0001-01-01 00:00 (the calendar clock).
    virtual int64_t LocalTicks() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    int64_t LocalTicks() const override;
};

// A clock that only moves when told to. Its calendar time starts at a given tick count and
// advances with Now().
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startTicks = kDefaultStartTicks) : startTicks_(startTicks) {}

    double Now() const override { return now_; }
    int64_t LocalTicks() const override {
        return startTicks_ + static_cast<int64_t>(now_ * 10'000'000.0);
    }
    void Advance(double seconds) { now_ += seconds; }
    void SetStartTicks(int64_t ticks) { startTicks_ = ticks; }

    // 2025-01-01 00:00 local.
    static constexpr int64_t kDefaultStartTicks = 638'712'864'000'000'000;

private:
    double now_ = 0.0;
    int64_t startTicks_;
};

// Unix seconds to ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The clock seed: local time in ticks, low 32 bits as a signed integer.
int32_t ClockSeed(const Clock& clock);

}  // namespace lumora
