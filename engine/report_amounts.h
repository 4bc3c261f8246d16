// The lines below the report's rows, which say where every unit of the
// estate goes. Four wives, the father, the mother and three daughters, estate
// 1000 (base 324; each wife 9 parts, 27.78, shown 28):
//
//   التركة: 1000
//   الديون ونفقات التجهيز: 0
//   الوصية: 0
//   الوصية المنفذة: 0
//   الباقي للورثة: 1000
//   مجموع ما يأخذه الورثة: 1002      each row's money times its count
//   فرق التقريب: 2                   total + unassigned - net
//
// A husband alone, estate 2700, takes 1350; the other half goes to none of
// the listed heirs, and a line says so:
//
//   ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام: 1350
//
// Then, where the money column does not pay out exactly, what is paid
// (payments.h); for the four wives and their family:
//
//   ما يدفع فعلا، إذ المبالغ في الجدول مقربة:
//   البنت: 198 لواحدة، و197 لكل من الباقيتين
//   الأب: 148
//   الأم: 148
//   ولمن سواهم ما ذكر أعلاه
//   مجموع ما يدفع، وهو الباقي للورثة تماما: 1000
//
// Amounts are in the currency's minor unit and shown with its decimals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fraction.h"
#include "payments.h"
#include "report.h"
#include "settlement.h"

namespace qismator {

struct ReportAmounts {
    Settlement settlement;
    Fraction total;       // the money column: each row's money times its count
    Fraction unassigned;  // the part of the net that none of the listed heirs receives
    Fraction rounding;    // total + unassigned - net: what rounding each row's money added
    Payments payments;    // what is paid out
};

// The totals of rows made from the settlement's net. With no money in the
// rows, the debts having taken everything, all three are 0.
ReportAmounts reportAmounts(const Settlement& settlement, const std::vector<ReportRow>& rows);

// One line below the rows: a labelled amount, or a sentence alone.
struct AmountLine {
    std::string_view label;
    std::optional<Fraction> amount;  // in the currency's minor unit
    int decimals = 0;                // the currency's decimals

    std::string text() const;  // "label: amount", or the sentence
};

// In order: the estate; the debts, and the sentence that they are not covered;
// the bequest asked and paid, and a sentence when a third or more was paid;
// the net; then, when the heirs have money, the total, and the rounding and
// the unassigned part when they are not 0.
std::vector<AmountLine> amountLines(const ReportAmounts& amounts);
// The same in two: the lines up to the net, which say what comes out before
// the heirs, and those after it, which sum the rows up.
std::vector<AmountLine> settledLines(const ReportAmounts& amounts);
std::vector<AmountLine> totalLines(const ReportAmounts& amounts);

// What is paid out, when it differs from what the lines above show: a
// heading; a line for each row whose persons are not all paid the row's
// money; a line for the distant kindred when they are not paid their part as
// shown; a line that the others are paid as shown, when there are others;
// and the total paid, the net. Empty when the money column and the
// unassigned part pay out exactly, or when there is no money.
std::vector<std::string> paymentLines(const ReportAmounts& amounts, const std::vector<ReportRow>& rows);

// An amount of minor units rounded as the money cells are, with the
// currency's decimals, and the exact amount in whole units beside it when
// they differ: "1000", "333 (1000/3)", "333.33 (1000/3)".
std::string amountText(const Fraction& amount, int decimals = 0);

}  // namespace qismator
