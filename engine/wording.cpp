#include "wording.h"

#include "calcule.h"
#include "report_order.h"
#include "solution_texts.h"

namespace qismator::wording {
namespace {

namespace text = solution_texts;
using enum HeirKind;

const ReportKind& reportKindOf(HeirKind kind) { return reportKinds()[static_cast<std::size_t>(kind)]; }

int countOf(HeirKind kind, const HeirSelection& heirs) {
    return qismator::countOf(reportKindOf(kind), heirs);
}

bool maleDescendant(const HeirSelection& h) { return h.ibn || h.ibnibn; }
bool femaleDescendant(const HeirSelection& h) { return h.bint || h.bintibn; }

bool fullOrPaternalSibling(HeirKind k) { return k == akh1 || k == okht1 || k == akh2 || k == okht2; }
bool sibling(HeirKind k) { return fullOrPaternalSibling(k) || k == akh3; }

bool isHalf(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 2; }
bool isTwoThirds(const ShareFraction& s) { return s.numerator == 2 && s.denominator == 3; }
bool isSixth(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 6; }

// The sibling kinds that reduced the mother, for her reason.
std::string siblingsOfTheMother(const HeirSelection& h) {
    std::string names;
    const auto add = [&](HeirKind kind, bool ticked, bool entered, int count) {
        if (!ticked && !entered && count <= 1) return;
        if (!names.empty()) names += text::listSeparator;
        names += label(kind, h);
        if (count > 1) names += " (" + std::to_string(count) + ")";
    };
    add(akh1, h.akh1, h.entered.akh1, h.nakh1);
    add(okht1, h.okht1, h.entered.okht1, h.nokht1);
    add(akh2, h.akh2, h.entered.akh2, h.nakh2);
    add(okht2, h.okht2, h.entered.okht2, h.nokht2);
    add(akh3, h.akh3, h.entered.akh3, h.nakh3);
    return names;
}

// Whether the mother has a sixth for the siblings alone: no descendant, and
// two or more siblings, whether or not they inherit themselves.
bool motherReducedBySiblings(const HeirSelection& h) {
    return h.om && !maleDescendant(h) && !femaleDescendant(h) && siblingsReduceTheMother(h);
}

// The reason of a holder of a fixed share: the share the ruling gave, and
// the heirs whose presence or absence decides it.
std::string fixedText(HeirKind kind, const ShareFraction& share, const HeirSelection& h) {
    const bool descendant = maleDescendant(h) || femaleDescendant(h);
    const auto halfOrTwoThirds = [&](std::string_view half, std::string_view twoThirds,
                                     std::string_view sixth) {
        return std::string(isHalf(share) ? half : isTwoThirds(share) ? twoThirds : sixth);
    };
    switch (kind) {
        case zawj: return std::string(descendant ? text::husbandQuarter : text::husbandHalf);
        case zawja: {
            std::string reason(descendant ? text::wifeEighth : text::wifeQuarter);
            if (h.nzawja > 1) reason += text::sharedEqually;
            return reason;
        }
        case jada: {
            std::string reason(text::grandmotherSixth);
            if (h.njada > 1) reason += text::sharedEqually;
            return reason;
        }
        case om:
            if (descendant) return std::string(text::motherSixthBesideDescendant);
            if (siblingsReduceTheMother(h))
                return std::string(text::motherSixthBesideSiblings) + siblingsOfTheMother(h);
            if (h.ab && h.zawj) return std::string(text::motherThirdOfWhatTheHusbandLeaves);
            if (h.ab && h.zawja) return std::string(text::motherThirdOfWhatTheWifeLeaves);
            return std::string(text::motherThird);
        case ab: return std::string(maleDescendant(h) ? text::fatherSixth : text::fatherSixthAndTheRest);
        case jad:
            return std::string(maleDescendant(h) ? text::grandfatherSixth : text::grandfatherSixthAndTheRest);
        case bint:
            return halfOrTwoThirds(text::daughterHalf, text::daughtersTwoThirds, text::daughtersTwoThirds);
        case bintibn1:
            return halfOrTwoThirds(text::sonsDaughterHalf, text::sonsDaughtersTwoThirds,
                                   text::sonsDaughtersSixth);
        case bintibn2:
            return halfOrTwoThirds(text::grandsonsDaughterHalf, text::grandsonsDaughtersTwoThirds,
                                   text::grandsonsDaughtersSixth);
        case okht1:
            return halfOrTwoThirds(text::fullSisterHalf, text::fullSistersTwoThirds, text::fullSisterHalf);
        case okht2:
            return halfOrTwoThirds(text::halfSisterHalf, text::halfSistersTwoThirds, text::halfSistersSixth);
        case akh3:
            return std::string(isSixth(share) ? text::maternalSiblingSixth : text::maternalSiblingsThird);
        default: return {};
    }
}

// The reason of a member of the residuary group: how he is a residuary, and
// with whom; or that the fixed shares left nothing.
std::string residuaryText(HeirKind kind, bool receives, const Rulings& r) {
    const HeirSelection& h = r.heirs;
    const bool sisterBesideDaughters = r.sistersTakeTheRest && !r.grandfatherShares;
    if ((kind == okht1 || kind == okht2) && sisterBesideDaughters)
        return std::string(receives ? text::sisterWithDaughters : text::sisterWithDaughtersNothingLeft);
    if (!receives) return std::string(text::residuaryNothingLeft);
    switch (kind) {
        case ab: return std::string(text::fatherTheRest);
        case jad: return std::string(text::grandfatherTheRest);
        case bint: return std::string(text::daughterWithSon);
        case bintibn1:
            return std::string(h.f1_ibnibn ? text::sonsDaughterWithGrandson
                                           : text::sonsDaughterWithGreatGrandson);
        case bintibn2: return std::string(text::grandsonsDaughterWithGreatGrandson);
        case okht1: return std::string(text::fullSisterWithBrother);
        case okht2: return std::string(text::halfSisterWithBrother);
        default: break;
    }
    const bool withFemales = (kind == ibn && h.bint) || (kind == akh1 && h.okht1) ||
                             (kind == akh2 && h.okht2) ||
                             (kind == ibnibn && (r[bintibn1].takesTheRest || r[bintibn2].takesTheRest));
    return std::string(withFemales ? text::residuaryWithFemales : text::residuaryAlone);
}

// The grandfather's share where he shares with the siblings by Zayd's
// method: which of his choices was the better.
std::string_view grandfatherSharingText(GrandfatherChoice choice) {
    switch (choice) {
        case GrandfatherChoice::sharing: return text::grandfatherSharing;
        case GrandfatherChoice::thirdOfTheWhole: return text::grandfatherThirdOfTheWhole;
        case GrandfatherChoice::thirdOfTheRest: return text::grandfatherThirdOfTheRest;
        case GrandfatherChoice::sixth: return text::grandfatherSixthOfTheWhole;
        case GrandfatherChoice::sixthAlone: return text::grandfatherSixthAlone;
        case GrandfatherChoice::akdariyya: return text::grandfatherInTheAkdariyya;
        case GrandfatherChoice::none: break;
    }
    return {};
}

// A brother or sister sharing with the grandfather: with him, after the
// full sister's share where the paternal ones were counted against him, or
// left nothing by his sixth.
std::string_view siblingBesideTheGrandfatherText(HeirKind kind, GrandfatherChoice choice, const Rulings& r) {
    const bool paternalBeside = r[akh2].ticked || r[okht2].ticked;
    if (r.akdariyya) return text::sisterInTheAkdariyya;
    if (choice == GrandfatherChoice::sixthAlone) return text::siblingNothingBesideGrandfather;
    if (kind == okht1 && !r[akh1].ticked && paternalBeside)
        return text::fullSisterBesidePaternalAndGrandfather;
    if ((kind == akh2 || kind == okht2) && r[okht1].ticked)
        return kind == okht2 ? text::paternalAfterTheFullSisterFeminine : text::paternalAfterTheFullSister;
    return kind == akh1 || kind == akh2 ? text::brotherSharingWithGrandfather
                                        : text::sisterSharingWithGrandfather;
}

// The reason the ordinary steps give, before any position of law.
std::string ordinaryText(HeirKind kind, const Rulings& r, const Received& received) {
    const Ruling& ruling = r[kind];
    if (ruling.fraction) return fixedText(kind, *ruling.fraction, r.heirs);
    if (ruling.takesTheRest) return residuaryText(kind, received[static_cast<std::size_t>(kind)], r);
    std::string reason;
    if (ruling.excludedBy != none)
        reason = exclusionText(kind, ruling, r.heirs);
    else if (!ruling.ticked)
        // A sibling whose count was entered but who is not ticked, and whom
        // nobody present excludes: he does not inherit, and still counts for
        // the mother.
        reason = feminine(kind) ? text::notChosenFeminine : text::notChosenMasculine;
    else
        return reason;
    if (sibling(kind) && motherReducedBySiblings(r.heirs))
        reason += feminine(kind) ? text::countedForTheMotherFeminine : text::countedForTheMotherMasculine;
    return reason;
}

}  // namespace

bool feminine(HeirKind kind) {
    switch (kind) {
        case bint:
        case bintibn1:
        case bintibn2:
        case om:
        case jada:
        case okht1:
        case okht2:
        case zawja: return true;
        default: return false;
    }
}

std::string_view label(HeirKind kind, const HeirSelection& heirs) {
    return reportLabel(reportKindOf(kind), heirs);
}

std::string exclusionText(HeirKind kind, const Ruling& ruling, const HeirSelection& heirs) {
    using R = ExclusionReason;
    const auto byName = [&] {
        std::string out(feminine(kind) ? text::excludedFeminine : text::excludedMasculine);
        out += label(ruling.excludedBy, heirs);
        return out;
    };
    switch (ruling.why) {
        case R::none: return {};
        case R::nearerHeir:
        case R::grandfatherPosition: return byName();
        case R::daughtersTookTwoThirds: return std::string(text::excludedByDaughtersTwoThirds);
        case R::girlsTookTwoThirds: return std::string(text::excludedByGirlsTwoThirds);
        case R::fullSistersTookTwoThirds: return std::string(text::excludedByFullSistersTwoThirds);
        case R::fullSisterResiduary: return byName() + std::string(text::becauseFullSisterIsResiduary);
        case R::halfSisterResiduary: return byName() + std::string(text::becauseHalfSisterIsResiduary);
        case R::countedAgainstTheGrandfather:
            return byName() + std::string(feminine(kind) ? text::countedAgainstTheGrandfatherFeminine
                                                         : text::countedAgainstTheGrandfather);
    }
    return {};
}

std::string reasonText(HeirKind kind, const Rulings& r, const Received& received) {
    std::string reason = ordinaryText(kind, r, received);
    // Where a position of law decided: the grandfather sharing with the
    // siblings by Zayd's method, the full siblings sharing the maternal
    // third, the rest returned to a spouse.
    if (r.grandfatherShares) {
        const GrandfatherChoice choice = grandfatherChoice(r);
        if (kind == jad)
            reason = grandfatherSharingText(choice);
        else if (r[kind].takesTheRest && fullOrPaternalSibling(kind))
            reason = siblingBesideTheGrandfatherText(kind, choice, r);
    }
    if (r.sharedCaseShares && (kind == akh1 || kind == okht1)) reason = text::fullSiblingSharesTheThird;
    if (r.spouseTakesTheRest && (kind == zawj || kind == zawja))
        reason += kind == zawj                 ? text::spouseTakesTheRest
                  : countOf(kind, r.heirs) > 1 ? text::wivesTakeTheRest
                                               : text::wifeTakesTheRest;
    return reason;
}

std::string nothingInTheSharedCaseText(HeirKind) { return std::string(text::fullBrotherInTheSharedCase); }

}  // namespace qismator::wording
