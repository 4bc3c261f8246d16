// Reading the amounts of the estate, the debts and the bequest as people
// write them, in the currency's minor unit, and showing money again.
#include "amounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace qismator {
namespace {

// Accepted text may have surrounding blanks or line ends and a leading plus. Digits may be ASCII,
// Arabic-Indic or Eastern Arabic-Indic, mixed freely. Groups of three may be split by a comma or
// the Arabic separator, with a first group of one to three digits, and the point may be ASCII or
// Arabic. "-0" is accepted as 0, while any other minus is refused as negative.
TEST(Amounts, AnAmountAsTyped) {
    // The refusal constants are copied into std::string so they compare with r.refusal and fit the
    // table's string field.
    const std::string kEmpty(kAmountEmpty), kLetters(kAmountUnreadable), kGrouping(kAmountBadGrouping),
        kTwoPoints(kAmountTwoPoints), kNegative(kAmountNegative), kNoDecimals(kAmountWithDecimals),
        kTwoDecimals(kAmountBeyondTwoDecimals), kThreeDecimals(kAmountBeyondThreeDecimals),
        kTooLarge(kAmountTooLarge), kTooLarge2(kAmountTooLargeTwoDecimals),
        kTooLarge3(kAmountTooLargeThreeDecimals);
    const struct {
        const char* name;
        std::string text;
        int decimals;
        // The expected value is in the minor unit, the whole amount times 10 to the power
        // decimals. Missing decimals are padded: "1000.5" at 2 gives 100050, and "1,234,567.125"
        // at 3 gives 1234567 * 1000 + 125 = 1234567125.
        std::optional<std::int64_t> units;
        // Empty for accepted text. Which message a refusal gets depends on the case: a sixteenth
        // whole digit gives a different too-large message at 0, 2 or 3 decimals.
        std::string refusal = "";
        // clang-format off
    } kCases[] = {
        {"plain", "1000", 0, 1000},
        {"zero", "0", 0, 0},
        {"blanks around", "  42\t ", 0, 42},
        {"line ends around", "\r\n42\n", 0, 42},
        {"plus sign", "+5", 0, 5},
        {"minus zero", "-0", 0, 0},
        {"leading zeros", "0000000000000000000042", 0, 42},
        {"Arabic-Indic digits", "٠١٢٣٤٥٦٧٨٩", 0, 123456789},
        {"Eastern Arabic-Indic digits", "۰۱۲۳۴۵۶۷۸۹", 0, 123456789},
        {"mixed digit sets", "1٢۳", 0, 123},
        {"thousands separators", "1,000,000", 0, 1000000},
        {"Arabic thousands separators", "١٬٠٠٠٬٠٠٠", 0, 1000000},
        {"a short first group", "12,500", 0, 12500},
        {"two decimals", "1000.50", 2, 100050},
        {"fewer decimals than the currency", "1000.5", 2, 100050},
        {"a point and no decimals", "1000.", 2, 100000},
        {"decimals alone", ".05", 2, 5},
        {"whole amount in a currency with decimals", "7", 3, 7000},
        {"Arabic separators and point, Arabic-Indic digits", "١٬٠٠٠٫٥٠", 2, 100050},
        {"Eastern digits with the Arabic point", "۱۲٫۳۴۵", 3, 12345},
        {"separators and a point", "1,234,567.125", 3, 1234567125},
        {"largest", "999,999,999,999,999", 0, 999999999999999},
        {"largest with two decimals", "999999999999999.99", 2, 99999999999999999},
        {"largest with three decimals", "999,999,999,999,999.999", 3, 999999999999999999},
        {"past 32 bits", "2147483648", 0, 2147483648},

        {"empty", "", 0, std::nullopt, kEmpty},
        {"blanks only", "   ", 2, std::nullopt, kEmpty},
        {"letters", "abc", 0, std::nullopt, kLetters},
        {"digits then a letter", "12a", 2, std::nullopt, kLetters},
        {"Arabic letter", "١٢ع", 0, std::nullopt, kLetters},
        {"Arabic percent sign", "٪", 0, std::nullopt, kLetters},
        {"hexadecimal", "0x10", 0, std::nullopt, kLetters},
        {"exponent", "1e3", 0, std::nullopt, kLetters},
        {"blank inside", "1 000", 0, std::nullopt, kLetters},
        {"sign only", "-", 0, std::nullopt, kLetters},
        {"two signs", "--5", 0, std::nullopt, kLetters},
        {"point only", ".", 2, std::nullopt, kLetters},
        {"cut off Arabic digit", "1\xD9", 0, std::nullopt, kLetters},
        {"a decimal comma", "12,5", 2, std::nullopt, kGrouping},
        {"a group of four", "1,0000", 0, std::nullopt, kGrouping},
        {"a first group of four", "1000,000", 0, std::nullopt, kGrouping},
        {"a separator first", ",100", 0, std::nullopt, kGrouping},
        {"a separator last", "100,", 0, std::nullopt, kGrouping},
        {"two separators together", "1,,000", 0, std::nullopt, kGrouping},
        {"a short group before the point", "1,00.50", 2, std::nullopt, kGrouping},
        {"a separator after the point", "1.000,5", 3, std::nullopt, kGrouping},
        {"points as thousands separators", "1.000.000", 3, std::nullopt, kTwoPoints},
        {"negative", "-5", 0, std::nullopt, kNegative},
        {"negative Arabic-Indic with blanks", " -٥٠ ", 0, std::nullopt, kNegative},
        {"negative with decimals", "-0.01", 2, std::nullopt, kNegative},
        {"a decimal in a currency without", "12.5", 0, std::nullopt, kNoDecimals},
        {"zero decimals are still decimals", "12.0", 0, std::nullopt, kNoDecimals},
        {"three decimals, the currency two", "12.345", 2, std::nullopt, kTwoDecimals},
        {"four decimals, the currency three", "1.2345", 3, std::nullopt, kThreeDecimals},
        {"sixteen digits", "1000000000000000", 0, std::nullopt, kTooLarge},
        {"sixteen digits, two decimals", "1,000,000,000,000,000.00", 2, std::nullopt, kTooLarge2},
        {"far past the range", "99999999999999999999999", 3, std::nullopt, kTooLarge3},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const AmountReading r = readAmount(c.text, c.decimals);
        // On refusal, units must be empty, not zero.
        EXPECT_EQ(r.units, c.units);
        EXPECT_EQ(r.refusal, c.refusal);
    }
}

// Only 0, 2 or 3 decimals are allowed. Any other count throws even though "1" itself is readable.
TEST(Amounts, ACurrencyHasZeroTwoOrThreeDecimals) {
    EXPECT_THROW(readAmount("1", 1), std::invalid_argument);
    EXPECT_THROW(readAmount("1", 4), std::invalid_argument);
    EXPECT_THROW(readAmount("1", -1), std::invalid_argument);
}

// The estate, the debts and the bequest are read in that order, and the first refused field is
// named with its message. The bequest must not exceed the estate in minor units: 100.01 against
// 100 is refused. Debts are compared with nothing, so debts of 300 on an estate of 100 are
// accepted.
TEST(Amounts, ReadEstateDebtsAndBequest) {
    const std::string kLetters(kAmountUnreadable), kEmpty(kAmountEmpty), kNegative(kAmountNegative),
        kExceeds(kBequestExceedsEstate), kTwoDecimals(kAmountBeyondTwoDecimals);
    using enum AmountField;
    const struct {
        const char* name;
        const char* estate;
        const char* debts;
        const char* bequest;
        int decimals;
        // Empty whenever any field is refused; no partial amounts are given.
        std::optional<EstateAmounts> amounts;
        // Accepted rows expect estate here.
        AmountField refused;
        std::string message;
        // clang-format off
    } kCases[] = {
        {"all three", "1000", "100", "300", 0, EstateAmounts{1000, 100, 300}, estate, ""},
        {"in Arabic digits", "٥٠٠", "۱۰", "٠", 0, EstateAmounts{500, 10, 0}, estate, ""},
        {"blanks around", " ٥٠٠ ", "0", " ۱۰۰", 0, EstateAmounts{500, 0, 100}, estate, ""},
        {"in halalas", "1,000.50", "0.5", "100", 2, EstateAmounts{100050, 50, 10000, 2}, estate, ""},
        {"largest estate and bequest", "999999999999999", "0", "999999999999999", 0,
         EstateAmounts{999999999999999, 0, 999999999999999}, estate, ""},
        {"debts above the estate", "100", "300", "0", 0, EstateAmounts{100, 300, 0}, estate, ""},
        {"bequest equal to the estate", "100", "50", "100", 0, EstateAmounts{100, 50, 100}, estate, ""},
        {"unreadable estate", "abc", "0", "0", 0, std::nullopt, estate, kLetters},
        {"empty debts", "100", "", "0", 0, std::nullopt, debts, kEmpty},
        {"debts beyond the decimals", "100", "0.125", "0", 2, std::nullopt, debts, kTwoDecimals},
        {"negative debts", "100", "-1", "0", 0, std::nullopt, debts, kNegative},
        {"unreadable bequest", "100", "0", "x", 0, std::nullopt, bequest, kLetters},
        {"the estate is read first", "-1", "abc", "abc", 0, std::nullopt, estate, kNegative},
        {"then the debts", "10", "-1", "abc", 0, std::nullopt, debts, kNegative},
        {"bequest above the estate", "100", "0", "300", 0, std::nullopt, bequest, kExceeds},
        {"a minor unit above the estate", "100", "0", "100.01", 2, std::nullopt, bequest, kExceeds},
        {"debts do not lift the limit", "100", "50", "101", 0, std::nullopt, bequest, kExceeds},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // At 2 decimals, "0.5" debts read as 50 halalas and a bequest of "100" as 10000.
        const EstateAmountsReading r = readEstateAmounts(c.estate, c.debts, c.bequest, c.decimals);
        EXPECT_EQ(r.amounts, c.amounts);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.refused, c.refused);
    }
}

// moneyText splits minor units into whole and decimal digits with the sign in front: -50 at 2
// gives "-0.50", and 0 at 3 keeps "0.000". The INT64_MIN row checks a magnitude that int64 cannot
// negate.
TEST(Amounts, MoneyAsShown) {
    const struct {
        std::int64_t units;
        int decimals;
        const char* text;
    } kCases[] = {
        {286, 0, "286"},
        {-150, 0, "-150"},
        {28571, 2, "285.71"},
        {5, 2, "0.05"},
        {-50, 2, "-0.50"},
        {100050, 2, "1000.50"},
        {1, 3, "0.001"},
        {0, 3, "0.000"},
        {999999999999999999, 3, "999999999999999.999"},
        {INT64_MIN, 3, "-9223372036854775.808"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(moneyText(c.units, c.decimals), c.text);
    }
    // exactMoneyText gives the same text as moneyText when the value is a whole number of minor
    // units. Otherwise it gives the reduced fraction of the main unit: 100000/3 minor units at 2
    // decimals is 1000/3, and -1/2 is -1/200.
    EXPECT_EQ(exactMoneyText(99999, 2), "999.99");
    EXPECT_EQ(exactMoneyText(Fraction(100000, 3), 2), "1000/3");
    EXPECT_EQ(exactMoneyText(Fraction(2000, 3), 0), "2000/3");
    EXPECT_EQ(exactMoneyText(Fraction(-1, 2), 2), "-1/200");
}

}  // namespace
}  // namespace qismator
