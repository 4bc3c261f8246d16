/*
 * Sums the report rows against the settlement and turns the result into the labelled lines and
 * payment sentences below the table. reportAmounts must run first. It computes total, unassigned
 * and rounding from the rows and stores the payOut result, which paymentLines later reads by row
 * index. The rows given to paymentLines must therefore be the same rows in the same order.
 * amountLines joins settledLines and totalLines. When the debts are not covered, the totals stay 0
 * and both totalLines and paymentLines are empty.
 */
#include "report_amounts.h"

#include <algorithm>

#include "amount_texts.h"
#include "money.h"
#include "solution.h"

namespace qismator {

ReportAmounts reportAmounts(const Settlement& settlement, const std::vector<ReportRow>& rows) {
    // The totals start at 0, so an uncovered settlement returns with them at 0. The payments are
    // computed in either case.
    ReportAmounts a{settlement, 0, 0, 0, payOut(settlement, rows)};
    if (!settlement.debtsCovered) return a;
    Parts assigned = 0, total = 0;
    for (const ReportRow& row : rows) {
        // Share and money are per person, so both are multiplied by the row's count before
        // summing. The checked arithmetic guards each step.
        assigned = checkedAdd(assigned, checkedMul(row.share, row.count));
        if (row.money) total = checkedAdd(total, checkedMul(*row.money, row.count));
    }
    a.total = total;
    // What the parts leave of the base: a spouse's share when no one takes
    // the rest, or the whole when no one inherits at all.
    const Parts base = rows.empty() ? 1 : rows.front().base;
    // For a husband alone, base 2, assigned 1 and net 2700 give 2700 * 1 / 2 = 1350 unassigned.
    a.unassigned = Fraction(settlement.net) * Fraction(checkedSub(base, assigned)) / Fraction(base);
    // For four wives and their family: total 1002, unassigned 0 and net 1000 give rounding 2.
    a.rounding = a.total + a.unassigned - Fraction(settlement.net);
    return a;
}

std::string AmountLine::text() const {
    return amount ? std::string(label) + ": " + amountText(*amount, decimals) : std::string(label);
}

std::vector<AmountLine> settledLines(const ReportAmounts& a) {
    const Settlement& s = a.settlement;
    const int d = s.decimals;
    std::vector<AmountLine> lines = {{kEstateLabel, s.estate, d}, {kDebtsLabel, s.debts, d}};
    if (!s.debtsCovered) lines.push_back({kDebtsNotCovered, std::nullopt});
    if (s.obligatory > 0) lines.push_back({kObligatoryLabel, s.obligatory, d});
    lines.push_back({kBequestAskedLabel, s.bequestAsked, d});
    lines.push_back({kBequestPaidLabel, s.bequestPaid, d});
    if (s.bequest == BequestOutcome::thirdPaid)
        lines.push_back({s.obligatory > 0 ? kBequestRestOfThirdPaid : kBequestThirdPaid, std::nullopt});
    if (s.bequest == BequestOutcome::excessConsented)
        lines.push_back({kBequestExcessConsented, std::nullopt});
    lines.push_back({kNetLabel, s.net, d});
    return lines;
}

std::vector<AmountLine> totalLines(const ReportAmounts& a) {
    const int d = a.settlement.decimals;
    if (!a.settlement.debtsCovered) return {};
    std::vector<AmountLine> lines = {{kTotalLabel, a.total, d}};
    if (a.rounding != 0) lines.push_back({kRoundingLabel, a.rounding, d});
    if (a.unassigned != 0) lines.push_back({kUnassignedLabel, a.unassigned, d});
    return lines;
}

std::vector<AmountLine> amountLines(const ReportAmounts& a) {
    std::vector<AmountLine> lines = settledLines(a);
    for (AmountLine& line : totalLines(a)) lines.push_back(line);
    return lines;
}

namespace {

// "286 لكل واحدة", or "4 لواحد، و3 لكل من الباقيين": the persons of a row
// are paid at most two amounts, the larger to the first of them.
std::string rowPayments(const std::vector<std::int64_t>& paid, bool female, int decimals) {
    // Larger amounts come first, so front is the larger and back the smaller. With one person both
    // name the same entry.
    const std::int64_t larger = paid.front(), smaller = paid.back();
    if (paid.size() == 1) return moneyText(larger, decimals);
    const auto gendered = [female](std::string_view masculine, std::string_view feminine) {
        return std::string(female ? feminine : masculine);
    };
    if (larger == smaller)
        return moneyText(larger, decimals) + " " + gendered(kPaidToEachMasculine, kPaidToEachFeminine);
    // first counts the persons paid the larger amount. For example, paid {198, 197, 197} gives
    // first 1 and rest 2.
    const auto first = static_cast<std::size_t>(std::count(paid.begin(), paid.end(), larger));
    const std::size_t rest = paid.size() - first;
    std::string toFirst = first == 1   ? gendered(kPaidToOneMasculine, kPaidToOneFeminine)
                          : first == 2 ? gendered(kPaidToTwoMasculine, kPaidToTwoFeminine)
                                       : gendered(kPaidToManyMasculine, kPaidToManyFeminine);
    // A %1 mark in the chosen text, where there is one, is replaced by the size of the first
    // group.
    if (const auto mark = toFirst.find("%1"); mark != std::string::npos)
        toFirst.replace(mark, 2, std::to_string(first));
    const std::string toRest = rest == 1   ? gendered(kPaidToRestOfOneMasculine, kPaidToRestOfOneFeminine)
                               : rest == 2 ? gendered(kPaidToRestOfTwoMasculine, kPaidToRestOfTwoFeminine)
                                           : gendered(kPaidToRestOfManyMasculine, kPaidToRestOfManyFeminine);
    return moneyText(larger, decimals) + " " + toFirst + "، و" + moneyText(smaller, decimals) + " " + toRest;
}

}  // namespace

std::vector<std::string> paymentLines(const ReportAmounts& a, const std::vector<ReportRow>& rows) {
    const Settlement& s = a.settlement;
    if (!s.debtsCovered) return {};
    const int d = s.decimals;
    std::vector<std::string> lines = {std::string(kPaymentsHeading)};
    bool othersAsShown = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::int64_t>& paid = a.payments.rows[r];
        // A row counts as paid as shown when every person receives exactly the row's money. Such a
        // row is folded into the closing sentence instead of being listed.
        const bool asShown =
            std::all_of(paid.begin(), paid.end(), [&](std::int64_t p) { return p == rows[r].money; });
        if (asShown) {
            othersAsShown = true;
            continue;
        }
        lines.push_back(std::string(rows[r].label) + ": " + rowPayments(paid, femaleKind(rows[r].key), d));
    }
    // The kindred get their own line only when their payment differs from the rounded unassigned
    // part. A matching nonzero part counts among those paid as shown.
    if (a.payments.unassigned != a.unassigned.rounded()) {
        lines.push_back(std::string(kPaymentsToKindred) + ": " + moneyText(a.payments.unassigned, d));
    } else if (a.payments.unassigned != 0) {
        othersAsShown = true;
    }
    // If only the heading is present, nothing differs from the table.
    if (lines.size() == 1) return {};  // everyone is paid as shown
    if (othersAsShown) lines.push_back(std::string(kPaymentsOthersAsShown));
    // The closing total is the net itself, which the payments add up to exactly.
    lines.push_back(AmountLine{kPaymentsTotalLabel, s.net, d}.text());
    return lines;
}

std::string amountText(const Fraction& amount, int decimals) {
    const std::string rounded = moneyText(amount.rounded(), decimals);
    // A whole amount shows alone. Otherwise the rounded figure comes first, with the exact value
    // in brackets; for example 1000/3 shows as "333 (1000/3)" at 0 decimals.
    return amount.isWhole() ? rounded : rounded + " (" + exactMoneyText(amount, decimals) + ")";
}

}  // namespace qismator
