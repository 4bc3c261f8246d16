// The lines below the report's rows: the amounts in the order of the law,
// the total of the money column, the difference rounding makes, what no
// listed heir receives, and what is paid where the money column does not
// add up.
#include "report_amounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amount_texts.h"
#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

// Runs the path the amount lines take. It reads the heirs and settles the estate, which takes off
// debts and pays the bequest with or without consent to more than a third. It builds the rows from
// the calculation and that settlement, then words the summed amounts. Only each line's text is
// kept, so cases compare as plain strings.
std::vector<std::string> amountLinesOf(const char* heirsText, const EstateAmounts& given, bool consent) {
    const HeirSelection h = testing::heirs(heirsText);
    // The settlement goes both to reportRows, for the money column, and to reportAmounts, so the
    // rows and the totals rest on the same net.
    const Settlement settlement = settle(given, consent);
    const std::vector<ReportRow> rows = reportRows(h, calcule(h), settlement);
    std::vector<std::string> lines;
    // The amounts are worded as AmountLine objects, and only their text is compared here.
    for (const AmountLine& line : amountLines(reportAmounts(settlement, rows))) lines.push_back(line.text());
    return lines;
}

// Each case lists every amount line in order. The rounding line is left out when nothing is
// rounded, and the line for what no listed heir receives is left out when all of it is assigned.
// Trace of the odd husband-alone case: his half, 500.5, is shown as 500 by halving to even, and
// the unassigned 1001/2 is shown the same way. The rounding is 500 + 1001/2 − 1001 = −1/2, written
// as 0 with the exact fraction after it.
TEST(ReportAmounts, WhereEveryUnitGoes) {
    const struct {
        const char* name;
        const char* heirs;
        EstateAmounts given;
        bool consent;
        std::vector<std::string> lines;
        // clang-format off
    } kCases[] = {
        // Base 324: each wife 27.78 shown 28, father and mother 148.15 shown
        // 148, each daughter 197.53 shown 198.
        {"four wives, father, mother, three daughters: 2 over", "zawja nzawja=4 ab ab2 om bint nbint=3",
         {1000, 0, 0}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000",
          "مجموع ما يأخذه الورثة: 1002", "فرق التقريب: 2"}},
        {"husband and two full sisters: 1 over", "zawj okht1 nokht1=2", {1000, 0, 0}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000",
          "مجموع ما يأخذه الورثة: 1001", "فرق التقريب: 1"}},
        {"mother and daughter: the return leaves nothing over", "om bint", {1000, 0, 0}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000",
          "مجموع ما يأخذه الورثة: 1000"}},
        {"husband alone: half to no listed heir", "zawj", {2700, 0, 0}, false,
         {"التركة: 2700", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 2700",
          "مجموع ما يأخذه الورثة: 1350", "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام: 1350"}},
        {"husband alone, odd estate: halves both ways", "zawj", {1001, 0, 0}, false,
         {"التركة: 1001", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1001",
          "مجموع ما يأخذه الورثة: 500", "فرق التقريب: 0 (-1/2)",
          "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام: 500 (1001/2)"}},
        {"wife and daughter after debts: the return skips the wife", "zawja bint", {1100, 100, 0}, false,
         {"التركة: 1100", "الديون ونفقات التجهيز: 100", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000",
          "مجموع ما يأخذه الورثة: 1000"}},
        {"nobody alive: all of it", "", {1000, 0, 0}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000",
          "مجموع ما يأخذه الورثة: 0", "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام: 1000"}},
        // A third rounded down, 333, leaves 667: the son 444.67 shown 445,
        // the daughter 222.33 shown 222.
        {"son and daughter, bequest over a third: a third paid", "ibn bint", {1000, 0, 600}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 600", "الوصية المنفذة: 333",
          "الوصية أكثر من ثلث ما بقي بعد الديون، ولم يجز الورثة الزيادة، فنفذ منها الثلث",
          "الباقي للورثة: 667", "مجموع ما يأخذه الورثة: 667"}},
        {"husband alone, odd amount of halalas", "zawj", {100001, 0, 0, 2}, false,
         {"التركة: 1000.01", "الديون ونفقات التجهيز: 0.00", "الوصية: 0.00", "الوصية المنفذة: 0.00",
          "الباقي للورثة: 1000.01", "مجموع ما يأخذه الورثة: 500.00", "فرق التقريب: 0.00 (-1/200)",
          "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام: 500.00 (100001/200)"}},
        {"son and daughter, bequest over a third: consent", "ibn bint", {1000, 0, 600}, true,
         {"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 600", "الوصية المنفذة: 600",
          "أجاز الورثة ما زاد من الوصية على الثلث", "الباقي للورثة: 400", "مجموع ما يأخذه الورثة: 400"}},
        {"debts above the estate: no money", "zawj okht1 nokht1=2", {1000, 1200, 100}, false,
         {"التركة: 1000", "الديون ونفقات التجهيز: 1200",
          "التركة لا تفي بالديون ونفقات التجهيز، فلا يبقى للورثة مال", "الوصية: 100", "الوصية المنفذة: 0",
          "الباقي للورثة: 0"}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        // Names the case, so a failing comparison reports which entry of kCases it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(amountLinesOf(c.heirs, c.given, c.consent), c.lines);
    }
}

// paymentLines lists only what must be paid differently from the shown money column. It is empty
// when the column already adds up to the net or when there is no money. With a husband and two
// sisters the rows show 286 + 286 + 429 = 1001, so the husband gives back the unit and is paid
// 428. Three sons sharing 10 are shown 3 each, 9 in all, so one of them takes the missing unit.
// The kOthers line appears only in cases where something besides the listed payments stays as
// shown.
TEST(ReportAmounts, WhatIsPaidWhereTheMoneyColumnDoesNotAddUp) {
    // The total's label built by append, not operator+: GCC 12 at -O2 warns
    // falsely (-Warray-bounds) on that operator inlined into a test body.
    const std::string kHeading(kPaymentsHeading), kOthers(kPaymentsOthersAsShown),
        kTotal = std::string(kPaymentsTotalLabel).append(": ");
    // Holds the same fields as the cases above except consent, since none of these cases has a
    // bequest for the heirs to allow.
    const struct {
        const char* name;
        const char* heirs;
        EstateAmounts given;
        std::vector<std::string> lines;
        // clang-format off
    } kCases[] = {
        {"husband and two full sisters: the husband gives back the unit", "zawj okht1 nokht1=2",
         {1000, 0, 0}, {kHeading, "الزوج: 428", kOthers, kTotal + "1000"}},
        {"three sons: one takes the unit", "ibn Nibn=3", {10, 0, 0},
         {kHeading, "الابن: 4 لواحد، و3 لكل من الباقيين", kTotal + "10"}},
        {"three sons in halalas", "ibn Nibn=3", {1000, 0, 0, 2},
         {kHeading, "الابن: 3.34 لواحد، و3.33 لكل من الباقيين", kTotal + "10.00"}},
        {"four wives, three daughters and both parents", "zawja nzawja=4 bint nbint=3 ab ab2 om",
         {1000, 0, 0}, {kHeading, "البنت: 198 لواحدة، و197 لكل من الباقيتين", kOthers, kTotal + "1000"}},
        {"the same in halalas: three wives take a unit", "zawja nzawja=4 bint nbint=3 ab ab2 om",
         {100000, 0, 0, 2},
         {kHeading, "الزوجة: 27.78 لكل واحدة من 3، و27.77 للباقية", kOthers, kTotal + "1000.00"}},
        {"the same, 43: each daughter a unit more than her money", "zawja nzawja=4 bint nbint=3 ab ab2 om",
         {43, 0, 0}, {kHeading, "البنت: 9 لكل واحدة", kOthers, kTotal + "43"}},
        {"seven full sisters and three maternal siblings", "okht1 nokht1=7 akh3 nakh3=3", {100, 0, 0},
         {kHeading, "الأخت الشقيقة: 10 لكل واحدة من 4، و9 لكل من الباقيات", kOthers, kTotal + "100"}},
        {"two sons of whom one takes a unit", "ibn Nibn=2", {5, 0, 0},
         {kHeading, "الابن: 3 لواحد، و2 للباقي", kTotal + "5"}},
        {"husband alone, 1001: the tie to the husband", "zawj", {1001, 0, 0},
         {kHeading, "الزوج: 501", kOthers, kTotal + "1001"}},
        {"husband alone, 1000.01: the tie to him again", "zawj", {100001, 0, 0, 2},
         {kHeading, "الزوج: 500.01", kOthers, kTotal + "1000.01"}},
        {"mother and daughter: paid as shown", "om bint", {1000, 0, 0}, {}},
        {"husband alone, even: paid as shown", "zawj", {2700, 0, 0}, {}},
        {"debts above the estate: no money", "zawj okht1 nokht1=2", {1000, 1200, 0}, {}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeirSelection h = testing::heirs(c.heirs);
        // Consent is false throughout, because every bequest here is 0 and there is nothing over a
        // third to allow.
        const Settlement settlement = settle(c.given, false);
        const std::vector<ReportRow> rows = reportRows(h, calcule(h), settlement);
        // paymentLines also takes the rows, because each payment line names the class by its row
        // label and splits it by the row's count of heirs.
        EXPECT_EQ(paymentLines(reportAmounts(settlement, rows), rows), c.lines);
    }
}

// Checks the identity that ties the amount lines together: the shown total plus the unassigned
// part, less the rounding, equals the net.
TEST(ReportAmounts, RoundingIsTotalPlusUnassignedLessNet) {
    // A husband alone with 1001: 500.5 shown 500, and 1001/2 to no listed heir.
    const HeirSelection h = testing::heirs("zawj");
    // The estate is odd and the husband alone takes a half, so his money and the unassigned
    // remainder each end in a half unit.
    const Settlement settlement = settle({1001, 0, 0}, false);
    const ReportAmounts a = reportAmounts(settlement, reportRows(h, calcule(h), settlement));
    EXPECT_EQ(a.total, 500);
    EXPECT_EQ(a.unassigned, Fraction(1001, 2));
    // The rounding is total + unassigned − net: 500 + 1001/2 − 1001 = −1/2.
    EXPECT_EQ(a.rounding, Fraction(-1, 2));
    // The integer net is wrapped in a Fraction, so the sum is compared exactly with no rounding on
    // either side.
    EXPECT_EQ(a.total + a.unassigned - a.rounding, Fraction(settlement.net));
}

}  // namespace
}  // namespace qismator
