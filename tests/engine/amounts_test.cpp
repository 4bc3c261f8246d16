// Reading the amounts of the estate, the debts and the bequest as typed:
// whole numbers in the 32-bit range, in Western or either Arabic digit set.
#include "amounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qismator {
namespace {

TEST(Amounts, ParseWholeNumber) {
    const struct {
        const char* name;
        std::string text;
        std::optional<std::int32_t> value;
        // clang-format off
    } kCases[] = {
        {"plain", "1000", 1000},
        {"zero", "0", 0},
        {"blanks around", "  42\t ", 42},
        {"line ends around", "\r\n42\n", 42},
        {"plus sign", "+5", 5},
        {"minus sign", "-5", -5},
        {"leading zeros", "0000000000000000000042", 42},
        {"Arabic-Indic digits", "٠١٢٣٤٥٦٧٨٩", 123456789},
        {"Arabic-Indic nine", "٩", 9},
        {"Eastern Arabic-Indic digits", "۰۱۲۳۴۵۶۷۸۹", 123456789},
        {"Eastern Arabic-Indic nine", "۹", 9},
        {"mixed digit sets", "1٢۳", 123},
        {"signed Arabic-Indic with blanks", " -٥٠ ", -50},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"one past the largest", "2147483648", std::nullopt},
        {"one past the smallest", "-2147483649", std::nullopt},
        {"far past the range", "99999999999999999999999", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"sign only", "-", std::nullopt},
        {"two signs", "--5", std::nullopt},
        {"blank after the sign", "- 5", std::nullopt},
        {"blank inside", "1 000", std::nullopt},
        {"decimal point", "12.5", std::nullopt},
        {"decimal comma", "12,5", std::nullopt},
        {"Arabic decimal separator", "١٢٫٥", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"digits then a letter", "12a", std::nullopt},
        {"hexadecimal", "0x10", std::nullopt},
        {"exponent", "1e3", std::nullopt},
        {"Arabic letter", "١٢ع", std::nullopt},
        {"Arabic percent sign next to the digits", "٪", std::nullopt},
        {"Eastern Arabic letter next to the digits", "ۺ", std::nullopt},
        {"cut off Arabic digit", "1\xD9", std::nullopt},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseWholeNumber(c.text), c.value);
    }
}

TEST(Amounts, ReadEstateDebtsAndBequest) {
    const std::string kUnreadable(kAmountUnreadable), kNegative(kAmountNegative),
        kExceeds(kBequestExceedsEstate);
    using enum AmountField;
    const struct {
        const char* name;
        const char* estate;
        const char* debts;
        const char* bequest;
        std::optional<EstateAmounts> amounts;
        AmountField refused;
        std::string message;
        // clang-format off
    } kCases[] = {
        {"all three", "1000", "100", "300", EstateAmounts{1000, 100, 300}, estate, ""},
        {"in Arabic digits", "٥٠٠", "۱۰", "٠", EstateAmounts{500, 10, 0}, estate, ""},
        {"blanks around", " ٥٠٠ ", "0", " ۱۰۰", EstateAmounts{500, 0, 100}, estate, ""},
        {"largest estate and bequest", "2147483647", "0", "2147483647",
         EstateAmounts{2147483647, 0, 2147483647}, estate, ""},
        {"estate with a decimal point", "12.5", "0", "0", std::nullopt, estate, kUnreadable},
        {"debts above the estate", "100", "300", "0", EstateAmounts{100, 300, 0}, estate, ""},
        {"bequest equal to the estate", "100", "50", "100", EstateAmounts{100, 50, 100}, estate, ""},
        {"unreadable estate", "abc", "0", "0", std::nullopt, estate, kUnreadable},
        {"unreadable debts", "100", "12.5", "0", std::nullopt, debts, kUnreadable},
        {"empty debts", "100", "", "0", std::nullopt, debts, kUnreadable},
        {"debts out of range", "100", "2147483648", "0", std::nullopt, debts, kUnreadable},
        {"negative debts", "100", "-1", "0", std::nullopt, debts, kNegative},
        {"unreadable bequest", "100", "0", "x", std::nullopt, bequest, kUnreadable},
        {"negative bequest", "100", "0", "-5", std::nullopt, bequest, kNegative},
        {"the estate is read first", "-1", "abc", "abc", std::nullopt, estate, kNegative},
        {"then the debts", "10", "-1", "abc", std::nullopt, debts, kNegative},
        {"bequest above the estate", "100", "0", "300", std::nullopt, bequest, kExceeds},
        {"debts do not lift the limit", "100", "50", "101", std::nullopt, bequest, kExceeds},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const EstateAmountsReading r = readEstateAmounts(c.estate, c.debts, c.bequest);
        EXPECT_EQ(r.amounts, c.amounts);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.refused, c.refused);
    }
}

}  // namespace
}  // namespace qismator
