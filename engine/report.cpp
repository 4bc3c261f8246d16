#include "report.h"

#include <cstdint>

#include "report_order.h"

namespace qismator {

const std::array<std::string_view, 4> kReportHeadings = {"الوريث", "عدد الورثة من جنس واحد",
                                                         "عدد أسهم كل وريث", "نصيب كل وريث من التركة"};

// A product of two 64-bit numbers fits in 128 bits.
__extension__ typedef __int128 Wide;

std::int64_t moneyOf(Parts share, std::int64_t estate, Parts base) {
    const Wide product = static_cast<Wide>(share) * estate;
    Wide quotient = product / base;
    const Wide rest = product % base;  // same sign as product
    const Wide twiceRest = 2 * (rest < 0 ? -rest : rest);
    const bool awayFromZero = twiceRest > base || (twiceRest == base && quotient % 2 != 0);
    if (awayFromZero) quotient += product < 0 ? -1 : 1;
    if (quotient > INT64_MAX || quotient < INT64_MIN) throw TooLargeError();
    return static_cast<std::int64_t>(quotient);
}

std::string ReportRow::partsText() const { return std::to_string(base) + "\\" + std::to_string(share); }

std::array<std::string, 4> ReportRow::cells() const {
    return {std::string(label), std::to_string(count), partsText(), std::to_string(money)};
}

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st, std::int64_t estate) {
    std::vector<ReportRow> rows;
    // Only those who receive something get a row, in the fixed order.
    for (const ReportKind& kind : reportKinds()) {
        const Parts share = partsOf(kind, st);
        if (share <= 0) continue;
        rows.push_back(
            {reportLabel(kind, h), countOf(kind, h), st.base, share, moneyOf(share, estate, st.base)});
    }
    return rows;
}

std::string reportText(const std::vector<ReportRow>& rows, std::string_view lineEnd) {
    std::string text;
    auto line = [&](const auto& cells) {
        text += "*";
        for (const auto& cell : cells) {
            text += "  |  ";
            text += cell;
        }
        text += lineEnd;
    };
    line(kReportHeadings);
    for (const ReportRow& row : rows) line(row.cells());
    return text;
}

}  // namespace qismator
