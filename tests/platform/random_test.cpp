/*
 * Pins the seeded generator's exact output, checks reseeding and the bounds of integer and real
 * draws, and checks how a clock's ticks become a seed. The generator tests use fixed seeds, so
 * even the statistical checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace lumora {
namespace {

// Pinned outputs: changing the generator changes every seeded figure of the game (monster
// stats, deals, simulator runs), so it must never change by accident.
TEST(RandomTest, FixedSeedGivesTheGoldenSequence) {
    Random r(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Int(0, 99));
    EXPECT_EQ(ints, (std::vector<int>{24, 97, 82, 42, 80, 90, 86, 88}));
    // A fresh generator, because the integer draws have already advanced r. The raw values end in
    // 24, 97, 82 and 42, the first four integers above, as a range of 100 values would give by
    // remainder.
    Random u(42);
    std::vector<uint32_t> raw;
    for (int i = 0; i < 4; ++i) raw.push_back(u.NextU32());
    EXPECT_EQ(raw, (std::vector<uint32_t>{2837322924u, 544945897u, 479756282u, 3500138142u}));
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
    Random r(7);
    const int a = r.Int(1, 1000), b = r.Int(1, 1000);
    // Moves the state past both remembered draws, so matching them again needs a real restart.
    r.Int(1, 1000);
    r.InitState(7);
    EXPECT_EQ(r.Int(1, 1000), a);
    EXPECT_EQ(r.Int(1, 1000), b);
    Random other(8);
    EXPECT_NE(Random(7).NextU32(), other.NextU32());
}

TEST(RandomTest, IntegerDrawsCoverBothBoundsAndNothingOutside) {
    Random r(1);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int v = r.Int(0, 2);
        // These must stop the test on failure, since v indexes the three-element array next.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        ++seen[v];
    }
    for (int c : seen) EXPECT_GT(c, 850);  // ~1000 each
    EXPECT_EQ(r.Int(5, 5), 5);
    int v = r.Int(3, -3);  // reversed bounds are swapped, not undefined
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 3);
}

TEST(RandomTest, RealDrawsStayInsideTheClosedRange) {
    Random r(3);
    // Both start where the final checks fail, so draws must come within 0.01 of each end; evenly
    // spread, about 200 of the 20000 would at either end.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Real(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.51f);
    EXPECT_GT(hi, 1.49f);
}

TEST(ClockSeedTest, LowThirtyTwoBitsOfLocalTicksAsSignedInteger) {
    struct Cases {
        int64_t ticks;
        int32_t seed;
    } cases[] = {
        {0, 0},
        {0x7FFFFFFF, 0x7FFFFFFF},
        {0x80000000LL, INT32_MIN},
        {0x1234'FFFF'FFFFLL, -1},
        {638'712'864'000'000'000LL, static_cast<int32_t>(static_cast<uint32_t>(638'712'864'000'000'000ULL))},
    };
    // For example, 0x1234FFFFFFFF keeps its low half, 0xFFFFFFFF, which reads as -1 when signed.
    for (const auto& c : cases) {
        ManualClock clock(c.ticks);
        EXPECT_EQ(ClockSeed(clock), c.seed) << c.ticks;
    }
    ManualClock clock(1000);
    clock.Advance(0.5);  // the calendar moves with the clock
    // Half a second is 5,000,000 ticks of 100 ns; the sum, 5,001,000, fits in 32 bits and so isn't
    // cut.
    EXPECT_EQ(ClockSeed(clock), 1000 + 5'000'000);
}

}  // namespace
}  // namespace lumora
