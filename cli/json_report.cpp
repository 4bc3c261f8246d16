#include "json_report.h"

#include "solution_text.h"

namespace qismator::cli {
namespace {

nlohmann::ordered_json amount(const Fraction& value) {
    return {{"exact", value.text()}, {"rounded", value.rounded()}};
}

// A number, or null when there is none.
nlohmann::ordered_json numberOrNull(std::optional<Parts> n) {
    return n ? nlohmann::ordered_json(*n) : nullptr;
}

nlohmann::ordered_json textOrNull(std::string_view text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

}  // namespace

nlohmann::ordered_json jsonSolution(const Solution& solution) {
    nlohmann::ordered_json heirs = nlohmann::ordered_json::array();
    for (const SolutionLine& line : solution.heirs) {
        nlohmann::ordered_json heir;
        heir["key"] = line.key;
        heir["count"] = line.count;
        heir["status"] = statusName(line.status);
        heir["fraction"] = line.fraction ? nlohmann::ordered_json(line.fraction->text()) : nullptr;
        heir["excluded_by"] = textOrNull(line.excludedBy);
        heir["reason"] = line.reason;
        heir["parts"] = line.parts;
        heir["per_head"] = line.perHead;
        heirs.push_back(std::move(heir));
    }
    nlohmann::ordered_json out;
    out["asl"] = solution.asl;
    out["awl"] = numberOrNull(solution.awl);
    out["radd"] = solution.radd;
    out["corrected"] = solution.corrected;
    out["heirs"] = std::move(heirs);
    out["case"] = textOrNull(namedCaseName(solution.namedCase));
    out["radd_base"] = numberOrNull(solution.radd ? std::optional<Parts>(solution.raddBase) : std::nullopt);
    out["radd_to"] = solution.raddTo;
    return out;
}

nlohmann::ordered_json jsonPositions(School school, const Positions& positions) {
    return {{"school", schoolKey(school)},
            {"grandfather", positionKey(positions.grandfather)},
            {"shared_case", positionKey(positions.sharedCase)},
            {"spouse_return", positions.spouseReturn}};
}

nlohmann::ordered_json jsonComparison(const std::vector<ComparedHeir>& heirs) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kSchools.size(); ++i) {
        nlohmann::ordered_json school = nlohmann::ordered_json::object();
        for (const ComparedHeir& heir : heirs)
            school[std::string(keyOf(heir.kind))] = heir.perPerson[i].text();
        out[std::string(schoolKey(kSchools[i]))] = std::move(school);
    }
    return out;
}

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
