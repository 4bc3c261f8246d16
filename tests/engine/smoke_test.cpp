/*
 * Runs one family end to end: husband and two full sisters over a base of 7, then report rows
 * dividing 1000 as 286 per sister and 429.
 */
#include <gtest/gtest.h>

#include "calcule.h"
#include "report.h"

using namespace qismator;

TEST(Smoke, HusbandAndTwoFullSisters) {
    HeirSelection h;
    h.zawj = true;
    h.okht1 = true;
    h.nokht1 = 2;
    const ShareState st = calcule(h);
    EXPECT_EQ(st.base, 7);
    EXPECT_EQ(st[slot::zawj], 3);
    EXPECT_EQ(st[slot::okht1], 2);
    const auto rows = reportRows(h, st, 1000);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].partsText(), "7\\2");
    EXPECT_EQ(rows[0].money, 286);
    EXPECT_EQ(rows[1].money, 429);
}
