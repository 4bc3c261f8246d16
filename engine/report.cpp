#include "report.h"

#include <cstdint>

namespace qismator {

const std::array<std::string_view, 4> kReportHeadings = {"الوريث", "عدد الورثة من جنس واحد",
                                                         "عدد أسهم كل وريث", "نصيب كل وريث من التركة"};

std::int64_t moneyOf(Parts share, const Fraction& net, Parts base) {
    // One product each way is enough, unless it leaves 128 bits.
    WideInt numerator, denominator;
    if (base > 0 && !__builtin_mul_overflow(WideInt{share}, net.numerator(), &numerator) &&
        !__builtin_mul_overflow(WideInt{base}, net.denominator(), &denominator))
        return roundedQuotient(numerator, denominator);
    return (Fraction(share) * net / Fraction(base)).rounded();
}

std::int64_t moneyOf(Parts share, std::int64_t net, Parts base) {
    return moneyOf(share, Fraction(net), base);
}

std::string ReportRow::partsText() const { return std::to_string(base) + "\\" + std::to_string(share); }

std::array<std::string, 4> ReportRow::cells() const {
    return {std::string(label), std::to_string(count), partsText(), money ? std::to_string(*money) : ""};
}

namespace {

// net: the amount divided, or none when there is nothing to divide.
std::vector<ReportRow> rowsDividing(const HeirSelection& h, const ShareState& st,
                                    const std::optional<Fraction>& net) {
    using namespace slot;
    std::vector<ReportRow> rows;
    // Only those who receive something get a row, in this fixed order.
    auto add = [&](std::string_view label, Parts share, int count) {
        if (share <= 0) return;
        std::optional<std::int64_t> money;
        if (net) money = moneyOf(share, *net, st.base);
        rows.push_back({label, count, st.base, share, money});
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

}  // namespace

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st,
                                  const Settlement& settlement) {
    return rowsDividing(h, st, settlement.debtsCovered ? std::optional(settlement.net) : std::nullopt);
}

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st, std::int64_t net) {
    return rowsDividing(h, st, Fraction(net));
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
