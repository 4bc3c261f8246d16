// The result of a calculation as one JSON object, for scripts:
//
//   {"base": 7, "shares": {"bint": 0, ..., "zawj": 3, ...}, "estate": 1000,
//    "rows": [{"label": "الزوج", "count": 1, "parts": "7\\3", "money": 429}, ...]}
//
// "shares" holds all 24 share slots as the calculation leaves them, each the
// parts of one member of the class out of "base"; "rows" are the report's rows.
//
// The worked solution, under "solution" beside them:
//
//   {"asl": 6, "awl": 7, "radd": false, "corrected": 7,
//    "heirs": [{"key": "zawj", "count": 1, "status": "fixed", "fraction": "1/2",
//               "excluded_by": null, "reason": "…", "parts": 3, "per_head": 3}, ...],
//    "case": null, "radd_base": null, "radd_to": []}
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "report.h"
#include "share_state.h"
#include "solution.h"

namespace qismator::cli {

nlohmann::ordered_json jsonSolution(const Solution& solution);

nlohmann::ordered_json jsonReport(const ShareState& state, std::int64_t estate,
                                  const std::vector<ReportRow>& rows);

}  // namespace qismator::cli
