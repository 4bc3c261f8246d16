// Paying out exactly what there is. The money column rounds each heir's
// money by itself, so its total may pass or fall short of the net by a few
// units (husband and two full sisters, 1000: 429 + 286 + 286 = 1001). A clerk
// hands over whole units of the currency, and everything he pays must add up
// to the estate:
//
//   the debts are paid as given, or the whole estate when it falls short;
//   the bequest as settled: a third is rounded down to the unit;
//   the heirs divide exactly what is left, the net. Each payee of it, every
//   person of every row in the report's order and after them the part that
//   no listed heir receives (it goes to the distant kindred), gets his exact
//   money rounded down; the units left over go one each to the payees with
//   the largest remainders, ties to the first in that order.
//
//   husband and two full sisters, 1000 (sisters 285.71 each, husband 428.57):
//     rows {{286, 286}, {428}}: the sisters' .71 is larger than his .57
//   three sons, 10:              rows {{4, 3, 3}}
//   the same with 2 decimals:    rows {{334, 333, 333}}   (3.34, 3.33, 3.33)
#pragma once

#include <cstdint>
#include <vector>

#include "report.h"
#include "settlement.h"

namespace qismator {

struct Payments {
    // In the currency's minor unit; debts + obligatory + bequest + heirs +
    // unassigned is the estate.
    std::int64_t debts = 0;       // to the creditors and for the funeral
    std::int64_t obligatory = 0;  // to the grandchildren owed the obligatory bequest
    std::int64_t bequest = 0;     // to the legatees
    std::int64_t heirs = 0;       // to the listed heirs: the rows' payments together
    std::int64_t unassigned = 0;  // to the distant kindred: what no listed heir receives
    // For each report row, one payment per person of the row; empty when the
    // debts leave no money.
    std::vector<std::vector<std::int64_t>> rows;
};

// The rows are those of the settlement's net (report.h).
Payments payOut(const Settlement& settlement, const std::vector<ReportRow>& rows);

}  // namespace qismator
