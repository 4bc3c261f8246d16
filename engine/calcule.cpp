#include "calcule.h"

#include "lawful_selection.h"

namespace qismator {

ShareState calcule(const HeirSelection& selection) {
    const HeirSelection heirs = lawfulSelection(selection);
    ShareState state;
    RunFlags flags;
    fixedShares(heirs, state, flags);
    commonBaseAndResiduaries(heirs, state, flags);
    returnIncreaseAndReduce(heirs, state, flags);
    return state;
}

}  // namespace qismator
