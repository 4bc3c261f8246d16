// Reading the amounts of the estate, of the debts and funeral costs, and of
// the bequest as people write them, in the currency's minor unit:
//
//   "1000"                 decimals 0  -> 1000
//   "١٬٠٠٠٫٥٠"             decimals 2  -> 100050   (1,000.50 in Arabic-Indic digits)
//   "1,234,567.125"        decimals 3  -> 1234567125
//   "12.5"                 decimals 0  -> refused: the currency has no decimals
//
// Digits may be Western, Arabic-Indic (٠١٢٣٤٥٦٧٨٩) or Eastern Arabic-Indic
// (۰۱۲۳۴۵۶۷۸۹); thousands separators "," or "٬" (U+066C) part the whole
// number in groups of three; the decimal point is "." or "٫" (U+066B), with
// at most the currency's decimals after it. Blanks around the amount and a
// sign before it are allowed; a negative amount is refused with its reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "amount_texts.h"
#include "money.h"

namespace qismator {

// One amount, or the message that says why it is refused.
struct AmountReading {
    std::optional<std::int64_t> units;  // in the currency's minor unit
    std::string_view refusal;           // empty when units holds a value
};

// decimals: the currency's, 0, 2 or 3. The refusals, in the order they are
// looked for: nothing typed; a letter or another sign; a thousands separator
// out of its place; a second decimal point; a negative amount; more decimals
// than the currency has; more than kLargestWholeAmount.
AmountReading readAmount(std::string_view utf8, int decimals);

// The three amounts as given, in the currency's minor unit; none is
// negative, and the bequest is at most the estate. The debts may exceed the
// estate: then nothing is left.
struct EstateAmounts {
    std::int64_t estate = 0;   // what the deceased left
    std::int64_t debts = 0;    // his debts and the costs of his funeral
    std::int64_t bequest = 0;  // the bequest to non-heirs that he made
    int decimals = 0;          // the currency's decimals: 0, 2 or 3

    // No amount at all: the report keeps to the parts.
    bool noAmount() const { return estate == 0 && debts == 0 && bequest == 0; }

    bool operator==(const EstateAmounts&) const = default;
};

enum class AmountField { estate, debts, bequest };

// The amounts, or which text was refused and the message that tells why.
struct EstateAmountsReading {
    std::optional<EstateAmounts> amounts;
    AmountField refused = AmountField::estate;  // estate when nothing is refused
    std::string_view message;                   // empty when amounts holds a value
};

// Reads the texts in the order estate, debts, bequest: a text that is
// refused stops the reading, the first in that order; then a bequest above
// the estate.
EstateAmountsReading readEstateAmounts(std::string_view estateText, std::string_view debtsText,
                                       std::string_view bequestText, int decimals = 0);

}  // namespace qismator
