/*
 * Rules on a selection, then runs fixedShares and either shareWithTheSiblings, when the
 * grandfather shares with the siblings, or the other two phases, on one state.
 */
#include "calcule.h"

namespace qismator {

ShareState calcule(const HeirSelection& selection, const Positions& positions) {
    // The division reads the shares and the residuaries, not the exclusions.
    return calcule(ruleShares(selection, positions));
}

ShareState calcule(const Rulings& rulings) {
    ShareState state;
    RunFlags flags;
    fixedShares(rulings, state, flags);
    if (rulings.grandfatherShares) {
        shareWithTheSiblings(rulings, state);
        return state;
    }
    commonBaseAndResiduaries(rulings, state, flags);
    returnIncreaseAndReduce(rulings, state, flags);
    return state;
}

// Runs the same steps as calcule, so final equals calcule(rulings), but first keeps a copy of the
// state after the fixed shares for the worked solution.
PhaseResults runPhases(const Rulings& rulings) {
    PhaseResults r;
    fixedShares(rulings, r.fixed, r.flags);
    r.final = r.fixed;
    if (rulings.grandfatherShares) {
        shareWithTheSiblings(rulings, r.final);
        return r;
    }
    commonBaseAndResiduaries(rulings, r.final, r.flags);
    returnIncreaseAndReduce(rulings, r.final, r.flags);
    return r;
}

}  // namespace qismator
