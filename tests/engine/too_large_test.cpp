// Numbers that would leave the 64-bit range are refused, never wrapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "calcule.h"
#include "case_text.h"
#include "report.h"

namespace qismator {
namespace {

constexpr Parts kMax = std::numeric_limits<Parts>::max();
constexpr Parts kMin = std::numeric_limits<Parts>::min();

TEST(TooLarge, CheckedArithmeticAtTheEdges) {
    const struct {
        const char* name;
        Parts (*op)(Parts, Parts);
        Parts a, b;
        std::optional<Parts> result;  // nothing: TooLargeError
        // clang-format off
    } kCases[] = {
        {"largest times one", checkedMul, kMax, 1, kMax},
        {"smallest times one", checkedMul, kMin, 1, kMin},
        {"largest times two", checkedMul, kMax, 2, std::nullopt},
        {"smallest times minus one", checkedMul, kMin, -1, std::nullopt},
        {"largest square that fits", checkedMul, 3037000499, 3037000499, 9223372030926249001},
        {"next square", checkedMul, 3037000500, 3037000500, std::nullopt},
        {"negative square that fits", checkedMul, -3037000499, 3037000499, -9223372030926249001},
        {"up to the largest", checkedAdd, kMax - 1, 1, kMax},
        {"past the largest", checkedAdd, kMax, 1, std::nullopt},
        {"past the smallest", checkedAdd, kMin, -1, std::nullopt},
        {"largest plus smallest", checkedAdd, kMax, kMin, -1},
        {"down to the smallest", checkedSub, kMin + 1, 1, kMin},
        {"below the smallest", checkedSub, kMin, 1, std::nullopt},
        {"zero less the smallest", checkedSub, 0, kMin, std::nullopt},
        {"minus one less the smallest", checkedSub, -1, kMin, kMax},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.result)
            EXPECT_EQ(c.op(c.a, c.b), *c.result);
        else
            EXPECT_THROW(c.op(c.a, c.b), TooLargeError);
    }
}

TEST(TooLarge, ScalingPastTheRangeIsRefused) {
    ShareState state;
    state.base = kMax / 3 + 1;
    EXPECT_THROW(scaleAll(state, 3, {}), TooLargeError);
    state.base = 6;
    state.remainder = kMax / 2 + 1;
    EXPECT_THROW(scaleAll(state, 2, std::array{kRemainder}), TooLargeError);
    state.remainder = 0;
    state[slot::ibnam2] = kMin / 4 - 1;
    EXPECT_THROW(scaleAllShares(state, 4), TooLargeError);
}

// Within the count controls' limit of 100 no selection comes near 2^63;
// a million heirs of three classes, each split apart, do pass it.
TEST(TooLarge, CalculationIsRefused) {
    const HeirSelection h = testing::heirs("zawja nzawja=1000003 bint nbint=1000033 jada njada=1000037");
    EXPECT_THROW(calcule(h), TooLargeError);
    // The same classes a thousand strong still divide exactly: the wife keeps
    // an eighth, the rest goes 4 : 1 between daughters and grandmothers.
    const ShareState state = calcule(testing::heirs("zawja nzawja=1009 bint nbint=1013 jada njada=1019"));
    const Parts perWife = state[slot::zawja], perDaughter = state[slot::bint],
                perGrandmother = state[slot::jada];
    EXPECT_EQ(8 * 1009 * perWife, state.base);
    EXPECT_EQ(40 * 1013 * perDaughter, 28 * state.base);
    EXPECT_EQ(40 * 1019 * perGrandmother, 7 * state.base);
}

TEST(TooLarge, MoneyPastTheRangeIsRefused) {
    EXPECT_THROW(moneyOf(kMax, 2, 1), TooLargeError);
    EXPECT_THROW(moneyOf(kMax, -3, 2), TooLargeError);
    EXPECT_EQ(moneyOf(kMax, -3, 3), -kMax);
}

}  // namespace
}  // namespace qismator
