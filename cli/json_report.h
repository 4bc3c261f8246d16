// The result of a calculation as one JSON object, for scripts:
//
//   {"base": 7, "shares": {"bint": 0, ..., "zawj": 3, ...}, "estate": 1000,
//    "decimals": 0,
//    "rows": [{"label": "الزوج", "count": 1, "parts": "7\\3", "money": 429,
//              "paid": [428]}, ...],
//    "amounts": {"estate": {"exact": "1000", "rounded": 1000}, "debts": ...,
//                "bequest_asked": ..., "bequest_paid": ..., "net": ...,
//                "total": ..., "rounding": ..., "unassigned": ...},
//    "payments": {"debts": 0, "bequest": 0, "heirs": 1000, "unassigned": 0}}
//
// "shares" holds all 24 share slots as the calculation leaves them, each the
// parts of one member of the class out of "base"; "estate" is the amount
// divided among the heirs (the net); "decimals" the currency's; "rows" are
// the report's rows, "money" each one's money rounded and "paid" what each
// person of the row is paid, both null when the debts leave nothing;
// "amounts" are the lines below the rows, each exact in whole units
// ("2000/3") and rounded as the money is; "payments" what is paid out.
// Money is a whole number with 0 decimals, and a text with exactly the
// currency's decimals otherwise ("285.71").
//
// The worked solution, under "solution" beside them:
//
//   {"asl": 6, "awl": 7, "radd": false, "corrected": 7,
//    "heirs": [{"key": "zawj", "count": 1, "status": "fixed", "fraction": "1/2",
//               "excluded_by": null, "reason": "…", "parts": 3, "per_head": 3}, ...],
//    "case": null, "radd_base": null, "radd_to": []}
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "calculation.h"
#include "compare_schools.h"
#include "positions.h"
#include "report.h"
#include "report_amounts.h"
#include "share_state.h"
#include "solution.h"

namespace qismator::cli {

nlohmann::ordered_json jsonSolution(const Solution& solution);

// The obligatory bequest beside the report's keys: "obligatory_bequest", a
// branch per child who died before, {"child": "ibn", "children": {"ibn": 3,
// "bint": 2}, "owed": true, "fraction": "7/36", "per_person": {"ibn":
// "7/144", "bint": "7/288"}, "parts": {"ibn": 14, "bint": 7}, "money":
// {"ibn": 350, "bint": 175}, "paid": {"ibn": [...], "bint": [...]}},
// fractions of the whole estate and parts of "base"; and "obligatory" among
// the amounts and the payments.
void addBequestKeys(nlohmann::ordered_json& report, const Calculation& calculation);

// The distant kindred beside the rows: "kin", a line each, {"path":
// "bint.bint", "count": 1, "parts": 1, "fraction": "1/4"}, one person's
// parts of "base" and fraction of the estate (0 for one who takes nothing).
void addKinKeys(nlohmann::ordered_json& report, const Calculation& calculation);

// The positions in force: {"school": "maliki", "grandfather": "shares",
// "shared_case": "shares", "spouse_return": false, "kindred": "tanzil"},
// and "law" where a law is in force.
nlohmann::ordered_json jsonPositions(School school, const Positions& positions);

// The schools side by side: {"notes": {"jad": "5/6", "akh1": "0/1"}, "maliki": {...}, ...},
// each heir's fraction of the estate per person.
nlohmann::ordered_json jsonComparison(const std::vector<ComparedHeir>& heirs);

// Money of minor units as every money value of the JSON: a whole number
// with 0 decimals, a text with exactly the currency's decimals otherwise.
nlohmann::ordered_json jsonMoney(std::int64_t units, int decimals);
// The same, or null for no money.
nlohmann::ordered_json jsonMoney(const std::optional<std::int64_t>& units, int decimals);

// The lines below the rows: {"estate": {"exact": "1000", "rounded": 1000}, ...}.
nlohmann::ordered_json jsonAmounts(const ReportAmounts& amounts);

// What is paid out: {"debts", "bequest", "heirs", "unassigned"}.
nlohmann::ordered_json jsonPayments(const Payments& paid, int decimals);

// Beside the comparison, when an amount is divided: {"notes": {"jad": 1500,
// "akh1": 0}, ...}, each heir's money per person, as the rows' money is written.
nlohmann::ordered_json jsonComparisonMoney(const std::vector<ComparedHeir>& heirs, int decimals);

nlohmann::ordered_json jsonReport(const ShareState& state, const ReportAmounts& amounts,
                                  const std::vector<ReportRow>& rows);

}  // namespace qismator::cli
