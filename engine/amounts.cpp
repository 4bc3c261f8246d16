#include "amounts.h"

#include <limits>

namespace qismator {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads one digit at text[i], in any of the three scripts; advances i.
std::optional<int> readDigit(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (text[i] >= '0' && text[i] <= '9') return text[i++] - '0';
    if (i + 1 < text.size()) {
        // U+0660..U+0669 are D9 A0..A9; U+06F0..U+06F9 are DB B0..B9.
        if (byte(i) == 0xD9 && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xA9) {
            i += 2;
            return byte(i - 1) - 0xA0;
        }
        if (byte(i) == 0xDB && byte(i + 1) >= 0xB0 && byte(i + 1) <= 0xB9) {
            i += 2;
            return byte(i - 1) - 0xB0;
        }
    }
    return std::nullopt;
}

// One amount into value; the message that refuses it, or empty.
std::string_view readAmount(std::string_view text, std::int64_t& value) {
    const auto number = parseWholeNumber(text);
    if (!number) return kAmountUnreadable;
    if (*number < 0) return kAmountNegative;
    value = *number;
    return {};
}

}  // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto digit = readDigit(text, i);
        if (!digit) return std::nullopt;
        value = value * 10 + *digit;
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

EstateAmountsReading readEstateAmounts(std::string_view estateText, std::string_view debtsText,
                                       std::string_view bequestText) {
    EstateAmounts a;
    if (const auto refusal = readAmount(estateText, a.estate); !refusal.empty())
        return {std::nullopt, AmountField::estate, refusal};
    if (const auto refusal = readAmount(debtsText, a.debts); !refusal.empty())
        return {std::nullopt, AmountField::debts, refusal};
    if (const auto refusal = readAmount(bequestText, a.bequest); !refusal.empty())
        return {std::nullopt, AmountField::bequest, refusal};
    if (a.bequest > a.estate) return {std::nullopt, AmountField::bequest, kBequestExceedsEstate};
    return {a, AmountField::estate, {}};
}

}  // namespace qismator
