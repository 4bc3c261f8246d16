// The final state: every heir's parts of one base in lowest terms, after the
// sisters beside daughters, the return, the increase and the split per head.
#include "calcule.h"

#include <gtest/gtest.h>

#include <vector>

#include "case_text.h"

namespace qismator {
namespace {

using namespace slot;
using testing::expectShares;
using testing::heirs;
using testing::runFirstTwoPhases;
using testing::SlotValues;

// Base and the named slots after one of the last phase's five steps.
struct AfterStep {
    int step;
    Parts base;
    SlotValues shares;  // only these slots are checked
};

void runStep(int step, const Rulings& h, ShareState& state, RunFlags& flags) {
    switch (step) {
        case 1: sistersTakeRemainder(h, state, flags); break;
        case 2: returnSurplus(h, state, flags); break;
        case 3: applyIncrease(state); break;
        case 4: splitClassesPerHead(h, state, flags); break;
        case 5: reduceToLowestTerms(state); break;
    }
}

TEST(Calcule, WorkedExamplesStepByStep) {
    const struct {
        const char* name;
        const char* heirs;
        // The state the first two phases leave.
        Parts inBase, inFixedTotal, inRemainder;
        SlotValues inShares;
        bool sisterTakes;
        std::vector<AfterStep> steps;
        Parts base;
        SlotValues shares;
        // clang-format off
    } kCases[] = {
        {"husband and two full sisters: the increase from 6 to 7", "zawj okht1 nokht1=2", 36, 42, -6,
         {{zawj, 18}, {okht1, 24}}, false,
         {{2, 36, {{zawj, 18}, {okht1, 24}}}, {3, 42, {}}, {4, 42, {{okht1, 12}}}},
         7, {{zawj, 3}, {okht1, 2}}},
        {"mother and one daughter: the return", "om bint", 72, 48, 24, {{bint, 36}, {om, 12}}, false,
         {{2, 48, {}}}, 4, {{bint, 3}, {om, 1}}},
        {"husband, mother and one daughter: the return passes the husband by", "zawj om bint", 288, 264, 24,
         {{bint, 144}, {om, 48}, {zawj, 72}}, false,
         {{2, 55296, {{bint, 31104}, {om, 10368}, {zawj, 13824}}}}, 16, {{zawj, 4}, {bint, 9}, {om, 3}}},
        {"one daughter and three full sisters", "bint okht1 nokht1=3", 12, 6, 6, {{bint, 6}}, true,
         {{1, 12, {{okht1, 6}}}, {4, 12, {{okht1, 2}}}}, 6, {{bint, 3}, {okht1, 1}}},
        {"four wives and one full brother's son", "zawja nzawja=4 ibnakh1", 24, 6, 18,
         {{zawja, 6}, {ibnakh1, 18}}, false,
         {{4, 96, {{zawja, 6}, {ibnakh1, 72}}}}, 16, {{zawja, 1}, {ibnakh1, 12}}},
        {"husband, two daughters, mother and a full sister", "zawj bint nbint=2 om okht1", 432, 468, -36,
         {{bint, 288}, {om, 72}, {zawj, 108}}, true,
         {{1, 432, {{okht1, 0}}}, {3, 468, {}}}, 13, {{zawj, 3}, {bint, 4}, {om, 2}}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Rulings h = rule(heirs(c.heirs));
        auto [state, flags] = runFirstTwoPhases(h);
        EXPECT_EQ(state.base, c.inBase);
        EXPECT_EQ(state.fixedTotal, c.inFixedTotal);
        EXPECT_EQ(state.remainder, c.inRemainder);
        expectShares(state, c.inShares);

        ShareState whole = state;
        RunFlags wholeFlags = flags;
        returnIncreaseAndReduce(h, whole, wholeFlags);

        auto expected = c.steps.begin();
        for (int step = 1; step <= 5; ++step) {
            runStep(step, h, state, flags);
            if (expected == c.steps.end() || expected->step != step) continue;
            SCOPED_TRACE(::testing::Message() << "after step " << step);
            EXPECT_EQ(state.base, expected->base);
            for (const auto& [s, value] : expected->shares)
                EXPECT_EQ(state[s], value) << "share[" << testing::slotName(s) << "]";
            ++expected;
        }
        EXPECT_EQ(flags.sisterTookRemainder, c.sisterTakes);
        EXPECT_EQ(state.base, c.base);
        expectShares(state, c.shares);

        // The phase and calcule run the same five steps in the same order.
        EXPECT_EQ(whole.base, state.base);
        EXPECT_EQ(whole.share, state.share);
        const ShareState fresh = calcule(h);
        EXPECT_EQ(fresh.base, state.base);
        EXPECT_EQ(fresh.share, state.share);
    }
}

TEST(Calcule, FinalShares) {
    const struct {
        const char* name;
        const char* heirs;
        Parts base;
        SlotValues shares;  // every other slot holds 0
        // clang-format off
    } kCases[] = {
        // Only a spouse: the rest goes to nobody.
        {"a husband alone", "zawj", 2, {{zawj, 1}}},
        {"a wife alone", "zawja", 4, {{zawja, 1}}},
        {"nothing selected", "", 1, {}},
        // The increase.
        {"husband and one full sister fill the estate", "zawj okht1", 2, {{zawj, 1}, {okht1, 1}}},
        {"husband, two full sisters and mother: the increase to 8", "zawj okht1 nokht1=2 om", 8,
         {{zawj, 3}, {okht1, 2}, {om, 1}}},
        {"husband, two daughters and mother: the increase to 13", "zawj bint nbint=2 om", 13,
         {{zawj, 3}, {bint, 4}, {om, 2}}},
        {"a residuary beside fixed shares above the whole", "zawj okht1 nokht1=2 ibnakh1", 7,
         {{zawj, 3}, {okht1, 2}}},
        // The return.
        {"three daughters and the mother", "bint nbint=3 om", 15, {{bint, 4}, {om, 3}}},
        {"two grandmothers and one daughter", "jada njada=2 bint", 8, {{bint, 6}, {jada, 1}}},
        {"wife, mother and a daughter: the return passes the wife by", "zawja om bint", 32,
         {{bint, 21}, {om, 7}, {zawja, 4}}},
        {"husband, mother and two maternal half-siblings fill the estate", "zawj om akh3 nakh3=2", 6,
         {{zawj, 3}, {om, 1}, {akh3, 1}}},
        // Sisters beside daughters take the remainder.
        {"one daughter and four full sisters refine the base", "bint okht1 nokht1=4", 8, {{bint, 4}, {okht1, 1}}},
        {"one daughter and two paternal half-sisters", "bint okht2 nokht2=2", 4, {{bint, 2}, {okht2, 1}}},
        {"the father in his sixth's box alone still takes the rest, and the sister nothing", "bint ab2 okht1", 6,
         {{bint, 3}, {ab2, 1}, {ab, 2}}},
        // Residuaries.
        {"husband, mother and father: the mother a third of what is left", "zawj om ab ab2", 6,
         {{om, 1}, {zawj, 3}, {ab, 2}}},
        {"wife, two sons and a daughter", "zawja ibn Nibn=2 bint", 40, {{zawja, 5}, {ibn, 14}, {bint, 7}}},
        {"two daughters, a son's son's son, three son's daughters and a son's son's daughter",
         "bint nbint=2 ibnibn f1.ibnibn2 bintibn f3.bintibn1 f3.nbintibn1=3 f3.bintibn2", 18,
         {{bint, 6}, {ibnibn, 2}, {bintibn1, 1}, {bintibn2, 1}}},
        // Lowest terms, whatever the common factor.
        {"17 daughters and 34 grandmothers: reduced by 17", "bint nbint=17 jada njada=34", 170,
         {{bint, 8}, {jada, 1}}},
        {"19 daughters and 38 grandmothers: the common 19 goes too", "bint nbint=19 jada njada=38", 190,
         {{bint, 8}, {jada, 1}}},
        {"lowest terms: sisters who take nothing after an increase leave no factor behind",
         "zawj bint nbint=2 om okht1 nokht1=2", 13, {{zawj, 3}, {bint, 4}, {om, 2}}},
        {"lowest terms: son's daughters, grandmother and sisters share a factor of 19",
         "bintibn f3.bintibn1 f3.nbintibn1=19 jada okht1 nokht1=38", 228, {{bintibn1, 8}, {jada, 38}, {okht1, 1}}},
        // 97 wives and 89 son's daughters take the base past 2^36 before the
        // reduction; the wife keeps 1/8 and the rest goes 3 : 1 : 1.
        {"numbers beyond 32 bits stay exact",
         "zawja nzawja=97 bint bintibn f3.bintibn1 f3.nbintibn1=89 om", 345320,
         {{zawja, 445}, {bint, 181293}, {bintibn1, 679}, {om, 60431}}},

        // Sisters beside a female descendant rank as the brother of their
        // kind: they exclude every remoter male residuary.
        {"sisters beside a daughter: the full sister excludes the paternal half-brother", "bint okht1 akh2", 2,
         {{bint, 1}, {okht1, 1}}},
        {"sisters beside two daughters: the full sister excludes the paternal half-brother",
         "bint nbint=2 okht1 akh2", 3, {{bint, 1}, {okht1, 1}}},
        {"sisters beside a daughter: the full sister excludes the uncle", "zawja bint okht1 nokht1=2 am1", 16,
         {{zawja, 2}, {bint, 8}, {okht1, 3}}},
        {"sisters beside a daughter: the paternal half-sister excludes the full brother's son", "bint okht2 ibnakh1",
         2, {{bint, 1}, {okht2, 1}}},
        {"sisters beside daughters after an increase: neither the sister nor the half-brother takes anything",
         "zawj bint nbint=2 om okht1 akh2", 13, {{zawj, 3}, {bint, 4}, {om, 2}}},

        // The son's son's son is a generation below the son's daughters and
        // leaves them their fixed share.
        {"son's daughter beside a son's son's son keeps her half", "bintibn f3.bintibn1 ibnibn f1.ibnibn2", 2,
         {{bintibn1, 1}, {ibnibn, 1}}},
        {"son's daughters beside a daughter and a son's son's son keep their sixth",
         "bint bintibn f3.bintibn1 f3.nbintibn1=2 ibnibn f1.ibnibn2", 12, {{bint, 6}, {bintibn1, 1}, {ibnibn, 4}}},

        // The generations of f3 count only while the son's daughter's box is ticked.
        {"son's daughters chosen in f3 inherit nothing once their box is cleared", "f3.bintibn1 om zawj", 2,
         {{om, 1}, {zawj, 1}}},

        // The father, and failing him the grandfather, inherits fully in
        // whichever box he is ticked.
        {"the father in his sixth's box alone beside the mother takes the rest", "om ab2", 3, {{om, 1}, {ab, 2}}},
        {"the father in his sixth's box excludes the full brother beside a daughter", "bint ab2 akh1", 6,
         {{bint, 3}, {ab2, 1}, {ab, 2}}},
        {"the father as residuary alone still takes his sixth beside daughters",
         "ab bint zawj bintibn f3.bintibn1 f3.nbintibn1=100", 650,
         {{bint, 300}, {bintibn1, 1}, {ab2, 100}, {zawj, 150}}},
        {"the first case of Umar with the father in his sixth's box", "zawj om ab2", 6,
         {{zawj, 3}, {om, 1}, {ab, 2}}},
        {"the grandfather in his sixth's box excludes the full brother", "jad2 akh1", 1, {{jad, 1}}},
        {"the grandfather in his sixth's box excludes the maternal half-sibling", "jad2 akh3 om", 3,
         {{om, 1}, {jad, 2}}},

        // Every sibling kind the user entered counts for the mother.
        {"mother beside a full brother and a paternal half-brother he excluded", "om akh1 entered.akh2", 6,
         {{om, 1}, {akh1, 5}}},
        {"mother beside a full brother and a paternal half-sister he excluded", "om akh1 entered.okht2", 6,
         {{om, 1}, {akh1, 5}}},
        {"mother beside one entered sibling keeps her third", "om ab ab2 entered.okht1", 3, {{om, 1}, {ab, 2}}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const ShareState state = calcule(heirs(c.heirs));
        EXPECT_EQ(state.base, c.base);
        expectShares(state, c.shares);
    }
}

}  // namespace
}  // namespace qismator
