// What comes out of the estate before the heirs, in the order of the law:
// the funeral costs and the debts first; then the bequest to non-heirs, up to
// one third of what the debts leave, or more when the heirs consent to the
// excess; what is left, the net, is divided among the heirs. Every amount is
// a whole number of the currency's minor unit, as it is paid out.
//
//   estate 1000, bequest 600, no consent:
//     bequestPaid 333 (a third, 333.33, rounded down), net 667,
//     bequest BequestOutcome::thirdPaid
//   the same with 2 decimals (estate 100000 halalas):
//     bequestPaid 33333, net 66667
//   estate 1000, bequest 600, the heirs' consent:
//     bequestPaid 600, net 400, bequest BequestOutcome::excessConsented
//   estate 1000, debts 1200:
//     debtsCovered false, bequestPaid 0, net 0
//   estate 1000, debts 1000, bequest 100:
//     bequestPaid 0, net 0, bequest BequestOutcome::nothingLeft
//   estate 1000, bequest 300, an obligatory bequest of 1/4:
//     obligatory 250, bequestPaid 83 (what is left of the third), net 667
#pragma once

#include <cstdint>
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
    // In the currency's minor unit.
    std::int64_t estate = 0;        // what the deceased left
    std::int64_t debts = 0;         // his debts and funeral costs
    std::int64_t obligatory = 0;    // the obligatory bequest (obligatory_bequest.h), rounded down
    std::int64_t bequestAsked = 0;  // the bequest he made
    std::int64_t bequestPaid = 0;   // what of it is paid; a third is rounded down, never above its limit
    std::int64_t net = 0;           // what is left for the heirs: estate - debts - obligatory - bequestPaid
    int decimals = 0;               // the currency's decimals
    bool debtsCovered = true;
    BequestOutcome bequest = BequestOutcome::paidInFull;

    // The amount the heirs' money is reckoned from: the net, or none when
    // the debts leave no money at all (the heirs keep only their parts).
    std::optional<std::int64_t> moneyToDivide() const {
        return debtsCovered ? std::optional(net) : std::nullopt;
    }
};

// heirsConsent: the heirs allow a bequest above one third. obligatory: the
// obligatory bequest's fraction of what the debts leave, at most a third,
// which comes before the bequest he made and narrows its third.
Settlement settle(const EstateAmounts& amounts, bool heirsConsent, const Fraction& obligatory = Fraction());

}  // namespace qismator
