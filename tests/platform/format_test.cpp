/*
 * Pins number formatting with inputs and their expected results: ties round to the even neighbour,
 * grouping and currency follow the current culture, and counters and timers are padded to two
 * digits. The culture is shared state, so the test that switches it holds a guard that puts the
 * old one back.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace lumora {
namespace {

TEST(FormatTest, RoundHalfToEvenInSinglePrecision) {
    struct {
        float in;
        int out;
    } cases[] = {{6.5f, 6}, {7.5f, 8}, {2.5f, 2}, {0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {-3.5f, -4},
                 {2.4999f, 2}, {2.5001f, 3}, {169.5f, 170}, {0.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// Restores the culture in its destructor, so a failed ASSERT that leaves the test early does so
// too.
class CultureGuard {
public:
    CultureGuard() : saved_(CurrentCulture()) {}
    ~CultureGuard() { SetCulture(saved_); }

private:
    std::string saved_;
};

TEST(FormatTest, ThousandsAndCurrencyByCulture) {
    CultureGuard guard;
    ASSERT_TRUE(SetCulture("en-US"));
    struct {
        int64_t v;
        const char* thousands;
        const char* currency;
    } us[] = {{0, "0", "$0"},
              {999, "999", "$999"},
              {1000, "1,000", "$1,000"},
              {1234567, "1,234,567", "$1,234,567"},
              {-4500, "-4,500", "-$4,500"},
              {INT64_MIN, "-9,223,372,036,854,775,808", "-$9,223,372,036,854,775,808"}};
    for (const auto& c : us) {
        EXPECT_EQ(FormatThousands(c.v), c.thousands);
        EXPECT_EQ(FormatCurrency(c.v), c.currency);
    }
    ASSERT_TRUE(SetCulture("de-DE"));
    EXPECT_EQ(FormatThousands(1234567), "1.234.567");
    // The bytes are UTF-8 for a no-break space and the euro sign.
    EXPECT_EQ(FormatCurrency(1500), "1.500\xC2\xA0\xE2\x82\xAC");
    // An unknown culture is refused and the current one stays.
    EXPECT_FALSE(SetCulture("xx-XX"));
    EXPECT_EQ(CurrentCulture(), "de-DE");
}

TEST(FormatTest, CountersAndTimerText) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(5), "05");
    EXPECT_EQ(TwoDigits(42), "42");
    EXPECT_EQ(TwoDigits(123), "123");
    EXPECT_EQ(TimerText(75), "1\n15");
    EXPECT_EQ(TimerText(9), "0\n09");
    EXPECT_EQ(TimerText(600), "10\n00");
    // Negative time shows as zero.
    EXPECT_EQ(TimerText(-3), "0\n00");
}

}  // namespace
}  // namespace lumora
