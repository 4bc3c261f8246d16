// The fractions over one common base, and the remainder given to the chosen
// male residuary class: each male twice each female, the whole problem
// multiplied first where the remainder does not divide among the heads.
#include <gtest/gtest.h>

#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

using namespace slot;
using testing::expectShares;
using testing::heirs;
using testing::runFirstTwoPhases;
using testing::SlotValues;

TEST(CommonBaseAndResiduaries, StateAfterTheMiddlePhase) {
    const struct {
        const char* name;
        const char* heirs;
        Parts base, fixedTotal, remainder;
        SlotValues shares;  // every other slot holds 0
        bool bintibn1PerHead;
        // clang-format off
    } kCases[] = {
        // Sons and daughters, two to one; 5 heads do not divide 42.
        {"wife, two sons and a daughter", "zawja ibn Nibn=2 bint", 240, 6, 210,
         {{zawja, 30}, {ibn, 84}, {bint, 42}}, false},
        {"husband and three sons", "zawj ibn Nibn=3", 24, 6, 18, {{zawj, 6}, {ibn, 6}}, false},
        {"husband and a son beside the father's sixth", "zawj ibn ab2 Nibn=5", 720, 60, 420,
         {{ab2, 120}, {zawj, 180}, {ibn, 84}}, false},
        // Full and paternal brothers with their sisters.
        {"husband, one full brother and two full sisters", "zawj akh1 okht1 nokht1=2", 48, 6, 24,
         {{zawj, 24}, {akh1, 12}, {okht1, 6}}, false},
        {"wife and two full brothers", "zawja akh1 nakh1=2", 24, 6, 18, {{zawja, 6}, {akh1, 9}}, false},
        {"mother and four paternal half-brothers", "om akh2 nakh2=4", 144, 6, 120, {{om, 24}, {akh2, 30}}, false},
        {"one full sister and four paternal half-brothers", "okht1 akh2 nakh2=4", 48, 6, 24,
         {{okht1, 24}, {akh2, 6}}, false},
        {"husband, a paternal half-brother and sister", "zawj akh2 okht2", 12, 6, 6,
         {{zawj, 6}, {akh2, 4}, {okht2, 2}}, false},
        // The father's and grandfather's sixths scale with the sons' sons.
        {"daughter, father's sixth and five sons' sons", "bint ab2 ibnibn nibnibn=5", 360, 48, 120,
         {{bint, 180}, {ab2, 60}, {ibnibn, 24}}, false},
        {"daughter, grandfather's sixth and five sons' sons", "bint jad2 ibnibn nibnibn=5", 360, 48, 120,
         {{bint, 180}, {jad2, 60}, {ibnibn, 24}}, false},
        // The father in his sixth's box alone is ruled the residuary too: the
        // brothers and the uncles beside him inherit nothing.
        {"daughter, father's sixth and five full brothers", "bint ab2 akh1 nakh1=5", 72, 48, 24,
         {{bint, 36}, {ab2, 12}, {ab, 24}}, false},
        {"daughter, grandfather's sixth and five uncles", "bint jad2 am1 nam1=5", 72, 48, 24,
         {{bint, 36}, {jad2, 12}, {jad, 24}}, false},
        // Sons' sons, second generation: only the son's daughters share.
        {"one daughter and four sons' sons", "bint ibnibn nibnibn=4", 48, 6, 24, {{bint, 24}, {ibnibn, 6}}, false},
        {"father, mother, a son's son and two son's daughters",
         "ab2 om ibnibn bintibn f3.bintibn1 f3.nbintibn1=2 f3.bintibn2", 216, 72, 144,
         {{ab2, 36}, {om, 36}, {ibnibn, 72}, {bintibn1, 36}}, true},
        // Sons' sons' sons, third generation.
        {"two daughters, a son's son's son, three son's daughters and a son's son's daughter",
         "bint nbint=2 ibnibn f1.ibnibn2 bintibn f3.bintibn1 f3.nbintibn1=3 f3.bintibn2", 18, 12, 6,
         {{bint, 12}, {ibnibn, 2}, {bintibn1, 1}, {bintibn2, 1}}, true},
        {"a daughter, a son's son's son and two son's daughters, who keep their sixth",
         "bint ibnibn f1.ibnibn2 bintibn f3.bintibn1 f3.nbintibn1=2", 72, 48, 24,
         {{bint, 36}, {bintibn1, 12}, {ibnibn, 24}}, false},
        {"wife, a son's son's son and a son's son's daughter", "zawja ibnibn f1.ibnibn2 bintibn f3.bintibn2", 48,
         6, 42, {{zawja, 6}, {ibnibn, 28}, {bintibn2, 14}}, false},
        {"wife and one son's son's son alone", "zawja ibnibn f1.ibnibn2", 48, 6, 42, {{zawja, 6}, {ibnibn, 42}},
         false},
        // The father and the grandfather as residuaries keep their sixth apart.
        {"mother and father", "om ab ab2", 18, 6, 12, {{om, 6}, {ab, 12}}, false},
        {"one daughter and the father", "bint ab ab2", 72, 48, 24, {{bint, 36}, {ab2, 12}, {ab, 24}}, false},
        {"mother and grandfather", "om jad jad2", 18, 6, 12, {{om, 6}, {jad, 12}}, false},
        // The six remote classes, each with a count that does not divide.
        {"wife and three full brother's sons", "zawja ibnakh1 nibnakh1=3", 24, 6, 18,
         {{zawja, 6}, {ibnakh1, 6}}, false},
        {"wife and four full brother's sons", "zawja ibnakh1 nibnakh1=4", 96, 6, 72,
         {{zawja, 24}, {ibnakh1, 18}}, false},
        {"wife and five paternal brother's sons", "zawja ibnakh2 nibnakh2=5", 120, 6, 90,
         {{zawja, 30}, {ibnakh2, 18}}, false},
        {"wife and seven uncles", "zawja am1 nam1=7", 168, 6, 126, {{zawja, 42}, {am1, 18}}, false},
        {"wife and eleven uncle's sons", "zawja ibnam1 nibnam1=11", 264, 6, 198, {{zawja, 66}, {ibnam1, 18}},
         false},
        {"wife and thirteen of the father's uncles", "zawja am2 nam2=13", 312, 6, 234, {{zawja, 78}, {am2, 18}},
         false},
        {"wife and seventeen sons of the father's uncles", "zawja ibnam2 nibnam2=17", 408, 6, 306,
         {{zawja, 102}, {ibnam2, 18}}, false},
        // Nothing left for the residuary.
        {"husband, mother, two maternal half-siblings and a full brother", "zawj om akh3 nakh3=2 akh1", 216, 216,
         0, {{zawj, 108}, {om, 36}, {akh3, 72}}, false},
        {"husband, two full sisters and a brother's son", "zawj okht1 nokht1=2 ibnakh1", 36, 42, -6,
         {{zawj, 18}, {okht1, 24}}, false},
        // Without a residuary the middle phase only converts.
        {"husband and two full sisters", "zawj okht1 nokht1=2", 36, 42, -6, {{zawj, 18}, {okht1, 24}}, false},
        {"nothing selected: the grandmothers' 6 alone", "", 6, 0, 6, {}, false},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeirSelection h = heirs(c.heirs);
        auto [state, flags] = runFirstTwoPhases(rule(h));
        EXPECT_EQ(state.base, c.base);
        EXPECT_EQ(state.fixedTotal, c.fixedTotal);
        EXPECT_EQ(state.remainder, c.remainder);
        expectShares(state, c.shares);
        EXPECT_EQ(flags.bintibn1PerHead, c.bintibn1PerHead);
        EXPECT_FALSE(flags.sisterTookRemainder);
    }
}

}  // namespace
}  // namespace qismator
