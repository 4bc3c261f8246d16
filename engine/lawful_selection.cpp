#include "lawful_selection.h"

#include "heir_kinds.h"

namespace qismator {
namespace {

// Makes the given key the one male residuary, as choosing its radio button does.
void chooseResiduary(HeirSelection& h, bool HeirSelection::*chosen) {
    h.ibn = h.ibnibn = h.ab = h.jad = h.akh1 = h.akh2 = false;
    h.ibnakh1 = h.ibnakh2 = h.am1 = h.ibnam1 = h.am2 = h.ibnam2 = h.null1 = false;
    h.*chosen = true;
}

bool remoteResiduaryChosen(const HeirSelection& h) {
    return h.ibnakh1 || h.ibnakh2 || h.am1 || h.ibnam1 || h.am2 || h.ibnam2;
}

void markTickedSiblingsEntered(HeirSelection& h) {
    h.entered.akh1 = h.entered.akh1 || h.akh1;
    h.entered.akh2 = h.entered.akh2 || h.akh2;
    h.entered.okht1 = h.entered.okht1 || h.okht1;
    h.entered.okht2 = h.entered.okht2 || h.okht2;
    h.entered.akh3 = h.entered.akh3 || h.akh3;
}

// One person in two boxes: the father, failing him the grandfather.
void settleFatherAndGrandfather(HeirSelection& h) {
    const bool maleDescendant = h.ibn || h.ibnibn;
    if (h.ab || h.ab2) {
        h.ab2 = true;
        if (maleDescendant)
            h.ab = false;
        else
            chooseResiduary(h, &HeirSelection::ab);
        h.jad = h.jad2 = false;
    } else if (h.jad || h.jad2) {
        h.jad2 = true;
        if (maleDescendant)
            h.jad = false;
        else
            chooseResiduary(h, &HeirSelection::jad);
    }
}

// A family may hold several male residuaries; the nearest takes the rest
// and excludes the others, whom the ruling names as excluded by him.
void settleNearestResiduary(HeirSelection& h) {
    for (HeirKind k : residuariesNearestFirst())
        if (h.*rowOf(k).box) {
            chooseResiduary(h, rowOf(k).box);
            return;
        }
}

// Sisters who are residuaries beside a female descendant take the place of
// the brother of their kind, so the remoter male residuaries inherit nothing.
void settleSistersBesideDaughters(HeirSelection& h) {
    const bool nearerMale = h.ibn || h.ibnibn || h.ab || h.ab2 || h.jad || h.jad2;
    if (nearerMale || !(h.bint || h.bintibn) || h.akh1) return;
    if (h.okht1 && (h.akh2 || remoteResiduaryChosen(h)))
        chooseResiduary(h, &HeirSelection::null1);
    else if (h.okht2 && !h.okht1 && !h.akh2 && remoteResiduaryChosen(h))
        chooseResiduary(h, &HeirSelection::null1);
}

}  // namespace

HeirSelection nearestResiduaryAlone(HeirSelection h, const Positions& positions) {
    markTickedSiblingsEntered(h);
    const bool akh1 = h.akh1, akh2 = h.akh2;
    settleFatherAndGrandfather(h);
    settleNearestResiduary(h);
    // Sharing with the brothers, the grandfather stays in his sixth's box
    // and the brothers keep their buttons; he excludes their sons and the
    // uncles.
    if (besideTheSiblings(positions.grandfather) && h.jad && (akh1 || akh2)) {
        chooseResiduary(h, akh1 ? &HeirSelection::akh1 : &HeirSelection::akh2);
        h.akh2 = akh2;
    }
    return h;
}

HeirSelection lawfulSelection(HeirSelection h) {
    markTickedSiblingsEntered(h);
    if (!h.bintibn) h.f3_bintibn1 = h.f3_bintibn2 = false;
    settleFatherAndGrandfather(h);
    settleNearestResiduary(h);
    settleSistersBesideDaughters(h);
    return h;
}

}  // namespace qismator
