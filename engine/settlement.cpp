#include "settlement.h"

#include <algorithm>

namespace qismator {

Settlement settle(const EstateAmounts& amounts, bool heirsConsent, const Fraction& obligatory) {
    Settlement s;
    s.estate = amounts.estate;
    s.debts = amounts.debts;
    s.bequestAsked = amounts.bequest;
    s.decimals = amounts.decimals;

    // Debts that take the whole estate, or more than it, leave nothing for
    // the bequest or the heirs: there is no third to pay, and no excess for
    // the heirs to allow.
    if (s.debts >= s.estate) {
        s.debtsCovered = s.debts == s.estate;
        if (s.bequestAsked > 0) s.bequest = BequestOutcome::nothingLeft;
        return s;
    }
    const std::int64_t afterDebts = s.estate - s.debts;
    // The obligatory bequest first, in whole units rounded down as the third is.
    const Fraction exact = Fraction(afterDebts) * obligatory;
    s.obligatory = static_cast<std::int64_t>(exact.numerator() / exact.denominator());
    // A third paid in whole units of the currency, rounded down: the bequest
    // never passes its limit, and the heirs keep the fraction of a unit.
    const std::int64_t third = afterDebts / 3 - s.obligatory;
    if (s.bequestAsked <= third) {
        s.bequestPaid = s.bequestAsked;
    } else if (heirsConsent) {
        // The heirs may give up their own part, never the creditors'.
        s.bequestPaid = std::min(s.bequestAsked, afterDebts - s.obligatory);
        s.bequest = BequestOutcome::excessConsented;
    } else {
        s.bequestPaid = third;
        s.bequest = BequestOutcome::thirdPaid;
    }
    s.net = afterDebts - s.obligatory - s.bequestPaid;
    return s;
}

}  // namespace qismator
