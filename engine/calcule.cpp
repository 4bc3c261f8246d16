#include "calcule.h"

namespace qismator {

ShareState calcule(const HeirSelection& selection, const Positions& positions) {
    return calcule(rule(selection, positions));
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

}  // namespace qismator
