/*
 * Converts between tick counts and date text in integer arithmetic alone, so no tick is lost to
 * rounding. Writing splits the count into whole days and a remainder within the day, then takes
 * each apart. Reading moves one shared position through the text, gives up at the first mismatch,
 * and only then checks the ranges and adds the parts up again.
 */
#include "platform/core/DateTimeText.h"

#include <fmt/format.h>

#include <cctype>

namespace lumora {
namespace {

constexpr int64_t kMinTicks = 0;
// 9999-12-31 23:59:59.9999999
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The leap-day terms cover the y - 1 completed years; DaysInMonth accounts for this year's.
    // 2024-03-01 gives 738395 + 490 + 60 = 738945.
    const int64_t py = y - 1;
    int64_t days = py * 365 + py / 4 - py / 100 + py / 400;
    for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
    return days + d - 1;
}

void CivilFromDays(int64_t days, int64_t& y, int& m, int& d) {
    // 400-year cycles of 146097 days, then centuries, four-year spans and years.
    int64_t n400 = days / 146097;
    days %= 146097;
    int64_t n100 = days / 36524;
    // The last day of a 400-year cycle has no century of its own: 2000-12-31 leaves 146096, and
    // 146096 / 36524 is 4. Without the cap it would come out as 2001-01-01.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days %= 1461;
    int64_t n1 = days / 365;
    // Same edge in a four-year span: day 1460 is 31 December of its leap year, not the start of a
    // fifth year.
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    y = n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1;
    m = 1;
    while (days >= DaysInMonth(y, m)) {
        days -= DaysInMonth(y, m);
        ++m;
    }
    d = static_cast<int>(days) + 1;
}

// Reads exactly `count` digits at `pos`.
bool Digits(const std::string& s, size_t& pos, int count, int64_t& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string DateTimeText(int64_t ticks) {
    if (ticks < kMinTicks) ticks = kMinTicks;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    int64_t y = 0;
    int m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    const int64_t hh = rest / (3600 * kTicksPerSecond);
    rest %= 3600 * kTicksPerSecond;
    const int64_t mm = rest / (60 * kTicksPerSecond);
    rest %= 60 * kTicksPerSecond;
    const int64_t ss = rest / kTicksPerSecond;
    const int64_t frac = rest % kTicksPerSecond;
    return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}.{:07d}", y, m, d, hh, mm, ss, frac);
}

std::optional<int64_t> ParseDateTimeText(const std::string& s) {
    size_t pos = 0;
    int64_t y, mo, d, hh, mi, ss;
    if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, d) || !Expect(s, pos, ' ') || !Digits(s, pos, 2, hh) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') || !Digits(s, pos, 2, ss))
        return std::nullopt;
    int64_t frac = 0;
    if (pos < s.size()) {
        if (!Expect(s, pos, '.')) return std::nullopt;
        const size_t start = pos;
        while (pos < s.size() && pos - start < 7 && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            frac = frac * 10 + (s[pos] - '0');
            ++pos;
        }
        const size_t n = pos - start;
        // An eighth digit or trailing text leaves pos short of the end and is refused here.
        if (n == 0 || pos != s.size()) return std::nullopt;
        // Pads to seven places, so ".5" becomes 5'000'000 ticks rather than 5.
        for (size_t i = n; i < 7; ++i) frac *= 10;
    }
    // The month range must be tested before the day, because DaysInMonth indexes its table with m
    // - 1.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, static_cast<int>(mo)) || hh > 23 || mi > 59 ||
        ss > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(y, static_cast<int>(mo), static_cast<int>(d));
    return days * kTicksPerDay + ((hh * 60 + mi) * 60 + ss) * kTicksPerSecond + frac;
}

}  // namespace lumora
