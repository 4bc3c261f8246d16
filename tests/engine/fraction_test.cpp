// Exact amounts: fractions in lowest terms, rounded only when asked, halves
// to the even neighbour, and refused rather than wrapped when too large.
#include "fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "share_state.h"

namespace qismator {
namespace {

// The ends of the 64-bit range. A rounded amount must fit between them, while an exact value may
// go beyond them, up to the 128-bit limit.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Each case checks the reduced text and the nearest whole. An exact half goes to the even
// neighbour, so 5/2 gives 2 and 7/2 gives 4, while 1001/2000 is just above a half and gives 1. The
// last case multiplies kMax by 2147483647 before dividing, a product near 2^94 that must be held
// exactly.
TEST(Fraction, ValueTextAndRounding) {
    const struct {
        const char* name;
        Fraction value;
        std::string text;
        std::int64_t rounded;
        // clang-format off
    } kCases[] = {
        {"zero", Fraction(), "0", 0},
        {"whole", Fraction(1000), "1000", 1000},
        {"a third of 1000", Fraction(1000) / 3, "1000/3", 333},
        {"two thirds of 1000", Fraction(1000) * Fraction(2, 3), "2000/3", 667},
        {"thirds that add up to a whole", Fraction(2000, 3) + Fraction(1, 3), "667", 667},
        {"reduced to lowest terms", Fraction(6, 4), "3/2", 2},
        {"sign taken from the denominator", Fraction(1, -3), "-1/3", 0},
        {"both signs cancel", Fraction(-2, -4), "1/2", 0},
        {"difference below zero", Fraction(667) - Fraction(2000, 3), "1/3", 0},
        {"difference above zero", Fraction(666) - Fraction(2000, 3), "-2/3", -1},
        {"5/2 to 2", Fraction(5, 2), "5/2", 2},
        {"7/2 to 4", Fraction(7, 2), "7/2", 4},
        {"-5/2 to -2", Fraction(-5, 2), "-5/2", -2},
        {"-7/2 to -4", Fraction(-7, 2), "-7/2", -4},
        {"just above a half", Fraction(1001, 2000), "1001/2000", 1},
        {"largest whole", Fraction(kMax), "9223372036854775807", kMax},
        {"smallest whole", Fraction(kMin), "-9223372036854775808", kMin},
        // Parts anywhere in the 64-bit range: the product needs 128 bits.
        {"parts of the largest base", Fraction(kMax) * Fraction(2147483647) / Fraction(kMax), "2147483647", 2147483647},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.text(), c.text);
        EXPECT_EQ(c.value.rounded(), c.rounded);
    }
}

TEST(Fraction, ComparesExactly) {
    // 2000/6 reduces to 1000/3, so equality holds on the value and not on the numbers given.
    EXPECT_EQ(Fraction(2000, 6), Fraction(1000) / 3);
    EXPECT_LT(Fraction(333), Fraction(1000, 3));
    EXPECT_GT(Fraction(334), Fraction(1000, 3));
    EXPECT_LT(Fraction(-1, 2), Fraction(-1, 3));
    EXPECT_NE(Fraction(1, 3), Fraction(0));
}

TEST(Fraction, TooLargeOrUndefinedIsRefused) {
    // A rounded amount is a 64-bit number.
    EXPECT_THROW((Fraction(kMax) + 1).rounded(), TooLargeError);
    EXPECT_THROW((Fraction(kMin) - 1).rounded(), TooLargeError);
    // kMin is even, so kMin - 1/2 lies halfway between kMin and kMin - 1 and rounds to kMin, which
    // still fits.
    EXPECT_EQ((Fraction(kMin) - Fraction(1, 2)).rounded(), kMin) << "the half goes to the even neighbour";
    // The exact value is a 128-bit fraction.
    EXPECT_THROW(Fraction(kMax) * kMax * kMax, TooLargeError);
    EXPECT_THROW(Fraction(1, kMax) * Fraction(1, kMax) * Fraction(1, kMax), TooLargeError);
    // The denominators are pairwise coprime: two are consecutive, and the other pairs are odd
    // numbers at most two apart. Their common denominator is therefore their product, about 2^189.
    EXPECT_THROW(Fraction(1, kMax) + Fraction(1, kMax - 1) + Fraction(1, kMax - 2), TooLargeError);

    // A zero denominator throws domain_error both in the constructor and when reached by division.
    EXPECT_THROW(Fraction(1, 0), std::domain_error);
    EXPECT_THROW(Fraction(1) / 0, std::domain_error);
}

}  // namespace
}  // namespace qismator
