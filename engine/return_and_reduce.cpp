// Last phase: sisters beside daughters, the return of a surplus, the
// increase, the share of each head, and the reduction to lowest terms.
#include <algorithm>
#include <numeric>
#include <type_traits>

#include "calcule.h"

namespace qismator {

using namespace slot;

// With no male residuary, full (failing them paternal) sisters beside a
// female descendant take what the fixed shares leave, when the ruling says
// so; when the fixed shares leave nothing, or rise above the whole, they
// take nothing.
void sistersTakeRemainder(const Rulings& r, ShareState& state, RunFlags& flags) {
    if (!r.sistersTakeTheRest) return;
    state[r.heirs.okht1 ? okht1 : okht2] = std::max(state.remainder, Parts{0});
    flags.sisterTookRemainder = true;
}

// With no residuary, the surplus goes back to the holders of fixed shares in
// proportion to their shares; a spouse keeps exactly his or her fraction.
void returnSurplus(const Rulings& r, ShareState& state, const RunFlags& flags) {
    const HeirSelection& h = r.heirs;
    if (r.residuary != HeirKind::none || flags.sisterTookRemainder) return;
    if (!h.zawj && !h.zawja) {
        if (state.fixedTotal > 0) state.base = state.fixedTotal;
        return;
    }
    // The spouse who is the only heir takes the rest too, where the
    // positions return it to him.
    if (r.spouseTakesTheRest) {
        state.base = state.fixedTotal;
        return;
    }
    const Parts nonSpouseTotal = state.fixedTotal - state[zawj] - state[zawja];
    if (nonSpouseTotal <= 0 || state.remainder < 0) return;  // nothing to return to
    state.base = checkedMul(state.base, nonSpouseTotal);
    for (Slot k : {bint, bintibn1, ab2, jad2, om, jada, okht1, okht2, akh3, bintibn2})
        state[k] = checkedAdd(checkedMul(state[k], nonSpouseTotal), checkedMul(state[k], state.remainder));
    state[zawj] = checkedMul(state[zawj], nonSpouseTotal);
    state[zawja] = checkedMul(state[zawja], nonSpouseTotal);
}

// When the fixed shares exceed the whole, the base rises to their sum and
// every share shrinks in the same proportion.
void applyIncrease(ShareState& state) {
    if (state.fixedTotal > state.base) state.base = state.fixedTotal;
}

// Classes whose slot still holds the share of the whole class. Where the
// residuary phase already stored one member's part, the class is skipped.
void splitClassesPerHead(const Rulings& r, ShareState& state, const RunFlags& flags) {
    const HeirSelection& h = r.heirs;
    if (!h.ibn) splitPerHead(state, h.nbint, bint);
    if (!flags.bintibn1PerHead) splitPerHead(state, h.f3_nbintibn1, bintibn1);
    if (!(h.ibnibn && h.f1_ibnibn2)) splitPerHead(state, h.f3_nbintibn2, bintibn2);
    splitPerHead(state, h.njada, jada);
    if (!h.akh1) splitPerHead(state, h.nokht1, okht1);
    if (!h.akh2) splitPerHead(state, h.nokht2, okht2);
    splitPerHead(state, h.nzawja, zawja);
    splitPerHead(state, h.nakh3, akh3);
}

namespace {

// Divides base and every share by p for as long as p divides them all; the
// test stops at the first number that p does not divide.
template <typename Divisor>
void divideWhileAllDivisible(ShareState& state, Divisor p) {
    const auto dividesAll = [&] {
        if (state.base % p != 0) return false;
        for (Parts s : state.share)
            if (s % p != 0) return false;
        return true;
    };
    while (dividesAll()) {
        state.base /= p;
        for (Parts& s : state.share) s /= p;
    }
}

template <Parts p>
using Prime = std::integral_constant<Parts, p>;

}  // namespace

void splitPerHead(ShareState& state, int count, Slot target) {
    if (count < 1) [[unlikely]]
        BadCallError::raise("splitPerHead: count", count, 1);
    if (state[target] % count != 0) scaleAllShares(state, count);
    state[target] /= count;
}

void reduceByFactor(ShareState& state, std::uint8_t p) {
    // Any number divides 0, and 1 divides anything: either would never end.
    if (p < 2) [[unlikely]]
        BadCallError::raise("reduceByFactor: factor", p, 2);
    if (state.base < 1) [[unlikely]]
        BadCallError::raise("reduceByFactor: base", state.base, 1);
    // The primes of the reduction as constants, which the compiler divides by
    // multiplying instead of dividing; any other p the ordinary way.
    switch (p) {
        case 2: return divideWhileAllDivisible(state, Prime<2>{});
        case 3: return divideWhileAllDivisible(state, Prime<3>{});
        case 5: return divideWhileAllDivisible(state, Prime<5>{});
        case 7: return divideWhileAllDivisible(state, Prime<7>{});
        case 11: return divideWhileAllDivisible(state, Prime<11>{});
        case 13: return divideWhileAllDivisible(state, Prime<13>{});
        case 17: return divideWhileAllDivisible(state, Prime<17>{});
        default: return divideWhileAllDivisible(state, Parts{p});
    }
}

// The smallest base that holds every share as a whole number of parts: base
// and shares divided by their greatest common divisor (a negative share, a
// sister's beside a female descendant, counts by its size).
void reduceToLowestTerms(ShareState& state) {
    if (state.base < 1) [[unlikely]]
        BadCallError::raise("reduceToLowestTerms: base", state.base, 1);
    Parts divisor = state.base;
    for (Parts s : state.share) divisor = std::gcd(divisor, s);
    if (divisor <= 1) return;
    state.base /= divisor;
    for (Parts& s : state.share) s /= divisor;
}

void returnIncreaseAndReduce(const Rulings& rulings, ShareState& state, RunFlags& flags) {
    if (state.base < 1) [[unlikely]]
        BadCallError::raise("returnIncreaseAndReduce: base", state.base, 1);
    sistersTakeRemainder(rulings, state, flags);
    returnSurplus(rulings, state, flags);
    applyIncrease(state);
    splitClassesPerHead(rulings, state, flags);
    reduceToLowestTerms(state);
}

}  // namespace qismator
