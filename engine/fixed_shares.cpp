// First phase: the fraction of the estate that each holder of a fixed share
// takes as a class, as the ruling gives it. A class that is excluded, or that
// inherits otherwise in this company, is left untouched (0 over 1).
//
// A husband and two full sisters: share[zawj] 1 over den 2, share[okht1] 2
// over den 3; the grandmothers' denominator is 6 on every calculation, and
// the final reduction removes it where unneeded.
#include <array>

#include "calcule.h"

namespace qismator {
namespace {

// The kind that holds each fixed-share slot's fraction.
constexpr std::array<HeirKind, kFixedSlotCount> kHolder = {
    HeirKind::bint,  HeirKind::bintibn1, HeirKind::ab,   HeirKind::jad,   HeirKind::om,   HeirKind::jada,
    HeirKind::okht1, HeirKind::okht2,    HeirKind::zawj, HeirKind::zawja, HeirKind::akh3, HeirKind::bintibn2};

}  // namespace

void fixedShares(const Rulings& rulings, ShareState& state, RunFlags& flags) {
    flags = RunFlags{};
    for (int k = 0; k < kFixedSlotCount; ++k) {
        const Ruling& holder = rulings[kHolder[k]];
        if (holder.holdsShare()) {
            state.share[k] = holder.shareNumerator;
            state.den[k] = holder.shareDenominator;
        }
    }
    state.den[slot::jada] = 6;
}

}  // namespace qismator
