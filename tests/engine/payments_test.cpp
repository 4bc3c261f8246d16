// Paying out exactly what there is: each person's money rounded down, the
// units left over to the largest remainders, so that the payments add up to
// the estate.
#include "payments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

using Paid = std::vector<std::vector<std::int64_t>>;

TEST(Payments, FamiliesAndAmounts) {
    const struct {
        const char* name;
        const char* heirs;
        EstateAmounts given;
        bool consent;
        Paid rows;  // in the report's order of rows and persons
        std::int64_t unassigned = 0, debts = 0, bequest = 0;
        // clang-format off
    } kCases[] = {
        {"three sons, 10", "ibn Nibn=3", {10, 0, 0}, false, {{4, 3, 3}}},
        {"three sons, 10.00", "ibn Nibn=3", {1000, 0, 0, 2}, false, {{334, 333, 333}}},
        // 285.71 each sister, 428.57 the husband: the larger remainders are the sisters'.
        {"husband and two full sisters, 1000", "zawj okht1 nokht1=2", {1000, 0, 0}, false,
         {{286, 286}, {428}}},
        // Wives 27.78, daughters 197.53, parents 148.15.
        {"four wives, three daughters and both parents, 1000", "zawja nzawja=4 bint nbint=3 ab ab2 om",
         {1000, 0, 0}, false, {{198, 197, 197}, {148}, {148}, {28, 28, 28, 28}}},
        {"the same, 1000.00", "zawja nzawja=4 bint nbint=3 ab ab2 om", {100000, 0, 0, 2}, false,
         {{19753, 19753, 19753}, {14815}, {14815}, {2778, 2778, 2778, 2777}}},
        {"a son, bequest above a third", "ibn", {1000, 0, 600}, false, {{667}}, 0, 0, 333},
        {"a son, the bequest with consent", "ibn", {1000, 0, 600}, true, {{400}}, 0, 0, 600},
        // Seven full sisters 2/3 and three maternal siblings 1/3 of 100 by
        // the return: 9.52 each sister, 11.11 each sibling.
        {"seven full sisters and three maternal siblings, 100", "okht1 nokht1=7 akh3 nakh3=3", {100, 0, 0}, false,
         {{10, 10, 10, 10, 9, 9, 9}, {11, 11, 11}}},
        // 500.5 and 500.5: the tie goes to the first in the report's order.
        {"husband alone, 1001: the tie to the husband", "zawj", {1001, 0, 0}, false, {{501}}, 500},
        {"husband alone, 2700", "zawj", {2700, 0, 0}, false, {{1350}}, 1350},
        {"nobody alive: all to the distant kindred", "", {1000, 0, 0}, false, {}, 1000},
        // 1000 dinars less 5 fils, a third of it rounded down: 666.664 to divide.
        {"debts and a third, in fils", "zawj okht1 nokht1=2", {1000000, 5, 600000, 3}, false,
         {{190476, 190475}, {285713}}, 0, 5, 333331},
        {"debts above the estate: the estate to the creditors", "zawj okht1 nokht1=2", {1000, 1200, 100}, false,
         {{}, {}}, 0, 1000},
        // Fifteen digits and three decimals, less debts of 1,234.567.
        {"fifteen digits with three decimals", "zawja nzawja=4 bint nbint=3 ab ab2 om",
         {999999999999999999, 1234567, 0, 3}, false,
         {{197530864197286999, 197530864197286999, 197530864197286999}, {148148148147965249},
          {148148148147965249}, {27777777777743485, 27777777777743484, 27777777777743484, 27777777777743484}},
         0, 1234567},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeirSelection h = testing::heirs(c.heirs);
        const Settlement settlement = settle(c.given, c.consent);
        const Payments p = payOut(settlement, reportRows(h, calcule(h), settlement));
        EXPECT_EQ(p.rows, c.rows);
        EXPECT_EQ(p.unassigned, c.unassigned);
        EXPECT_EQ(p.debts, c.debts);
        EXPECT_EQ(p.bequest, c.bequest);
        EXPECT_EQ(p.debts + p.bequest + p.heirs + p.unassigned, c.given.estate);
    }
}

}  // namespace
}  // namespace qismator
