// The obligatory bequest of Egypt's law: the worked examples of its fatwas
// and textbooks, the cut to a third, a grandchild who inherits and is owed
// nothing, a bequest to others beside it, and payments that add up to the
// estate for random families.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "calculation.h"
#include "case_text.h"

namespace qismator {
namespace {

const Positions kEgypt = positionsOf(School::egypt);

// Each person's parts of the common base, by the report's label: the
// bequest's persons first, then the heirs.
std::map<std::string, Parts> partsByLabel(const Calculation& c) {
    std::map<std::string, Parts> out;
    for (const BequestBlockBranch& b : c.bequestBlock->branches)
        for (const ReportRow& person : b.persons) out[std::string(person.label)] += person.share;
    for (const ReportRow& row : c.rows) out[std::string(row.label)] = row.share;
    return out;
}

// Every person's parts together, and what no listed heir takes, are the base.
Parts partsInAll(const Calculation& c) {
    Parts sum = 0;
    for (const BequestBlockBranch& b : c.bequestBlock->branches)
        for (const ReportRow& person : b.persons) sum += person.share * person.count;
    for (const ReportRow& row : c.rows) sum += row.share * row.count;
    return sum;
}

TEST(ObligatoryBequest, TheWorkedExamples) {
    using enum HeirKind;
    const struct {
        const char* name;
        const char* heirs;
        std::vector<PredeceasedChild> predeceased;
        Parts base;
        std::map<std::string, Parts> parts;
    } cases[] = {
        {"a wife, 2 sons, 3 daughters; a son with 3 sons and 2 daughters",
         "zawja ibn=2 bint=3",
         {{ibn, 3, 2}},
         288,
         {{"الزوجة", 29}, {"الابن", 58}, {"البنت", 29}, {"ابن الابن", 14}, {"بنت الابن", 7}}},
        {"the father, the mother, 3 sons; a son with a daughter",
         "ab om ibn=3",
         {{ibn, 0, 1}},
         108,
         {{"الأب", 15}, {"الأم", 15}, {"الابن", 20}, {"بنت الابن", 18}}},
        {"a son, 2 daughters; a son with a son: the grandson exactly a third",
         "ibn bint=2",
         {{ibn, 1, 0}},
         6,
         {{"الابن", 2}, {"البنت", 1}, {"ابن الابن", 2}}},
        {"a son and a daughter; a daughter with a son",
         "ibn bint",
         {{bint, 1, 0}},
         4,
         {{"الابن", 2}, {"البنت", 1}, {"ابن البنت", 1}}},
        {"4 sons, 2 daughters; a son with a daughter; a daughter with 4 sons and 3 daughters",
         "ibn=4 bint=2",
         {{ibn, 0, 1}, {bint, 4, 3}},
         143,
         {{"الابن", 22}, {"البنت", 11}, {"بنت الابن", 22}, {"ابن البنت", 2}, {"بنت البنت", 1}}},
        {"a wife; a daughter with a son: 7/8 as if alive, cut to a third; the rest to the wife, the only "
         "heir",
         "zawja",
         {{bint, 1, 0}},
         3,
         {{"الزوجة", 2}, {"ابن البنت", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation calc =
            calculate(testing::family(c.heirs), std::nullopt, false, kEgypt, c.predeceased);
        ASSERT_TRUE(calc.bequestBlock);
        EXPECT_EQ(calc.bequestBlock->base, c.base);
        EXPECT_EQ(calc.state.base, c.base);
        EXPECT_EQ(partsByLabel(calc), c.parts);
        EXPECT_EQ(partsInAll(calc), c.base);
    }
}

TEST(ObligatoryBequest, TheCutToAThirdKeepsTheBranchesInProportion) {
    // Two sons who died before, each with a son, beside one living son: as
    // if alive each takes 1/3, together 2/3; the third is split evenly.
    const Calculation c = calculate(testing::family("ibn"), std::nullopt, false, kEgypt,
                                    {{{HeirKind::ibn, 1, 0}, {HeirKind::ibn, 1, 0}}});
    const ObligatoryBequest& b = *c.bequest;
    EXPECT_TRUE(b.cutToAThird());
    EXPECT_EQ(b.asIfAliveTotal, Fraction(2, 3));
    EXPECT_EQ(b.total, Fraction(1, 3));
    EXPECT_EQ(b.branches[0].perSon, Fraction(1, 6));
    EXPECT_EQ(c.state.base, 6);
    EXPECT_EQ(c.bequestBlock->branches[0].persons[0].share, 1);
    EXPECT_EQ(c.bequestBlock->branches[1].persons[0].share, 1);
    EXPECT_EQ(c.rows[0].share, 4);
    EXPECT_EQ(c.bequestBlock->branches[1].number, 2);
}

// A son's daughter beside one daughter takes her sixth as an heir, and is
// owed no bequest; the report says so in her branch's line.
TEST(ObligatoryBequest, AGrandchildWhoInheritsIsOwedNothing) {
    const Calculation c =
        calculate(testing::family("bint"), std::nullopt, false, kEgypt, {{{HeirKind::ibn, 0, 1}}});
    EXPECT_FALSE(c.bequest->branches[0].owed);
    EXPECT_FALSE(c.bequest->any());
    EXPECT_EQ(partsByLabel(c), (std::map<std::string, Parts>{{"البنت", 3}, {"بنت الابن", 1}}));
    const auto cells = bequestCells(*c.bequestBlock);
    EXPECT_EQ(cells[1][0], "فرع الابن المتوفى قبل المورث: لا وصية لأولاده، لأنهم يرثون");
}

// The bequest comes first and narrows the third the bequest to others may
// take; with the heirs' consent the other takes all it asked.
TEST(ObligatoryBequest, ABequestToOthersTakesWhatIsLeftOfTheThird) {
    const HeirSelection heirs = testing::family("ibn bint");
    const std::vector<PredeceasedChild> daughter = {{HeirKind::bint, 1, 0}};
    const Calculation c = calculate(heirs, EstateAmounts{1200, 0, 600, 0}, false, kEgypt, daughter);
    EXPECT_EQ(c.settlement().obligatory, 300);
    EXPECT_EQ(c.settlement().bequestPaid, 100);
    EXPECT_EQ(c.settlement().net, 800);
    EXPECT_EQ(c.bequestBlock->branches[0].persons[0].money, 300);
    EXPECT_EQ(c.rows[0].money, 533);  // the son: two thirds of 800
    EXPECT_EQ(c.rows[1].money, 267);
    const Calculation consented = calculate(heirs, EstateAmounts{1200, 0, 600, 0}, true, kEgypt, daughter);
    EXPECT_EQ(consented.settlement().bequestPaid, 600);
    EXPECT_EQ(consented.settlement().net, 300);
}

TEST(ObligatoryBequest, RefusedWhereTheLawDoesNotGiveIt) {
    using enum RefusalCode;
    const HeirSelection son = testing::family("ibn");
    const auto code = [&](const HeirSelection& h, std::vector<PredeceasedChild> children,
                          const Positions& p) {
        const auto refusal = refusalOfPredeceased(h, children, p);
        return refusal ? refusal->code : RefusalCode::noDeaths;
    };
    EXPECT_EQ(code(son, {{HeirKind::ibn, 1, 0}}, positionsOf(School::hanafi)), predeceasedUnderSchool);
    EXPECT_EQ(code(son, {{HeirKind::ibnibn, 1, 0}}, kEgypt), predeceasedChild);
    EXPECT_EQ(code(son, {{HeirKind::bint, 0, 0}}, kEgypt), predeceasedChildless);
    EXPECT_EQ(code(testing::family("ibnibn=90"), {{HeirKind::ibn, 20, 0}}, kEgypt), predeceasedOverCount);
    EXPECT_EQ(code(testing::family("ibnibn f1.ibnibn2"), {{HeirKind::ibn, 1, 0}}, kEgypt),
              predeceasedGeneration);
    EXPECT_EQ(code(son, std::vector<PredeceasedChild>(21, {HeirKind::bint, 1, 0}), kEgypt),
              predeceasedTooMany);
    EXPECT_EQ(code(son, {}, positionsOf(School::hanafi)), noDeaths);  // none given: nothing to refuse
}

// For random families with children who died before: every person's parts
// make the base, and the payments make the estate, the bequest's persons
// paid exactly what the settlement gives them.
TEST(ObligatoryBequest, PaymentsAddUpForRandomFamilies) {
    std::mt19937 random(24);
    const std::vector<const char*> kinds = {"zawja", "zawj", "ab",    "om",   "jad",  "jada",
                                            "ibn",   "bint", "okht1", "akh1", "akh3", "am1"};
    for (int n = 0; n < 300; ++n) {
        std::string family;
        for (const char* kind : kinds)
            if (random() % 3 == 0) family += std::string(family.empty() ? "" : " ") + kind;
        if (family.find("zawja") != std::string::npos && family.find("zawj ") != std::string::npos) continue;
        std::vector<PredeceasedChild> children;
        for (int i = 0, count = 1 + int(random() % 3); i < count; ++i)
            children.push_back(
                {random() % 2 ? HeirKind::ibn : HeirKind::bint, int(random() % 4), 1 + int(random() % 3)});
        const HeirSelection heirs = testing::family(family.empty() ? "null1" : family);
        if (refusalOfPredeceased(heirs, children, kEgypt)) continue;
        const EstateAmounts amounts{std::int64_t(1000 + random() % 100000), std::int64_t(random() % 500),
                                    std::int64_t(random() % 30000), 2};
        if (amounts.bequest > amounts.estate) continue;
        SCOPED_TRACE(family);
        const Calculation c = calculate(heirs, amounts, random() % 2, kEgypt, children);
        const Payments& paid = c.amounts.payments;
        std::int64_t toGrandchildren = 0;
        for (const BequestBlockBranch& b : c.bequestBlock->branches)
            for (const auto& row : b.paid)
                toGrandchildren = std::accumulate(row.begin(), row.end(), toGrandchildren);
        EXPECT_EQ(toGrandchildren, paid.obligatory);
        EXPECT_EQ(paid.debts + paid.obligatory + paid.bequest + paid.heirs + paid.unassigned, amounts.estate);
        EXPECT_LE(paid.obligatory + paid.bequest,
                  (amounts.estate - amounts.debts) / 3 +
                      (c.settlement().bequest == BequestOutcome::excessConsented ? amounts.bequest : 0));
        EXPECT_LE(partsInAll(c), c.state.base);
    }
}

}  // namespace
}  // namespace qismator
