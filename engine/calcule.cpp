#include "calcule.h"

namespace qismator {

ShareState calcule(const HeirSelection& heirs) {
    ShareState state;
    RunFlags flags;
    fixedShares(heirs, state, flags);
    commonBaseAndResiduaries(heirs, state, flags);
    returnIncreaseAndReduce(heirs, state, flags);
    return state;
}

}  // namespace qismator
