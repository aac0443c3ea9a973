// Date-time text: written from ticks and read back to the same tick; what is not such a text
// reads as nothing.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DateTimeText.h"

namespace lumora {
namespace {

TEST(DateTimeTextTest, WritesTheCalendarAndReadsBackEveryTick) {
    // Ticks count from the start of year 1, ten million to a second, which is why the text has
    // seven fraction digits. The LL suffix keeps the multiplication in 64 bits.
    const int64_t newYear2026 = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond;
    EXPECT_EQ(DateTimeText(newYear2026), "2026-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTimeText(0), "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTimeText(kUnixEpochTicks), "1970-01-01 00:00:00.0000000");
    // 2024-02-29 (a leap day) 23:59:59 and a bit.
    const int64_t leap = kUnixEpochTicks + 1'709'251'199LL * kTicksPerSecond + 1234567;
    EXPECT_EQ(DateTimeText(leap), "2024-02-29 23:59:59.1234567");
    // The samples include both ends of the range: tick 0 and the last tick of the year 9999.
    const int64_t samples[] = {0,
                               1,
                               ManualClock::kDefaultStartTicks,
                               ManualClock::kDefaultStartTicks + 24LL * 3600 * kTicksPerSecond - 1,
                               leap,
                               kUnixEpochTicks + 4'102'444'800LL * kTicksPerSecond,  // 2100-01-01, no leap year
                               3'155'378'975'999'999'999};
    for (int64_t t : samples) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ParseDateTimeText(DateTimeText(t)), t);
    }
    // Every day boundary of four centuries reads back.
    for (int64_t day = 0; day < 146097 * 4; day += 97) {
        // 146097 days make up 400 Gregorian years. The loop therefore starts 800 years before the
        // default start and covers 1600 years in steps of 97 days.
        const int64_t t = ManualClock::kDefaultStartTicks - 146097LL * 2 * kTicksPerDay + day * kTicksPerDay;
        ASSERT_EQ(ParseDateTimeText(DateTimeText(t)), t) << DateTimeText(t);
    }
}

TEST(DateTimeTextTest, ShortFractionsReadAndWhatIsNotADateReadsAsNothing) {
    const int64_t newYear2026 = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond;
    EXPECT_EQ(ParseDateTimeText("2026-01-01 00:00:00"), newYear2026);
    // Fraction digits count from the left, so ".5" is half a second, or 5,000,000 ticks, and not 5
    // ticks.
    EXPECT_EQ(ParseDateTimeText("2026-01-01 00:00:00.5"), newYear2026 + 5'000'000);
    // Each text fails for its own reason, such as a 29 February outside a leap year, hour 24, a
    // "T" separator, a point without digits, an eighth fraction digit, year 0 or a trailing space.
    for (const char* bad : {"", "garbage", "2026-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
                            "2026-01-01 00:60:00", "2026-01-01T00:00:00", "2026-01-01 00:00:00.",
                            "2026-01-01 00:00:00.12345678", "0000-01-01 00:00:00", "2026-01-01 00:00:00 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseDateTimeText(bad).has_value());
    }
}

}  // namespace
}  // namespace lumora
