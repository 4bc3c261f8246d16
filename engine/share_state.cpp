/*
 * Overflow-checked 64-bit arithmetic for the engine, and scaling of a ShareState. Each checked
 * operation throws TooLargeError instead of returning a wrapped value. scaleAll and scaleAllShares
 * multiply base together with the chosen members, so every share keeps its fraction of base.
 */
#include "share_state.h"

#include <numeric>
#include <string>

namespace qismator {

BadCallError::BadCallError(const char* what, Parts value, Parts least)
    : std::invalid_argument(std::string(what) + " " + std::to_string(value) + " is below " +
                            std::to_string(least)) {}

void BadCallError::raise(const char* what, Parts value, Parts least) {
    throw BadCallError(what, value, least);
}

// Dividing a by the gcd before multiplying keeps the intermediate small: for 4 and 6, 4/2 = 2,
// then 2 × 6 = 12.
Parts checkedLcm(Parts a, Parts b) { return checkedMul(a / std::gcd(a, b), b); }

Parts checkedMul(Parts a, Parts b) {
    Parts r;
    if (__builtin_mul_overflow(a, b, &r)) throw TooLargeError();
    return r;
}

Parts checkedAdd(Parts a, Parts b) {
    Parts r;
    if (__builtin_add_overflow(a, b, &r)) throw TooLargeError();
    return r;
}

Parts checkedSub(Parts a, Parts b) {
    Parts r;
    if (__builtin_sub_overflow(a, b, &r)) throw TooLargeError();
    return r;
}

void scaleAll(ShareState& state, Parts factor, std::span<const ScaleMember> set) {
    state.base = checkedMul(state.base, factor);
    for (const ScaleMember& m : set) {
        // A member's slot is read only for Field::share; kRemainder selects state.remainder.
        Parts& value = m.field == Field::remainder ? state.remainder : state.share[m.slot];
        value = checkedMul(value, factor);
    }
}

void scaleAllShares(ShareState& state, Parts factor) {
    state.base = checkedMul(state.base, factor);
    for (Parts& value : state.share) value = checkedMul(value, factor);
}

}  // namespace qismator
