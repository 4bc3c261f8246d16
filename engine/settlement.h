// What comes out of the estate before the heirs, in the order of the law:
// the funeral costs and the debts first; then the bequest to non-heirs, up to
// one third of what the debts leave, or more when the heirs consent to the
// excess; what is left, the net, is divided among the heirs.
//
//   estate 1000, bequest 600, no consent:
//     bequestPaid 1000/3, net 2000/3, bequest BequestOutcome::thirdPaid
//   the same with the heirs' consent:
//     bequestPaid 600, net 400, bequest BequestOutcome::excessConsented
//   estate 1000, debts 1200:
//     debtsCovered false, bequestPaid 0, net 0
//   estate 1000, debts 1000, bequest 100:
//     bequestPaid 0, net 0, bequest BequestOutcome::nothingLeft
#pragma once

#include <optional>

#include "amounts.h"
#include "fraction.h"

namespace qismator {

enum class BequestOutcome {
    paidInFull,       // within one third of what the debts leave
    thirdPaid,        // above it, and the heirs did not consent: one third is paid
    excessConsented,  // above it, and the heirs consented: paid as far as the debts leave
    nothingLeft,      // the debts take the whole estate: none of it is paid, and no one is asked
};

struct Settlement {
    Fraction estate;        // what the deceased left
    Fraction debts;         // his debts and funeral costs
    Fraction bequestAsked;  // the bequest he made
    Fraction bequestPaid;   // what of it is paid
    Fraction net;           // what is left for the heirs
    bool debtsCovered = true;
    BequestOutcome bequest = BequestOutcome::paidInFull;

    // The amount the heirs' money is reckoned from: the net, or none when
    // the debts leave no money at all (the heirs keep only their parts).
    std::optional<Fraction> moneyToDivide() const { return debtsCovered ? std::optional(net) : std::nullopt; }
};

// heirsConsent: the heirs allow a bequest above one third.
Settlement settle(const EstateAmounts& amounts, bool heirsConsent);

}  // namespace qismator
