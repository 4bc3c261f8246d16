// One calculation for a report: the same ruling, parts, rows, amounts and
// worked solution as the pieces it is made of give when each is asked apart,
// whatever the positions and the amounts; and with no amount, parts alone.
#include "calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "calcule.h"
#include "case_text.h"
#include "solution_text.h"
#include "textbook_cases.h"

namespace qismator {
namespace {

HeirSelection selectionOf(std::string_view args) {
    std::vector<std::string_view> words;
    for (std::string_view rest = args; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        words.push_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    return std::get<cli::CalculatorRequest>(cli::parseArguments(words)).heirs;
}

std::vector<std::string> texts(const std::vector<AmountLine>& lines) {
    std::vector<std::string> out;
    for (const AmountLine& line : lines) out.push_back(line.text());
    return out;
}

// Every textbook family under every school, with amounts that leave the
// money in thirds, debts above the estate, and a bequest the heirs allow.
TEST(Calculation, GivesWhatEachPieceGivesAlone) {
    const std::vector<std::pair<EstateAmounts, bool>> amountsAndConsent = {
        {{.estate = 1000000, .debts = 1000, .bequest = 500000}, false},
        {{.estate = 1000050, .debts = 50, .bequest = 600000, .decimals = 2}, true},
        {{.estate = 100, .debts = 300}, false},
    };
    for (const auto& c : testing::textbookCases()) {
        const HeirSelection heirs = selectionOf(c.args);
        for (School school : kSchools) {
            Positions positions = positionsOf(school);
            positions.spouseReturn = school == School::shafii;
            for (const auto& [given, consent] : amountsAndConsent) {
                SCOPED_TRACE(std::string(c.id) + " " + std::string(schoolKey(school)));
                const Calculation calc = calculate(heirs, given, consent, positions);
                const ShareState state = calcule(heirs, positions);
                EXPECT_EQ(calc.state.base, state.base);
                EXPECT_EQ(calc.state.share, state.share);
                EXPECT_EQ(calc.rulings.positions, positions);

                const Settlement settlement = settle(given, consent);
                const std::vector<ReportRow> rows = reportRows(heirs, state, settlement);
                EXPECT_EQ(reportText(calc.rows), reportText(rows));
                const ReportAmounts amounts = reportAmounts(settlement, rows);
                EXPECT_EQ(calc.amounts.payments.rows, amounts.payments.rows);
                std::vector<std::string> lines = texts(settledLines(calc));
                for (const std::string& line : texts(totalLines(calc))) lines.push_back(line);
                EXPECT_EQ(lines, texts(amountLines(amounts)));
                EXPECT_EQ(paymentLines(calc), paymentLines(amounts, rows));
                EXPECT_EQ(solutionLines(calc),
                          solutionLines(solve(heirs, positions), settlement.moneyToDivide(),
                                        takenFirst(settlement), settlement.decimals));
            }
        }
    }
}

// The estate not divided: the rows keep their parts and have no money, no
// line follows them, and the solution has no money words. Amounts all 0
// divide nothing either, but the rows then show the money they come to.
TEST(Calculation, WithoutAmountsThePartsAlone) {
    const HeirSelection heirs = testing::heirs("zawj okht1 nokht1=2");
    const Calculation parts = calculate(heirs, std::nullopt);
    ASSERT_EQ(parts.rows.size(), 2u);
    for (const ReportRow& row : parts.rows) EXPECT_FALSE(row.money);
    EXPECT_FALSE(parts.anyAmount());
    EXPECT_TRUE(settledLines(parts).empty());
    EXPECT_TRUE(totalLines(parts).empty());
    EXPECT_TRUE(paymentLines(parts).empty());
    EXPECT_EQ(solutionLines(parts), solutionLines(solve(heirs), std::nullopt));
    EXPECT_EQ(solutionLines(parts).back(), "الزوج: 3 من 7");

    const Calculation zeros = calculate(heirs, EstateAmounts{});
    EXPECT_EQ(zeros.rows.front().money, 0);
    EXPECT_FALSE(zeros.anyAmount());
    EXPECT_TRUE(settledLines(zeros).empty());
    EXPECT_EQ(solutionLines(zeros), solutionLines(parts));
}

// Under the table the report lists each relative a nearer one excludes, as
// the solution names him, in the report's order. One who is no heir because
// nothing is left for him is not excluded, and is not listed.
TEST(Calculation, ExcludedLinesNameWhoExcludesThem) {
    const struct {
        const char* family;
        std::vector<std::string> excluded;
    } kCases[] = {
        {"zawja om ibn=4 bint akh1 okht1=6 ibnakh1=3 am1 ibnam1=3",
         {"الأخ الشقيق: محجوب بالأبناء", "الأخت الشقيقة (6): محجوبات بالأبناء",
          "ابن الأخ الشقيق (3): محجوبون بالأبناء", "العم الشقيق وإلا فالعم لأب: محجوب بالأبناء",
          "ابن العم الشقيق وإلا فابن العم لأب (3): محجوبون بالأبناء"}},
        {"zawj okht1=2", {}},
        {"zawj om akh3=2 akh1", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        const Calculation calc = calculate(testing::family(c.family), EstateAmounts{.estate = 21600});
        EXPECT_EQ(excludedLines(calc), c.excluded);
    }
}

// Numbers past 64 bits are refused, as by the engine.
TEST(Calculation, TooLargeIsRefused) {
    const HeirSelection heirs = testing::heirs("zawja nzawja=1000003 bint nbint=1000033 jada njada=1000037");
    EXPECT_THROW(calculate(heirs, EstateAmounts{.estate = 1000}), TooLargeError);
}

}  // namespace
}  // namespace qismator
