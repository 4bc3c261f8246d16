#include "report.h"

#include <cstdint>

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
    using namespace slot;
    std::vector<ReportRow> rows;
    // Only those who receive something get a row, in this fixed order.
    auto add = [&](std::string_view label, Parts share, int count) {
        if (share <= 0) return;
        rows.push_back({label, count, st.base, share, moneyOf(share, estate, st.base)});
    };
    add("الابن", st[ibn], h.Nibn);
    add("البنت", st[bint], h.nbint);
    add("الأب", checkedAdd(st[ab2], st[ab]), 1);
    add("الجد", checkedAdd(st[jad2], st[jad]), 1);
    add("الأم", st[om], 1);
    add("الجدة", st[jada], h.njada);
    if (h.f1_ibnibn) add("ابن الابن", st[ibnibn], h.nibnibn);
    if (h.f1_ibnibn2) add("ابن ابن الابن", st[ibnibn], h.nibnibn);
    add("بنت الابن", st[bintibn1], h.f3_nbintibn1);
    add("بنت ابن الابن", st[bintibn2], h.f3_nbintibn2);
    add("الأخ الشقيق", st[akh1], h.nakh1);
    add("الأخت الشقيقة", st[okht1], h.nokht1);
    add("الأخ لأب", st[akh2], h.nakh2);
    add("الأخت لأب", st[okht2], h.nokht2);
    add("الزوج", st[zawj], 1);
    add("الزوجة", st[zawja], h.nzawja);
    add("الأخ لأم أو الأخت", st[akh3], h.nakh3);
    add("ابن الأخ الشقيق", st[ibnakh1], h.nibnakh1);
    add("ابن الأخ لأب", st[ibnakh2], h.nibnakh2);
    add("العم الشقيق وإلا فالعم لأب", st[am1], h.nam1);
    add("ابن العم الشقيق وإلا فابن العم لأب", st[ibnam1], h.nibnam1);
    add("عم الأب الشقيق وإلا فعم الأب لأب", st[am2], h.nam2);
    add("ابن عم الأب الشقيق وإلا فابن عم الأب لأب", st[ibnam2], h.nibnam2);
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
