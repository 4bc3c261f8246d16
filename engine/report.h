// The report: one row for each class of heirs that receives something, and
// the text file the report is saved as.
//
// A husband and two full sisters with an estate of 1000 give two rows:
//
//   label "الأخت الشقيقة", count 2, parts "7\2", money 286   (2000 / 7 = 285.71)
//   label "الزوج",         count 1, parts "7\3", money 429   (3000 / 7 = 428.57)
//
// Each heir's money is rounded by itself, so the amounts need not add up to
// the estate exactly (here 1001); the lines below the rows say by how much,
// and what is paid out instead (report_amounts.h, payments.h). Money is
// counted in the currency's minor unit: with 2 decimals the sisters' row
// holds 28571 and shows 285.71. When the debts are more than the estate the
// rows keep their parts and have no money.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fraction.h"
#include "heirs.h"
#include "settlement.h"
#include "share_state.h"

namespace qismator {

struct ReportRow {
    std::string_view label;  // the heir, in Arabic (one of the report's fixed labels)
    int count;               // how many heirs of this kind
    Parts base;              // the common base
    Parts share;             // the parts of each one of them, out of base
    std::optional<std::int64_t>
        money;                  // the money of each one of them, in minor units; none when debts take all
    int decimals = 0;           // the currency's decimals, for showing the money
    std::string_view key = {};  // the kind's key (report_order.h), for the grammar of the texts

    std::string partsText() const;             // "base\share", e.g. "7\3"
    std::array<std::string, 4> cells() const;  // the four columns as text; no money is an empty cell
};

// The column headings, right to left: heir, count, parts, money.
extern const std::array<std::string_view, 4> kReportHeadings;

// share * net / base, computed exactly and then rounded to the nearest whole
// number (of the minor unit the net is counted in), halves to the even
// neighbour.
std::int64_t moneyOf(Parts share, const Fraction& net, Parts base);
std::int64_t moneyOf(Parts share, std::int64_t net, Parts base);

// The rows of a calculation's final state, in the report's fixed order, with
// the money of the settlement's net in its currency, or none when the debts
// leave nothing.
std::vector<ReportRow> reportRows(const HeirSelection& heirs, const ShareState& state,
                                  const Settlement& settlement);
// The same dividing an amount in whole units (a currency without decimals).
std::vector<ReportRow> reportRows(const HeirSelection& heirs, const ShareState& state, std::int64_t net);
// The rows with their parts alone, when no amount is divided.
std::vector<ReportRow> reportRows(const HeirSelection& heirs, const ShareState& state);

// The heading of the relatives excluded by nearer ones, under the table.
inline constexpr std::string_view kExcludedHeading = "المحجوبون";

// The saved report: the heading line, then a line per row; each line is "*"
// followed by "  |  " and a cell for each column. UTF-8 without a byte-order
// mark; the file uses CR LF.
std::string reportText(const std::vector<ReportRow>& rows, std::string_view lineEnd = "\r\n");
// The same followed, when anybody is excluded, by an empty line, the
// heading of the excluded and their lines (excludedLines, calculation.h).
std::string reportText(const std::vector<ReportRow>& rows, const std::vector<std::string>& excluded,
                       std::string_view lineEnd = "\r\n");
// The same with lines of four cells between the heading and the rows (the
// obligatory bequest's block, bequest_report.h), written as the rows are.
using ReportCells = std::array<std::string, 4>;
std::string reportText(const std::vector<ReportCells>& before, const std::vector<ReportRow>& rows,
                       const std::vector<std::string>& excluded, std::string_view lineEnd = "\r\n");

}  // namespace qismator
