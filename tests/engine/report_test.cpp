// The report: a row for each class of heirs with parts, in the report's
// fixed order, each heir's money rounded by itself, and the saved text.
#include "report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

using testing::heirs;

// Holds what one report row is expected to read: the class label, the count of heirs in it, each
// heir's parts written as base\parts, and each heir's money in the smallest unit.
struct Row {
    std::string label;
    int count;
    std::string parts;
    std::int64_t money;
};

// The size is checked with ASSERT first, so a short result stops the test before rows[i] would be
// read past the end. Each field is then compared under a 1-based row number.
void expectRows(const std::vector<ReportRow>& rows, const std::vector<Row>& want) {
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i + 1);
        EXPECT_EQ(rows[i].label, want[i].label);
        EXPECT_EQ(rows[i].count, want[i].count);
        EXPECT_EQ(rows[i].partsText(), want[i].parts);
        EXPECT_EQ(rows[i].money, want[i].money);
    }
}

// Each case reads the heirs, runs calcule and passes a plain integer estate instead of a
// settlement. Rows come in the report's fixed order, not the input order. With a mother and a
// daughter and an estate of 10, the base is 4: the daughter's 3 parts give 7.5, rounded to 8, and
// the mother's 1 part gives 2.5, rounded to 2. A negative estate yields negative money by the same
// rule.
TEST(ReportRows, RowsOfACalculation) {
    const struct {
        const char* name;
        const char* heirs;
        std::int64_t estate;
        std::vector<Row> rows;
        // clang-format off
    } kCases[] = {
        {"husband and two full sisters, estate 1000", "zawj okht1 nokht1=2", 1000,
         {{"الأخت الشقيقة", 2, "7\\2", 286}, {"الزوج", 1, "7\\3", 429}}},
        {"mother and one daughter, estate 10: halves to even", "om bint", 10,
         {{"البنت", 1, "4\\3", 8}, {"الأم", 1, "4\\1", 2}}},
        {"mother and one daughter, estate 0", "om bint", 0, {{"البنت", 1, "4\\3", 0}, {"الأم", 1, "4\\1", 0}}},
        {"mother and one daughter, estate -200", "om bint", -200,
         {{"البنت", 1, "4\\3", -150}, {"الأم", 1, "4\\1", -50}}},
        {"father and one daughter: his sixth and the rest in one row", "ab ab2 bint", 600,
         {{"البنت", 1, "6\\3", 300}, {"الأب", 1, "6\\3", 300}}},
        {"father and a son: the father's sixth alone", "ibn ab2", 60,
         {{"الابن", 1, "6\\5", 50}, {"الأب", 1, "6\\1", 10}}},
        {"grandfather and one daughter: his sixth and the rest in one row", "jad jad2 bint", 600,
         {{"البنت", 1, "6\\3", 300}, {"الجد", 1, "6\\3", 300}}},
        {"four wives and one full brother's son", "zawja nzawja=4 ibnakh1", 1600,
         {{"الزوجة", 4, "16\\1", 100}, {"ابن الأخ الشقيق", 1, "16\\12", 1200}}},
        {"a sister left below zero gets no row", "zawj bint nbint=2 om okht1", 1300,
         {{"البنت", 2, "13\\4", 400}, {"الأم", 1, "13\\2", 200}, {"الزوج", 1, "13\\3", 300}}},
        {"sons' sons of the second generation", "zawja ibnibn nibnibn=2", 48,
         {{"ابن الابن", 2, "16\\7", 21}, {"الزوجة", 1, "16\\2", 6}}},
        {"sons' sons' sons of the third generation", "zawja ibnibn nibnibn=2 f1.ibnibn2", 48,
         {{"ابن ابن الابن", 2, "16\\7", 21}, {"الزوجة", 1, "16\\2", 6}}},
        {"nothing selected", "", 1000, {}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeirSelection h = heirs(c.heirs);
        expectRows(reportRows(h, calcule(h), c.estate), c.rows);
    }
}

// Every slot holds a different number of parts and every class a different
// count, so each row shows which slot and which count it reads.
TEST(ReportRows, EveryLabelCountAndSlotInOrder) {
    // The ShareState is filled by hand rather than by calcule. With base 1000 and an estate of
    // 1000, each row's money equals its parts, so share[k] = k + 1 exposes which slot each row
    // reads.
    ShareState state;
    state.base = 1000;
    for (int k = 0; k < kSlotCount; ++k) state.share[k] = k + 1;
    // Each class is given a distinct count through its n… key, so a row that reads the wrong class
    // shows the wrong count.
    HeirSelection h = heirs(
        "Nibn=2 nibnibn=3 nakh1=4 nakh2=5 nibnakh1=6 nibnakh2=7 nam1=8 nibnam1=9 nam2=10 nibnam2=11 "
        "nbint=12 njada=13 nokht1=14 nokht2=15 nzawja=16 nakh3=17 f3.nbintibn1=18 f3.nbintibn2=19");
    const std::vector<Row> kRows = {
        {"الابن", 2, "1000\\13", 13},
        {"البنت", 12, "1000\\1", 1},
        {"الأب", 1, "1000\\18", 18},  // share[ab2] 3 + share[ab] 15
        {"الجد", 1, "1000\\20", 20},  // share[jad2] 4 + share[jad] 16
        {"الأم", 1, "1000\\5", 5},
        {"الجدة", 13, "1000\\6", 6},
        {"ابن الابن", 3, "1000\\14", 14},
        {"بنت الابن", 18, "1000\\2", 2},
        {"بنت ابن الابن", 19, "1000\\12", 12},
        {"الأخ الشقيق", 4, "1000\\17", 17},
        {"الأخت الشقيقة", 14, "1000\\7", 7},
        {"الأخ لأب", 5, "1000\\18", 18},
        {"الأخت لأب", 15, "1000\\8", 8},
        {"الزوج", 1, "1000\\9", 9},
        {"الزوجة", 16, "1000\\10", 10},
        {"الأخ لأم أو الأخت", 17, "1000\\11", 11},
        {"ابن الأخ الشقيق", 6, "1000\\19", 19},
        {"ابن الأخ لأب", 7, "1000\\20", 20},
        {"العم الشقيق وإلا فالعم لأب", 8, "1000\\21", 21},
        {"ابن العم الشقيق وإلا فابن العم لأب", 9, "1000\\22", 22},
        {"عم الأب الشقيق وإلا فعم الأب لأب", 10, "1000\\23", 23},
        {"ابن عم الأب الشقيق وإلا فابن عم الأب لأب", 11, "1000\\24", 24},
    };
    // Row 7 carries the second-generation label here, because the selection first has f1_ibnibn
    // set.
    expectRows(reportRows(h, state, 1000), kRows);

    // The third generation: the same slot under the other label.
    h.f1_ibnibn = false;
    // Switching the flag from f1_ibnibn to f1_ibnibn2 must change only that row's label; its count
    // and parts stay the same.
    h.f1_ibnibn2 = true;
    std::vector<Row> third = kRows;
    third[6].label = "ابن ابن الابن";
    expectRows(reportRows(h, state, 1000), third);
}

TEST(ReportRows, MoneyOfTheNetAfterDebtsAndBequest) {
    // 1000 less debts of 100 less a third of the rest: 600 to a son and a
    // daughter, 400 and 200.
    const HeirSelection h = heirs("ibn bint");
    // The net is 1000 − 100 = 900. The bequest of 500 exceeds a third of that, so 300 is paid and
    // 600 is left: 2/3 to the son (400) and 1/3 to the daughter (200).
    expectRows(reportRows(h, calcule(h), settle({1000, 100, 500}, false)),
               {{"الابن", 1, "3\\2", 400}, {"البنت", 1, "3\\1", 200}});
    // A third of 1000 paid as 333 leaves 667: 444.67 and 222.33, each
    // rounded by itself.
    expectRows(reportRows(h, calcule(h), settle({1000, 0, 600}, false)),
               {{"الابن", 1, "3\\2", 445}, {"البنت", 1, "3\\1", 222}});
    // In halalas the money is counted in them and shown with two decimals.
    const std::vector<ReportRow> rows = reportRows(h, calcule(h), settle({100000, 0, 60000, 2}, false));
    // In halalas 100000 is 1000.00. A third rounded down, 33333, leaves 66667. The son's 44444.67
    // rounds to 44445 and the daughter's 22222.33 rounds to 22222.
    expectRows(rows, {{"الابن", 1, "3\\2", 44445}, {"البنت", 1, "3\\1", 22222}});
    // The fourth cell is the money, printed from halalas with two decimals.
    EXPECT_EQ(rows[0].cells()[3], "444.45");
    EXPECT_EQ(rows[1].cells()[3], "222.22");
}

TEST(ReportRows, DebtsAboveTheEstateLeaveThePartsWithoutMoney) {
    const HeirSelection h = heirs("zawj okht1 nokht1=2");
    // Debts of 1001 exceed the estate of 1000, so there is no net to divide. The parts are still
    // computed and shown, but the money is empty.
    const std::vector<ReportRow> rows = reportRows(h, calcule(h), settle({1000, 1001, 0}, false));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].partsText(), "7\\2");
    EXPECT_EQ(rows[0].money, std::nullopt);
    EXPECT_EQ(rows[1].money, std::nullopt);
    // The saved file keeps its form; the money cell is empty.
    EXPECT_EQ(reportText(rows, "\n"),
              "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\n"
              "*  |  الأخت الشقيقة  |  2  |  7\\2  |  \n"
              "*  |  الزوج  |  1  |  7\\3  |  \n");
}

// Rows here depend only on the parts in the hand-set state, checked against an empty selection.
// Slots at 0 or below get no row, and so does the grandfather, whose two slots add up to 0; the
// father's two slots are both 0.
TEST(ReportRows, ZeroAndNegativePartsGetNoRow) {
    ShareState state;
    state.base = 6;
    state[slot::bint] = 3;
    state[slot::okht1] = -1;
    state[slot::ab2] = 0;
    state[slot::ab] = 0;
    state[slot::jad2] = 1;
    state[slot::jad] = -1;  // the grandfather's two slots add up to 0
    state[slot::zawj] = 2;
    const HeirSelection h;
    expectRows(reportRows(h, state, 6), {{"البنت", 1, "6\\3", 3}, {"الزوج", 1, "6\\2", 2}});
}

// moneyOf computes share × estate / base and rounds halves to even, staying exact where a double
// or a 64-bit product would not. For example, (2^53 + 1) × 3 / 2 = 13510798882111489.5, which
// rounds to the even 13510798882111490.
TEST(ReportRows, MoneyIsRoundedHalvesToEven) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* name;
        Parts share;
        std::int64_t estate;
        Parts base;
        std::int64_t money;
        // clang-format off
    } kCases[] = {
        {"exact", 6, 100, 3, 200},
        {"285.71 up", 2, 1000, 7, 286},
        {"428.57 up", 3, 1000, 7, 429},
        {"a third down", 1, 1, 3, 0},
        {"7.5 to 8", 3, 10, 4, 8},
        {"2.5 to 2", 1, 10, 4, 2},
        {"-7.5 to -8", 3, -10, 4, -8},
        {"-2.5 to -2", 1, -10, 4, -2},
        {"minus a third to 0", 1, -1, 3, 0},
        {"minus two thirds to -1", 2, -1, 3, -1},
        {"a negative share, -2.5 to -2", -1, 10, 4, -2},
        {"nothing to divide", 5, 0, 7, 0},
        // A double would lose the last unit of 2^53 + 1 before halving.
        {"a half beyond double precision", 9007199254740993, 3, 2, 13510798882111490},
        {"a product beyond 64 bits", kMax, 2147483647, kMax, 2147483647},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(moneyOf(c.share, c.estate, c.base), c.money);
    }
}

// The heading ends in \r\n, the line end reportText uses when none is given.
const std::string kHeadingLine =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n";

// Each row becomes one line of five cells separated by "  |  ", and nothing selected leaves the
// heading line alone.
TEST(ReportText, HeadingLineThenOneLinePerRow) {
    const struct {
        const char* name;
        const char* heirs;
        std::int64_t estate;
        std::string text;
        // clang-format off
    } kCases[] = {
        {"nothing selected: the heading line alone", "", 1000, kHeadingLine},
        {"husband and two full sisters", "zawj okht1 nokht1=2", 1000,
         kHeadingLine + "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n*  |  الزوج  |  1  |  7\\3  |  429\r\n"},
        {"negative money", "om bint", -200,
         kHeadingLine + "*  |  البنت  |  1  |  4\\3  |  -150\r\n*  |  الأم  |  1  |  4\\1  |  -50\r\n"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeirSelection h = heirs(c.heirs);
        EXPECT_EQ(reportText(reportRows(h, calcule(h), c.estate)), c.text);
    }
}

// Passing "\n" changes the end of the heading line as well as the row lines. The husband alone has
// 1 part of base 2 on an estate of 10, which gives 5.
TEST(ReportText, OtherLineEnd) {
    const HeirSelection h = heirs("zawj");
    EXPECT_EQ(reportText(reportRows(h, calcule(h), 10), "\n"),
              "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\n*  | "
              " الزوج  |  1  |  2\\1  |  5\n");
}

}  // namespace
}  // namespace qismator
