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
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    std::optional<std::int64_t> money;  // none when the debts take all

    std::array<std::string, 3> cells() const;  // label, "base\parts", money or empty
};

// The rows of the living who hold parts, in the order met, with the money of
// the settlement's net.
std::vector<ChainRow> chainRows(const Chain& chain, const Settlement& settlement);

// The totals below the rows, as for a single death's report.
ReportAmounts chainAmounts(const Chain& chain, const Settlement& settlement,
                           const std::vector<ChainRow>& rows);

// The heading line, then a line per row, as the single report's text is made.
std::string chainReportText(const std::vector<ChainRow>& rows, std::string_view lineEnd = "\r\n");

// Each death's worked solution in turn, then each step of the combination
// and each person's parts of the combined base with his money.
std::vector<std::string> chainSolutionLines(const Chain& chain, const std::vector<Solution>& solutions,
                                            const Settlement& settlement);

}  // namespace qismator
