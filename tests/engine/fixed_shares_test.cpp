// The fraction each holder of a fixed share takes as a class, before any
// common base: share[K] over den[K], and 0 over 1 where no rule gives one.
#include <gtest/gtest.h>

#include <vector>

#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

using namespace slot;
using testing::heirs;
using testing::slotName;

// One expected entry of a case: the slot, and the share and denominator the fixed-share phase
// should leave for it; any slot not listed is compared with what a fresh ShareState holds.
struct Fraction {
    Slot slot;
    Parts share;
    Parts den;
};

// Each case rules a selection written in the case-text form, runs only the fixed-share phase, and
// compares every slot with its list. The mother's third of what the spouse leaves is written as a
// fraction of the whole estate: beside the father and a husband it is a third of 1/2, so 1/6;
// beside a wife it is a third of 3/4, so 1/4.
TEST(FixedShares, FractionOfEachClass) {
    const struct {
        const char* name;
        const char* heirs;
        std::vector<Fraction> fractions;  // every other fixed slot stays 0 over 1
        // clang-format off
    } kCases[] = {
        // The mother: a sixth, a third, or a third of what the spouse leaves.
        {"mother beside father and husband takes a sixth", "om ab ab2 zawj", {{om, 1, 6}, {zawj, 1, 2}}},
        {"mother beside father and wife takes a quarter", "om ab ab2 zawja", {{om, 1, 4}, {zawja, 1, 4}}},
        {"mother beside father alone takes a third", "om ab ab2", {{om, 1, 3}}},
        {"mother beside grandfather and husband keeps a third", "om jad jad2 zawj", {{om, 1, 3}, {zawj, 1, 2}}},
        {"mother beside one full brother and one full sister", "om akh1 okht1", {{om, 1, 6}}},
        {"mother beside two full brothers", "om akh1 nakh1=2", {{om, 1, 6}}},
        {"mother beside one maternal half-sibling", "om akh3", {{om, 1, 3}, {akh3, 1, 6}}},
        {"mother still reduced by a brothers' count left at 2", "om ab ab2 nakh1=2", {{om, 1, 6}}},
        {"mother reduced by sisters' count whose box is off", "om nokht2=2", {{om, 1, 6}}},
        {"mother beside a descendant", "om bintibn", {{om, 1, 6}}},
        // Daughters and son's daughters.
        {"one daughter", "bint", {{bint, 1, 2}}},
        {"two daughters", "bint nbint=2", {{bint, 2, 3}}},
        {"daughter beside a son takes no fixed share", "ibn bint", {}},
        {"one daughter and three son's daughters", "bint bintibn f3.bintibn1 f3.nbintibn1=3",
         {{bint, 1, 2}, {bintibn1, 1, 6}}},
        {"two daughters leave the son's daughters nothing", "bint nbint=2 bintibn f3.bintibn1", {{bint, 2, 3}}},
        {"one son's daughter without daughters", "bintibn f3.bintibn1", {{bintibn1, 1, 2}}},
        {"son's daughters beside a son's son take no fixed share", "ibnibn bintibn f3.bintibn1", {}},
        {"one daughter and a son's son's daughter", "bint bintibn f3.bintibn2", {{bint, 1, 2}, {bintibn2, 1, 6}}},
        {"a son's daughter takes the sixth before the son's son's daughter",
         "bint bintibn f3.bintibn1 f3.bintibn2", {{bint, 1, 2}, {bintibn1, 1, 6}}},
        {"one son's daughter and a son's son's daughter", "bintibn f3.bintibn1 f3.bintibn2",
         {{bintibn1, 1, 2}, {bintibn2, 1, 6}}},
        {"two son's daughters leave the son's son's daughter nothing",
         "bintibn f3.bintibn1 f3.nbintibn1=2 f3.bintibn2", {{bintibn1, 2, 3}}},
        {"two son's son's daughters alone", "bintibn f3.bintibn2 f3.nbintibn2=2", {{bintibn2, 2, 3}}},
        {"son's daughters from f3 with the main box off count for nothing", "f3.bintibn1 zawj", {{zawj, 1, 2}}},
        // The father and the grandfather.
        {"father beside a daughter", "ab ab2 bint", {{bint, 1, 2}, {ab2, 1, 6}}},
        {"father without a descendant", "ab ab2", {}},
        {"grandfather beside a son", "ibn jad2", {{jad2, 1, 6}}},
        {"grandfather beside the father takes nothing; the father in one box holds his sixth", "ab jad2 bint",
         {{bint, 1, 2}, {ab2, 1, 6}}},
        // Grandmothers: denominator 6 always.
        {"one grandmother", "jada", {{jada, 1, 6}}},
        {"grandmother beside the mother", "jada om", {{om, 1, 3}}},
        // Full and paternal half-sisters.
        {"one full sister", "okht1", {{okht1, 1, 2}}},
        {"three full sisters", "okht1 nokht1=3", {{okht1, 2, 3}}},
        {"full sister beside a daughter waits for the remainder", "okht1 bint", {{bint, 1, 2}}},
        {"full sister beside a brother", "okht1 akh1", {}},
        {"full sister beside the grandfather's fixed share", "okht1 jad2", {}},
        {"one full sister and paternal half-sisters", "okht1 okht2 nokht2=2", {{okht1, 1, 2}, {okht2, 1, 6}}},
        {"two full sisters and paternal half-sisters", "okht1 nokht1=2 okht2", {{okht1, 2, 3}}},
        {"full and paternal half-sister beside a daughter", "bint okht1 okht2", {{bint, 1, 2}}},
        {"paternal half-sister beside a daughter", "bint okht2", {{bint, 1, 2}}},
        {"three paternal half-sisters", "okht2 nokht2=3", {{okht2, 2, 3}}},
        {"paternal half-sister beside a paternal brother", "okht2 akh2", {}},
        // Spouses.
        {"husband beside the son's daughters box", "zawj bintibn", {{zawj, 1, 4}}},
        {"husband without a descendant", "zawj", {{zawj, 1, 2}}},
        {"wife beside a daughter", "zawja bint", {{bint, 1, 2}, {zawja, 1, 8}}},
        {"wife without a descendant", "zawja", {{zawja, 1, 4}}},
        // Maternal half-siblings.
        {"one maternal half-sibling", "akh3", {{akh3, 1, 6}}},
        {"two maternal half-siblings", "akh3 nakh3=2", {{akh3, 1, 3}}},
        {"maternal half-sibling beside a daughter", "akh3 bint", {{bint, 1, 2}}},
        {"maternal half-sibling beside a son's son", "akh3 ibnibn", {}},
        {"maternal half-sibling beside the father", "akh3 ab ab2", {}},
        {"maternal half-sibling beside the grandfather", "akh3 jad", {}},
        {"the grandfather in his sixth's box excludes the maternal half-sibling", "akh3 jad2", {}},
        // Several together; this phase does not look at their sum.
        {"husband, mother and two daughters", "zawj om bint nbint=2", {{bint, 2, 3}, {om, 1, 6}, {zawj, 1, 4}}},
        {"wife, mother and father without a descendant", "zawja om ab ab2", {{om, 1, 4}, {zawja, 1, 4}}},
        {"nothing selected", "", {}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ShareState state;
        // Both flags start true, so the false expected for each at the end can only come from
        // fixedShares clearing them. A phase that left them as it found them would fail every
        // case.
        RunFlags flags{true, true};
        // The selection goes through rule first. fixedShares works from those rulings and writes
        // the per-class fractions into state and the flags.
        fixedShares(rule(heirs(c.heirs)), state, flags);

        // The expected state starts fresh: each share 0 and each fixed denominator at its default.
        ShareState want;
        // The grandmother's denominator is 6 in every case, even when no grandmother is selected,
        // so it is set before the listed fractions. A listed jada entry writes 6 again.
        want.den[jada] = 6;
        for (const Fraction& f : c.fractions) {
            // Indexing the state by slot sets that slot's share, which is what the share
            // comparison below reads. The denominator lives apart in den, so it is written too.
            // For "om ab ab2 zawj" this leaves om at 1/6 and zawj at 1/2, with everything else at
            // the defaults.
            want[f.slot] = f.share;
            want.den[f.slot] = f.den;
        }
        // Shares are compared over every slot, but den only over the first kFixedSlotCount slots.
        // The slots past those must still show a share of 0 after this phase.
        for (int k = 0; k < kSlotCount; ++k)
            EXPECT_EQ(state.share[k], want.share[k]) << "share[" << slotName(Slot(k)) << "]";
        for (int k = 0; k < kFixedSlotCount; ++k)
            EXPECT_EQ(state.den[k], want.den[k]) << "den[" << slotName(Slot(k)) << "]";
        // The common base, the fixed total and the remainder belong to later steps. This phase
        // must leave all three at 0.
        EXPECT_EQ(state.base, 0);
        EXPECT_EQ(state.fixedTotal, 0);
        EXPECT_EQ(state.remainder, 0);
        EXPECT_FALSE(flags.bintibn1PerHead);
        EXPECT_FALSE(flags.sisterTookRemainder);
    }
}

}  // namespace
}  // namespace qismator
