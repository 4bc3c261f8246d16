// First phase: the fraction of the estate that each holder of a fixed share
// takes as a class. A class that is excluded, or that inherits otherwise in
// this company, is left untouched (0 over 1).
#include "calcule.h"

namespace qismator {
namespace {

void give(ShareState& state, Slot k, Parts numerator, Parts denominator) {
    state[k] = numerator;
    state.den[k] = denominator;
}

// A half for one, two thirds for two or more.
void halfOrTwoThirds(ShareState& state, Slot k, bool single) {
    if (single)
        give(state, k, 1, 2);
    else
        give(state, k, 2, 3);
}

}  // namespace

// Siblings reduce the mother even when they do not inherit themselves, so
// every kind that is ticked or that the user entered counts with its number;
// a count above one is read even when its heir is off.
bool siblingsReduceTheMother(const HeirSelection& h) {
    int siblings = 0;
    const auto add = [&](bool ticked, bool entered, int count) {
        if (ticked || entered) siblings += count;
    };
    add(h.akh1, h.entered.akh1, h.nakh1);
    add(h.akh2, h.entered.akh2, h.nakh2);
    add(h.okht1, h.entered.okht1, h.nokht1);
    add(h.okht2, h.entered.okht2, h.nokht2);
    add(h.akh3, h.entered.akh3, h.nakh3);
    const bool severalOfOneKind = h.nakh3 > 1 || h.nokht1 > 1 || h.nokht2 > 1 || h.nakh1 > 1 || h.nakh2 > 1;
    return siblings >= 2 || severalOfOneKind;
}

void fixedShares(const HeirSelection& h, ShareState& state, RunFlags& flags) {
    flags = RunFlags{};
    const bool descendant = h.ibn || h.ibnibn || h.bint || h.bintibn;

    // 1. Daughters: a half or two thirds; beside a son they are residuaries.
    if (h.bint && !h.ibn) halfOrTwoThirds(state, slot::bint, h.nbint <= 1);

    // 2. Son's daughters: a half or two thirds without a daughter; beside one
    //    daughter the sixth that completes two thirds. A son's son of their
    //    own generation makes them residuaries with him; a son's son's son,
    //    a generation below them, does not take their share away.
    const bool grandsonOfTheirGeneration = h.ibnibn && h.f1_ibnibn;
    if (h.f3_bintibn1 && !h.ibn && !grandsonOfTheirGeneration) {
        if (!h.bint)
            halfOrTwoThirds(state, slot::bintibn1, h.f3_nbintibn1 == 1);
        else if (h.nbint == 1)
            give(state, slot::bintibn1, 1, 6);
    }

    // 3. Son's son's daughters: a half or two thirds when no nearer girl is
    //    there; otherwise the completing sixth when exactly one nearer class
    //    holds a half.
    if (h.f3_bintibn2 && !h.ibn && !h.ibnibn) {
        if (!h.bint && !h.f3_bintibn1)
            halfOrTwoThirds(state, slot::bintibn2, h.f3_nbintibn2 == 1);
        else if ((state[slot::bint] == 1) != (state[slot::bintibn1] == 1))
            give(state, slot::bintibn2, 1, 6);
    }

    // 4. Father: a sixth beside a descendant; otherwise he is a residuary.
    if (h.ab2 && descendant) give(state, slot::ab2, 1, 6);

    // 5. Grandfather: a sixth beside a descendant, when there is no father.
    if (h.jad2 && !h.ab && !h.ab2 && descendant) give(state, slot::jad2, 1, 6);

    // 6. Mother: a sixth beside descendants or two or more siblings, else a
    //    third; beside the father and a spouse, a third of what the spouse
    //    leaves.
    if (h.om) {
        if (siblingsReduceTheMother(h) || descendant) {
            give(state, slot::om, 1, 6);
        } else {
            give(state, slot::om, 1, 3);
            if (h.ab && h.ab2) {
                if (h.zawj)
                    give(state, slot::om, 1, 6);
                else if (h.zawja)
                    give(state, slot::om, 1, 4);
            }
        }
    }

    // 7. Grandmothers: a sixth when there is no mother. Their denominator is 6
    //    on every calculation; the final reduction removes it where unneeded.
    if (h.jada && !h.om) state[slot::jada] = 1;
    state.den[slot::jada] = 6;

    // 8. Full sisters: beside a female descendant they take what remains, in
    //    the last phase; otherwise a half or two thirds.
    if (h.okht1 && !h.akh1 && !h.ibn && !h.ibnibn && !h.ab && !h.ab2 && !h.jad && !h.jad2) {
        if (h.bint || h.bintibn)
            state[slot::okht1] = state.remainder;
        else
            halfOrTwoThirds(state, slot::okht1, h.nokht1 <= 1);
    }

    // 9. Paternal half-sisters: beside a single full sister the completing
    //    sixth; beside a female descendant what remains; else a half or two
    //    thirds.
    if (h.okht2 && !h.akh1 && !h.akh2 && !h.ibn && !h.ibnibn && !h.ab && !h.ab2 && !h.jad && !h.jad2) {
        if (h.okht1) {
            if (state[slot::okht1] == 1) give(state, slot::okht2, 1, 6);
        } else if (h.bint || h.bintibn) {
            state[slot::okht2] = state.remainder;
        } else {
            halfOrTwoThirds(state, slot::okht2, h.nokht2 <= 1);
        }
    }

    // 10. Husband: a quarter beside a descendant, else a half.
    if (h.zawj) give(state, slot::zawj, 1, descendant ? 4 : 2);

    // 11. Wives: an eighth beside a descendant, else a quarter.
    if (h.zawja) give(state, slot::zawja, 1, descendant ? 8 : 4);

    // 12. Maternal half-siblings: a sixth for one, a third for several, when
    //     no descendant, father or grandfather (in either box) is there.
    if (h.akh3 && !h.ibn && !h.ibnibn && !h.ab && !h.ab2 && !h.jad && !h.jad2 && !h.bint && !h.bintibn)
        give(state, slot::akh3, 1, h.nakh3 > 1 ? 3 : 6);
}

}  // namespace qismator
