// Second phase: the fractions over one common base, and the remainder to the
// chosen male residuary class, each male taking twice what each female takes.
#include <array>

#include "calcule.h"

namespace qismator {
namespace {

using namespace slot;

// What a scaling multiplies besides base, for each kind of residuary. The
// father's and grandfather's sixths stand in every set, so that a scaled
// problem never leaves them behind (the parts always add up to base); so do
// the son's daughters' share beside a son's son's son, a generation below them.
constexpr std::array kSonSet = {kRemainder,    shareOf(ab2),  shareOf(jad2), shareOf(om),
                                shareOf(jada), shareOf(zawj), shareOf(zawja)};
constexpr std::array kGrandsonSet = {kRemainder,    shareOf(bint), shareOf(bintibn1),
                                     shareOf(ab2),  shareOf(jad2), shareOf(om),
                                     shareOf(jada), shareOf(zawj), shareOf(zawja)};
constexpr std::array kFullBrotherSet = {kRemainder,     shareOf(bint), shareOf(bintibn1), shareOf(bintibn2),
                                        shareOf(om),    shareOf(jada), shareOf(akh3),     shareOf(zawj),
                                        shareOf(zawja), shareOf(ab2),  shareOf(jad2)};
constexpr std::array kPaternalBrotherSet = {
    kRemainder,     shareOf(bint), shareOf(bintibn1), shareOf(bintibn2), shareOf(om),  shareOf(jada),
    shareOf(okht1), shareOf(akh3), shareOf(zawj),     shareOf(zawja),    shareOf(ab2), shareOf(jad2)};
constexpr std::array kRemoteSet = {kRemainder,    shareOf(bint), shareOf(bintibn1), shareOf(bintibn2),
                                   shareOf(om),   shareOf(jada), shareOf(okht1),    shareOf(okht2),
                                   shareOf(akh3), shareOf(zawj), shareOf(zawja),    shareOf(ab2),
                                   shareOf(jad2)};

// The dens multiply in this order; the base is their plain product.
void putOverCommonBase(ShareState& state) {
    state.base = 1;
    for (Parts d : state.den) state.base = checkedMul(state.base, d);
    state.fixedTotal = 0;
    for (int k = 0; k < kFixedSlotCount; ++k) {
        state.share[k] = checkedMul(state.share[k], state.base) / state.den[k];
        state.fixedTotal = checkedAdd(state.fixedTotal, state.share[k]);
    }
    state.remainder = checkedSub(state.base, state.fixedTotal);
}

// Gives the remainder to the one residuary class of the selection. The row
// is decided on the state as it stands here, so at most one row runs.
void giveToResiduary(const HeirSelection& h, ShareState& state, RunFlags& flags) {
    if (h.ibn) {
        // Sons, with the daughters beside them.
        if (h.bint)
            divideRemainder(state, h.Nibn, h.nbint, kSonSet, ibn, {bint});
        else
            divideRemainder(state, h.Nibn, 0, kSonSet, ibn, {});
    } else if (h.ibnibn && h.f1_ibnibn) {
        // Sons' sons share with the son's daughters of their own generation.
        if (h.f3_bintibn1) {
            divideRemainder(state, h.nibnibn, h.f3_nbintibn1, kGrandsonSet, ibnibn, {bintibn1});
            flags.bintibn1PerHead = true;
        } else {
            divideRemainder(state, h.nibnibn, 0, kGrandsonSet, ibnibn, {});
        }
    } else if (h.ibnibn && h.f1_ibnibn2) {
        // Sons' sons' sons share with the son's son's daughters, and with the
        // son's daughters who hold no fixed share of their own.
        const bool sonsDaughtersShare = h.f3_bintibn1 && state[bintibn1] == 0;
        if (sonsDaughtersShare && h.f3_bintibn2) {
            divideRemainder(state, h.nibnibn, h.f3_nbintibn1 + h.f3_nbintibn2, kGrandsonSet, ibnibn,
                            {bintibn1, bintibn2});
            flags.bintibn1PerHead = true;
        } else if (sonsDaughtersShare) {
            divideRemainder(state, h.nibnibn, h.f3_nbintibn1, kGrandsonSet, ibnibn, {bintibn1});
            flags.bintibn1PerHead = true;
        } else if (h.f3_bintibn2) {
            divideRemainder(state, h.nibnibn, h.f3_nbintibn2, kGrandsonSet, ibnibn, {bintibn2});
        } else {
            divideRemainder(state, h.nibnibn, 0, kGrandsonSet, ibnibn, {});
        }
    } else if (h.ab) {
        state[ab] = state.remainder;  // his sixth, if any, stays in ab2
    } else if (h.jad) {
        state[jad] = state.remainder;  // his sixth, if any, stays in jad2
    } else if (h.akh1) {
        if (h.okht1)
            divideRemainder(state, h.nakh1, h.nokht1, kFullBrotherSet, akh1, {okht1});
        else
            divideRemainder(state, h.nakh1, 0, kFullBrotherSet, akh1, {});
    } else if (h.akh2) {
        if (h.okht2)
            divideRemainder(state, h.nakh2, h.nokht2, kPaternalBrotherSet, akh2, {okht2});
        else
            divideRemainder(state, h.nakh2, 0, kPaternalBrotherSet, akh2, {});
    } else if (h.ibnakh1) {
        giveRemainder(state, h.nibnakh1, ibnakh1);
    } else if (h.ibnakh2) {
        giveRemainder(state, h.nibnakh2, ibnakh2);
    } else if (h.am1) {
        giveRemainder(state, h.nam1, am1);
    } else if (h.ibnam1) {
        giveRemainder(state, h.nibnam1, ibnam1);
    } else if (h.am2) {
        giveRemainder(state, h.nam2, am2);
    } else if (h.ibnam2) {
        giveRemainder(state, h.nibnam2, ibnam2);
    }
}

}  // namespace

void divideRemainder(ShareState& state, int males, int females, std::span<const ScaleMember> scaleSet,
                     Slot maleSlot, std::initializer_list<Slot> femaleSlots) {
    if (males < 1) [[unlikely]]
        BadCallError::raise("divideRemainder: males", males, 1);
    if (females < 0) [[unlikely]]
        BadCallError::raise("divideRemainder: females", females, 0);
    const Parts divisor = females > 0 ? 2 * Parts{males} + females : males;
    if (state.remainder % divisor != 0) scaleAll(state, divisor, scaleSet);
    const Parts unit = state.remainder / divisor;
    state[maleSlot] = females > 0 ? checkedMul(2, unit) : unit;
    for (Slot s : femaleSlots) state[s] = unit;
}

void giveRemainder(ShareState& state, int count, Slot target) {
    if (count < 1) [[unlikely]]
        BadCallError::raise("giveRemainder: count", count, 1);
    if (state.remainder % count != 0) scaleAll(state, count, kRemoteSet);
    state[target] = state.remainder / count;
}

void commonBaseAndResiduaries(const HeirSelection& heirs, ShareState& state, RunFlags& flags) {
    putOverCommonBase(state);
    if (state.remainder > 0) giveToResiduary(heirs, state, flags);
}

}  // namespace qismator
