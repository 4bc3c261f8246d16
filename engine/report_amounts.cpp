#include "report_amounts.h"

#include "amount_texts.h"

namespace qismator {

ReportAmounts reportAmounts(const Settlement& settlement, const std::vector<ReportRow>& rows) {
    ReportAmounts a{settlement, 0, 0, 0};
    if (!settlement.debtsCovered) return a;
    Parts assigned = 0, total = 0;
    for (const ReportRow& row : rows) {
        assigned = checkedAdd(assigned, checkedMul(row.share, row.count));
        if (row.money) total = checkedAdd(total, checkedMul(*row.money, row.count));
    }
    a.total = total;
    // What the parts leave of the base: a spouse's share when no one takes
    // the rest, or the whole when no one inherits at all.
    const Parts base = rows.empty() ? 1 : rows.front().base;
    a.unassigned = settlement.net * Fraction(checkedSub(base, assigned)) / Fraction(base);
    a.rounding = a.total + a.unassigned - settlement.net;
    return a;
}

std::string AmountLine::text() const {
    return amount ? std::string(label) + ": " + amountText(*amount) : std::string(label);
}

std::vector<AmountLine> amountLines(const ReportAmounts& a) {
    const Settlement& s = a.settlement;
    std::vector<AmountLine> lines = {{kEstateLabel, s.estate}, {kDebtsLabel, s.debts}};
    if (!s.debtsCovered) lines.push_back({kDebtsNotCovered, std::nullopt});
    lines.push_back({kBequestAskedLabel, s.bequestAsked});
    lines.push_back({kBequestPaidLabel, s.bequestPaid});
    if (s.bequest == BequestOutcome::thirdPaid) lines.push_back({kBequestThirdPaid, std::nullopt});
    if (s.bequest == BequestOutcome::excessConsented)
        lines.push_back({kBequestExcessConsented, std::nullopt});
    lines.push_back({kNetLabel, s.net});
    if (!s.debtsCovered) return lines;
    lines.push_back({kTotalLabel, a.total});
    if (a.rounding != 0) lines.push_back({kRoundingLabel, a.rounding});
    if (a.unassigned != 0) lines.push_back({kUnassignedLabel, a.unassigned});
    return lines;
}

std::string amountText(const Fraction& amount) {
    const std::string rounded = std::to_string(amount.rounded());
    return amount.isWhole() ? rounded : rounded + " (" + amount.text() + ")";
}

}  // namespace qismator
