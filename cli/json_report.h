// The result of a calculation as one JSON object, for scripts:
//
//   {"base": 7, "shares": {"bint": 0, ..., "zawj": 3, ...}, "estate": 1000,
//    "rows": [{"label": "الزوج", "count": 1, "parts": "7\\3", "money": 429}, ...]}
//
// "shares" holds all 24 share slots as the calculation leaves them, each the
// parts of one member of the class out of "base"; "rows" are the report's rows.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "report.h"
#include "share_state.h"

namespace qismator::cli {

nlohmann::ordered_json jsonReport(const ShareState& state, std::int64_t estate,
                                  const std::vector<ReportRow>& rows);

}  // namespace qismator::cli
