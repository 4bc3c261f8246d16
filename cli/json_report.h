// The result of a calculation as one JSON object, for scripts:
//
//   {"base": 7, "shares": {"bint": 0, ..., "zawj": 3, ...}, "estate": 1000,
//    "rows": [{"label": "الزوج", "count": 1, "parts": "7\\3", "money": 429}, ...],
//    "amounts": {"estate": {"exact": "1000", "rounded": 1000}, "debts": ...,
//                "bequest_asked": ..., "bequest_paid": ..., "net": ...,
//                "total": ..., "rounding": ..., "unassigned": ...}}
//
// "shares" holds all 24 share slots as the calculation leaves them, each the
// parts of one member of the class out of "base"; "estate" is the amount
// divided among the heirs (the net, rounded); "rows" are the report's rows,
// with "money" null when the debts leave nothing; "amounts" are the lines
// below the rows, each exact ("2000/3") and rounded as the money is.
//
// The worked solution, under "solution" beside them:
//
//   {"asl": 6, "awl": 7, "radd": false, "corrected": 7,
//    "heirs": [{"key": "zawj", "count": 1, "status": "fixed", "fraction": "1/2",
//               "excluded_by": null, "reason": "…", "parts": 3, "per_head": 3}, ...],
//    "case": null, "radd_base": null, "radd_to": []}
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "compare_schools.h"
#include "positions.h"
#include "report.h"
#include "report_amounts.h"
#include "share_state.h"
#include "solution.h"

namespace qismator::cli {

nlohmann::ordered_json jsonSolution(const Solution& solution);

// The positions in force: {"school": "maliki", "grandfather": "shares",
// "shared_case": "shares", "spouse_return": false}.
nlohmann::ordered_json jsonPositions(School school, const Positions& positions);

// The schools side by side: {"notes": {"jad": "5/6", "akh1": "0/1"}, "maliki": {...}, ...},
// each heir's fraction of the estate per person.
nlohmann::ordered_json jsonComparison(const std::vector<ComparedHeir>& heirs);

nlohmann::ordered_json jsonReport(const ShareState& state, const ReportAmounts& amounts,
                                  const std::vector<ReportRow>& rows);

}  // namespace qismator::cli
