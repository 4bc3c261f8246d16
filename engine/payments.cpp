#include "payments.h"

#include <algorithm>

namespace qismator {
namespace {

// One who is paid out of the net: a person of a row, or the unassigned part.
struct Payee {
    std::size_t row;     // the row's index; the rows' count for the unassigned part
    std::size_t person;  // the person's index in the row
    WideInt remainder;   // what rounding down leaves of his money, in parts of the base
};

}  // namespace

Payments payOut(const Settlement& settlement, const std::vector<ReportRow>& rows) {
    Payments paid;
    paid.rows.resize(rows.size());
    if (!settlement.debtsCovered) {
        paid.debts = settlement.estate;
        return paid;
    }
    paid.debts = settlement.debts;
    paid.obligatory = settlement.obligatory;
    paid.bequest = settlement.bequestPaid;
    const std::int64_t net = settlement.net;
    if (net < 0) BadCallError::raise("payOut: net", net, 0);

    // Every payee's money is his parts times the net over the one base, so
    // the remainders compare as whole numbers.
    const Parts base = rows.empty() ? 1 : rows.front().base;
    Parts assigned = 0;
    for (const ReportRow& row : rows) assigned = checkedAdd(assigned, checkedMul(row.share, row.count));
    const Parts unassignedParts = checkedSub(base, assigned);
    if (unassignedParts < 0) BadCallError::raise("payOut: unassigned parts", unassignedParts, 0);

    std::vector<Payee> payees;
    WideInt left = net;  // what rounding down leaves unpaid
    const auto roundDown = [&](Parts parts, std::size_t row, std::size_t person) {
        const WideInt exact = WideInt{parts} * net;
        const WideInt whole = exact / base;
        payees.push_back({row, person, exact % base});
        left -= whole;
        return static_cast<std::int64_t>(whole);
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int person = 0; person < rows[r].count; ++person)
            paid.rows[r].push_back(roundDown(rows[r].share, r, static_cast<std::size_t>(person)));
    paid.unassigned = roundDown(unassignedParts, rows.size(), 0);

    // Fewer units are left than there are payees with a remainder: each
    // remainder is less than one unit, and together they make the units left.
    std::stable_sort(payees.begin(), payees.end(),
                     [](const Payee& a, const Payee& b) { return a.remainder > b.remainder; });
    for (std::size_t i = 0; i < static_cast<std::size_t>(left); ++i) {
        const Payee& p = payees[i];
        ++(p.row == rows.size() ? paid.unassigned : paid.rows[p.row][p.person]);
    }
    paid.heirs = net - paid.unassigned;
    return paid;
}

}  // namespace qismator
