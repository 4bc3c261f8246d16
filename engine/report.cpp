/*
 * Builds the report's rows from a final share state and writes them as text. Every reportRows
 * overload feeds rowsDividing, which walks reportKinds in order, skips kinds with no parts, and
 * prices each one with moneyOf. Every reportText overload reaches the four-argument form. That
 * form writes the headings, any prepended cell lines, the rows, and then the excluded block.
 */
#include "report.h"

#include <cstdint>

#include "money.h"
#include "report_order.h"

namespace qismator {

const std::array<std::string_view, 4> kReportHeadings = {"الوريث", "عدد الورثة من جنس واحد",
                                                         "عدد أسهم كل وريث", "نصيب كل وريث من التركة"};

std::int64_t moneyOf(Parts share, const Fraction& net, Parts base) {
    // One product each way is enough, unless it leaves 128 bits.
    WideInt numerator, denominator;
    // The fast path multiplies share by the net's numerator and base by its denominator in
    // WideInt. If either product overflows, or base is not positive, the Fraction path computes
    // the same quotient. Share 2, net 1000 and base 7 give 2000/7, which rounds to 286.
    if (base > 0 && !__builtin_mul_overflow(WideInt{share}, net.numerator(), &numerator) &&
        !__builtin_mul_overflow(WideInt{base}, net.denominator(), &denominator))
        return roundedQuotient(numerator, denominator);
    return (Fraction(share) * net / Fraction(base)).rounded();
}

std::int64_t moneyOf(Parts share, std::int64_t net, Parts base) {
    return moneyOf(share, Fraction(net), base);
}

// Base comes first, then the share, joined by one backslash: base 7 and share 3 give "7\3".
std::string ReportRow::partsText() const { return std::to_string(base) + "\\" + std::to_string(share); }

std::array<std::string, 4> ReportRow::cells() const {
    return {std::string(label), std::to_string(count), partsText(), money ? moneyText(*money, decimals) : ""};
}

namespace {

// net: the amount divided, or none when there is nothing to divide.
std::vector<ReportRow> rowsDividing(const HeirSelection& h, const ShareState& st,
                                    const std::optional<Fraction>& net, int decimals) {
    std::vector<ReportRow> rows;
    // Only those who receive something get a row, in the fixed order.
    for (const ReportKind& kind : reportKinds()) {
        const Parts share = partsOf(kind, st);
        // Zero or negative parts mean the kind receives nothing and gets no row.
        if (share <= 0) continue;
        std::optional<std::int64_t> money;
        // The money is per person, since share is one person's parts; the row's total is this
        // money times count.
        if (net) money = moneyOf(share, *net, st.base);
        rows.push_back({reportLabel(kind, h), countOf(kind, h), st.base, share, money, decimals, kind.key});
    }
    return rows;
}

}  // namespace

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st,
                                  const Settlement& settlement) {
    return rowsDividing(h, st, settlement.moneyToDivide(), settlement.decimals);
}

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st, std::int64_t net) {
    // An amount in whole units is shown with 0 decimals.
    return rowsDividing(h, st, Fraction(net), 0);
}

std::vector<ReportRow> reportRows(const HeirSelection& h, const ShareState& st) {
    return rowsDividing(h, st, std::nullopt, 0);
}

std::string reportText(const std::vector<ReportRow>& rows, std::string_view lineEnd) {
    return reportText({}, rows, {}, lineEnd);
}

std::string reportText(const std::vector<ReportRow>& rows, const std::vector<std::string>& excluded,
                       std::string_view lineEnd) {
    return reportText({}, rows, excluded, lineEnd);
}

std::string reportText(const std::vector<ReportCells>& before, const std::vector<ReportRow>& rows,
                       const std::vector<std::string>& excluded, std::string_view lineEnd) {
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
    for (const ReportCells& cells : before) line(cells);
    for (const ReportRow& row : rows) line(row.cells());
    // Without excluded heirs the text ends right after the last row, with no trailing blank line.
    if (excluded.empty()) return text;
    text += lineEnd;
    text += kExcludedHeading;
    text += lineEnd;
    // Excluded lines are written as given, without the star and the separators the table lines
    // carry.
    for (const std::string& line : excluded) {
        text += line;
        text += lineEnd;
    }
    return text;
}

}  // namespace qismator
