// Second phase: the fractions over one common base, and the remainder to the
// male residuary class the ruling names, each male taking twice what each
// female takes.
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

// Gives the remainder to the residuary class the ruling names, with the
// females it rules to share with him.
void giveToResiduary(const Rulings& r, ShareState& state, RunFlags& flags) {
    const HeirSelection& h = r.heirs;
    const auto shares = [&](HeirKind k) { return r[k].takesTheRest; };
    switch (r.residuary) {
        case HeirKind::ibn:
            // Sons, with the daughters beside them.
            if (shares(HeirKind::bint))
                divideRemainder(state, h.Nibn, h.nbint, kSonSet, ibn, {bint});
            else
                divideRemainder(state, h.Nibn, 0, kSonSet, ibn, {});
            break;
        case HeirKind::ibnibn: {
            // Sons' sons share with the son's daughters of their own
            // generation; sons' sons' sons with the son's son's daughters, and
            // with the son's daughters who hold no fixed share of their own.
            const bool first = shares(HeirKind::bintibn1), second = shares(HeirKind::bintibn2);
            if (first && second)
                divideRemainder(state, h.nibnibn, h.f3_nbintibn1 + h.f3_nbintibn2, kGrandsonSet, ibnibn,
                                {bintibn1, bintibn2});
            else if (first)
                divideRemainder(state, h.nibnibn, h.f3_nbintibn1, kGrandsonSet, ibnibn, {bintibn1});
            else if (second)
                divideRemainder(state, h.nibnibn, h.f3_nbintibn2, kGrandsonSet, ibnibn, {bintibn2});
            else
                divideRemainder(state, h.nibnibn, 0, kGrandsonSet, ibnibn, {});
            flags.bintibn1PerHead = first;
            break;
        }
        case HeirKind::ab: state[ab] = state.remainder; break;    // his sixth, if any, stays in ab2
        case HeirKind::jad: state[jad] = state.remainder; break;  // his sixth, if any, stays in jad2
        case HeirKind::akh1:
            if (shares(HeirKind::okht1))
                divideRemainder(state, h.nakh1, h.nokht1, kFullBrotherSet, akh1, {okht1});
            else
                divideRemainder(state, h.nakh1, 0, kFullBrotherSet, akh1, {});
            break;
        case HeirKind::akh2:
            if (shares(HeirKind::okht2))
                divideRemainder(state, h.nakh2, h.nokht2, kPaternalBrotherSet, akh2, {okht2});
            else
                divideRemainder(state, h.nakh2, 0, kPaternalBrotherSet, akh2, {});
            break;
        case HeirKind::ibnakh1: giveRemainder(state, h.nibnakh1, ibnakh1); break;
        case HeirKind::ibnakh2: giveRemainder(state, h.nibnakh2, ibnakh2); break;
        case HeirKind::am1: giveRemainder(state, h.nam1, am1); break;
        case HeirKind::ibnam1: giveRemainder(state, h.nibnam1, ibnam1); break;
        case HeirKind::am2: giveRemainder(state, h.nam2, am2); break;
        case HeirKind::ibnam2: giveRemainder(state, h.nibnam2, ibnam2); break;
        default: break;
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

// The shared case, when the full brothers share the maternal third: each
// of them, and each full sister beside them, takes as much as one maternal
// sibling, males and females alike.
void shareTheMaternalThird(const Rulings& r, ShareState& state) {
    const HeirSelection& h = r.heirs;
    const Parts full = h.nakh1 + (r[HeirKind::okht1].takesTheRest ? h.nokht1 : 0);
    const Parts heads = h.nakh3 + full;
    if (state[akh3] % heads != 0) {
        scaleAllShares(state, heads);
        state.fixedTotal = checkedMul(state.fixedTotal, heads);
    }
    const Parts each = state[akh3] / heads;
    state[akh3] = checkedMul(each, h.nakh3);
    state[akh1] = each;
    if (r[HeirKind::okht1].takesTheRest) state[okht1] = each;
}

void commonBaseAndResiduaries(const Rulings& rulings, ShareState& state, RunFlags& flags) {
    putOverCommonBase(state);
    if (state.remainder > 0)
        giveToResiduary(rulings, state, flags);
    else if (rulings.sharedCaseShares)
        shareTheMaternalThird(rulings, state);
}

}  // namespace qismator
