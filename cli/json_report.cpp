#include "json_report.h"

namespace qismator::cli {
namespace {

nlohmann::ordered_json amount(const Fraction& value) {
    return {{"exact", value.text()}, {"rounded", value.rounded()}};
}

}  // namespace

nlohmann::ordered_json jsonReport(const ShareState& state, const ReportAmounts& amounts,
                                  const std::vector<ReportRow>& rows) {
    nlohmann::ordered_json shares = nlohmann::ordered_json::object();
    for (int k = 0; k < kSlotCount; ++k) shares[std::string(kSlotNames[k])] = state.share[k];

    nlohmann::ordered_json rowList = nlohmann::ordered_json::array();
    for (const ReportRow& row : rows)
        rowList.push_back({{"label", row.label},
                           {"count", row.count},
                           {"parts", row.partsText()},
                           {"money", row.money ? nlohmann::ordered_json(*row.money) : nullptr}});

    const Settlement& s = amounts.settlement;
    nlohmann::ordered_json amountList;
    amountList["estate"] = amount(s.estate);
    amountList["debts"] = amount(s.debts);
    amountList["bequest_asked"] = amount(s.bequestAsked);
    amountList["bequest_paid"] = amount(s.bequestPaid);
    amountList["net"] = amount(s.net);
    amountList["total"] = amount(amounts.total);
    amountList["rounding"] = amount(amounts.rounding);
    amountList["unassigned"] = amount(amounts.unassigned);

    nlohmann::ordered_json report;
    report["base"] = state.base;
    report["shares"] = std::move(shares);
    report["estate"] = s.net.rounded();
    report["rows"] = std::move(rowList);
    report["amounts"] = std::move(amountList);
    return report;
}

}  // namespace qismator::cli
