// The worked solution as lines of Arabic text, one step or heir a line, for
// the report window, the printed page and the calculator's --explain:
//
//   الحل
//   الورثة:
//   الزوج: النصف لعدم وجود الفرع الوارث
//   الأخت الشقيقة (2): الثلثان لتعددهما ...
//   أصل المسألة 6، وهو أصغر عدد تنقسم عليه مقامات الفروض
//   عالت المسألة من 6 إلى 7، لأن مجموع السهام أكثر من أصلها
//   لا تحتاج المسألة إلى تصحيح، فتصح من 7
//   السهام:
//   الزوج: 3 من 7، ونصيبه من التركة 429
//   الأخت الشقيقة (2): 4 من 7، لكل واحدة 2، ونصيب كل واحدة من التركة 286
//
// With debts of 300 the heirs divide 700, and the lines say so:
//
//   التركة 1000، تخرج منها الديون ونفقات التجهيز 300
//   المقسوم بين الورثة بعد الديون ونفقات التجهيز: 700
//   السهام:
//   الزوج: 3 من 7، ونصيبه من المقسوم بين الورثة 300
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fraction.h"
#include "report.h"
#include "settlement.h"
#include "solution.h"

namespace qismator {

// What came out of the estate before the heirs divided the rest.
struct TakenFirst {
    // The amounts, in the currency's minor unit, for the line that takes
    // them out of the estate; with no estate that line is not said.
    std::int64_t estate = 0;
    std::int64_t debtsPaid = 0;
    std::int64_t obligatoryPaid = 0;  // the obligatory bequest (obligatory_bequest.h)
    std::int64_t bequestAsked = 0;
    std::int64_t bequestPaid = 0;
    BequestOutcome bequestOutcome = BequestOutcome::paidInFull;

    bool debts() const { return debtsPaid > 0; }      // the debts and funeral costs
    bool bequest() const { return bequestPaid > 0; }  // a bequest to non-heirs
    bool obligatory() const { return obligatoryPaid > 0; }
};

TakenFirst takenFirst(const Settlement& settlement);

// The line that says what the heirs divide once the debts or the bequest
// came out, net in the currency's minor unit; empty when nothing came out
// first.
std::string dividedLine(const Fraction& net, TakenFirst taken, int decimals);

// Each person's money is share × net ÷ base, rounded as the report rounds
// it, where net is what the heirs divide. With nothing to divide (no estate,
// or the debts took everything) the lines give parts only, with no money
// words. When debts or a bequest came out first, a line says what the heirs
// divide, and each person's money is said to be of that, not of the estate.
// The net is in the currency's minor unit, and the money is shown with its
// decimals.
std::vector<std::string> solutionLines(const Solution& solution, const std::optional<Fraction>& net,
                                       TakenFirst takenFirst = {}, int decimals = 0);
std::vector<std::string> solutionLines(const Solution& solution, std::int64_t net);

// An heir's line under the heirs' heading: his label, with their number when
// they are more than one, and the reason for what he takes or why he takes
// nothing: "ابن الأخ الشقيق (3): محجوبون بالأبناء".
std::string heirReasonLine(const SolutionLine& line);

// A report row's parts of its base in words, under the label given:
// "الزوج: 4 من 8", "ابن الخالة الشقيقة (2): 1 من 8 لكل واحد".
std::string rowPartsLine(const ReportRow& row, std::string_view label);

// The Arabic name of a classical case, or empty.
std::string_view namedCaseName(NamedCase named);

}  // namespace qismator
