// The combined report of successive deaths: one row for each living person
// who holds parts of the combined base, and the worked solution of each death
// and of the combination. For the chain of successive_deaths.h, estate 3600:
//
//   الوارث                              عدد أسهمه من الجامعة   نصيبه من التركة
//   الأم                                36\13                  1300
//   العم الشقيق وإلا فالعم لأب           36\18                  1800
//   الابن (من ورثة الأخ لأم أو الأخت)    36\5                   500
//
// The dead hold no row; a person met in a later death is named as whose heir.
// Each one's money is rounded by itself; what each is paid, so that the
// payments add up to the estate, comes below the amounts where it differs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report.h"
#include "report_amounts.h"
#include "settlement.h"
#include "solution.h"
#include "successive_deaths.h"

namespace qismator {

// "الابن 2", and for a person first met in a later death whose heir he is:
// "الابن (من ورثة الزوجة)".
std::string personLabel(const Chain& chain, const ChainPerson& person);

struct ChainRow {
    const ChainPerson* person = nullptr;
    std::string label;                  // personLabel
    Parts base = 1;                     // the combined base
    Parts parts = 0;                    // his parts of it
    std::optional<std::int64_t> money;  // in minor units, rounded by itself; none when the debts take all
    int decimals = 0;                   // the currency's, for showing the money

    std::array<std::string, 3> cells() const;  // label, "base\parts", money or empty
};

// The rows of the living who hold parts, in the order met, with the money of
// the settlement's net.
std::vector<ChainRow> chainRows(const Chain& chain, const Settlement& settlement);

// The rows as a single death's report rows of one person each, which the
// payments and their lines are made of; they name the chain's rows' labels,
// and live no longer than those rows.
std::vector<ReportRow> asReportRows(const std::vector<ChainRow>& rows);

// The totals below the rows, as for a single death's report, and the
// payments: each living person and then the distant kindred are paid their
// exact money rounded down, and the units left go to the largest remainders,
// so that the payments add up to what the heirs divide (payments.h). The
// payments' rows hold one payment each, in the order of the rows.
ReportAmounts chainAmounts(const Chain& chain, const Settlement& settlement,
                           const std::vector<ChainRow>& rows);

// What is paid out where the money column does not add up, in the words of
// the single report's block (report_amounts.h); empty when it does.
std::vector<std::string> chainPaymentLines(const ReportAmounts& amounts, const std::vector<ChainRow>& rows);

// A death's problem by its place in the chain: "الأولى", "الثانية", ... to
// the tenth, then its number.
std::string deathOrdinal(std::size_t death);

// The heading line, then a line per row, as the single report's text is made.
std::string chainReportText(const std::vector<ChainRow>& rows, std::string_view lineEnd = "\r\n");

// Each death's worked solution in turn, then each step of the combination
// and each person's parts of the combined base with his money.
std::vector<std::string> chainSolutionLines(const Chain& chain, const std::vector<Solution>& solutions,
                                            const Settlement& settlement);

}  // namespace qismator
