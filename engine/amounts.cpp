/*
 * Turns a typed amount into a count of the currency's minor units, or into the message that
 * refuses it. readAmount trims blanks, takes an optional sign, then scans the text once. readDigit
 * and the two mark readers each move the index past the one or two UTF-8 bytes they match. Digit
 * values go into the whole or fraction string, and each thousands separator opens a new group
 * whose length groupedInThrees checks later. readEstateAmounts reads three texts through readInto
 * in a fixed order and stops at the first refusal.
 */
#include "amounts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qismator {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

unsigned char byteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Reads one digit at text[i], in any of the three scripts; advances i.
std::optional<int> readDigit(std::string_view text, std::size_t& i) {
    // Western digits take one byte and the two Arabic scripts take two; the bounds check keeps
    // text[i + 1] inside the text.
    if (text[i] >= '0' && text[i] <= '9') return text[i++] - '0';
    if (i + 1 < text.size()) {
        // U+0660..U+0669 are D9 A0..A9; U+06F0..U+06F9 are DB B0..B9.
        const unsigned char lead = byteAt(text, i), next = byteAt(text, i + 1);
        if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
            i += 2;
            return next - 0xA0;
        }
        if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
            i += 2;
            return next - 0xB0;
        }
    }
    return std::nullopt;
}

// Reads the Western mark or its Arabic twin, U+066B or U+066C (D9 AB, D9 AC).
bool readMark(std::string_view text, std::size_t& i, char western, unsigned char arabicSecondByte) {
    if (text[i] == western) {
        ++i;
        return true;
    }
    if (i + 1 < text.size() && byteAt(text, i) == 0xD9 && byteAt(text, i + 1) == arabicSecondByte) {
        i += 2;
        return true;
    }
    return false;
}

bool readThousandsSeparator(std::string_view text, std::size_t& i) { return readMark(text, i, ',', 0xAC); }
bool readDecimalPoint(std::string_view text, std::size_t& i) { return readMark(text, i, '.', 0xAB); }

// The whole number's digits in groups of three after the first, which holds
// one to three: "1,000,000", "12,500"; "groups" holds the length of each.
bool groupedInThrees(const std::vector<std::size_t>& groups) {
    // With no separator there is one group of any length, so "1234" passes. A leading or trailing
    // separator makes a group of length 0 and fails: ",100" gives groups 0 and 3.
    if (groups.size() <= 1) return true;
    if (groups.front() < 1 || groups.front() > 3) return false;
    return std::all_of(groups.begin() + 1, groups.end(), [](std::size_t length) { return length == 3; });
}

std::string_view tooManyDecimals(int decimals) {
    // Decimals 0, and any other value, fall to the plain message.
    if (decimals == 3) return kAmountBeyondThreeDecimals;
    if (decimals == 2) return kAmountBeyondTwoDecimals;
    return kAmountWithDecimals;
}

std::string_view tooLarge(int decimals) {
    if (decimals == 3) return kAmountTooLargeThreeDecimals;
    if (decimals == 2) return kAmountTooLargeTwoDecimals;
    return kAmountTooLarge;
}

// One amount into value; the message that refuses it, or empty.
std::string_view readInto(std::string_view text, int decimals, std::int64_t& value) {
    const AmountReading reading = readAmount(text, decimals);
    // On a refusal, value keeps what it held before.
    if (reading.units) value = *reading.units;
    return reading.refusal;
}

}  // namespace

AmountReading readAmount(std::string_view text, int decimals) {
    const std::int64_t perWhole = unitsPerWhole(decimals);
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {std::nullopt, kAmountEmpty};
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // The strings hold digit values 0 to 9 as chars, not '0' to '9', which is why zero is tested
    // with find_first_not_of('\0').
    std::string whole, fraction;            // the digits' values, before and after the point
    // Starts as one empty group; for "12,500" it ends as 2 and 3.
    std::vector<std::size_t> groups(1, 0);  // the length of each group of the whole number
    int points = 0;
    bool separatorAfterPoint = false;
    for (std::size_t i = 0; i < text.size();) {
        if (const auto digit = readDigit(text, i)) {
            (points > 0 ? fraction : whole) += static_cast<char>(*digit);
            if (points == 0) ++groups.back();
        } else if (readThousandsSeparator(text, i)) {
            // A separator after the point still opens a group, but this flag refuses the text
            // before the groups are looked at.
            if (points > 0) separatorAfterPoint = true;
            groups.push_back(0);
        } else if (readDecimalPoint(text, i)) {
            ++points;
        } else {
            // Any other byte refuses at once, before grouping or points are checked.
            return {std::nullopt, kAmountUnreadable};
        }
    }
    if (separatorAfterPoint || !groupedInThrees(groups)) return {std::nullopt, kAmountBadGrouping};
    if (points > 1) return {std::nullopt, kAmountTwoPoints};
    // Catches a bare sign or a bare point, such as "-" or ".".
    if (whole.empty() && fraction.empty()) return {std::nullopt, kAmountUnreadable};
    const bool zero = whole.find_first_not_of('\0') == std::string::npos &&
                      fraction.find_first_not_of('\0') == std::string::npos;
    // A signed zero such as "-0.00" is accepted as 0.
    if (negative && !zero) return {std::nullopt, kAmountNegative};
    if (fraction.size() > static_cast<std::size_t>(decimals))
        return {std::nullopt, tooManyDecimals(decimals)};

    // Leading zeros count for nothing; then fifteen digits at most.
    whole.erase(0, whole.find_first_not_of('\0'));
    // Below 10^15 whole units, even times the thousand minor units that the header's three-decimal
    // example shows, stays far under the int64 limit of about 9.2e18.
    if (whole.size() > 15) return {std::nullopt, tooLarge(decimals)};
    std::int64_t units = 0;
    for (char digit : whole) units = units * 10 + digit;
    units *= perWhole;
    std::int64_t place = perWhole;
    // Each fraction digit is worth a tenth of the one before. With decimals 2 and perWhole 100, as
    // in the header's example, "12.5" gives 1200 plus 5 times 10, which is 1250.
    for (char digit : fraction) units += digit * (place /= 10);
    return {units, {}};
}

EstateAmountsReading readEstateAmounts(std::string_view estateText, std::string_view debtsText,
                                       std::string_view bequestText, int decimals) {
    EstateAmounts a;
    a.decimals = decimals;
    if (const auto refusal = readInto(estateText, decimals, a.estate); !refusal.empty())
        return {std::nullopt, AmountField::estate, refusal};
    if (const auto refusal = readInto(debtsText, decimals, a.debts); !refusal.empty())
        return {std::nullopt, AmountField::debts, refusal};
    if (const auto refusal = readInto(bequestText, decimals, a.bequest); !refusal.empty())
        return {std::nullopt, AmountField::bequest, refusal};
    // Checked only once all three texts are read; the debts alone may exceed the estate.
    if (a.bequest > a.estate) return {std::nullopt, AmountField::bequest, kBequestExceedsEstate};
    // On success, refused is estate and the message is empty.
    return {a, AmountField::estate, {}};
}

}  // namespace qismator
