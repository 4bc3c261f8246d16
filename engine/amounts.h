// Reading the amounts of the estate, of the debts and funeral costs, and of
// the bequest as the user typed them: each an optionally signed whole number,
// with blanks around it allowed, in Western, Arabic-Indic (٠١٢٣٤٥٦٧٨٩) or
// Eastern Arabic-Indic (۰۱۲۳۴۵۶۷۸۹) digits, within the 32-bit range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "amount_texts.h"

namespace qismator {

// The number a text holds, or nothing when it is not a whole number in range.
std::optional<std::int32_t> parseWholeNumber(std::string_view utf8);

// The three amounts as given; none is negative, and the bequest is at most
// the estate. The debts may exceed the estate: then nothing is left.
struct EstateAmounts {
    std::int64_t estate = 0;   // what the deceased left
    std::int64_t debts = 0;    // his debts and the costs of his funeral
    std::int64_t bequest = 0;  // the bequest to non-heirs that he made

    bool operator==(const EstateAmounts&) const = default;
};

enum class AmountField { estate, debts, bequest };

// The amounts, or which text was refused and the message that tells why.
struct EstateAmountsReading {
    std::optional<EstateAmounts> amounts;
    AmountField refused = AmountField::estate;  // estate when nothing is refused
    std::string_view message;                   // empty when amounts holds a value
};

// Reads the texts in the order estate, debts, bequest: an unreadable text or
// a negative amount is refused, the first in that order; then a bequest
// above the estate.
EstateAmountsReading readEstateAmounts(std::string_view estateText, std::string_view debtsText,
                                       std::string_view bequestText);

}  // namespace qismator
