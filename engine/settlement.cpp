#include "settlement.h"

#include <algorithm>

namespace qismator {

Settlement settle(const EstateAmounts& amounts, bool heirsConsent) {
    Settlement s;
    s.estate = amounts.estate;
    s.debts = amounts.debts;
    s.bequestAsked = amounts.bequest;

    // Debts the estate cannot pay leave nothing for the bequest or the heirs.
    if (s.debts > s.estate) {
        s.debtsCovered = false;
        return s;
    }
    const Fraction afterDebts = s.estate - s.debts;
    const Fraction third = afterDebts / 3;
    if (s.bequestAsked <= third) {
        s.bequestPaid = s.bequestAsked;
    } else if (heirsConsent) {
        // The heirs may give up their own part, never the creditors'.
        s.bequestPaid = std::min(s.bequestAsked, afterDebts);
        s.bequest = BequestOutcome::excessConsented;
    } else {
        s.bequestPaid = third;
        s.bequest = BequestOutcome::thirdPaid;
    }
    s.net = afterDebts - s.bequestPaid;
    return s;
}

}  // namespace qismator
