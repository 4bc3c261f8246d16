/*
 * Classifies two part counts into the four relations the report names: equality first, then one
 * dividing the other, then a shared factor above 1. It also names an agreement by its common
 * divisor.
 */
#include "relations.h"

#include <array>
#include <numeric>

namespace qismator {

Relation relationOf(Parts a, Parts b) {
    if (a == b) return Relation::equal;
    // One is no factor: 1 against 6 share nothing.
    if (a == 1 || b == 1) return Relation::prime;
    // Divisibility is tested before the gcd, so 2 and 6, which also share the factor 2, come out
    // within and not sharing.
    if (a % b == 0 || b % a == 0) return Relation::within;
    if (std::gcd(a, b) > 1) return Relation::sharing;
    return Relation::prime;
}

std::string_view relationName(Relation relation) {
    switch (relation) {
        case Relation::equal: return "tamathul";
        case Relation::within: return "tadakhul";
        case Relation::sharing: return "tawafuq";
        case Relation::prime: break;
    }
    return "tabayun";
}

std::string agreementName(Parts divisor) {
    static constexpr std::array<std::string_view, 9> kFractions = {
        "بالنصف", "بالثلث", "بالربع", "بالخمس", "بالسدس", "بالسبع", "بالثمن", "بالتسع", "بالعشر"};
    // The table starts at 2, so divisor 2 picks the first entry and 10 the ninth. 0, 1 and
    // anything above 10 fall to the generic phrase with the number.
    if (divisor >= 2 && divisor <= 10) return std::string(kFractions[static_cast<std::size_t>(divisor - 2)]);
    return "بجزء من " + std::to_string(divisor);
}

}  // namespace qismator
