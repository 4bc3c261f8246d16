#include "json_report.h"

namespace qismator::cli {

nlohmann::ordered_json jsonReport(const ShareState& state, std::int64_t estate,
                                  const std::vector<ReportRow>& rows) {
    nlohmann::ordered_json shares = nlohmann::ordered_json::object();
    for (int k = 0; k < kSlotCount; ++k) shares[std::string(kSlotNames[k])] = state.share[k];

    nlohmann::ordered_json rowList = nlohmann::ordered_json::array();
    for (const ReportRow& row : rows)
        rowList.push_back({{"label", row.label},
                           {"count", row.count},
                           {"parts", row.partsText()},
                           {"money", row.money ? nlohmann::ordered_json(*row.money) : nullptr}});

    nlohmann::ordered_json report;
    report["base"] = state.base;
    report["shares"] = std::move(shares);
    report["estate"] = estate;
    report["rows"] = std::move(rowList);
    return report;
}

}  // namespace qismator::cli
