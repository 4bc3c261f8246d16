#include "json_report.h"

namespace qismator::cli {

using namespace slot;

const std::array<std::pair<Slot, std::string_view>, kSlotCount> kSlotKeys = {{
    {bint, "bint"},       {bintibn1, "bintibn1"}, {ab2, "ab2"},         {jad2, "jad2"},
    {om, "om"},           {jada, "jada"},         {okht1, "okht1"},     {okht2, "okht2"},
    {zawj, "zawj"},       {zawja, "zawja"},       {akh3, "akh3"},       {bintibn2, "bintibn2"},
    {ibn, "ibn"},         {ibnibn, "ibnibn"},     {ab, "ab"},           {jad, "jad"},
    {akh1, "akh1"},       {akh2, "akh2"},         {ibnakh1, "ibnakh1"}, {ibnakh2, "ibnakh2"},
    {am1, "am1"},         {ibnam1, "ibnam1"},     {am2, "am2"},         {ibnam2, "ibnam2"},
}};

nlohmann::ordered_json jsonReport(const ShareState& state, std::int64_t estate, const std::vector<ReportRow>& rows) {
    nlohmann::ordered_json shares = nlohmann::ordered_json::object();
    for (const auto& [s, key] : kSlotKeys) shares[std::string(key)] = state[s];

    nlohmann::ordered_json rowList = nlohmann::ordered_json::array();
    for (const ReportRow& row : rows)
        rowList.push_back({{"label", row.label}, {"count", row.count}, {"parts", row.partsText()}, {"money", row.money}});

    nlohmann::ordered_json report;
    report["base"] = state.base;
    report["shares"] = std::move(shares);
    report["estate"] = estate;
    report["rows"] = std::move(rowList);
    return report;
}

}  // namespace qismator::cli
