/*
 * Pins down the random source and the saturating integer helpers that game values go through.
 * Draws come from a seeded sequence unless results were queued with force, which are then handed
 * out in order. The number tests push 32-bit values past both limits and expect them to stop
 * there, with 64-bit amounts going in so that the inputs themselves do not overflow.
 */
#include "state/numbers.h"
#include "state/random.h"

#include <gtest/gtest.h>

#include <array>

using namespace verusora;

TEST(Random, DrawsStayInRangeAndSmallRangesGiveZero) {
    Random r(7);
    EXPECT_EQ(r(0), 0);
    EXPECT_EQ(r(-5), 0);
    EXPECT_EQ(r(1), 0);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) ++seen.at(r(6));
    // 6000 draws over six results average 1000 each, so 800 leaves room for chance; the fixed seed
    // makes the outcome repeatable. A draw outside 0 to 5 would already have thrown in at().
    for (int c : seen) EXPECT_GT(c, 800);
}

TEST(Random, ForcedResultsComeFirstAndSkipSingleResultDraws) {
    Random r(7);
    r.force(3);
    r.force(0);
    EXPECT_EQ(r(1), 0); // takes nothing from the queue
    EXPECT_EQ(r(10), 3);
    EXPECT_EQ(r(2), 0);
    EXPECT_EQ(r.forced_left(), 0u);
    // A draw from 10 gives 0 to 9, so a queued 10 cannot be a result. It must throw rather than be
    // clamped or wrapped.
    r.force(10);
    try {
        r(10);
        FAIL();
    } catch (const forced_random_error& e) {
        EXPECT_EQ(e.n, 10);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a(1000), b(1000));
}

TEST(Numbers, SaturateInsteadOfWrapping) {
    EXPECT_EQ(sat32(int64_t{2000000000} * 3), INT32_MAX);
    EXPECT_EQ(sat32(-int64_t{2000000000} * 3), INT32_MIN);
    EXPECT_EQ(sat32(-33), -33);
    EXPECT_EQ(div32(-30, 10), -3);
    // The true quotient is 2147483648, one more than INT32_MAX, and plain int division would
    // overflow. A zero divisor gives 0 instead of trapping.
    EXPECT_EQ(div32(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(div32(5, 0), 0);
}

TEST(Numbers, FieldMovesStopAtTheLimits) {
    struct Case {
        int32_t field;
        int64_t by;
        int32_t added, subtracted;
    };
    // In the first row, adding 5 to INT32_MAX - 1 passes the limit and stops at INT32_MAX, while
    // subtracting 5 stays in range at INT32_MAX - 6.
    const Case cases[] = {
        {INT32_MAX - 1, 5, INT32_MAX, INT32_MAX - 6},
        {INT32_MIN + 1, -5, INT32_MIN, INT32_MIN + 6},
        {0, INT32_MIN, INT32_MIN, INT32_MAX}, // minus the lowest value does not wrap
        {-7, 3, -4, -10},
    };
    for (const Case& c : cases) {
        int32_t up = c.field, down = c.field;
        add(up, c.by);
        sub(down, c.by);
        EXPECT_EQ(up, c.added) << c.field << " + " << c.by;
        EXPECT_EQ(down, c.subtracted) << c.field << " - " << c.by;
        EXPECT_EQ(sum32(c.field, c.by), c.added);
    }
}
