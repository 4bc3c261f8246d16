/*
 * Compares the schools: it rules on and divides the same selection once per preset in kSchools,
 * then reads every ticked heir's per-person fraction and money from each school's state. Distant
 * kindred are divided after the heirs, over what each school's heirs leave, and listed after them.
 */
#include "compare_schools.h"

#include <numeric>

#include "calcule.h"
#include "distant_kindred.h"
#include "report.h"
#include "report_order.h"

namespace qismator {

std::vector<ComparedHeir> compareSchools(const HeirSelection& selection, bool spouseReturn,
                                         const std::optional<Fraction>& net, std::span<const KinLine> kin) {
    std::array<ShareState, kSchools.size()> states;
    std::array<std::vector<Fraction>, kSchools.size()> kinShares;
    Rulings rulings;
    for (std::size_t i = 0; i < kSchools.size(); ++i) {
        Positions positions = positionsOf(kSchools[i]);
        // Law presets keep their own spouse return; only the other schools take the caller's
        // switch.
        if (!isLaw(kSchools[i])) positions.spouseReturn = spouseReturn;
        // The kindred come before the return to a spouse.
        if (!kin.empty()) positions.spouseReturn = false;
        rulings = ruleShares(selection, positions);
        states[i] = calcule(rulings);
        if (!kin.empty()) kinShares[i] = kindredShares(states[i], rulings.heirs, kin, positions.kindred);
    }
    std::vector<ComparedHeir> heirs;
    for (const ReportKind& kind : reportKinds()) {
        const HeirKind k = kindOfKey(kind.key);
        // The rulings left by the last school in kSchools decide which heirs are listed, with
        // their labels and counts.
        if (!rulings[k].ticked) continue;
        ComparedHeir heir{k, reportLabel(kind, rulings.heirs), countOf(kind, rulings.heirs)};
        for (std::size_t i = 0; i < states.size(); ++i) {
            const Parts parts = partsOf(kind, states[i]);
            // Reduces one person's parts over the base, e.g. 5 parts of 12 stays 5/12, 10 of 12
            // becomes 5/6.
            const Parts g = std::gcd(parts, states[i].base);
            heir.perPerson[i] =
                parts == 0 ? ShareFraction{0, 1} : ShareFraction{parts / g, states[i].base / g};
            heir.differs = heir.differs || !(heir.perPerson[i] == heir.perPerson[0]);
            if (net) heir.money[i] = moneyOf(parts, *net, states[i].base);
        }
        heirs.push_back(heir);
    }
    for (std::size_t k = 0; k < kin.size(); ++k) {
        ComparedHeir heir{HeirKind::none, kinLabel(kin[k].path), kin[k].count, kinPathText(kin[k].path)};
        for (std::size_t i = 0; i < states.size(); ++i) {
            const Fraction& f = kinShares[i][k];
            heir.perPerson[i] =
                ShareFraction{static_cast<Parts>(f.numerator()), static_cast<Parts>(f.denominator())};
            // A zero fraction is shown as 0/1, so equal nothings compare equal across columns.
            if (f == Fraction()) heir.perPerson[i] = ShareFraction{0, 1};
            heir.differs = heir.differs || !(heir.perPerson[i] == heir.perPerson[0]);
            if (net) heir.money[i] = (f * *net).rounded();
        }
        heirs.push_back(heir);
    }
    return heirs;
}

}  // namespace qismator
