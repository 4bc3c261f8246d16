// What comes out of the estate before the heirs: the debts first, then the
// bequest up to one third of what they leave unless the heirs consent to more.
#include "settlement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qismator {
namespace {

// Rows give the estate, debts and bequest in whole units, with an optional fourth field for the
// decimals they are counted in. The third is taken of what the debts leave: for 1000 with debts
// 400 and a bequest of 300, a third of 600 is 200, so 200 is paid, the outcome is thirdPaid and
// the heirs keep 400. With consent the whole bequest is paid but never more than the debts leave:
// 900 asked beside debts of 400 pays 600 and leaves the heirs 0.
TEST(Settlement, DebtsThenTheBequestThenTheHeirs) {
    using enum BequestOutcome;
    const struct {
        const char* name;
        EstateAmounts given;
        bool consent;
        std::int64_t bequestPaid, net;
        BequestOutcome outcome;
        // Left true except in the rows whose debts exceed the estate; debts exactly equal to the
        // estate still count as covered.
        bool debtsCovered = true;
        // clang-format off
    } kCases[] = {
        {"nothing taken out",                   {1000, 0, 0},      false, 0,      1000,   paidInFull},
        {"debts only",                          {1000, 250, 0},    false, 0,      750,    paidInFull},
        {"bequest under a third",               {900, 0, 200},     false, 200,    700,    paidInFull},
        {"bequest of exactly a third",          {900, 0, 300},     false, 300,    600,    paidInFull},
        // A third is paid in whole units, rounded down: the heirs keep the fraction.
        {"bequest over a third, no consent",    {1000, 0, 600},    false, 333,    667,    thirdPaid},
        {"the same in halalas",                 {100000, 0, 60000, 2}, false, 33333, 66667, thirdPaid},
        {"a unit above the rounded third",      {1000, 0, 334},    false, 333,    667,    thirdPaid},
        {"bequest over a third, consent",       {1000, 0, 600},    true,  600,    400,    excessConsented},
        {"consent to a bequest within a third", {900, 0, 200},     true,  200,    700,    paidInFull},
        {"a third of what the debts leave",     {1000, 400, 300},  false, 200,    400,    thirdPaid},
        {"debts and a bequest within a third",  {1000, 400, 200},  false, 200,    400,    paidInFull},
        {"consent never reaches the debts",     {1000, 400, 900},  true,  600,    0,      excessConsented},
        {"the whole estate bequeathed",         {1000, 0, 1000},   true,  1000,   0,      excessConsented},
        {"largest amounts",                     {999999999999999999, 0, 999999999999999999, 3}, false,
                                                                   333333333333333333, 666666666666666666, thirdPaid},
        {"debts take the whole estate",         {1000, 1000, 0},   false, 0,      0,      paidInFull},
        {"debts take all, bequest unpaid",      {1000, 1000, 100}, false, 0,      0,      nothingLeft},
        {"debts take all, consent changes none",{1000, 1000, 100}, true,  0,      0,      nothingLeft},
        {"debts above the estate",              {1000, 1200, 100}, true,  0,      0,      nothingLeft, false},
        {"debts and nothing left",              {0, 1, 0},         false, 0,      0,      paidInFull, false},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Settlement s = settle(c.given, c.consent);
        // The first four checks expect settle to hand back the amounts it was given, decimals
        // included, beside what it derived from them.
        EXPECT_EQ(s.estate, c.given.estate);
        EXPECT_EQ(s.debts, c.given.debts);
        EXPECT_EQ(s.bequestAsked, c.given.bequest);
        EXPECT_EQ(s.decimals, c.given.decimals);
        EXPECT_EQ(s.bequestPaid, c.bequestPaid);
        EXPECT_EQ(s.net, c.net);
        // When the debts leave nothing, a bequest that was asked is nothingLeft whatever the
        // consent, while a row asking no bequest stays paidInFull.
        EXPECT_EQ(s.bequest, c.outcome);
        EXPECT_EQ(s.debtsCovered, c.debtsCovered);
    }
}

}  // namespace
}  // namespace qismator
