#include "wording.h"

#include <initializer_list>

#include "calcule.h"
#include "fraction.h"
#include "report_order.h"
#include "solution_texts.h"
#include "text_template.h"

namespace qismator::wording {
namespace {

namespace text = solution_texts;
using enum HeirKind;

int countOf(HeirKind kind, const HeirSelection& heirs) {
    return qismator::countOf(reportKindOf(kind), heirs);
}

bool maleDescendant(const HeirSelection& h) { return h.ibn || h.ibnibn; }
bool femaleDescendant(const HeirSelection& h) { return h.bint || h.bintibn; }

bool fullOrPaternalSibling(HeirKind k) { return k == akh1 || k == okht1 || k == akh2 || k == okht2; }
bool sibling(HeirKind k) { return fullOrPaternalSibling(k) || k == akh3; }

std::size_t at(HeirKind kind) { return static_cast<std::size_t>(kind); }

// The form of a word for the heirs of a kind, as many as they are.
std::string_view formOf(const text::Forms& forms, bool female, int count) {
    if (count <= 1) return female ? forms.oneFeminine : forms.one;
    if (count == 2) return female ? forms.twoFeminine : forms.two;
    return female ? forms.manyFeminine : forms.many;
}

std::string_view formOf(const text::Forms& forms, HeirKind kind, const HeirSelection& h) {
    return formOf(forms, feminine(kind), countOf(kind, h));
}

// The kinds named one after another: "البنت وبنت الابن".
std::string namesOf(std::initializer_list<HeirKind> kinds, const HeirSelection& h) {
    std::string out;
    for (HeirKind kind : kinds) {
        if (!out.empty()) out += text::nameJoin;
        out += named(kind, countOf(kind, h), h);
    }
    return out;
}

// The female descendants who are there, beside whom the sisters take the
// rest: the daughters, then the son's daughters of each generation.
std::string femaleDescendantsOf(const HeirSelection& h) {
    std::string out;
    // Son's daughters of no generation chosen read as the first.
    const bool firstGeneration = h.bintibn && (h.f3_bintibn1 || !h.f3_bintibn2);
    for (HeirKind kind : {bint, bintibn1, bintibn2}) {
        const bool there = kind == bint       ? h.bint
                           : kind == bintibn1 ? firstGeneration
                                              : h.bintibn && h.f3_bintibn2;
        if (!there) continue;
        if (!out.empty()) out += text::nameJoin;
        out += named(kind, countOf(kind, h), h);
    }
    return out;
}

// Whether the fixed shares fill the estate or more, leaving nothing to take the rest.
bool fixedSharesFillTheEstate(const Rulings& r) {
    Parts numerator = 0, denominator = 24;  // every fixed share is a part of 24
    for (const Ruling& ruling : r.kinds)
        if (ruling.holdsShare()) numerator += denominator / ruling.shareDenominator * ruling.shareNumerator;
    return numerator >= denominator;
}

bool isHalf(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 2; }
bool isSixth(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 6; }

// The siblings who bring the mother to a sixth, named with their numbers,
// and whether they inherit: "، ولو لم يرثوا" only where they do not.
std::string siblingsOfTheMother(const HeirSelection& h, const Received& received) {
    std::string names;
    int persons = 0, inheriting = 0;
    bool allFemale = true, femaleLeftOut = false;
    const auto add = [&](HeirKind kind, bool ticked, bool entered, int count) {
        if (!ticked && !entered && count <= 1) return;
        if (!names.empty()) names += text::listSeparator;
        names += label(kind, h);
        if (count > 1) names += " (" + std::to_string(count) + ")";
        persons += count;
        if (received[at(kind)])
            inheriting += count;
        else
            femaleLeftOut = femaleLeftOut || feminine(kind);
        allFemale = allFemale && feminine(kind);
    };
    add(akh1, h.akh1, h.entered.akh1, h.nakh1);
    add(okht1, h.okht1, h.entered.okht1, h.nokht1);
    add(akh2, h.akh2, h.entered.akh2, h.nakh2);
    add(okht2, h.okht2, h.entered.okht2, h.nokht2);
    add(akh3, h.akh3, h.entered.akh3, h.nakh3);
    std::string_view inheritNot;
    if (inheriting == 0)
        inheritNot = formOf(text::siblingsInheritNot, allFemale, persons);
    else if (inheriting < persons)
        inheritNot = persons == 2 ? formOf(text::someSiblingsInheritNot, femaleLeftOut, 1)
                                  : formOf(text::someSiblingsInheritNot, allFemale, persons);
    return fill(text::motherSixthBesideSiblings, {std::string(inheritNot), names});
}

// Whether the mother has a sixth for the siblings alone: no descendant, and
// two or more siblings, whether or not they inherit themselves.
bool motherReducedBySiblings(const HeirSelection& h) {
    return h.om && !maleDescendant(h) && !femaleDescendant(h) && siblingsReduceTheMother(h);
}

// A half for one, two thirds for two or more, in the words of one, two or many.
std::string_view halfOrTwoThirds(const ShareFraction& share, int count, std::string_view half,
                                 std::string_view twoThirdsOfTwo, std::string_view twoThirds) {
    if (isHalf(share)) return half;
    return count == 2 ? twoThirdsOfTwo : twoThirds;
}

// The reason of a holder of a fixed share: the share the ruling gave, and
// the heirs whose presence or absence decides it.
std::string fixedText(HeirKind kind, const ShareFraction& share, const Rulings& r, const Received& received) {
    const HeirSelection& h = r.heirs;
    const bool descendant = maleDescendant(h) || femaleDescendant(h);
    const int count = countOf(kind, h);
    const auto completing = [&](HeirKind holder) {
        return fill(text::completesTwoThirds, {std::string(named(holder, 1, h))});
    };
    switch (kind) {
        case zawj: return std::string(descendant ? text::husbandQuarter : text::husbandHalf);
        case zawja:
            return std::string(descendant ? text::wifeEighth : text::wifeQuarter) +
                   std::string(formOf(text::sharedEqually, kind, h));
        case jada:
            return std::string(text::grandmotherSixth) + std::string(formOf(text::sharedEqually, kind, h));
        case om:
            if (descendant) return std::string(text::motherSixthBesideDescendant);
            if (siblingsReduceTheMother(h)) return siblingsOfTheMother(h, received);
            if (h.ab && h.zawj) return std::string(text::motherThirdOfWhatTheHusbandLeaves);
            if (h.ab && h.zawja) return std::string(text::motherThirdOfWhatTheWifeLeaves);
            return std::string(text::motherThird);
        case ab:
            if (maleDescendant(h)) return std::string(text::fatherSixth);
            return std::string(fixedSharesFillTheEstate(r) ? text::fatherSixthNothingLeft
                                                           : text::fatherSixthAndTheRest);
        case jad:
            if (r.grandfatherAfterSisters) return std::string(text::grandfatherSixthBesideSisters);
            if (maleDescendant(h)) return std::string(text::grandfatherSixth);
            return std::string(fixedSharesFillTheEstate(r) ? text::grandfatherSixthNothingLeft
                                                           : text::grandfatherSixthAndTheRest);
        case bint:
            return std::string(halfOrTwoThirds(share, count, text::daughterHalf, text::twoDaughtersTwoThirds,
                                               text::daughtersTwoThirds));
        case bintibn1:
            if (isSixth(share)) return completing(bint);
            return std::string(halfOrTwoThirds(share, count, text::sonsDaughterHalf,
                                               text::twoSonsDaughtersTwoThirds,
                                               text::sonsDaughtersTwoThirds));
        case bintibn2:
            if (isSixth(share))
                return completing(r[bint].holdsShare() && isHalf(*r[bint].fraction()) ? bint : bintibn1);
            return std::string(halfOrTwoThirds(share, count, text::grandsonsDaughterHalf,
                                               text::twoGrandsonsDaughtersTwoThirds,
                                               text::grandsonsDaughtersTwoThirds));
        case okht1:
            // Her half in the Akdariyya is a half like any other.
            return std::string(halfOrTwoThirds(share, count, text::fullSisterHalf,
                                               text::twoFullSistersTwoThirds, text::fullSistersTwoThirds));
        case okht2:
            if (isSixth(share)) return completing(okht1);
            return std::string(halfOrTwoThirds(share, count, text::halfSisterHalf,
                                               text::twoHalfSistersTwoThirds, text::halfSistersTwoThirds));
        case akh3:
            if (isSixth(share)) return std::string(text::maternalSiblingSixth);
            if (r.sharedCaseShares) {
                // The full siblings share the third with them, all alike.
                const std::string full = r[okht1].ticked ? namesOf({akh1, okht1}, h) : namesOf({akh1}, h);
                return fill(
                    count == 2 ? text::twoMaternalSiblingsThirdShared : text::maternalSiblingsThirdShared,
                    {full});
            }
            return std::string(count == 2 ? text::twoMaternalSiblingsThird : text::maternalSiblingsThird);
        default: return {};
    }
}

// The reason of a member of the residuary group: how he is a residuary, and
// with whom; or that the fixed shares left nothing.
std::string residuaryText(HeirKind kind, bool receives, const Rulings& r) {
    const HeirSelection& h = r.heirs;
    const std::string takesWord(formOf(text::takes, kind, h));
    const bool sisterBesideDaughters = r.sistersTakeTheRest && !r.grandfatherShares;
    if ((kind == okht1 || kind == okht2) && sisterBesideDaughters)
        return receives ? fill(text::sisterWithDaughters, {femaleDescendantsOf(h), takesWord})
                        : fill(text::sisterWithDaughtersNothingLeft, {femaleDescendantsOf(h)});
    // The shared case: the husband's half, the mother's or grandmothers'
    // sixth and the maternal siblings' third fill the estate, and the full
    // siblings, residuaries, are left nothing beside them.
    const bool sharedCase =
        r[akh1].takesTheRest && r[zawj].holdsShare() && r[akh3].holdsShare() && !isSixth(*r[akh3].fraction());
    if (!receives && sharedCase && (kind == akh1 || kind == okht1))
        return fill(text::nothingInTheSharedCase, {std::string(formOf(text::sharesIn, kind, h))});
    if (!receives) return std::string(text::residuaryNothingLeft);
    bool anyFixed = false;
    for (const Ruling& ruling : r.kinds) anyFixed = anyFixed || ruling.holdsShare();
    const auto withMale = [&](HeirKind male) { return fill(text::residuaryWithMale, {namesOf({male}, h)}); };
    switch (kind) {
        case ab: return std::string(anyFixed ? text::fatherTheRest : text::fatherAll);
        case jad: return std::string(anyFixed ? text::grandfatherTheRest : text::grandfatherAll);
        case bint: return withMale(ibn);
        case bintibn1:
            if (h.f1_ibnibn) return withMale(ibnibn);
            return fill(text::residuaryWithLowerMale,
                        {namesOf({ibnibn}, h), std::string(formOf(text::forThem, kind, h))});
        case bintibn2: return withMale(ibnibn);
        case okht1: return withMale(akh1);
        case okht2: return withMale(akh2);
        default: break;
    }
    std::string females;
    for (HeirKind female : {bint, bintibn1, bintibn2, okht1, okht2}) {
        const bool hisGroup = (kind == ibn && female == bint) || (kind == akh1 && female == okht1) ||
                              (kind == akh2 && female == okht2) ||
                              (kind == ibnibn && (female == bintibn1 || female == bintibn2));
        if (!hisGroup || !r[female].takesTheRest) continue;
        if (!females.empty()) females += text::nameJoin;
        females += named(female, countOf(female, h), h);
    }
    if (females.empty()) return fill(anyFixed ? text::residuaryAlone : text::residuaryAloneAll, {takesWord});
    return fill(anyFixed ? text::residuaryWithFemales : text::residuaryWithFemalesAll, {takesWord, females});
}

// The brothers and sisters beside the grandfather who share with him: how
// many, and whether they are sisters alone.
struct BesideTheGrandfather {
    int persons = 0;
    bool sistersAlone = true;
};
BesideTheGrandfather siblingsBesideTheGrandfather(const Rulings& r) {
    BesideTheGrandfather beside;
    for (HeirKind kind : {akh1, okht1, akh2, okht2}) {
        if (!r.countedBesideTheGrandfather(kind)) continue;
        beside.persons += countOf(kind, r.heirs);
        beside.sistersAlone = beside.sistersAlone && feminine(kind);
    }
    return beside;
}

// The grandfather's share where he shares with the siblings by Zayd's
// method: which of his choices was the better. Beside sisters alone he
// shares as a brother of theirs.
std::string grandfatherSharingText(GrandfatherChoice choice, const Rulings& r) {
    const BesideTheGrandfather beside = siblingsBesideTheGrandfather(r);
    const auto siblings = [&](const text::Forms& forms) {
        return std::string(formOf(forms, beside.sistersAlone, beside.persons));
    };
    const bool byArticle22 = r.positions.grandfather == GrandfatherPosition::article22;
    switch (choice) {
        case GrandfatherChoice::sharing:
            return fill(byArticle22 ? text::grandfatherSharingByArticle22 : text::grandfatherSharing,
                        {siblings(text::siblingsBesideHim), siblings(text::amongThem)});
        case GrandfatherChoice::thirdOfTheWhole:
            return fill(text::grandfatherThirdOfTheWhole, {siblings(text::siblingsBesideHim)});
        case GrandfatherChoice::thirdOfTheRest: return std::string(text::grandfatherThirdOfTheRest);
        case GrandfatherChoice::sixth:
            return std::string(byArticle22 ? text::grandfatherSixthByArticle22
                                           : text::grandfatherSixthOfTheWhole);
        case GrandfatherChoice::sixthAlone:
            return fill(text::grandfatherSixthAlone, {siblings(text::siblingsFall)});
        case GrandfatherChoice::akdariyya: return std::string(text::grandfatherInTheAkdariyya);
        case GrandfatherChoice::none: break;
    }
    return {};
}

// What the siblings take after the grandfather's share, where he took more
// than sharing would have given him.
std::string_view restAfterTheGrandfather(GrandfatherChoice choice) {
    switch (choice) {
        case GrandfatherChoice::thirdOfTheWhole: return text::restAfterHisThirdOfTheWhole;
        case GrandfatherChoice::thirdOfTheRest: return text::restAfterHisThirdOfTheRest;
        default: return text::restAfterHisSixth;
    }
}

// A brother or sister beside the grandfather. Where paternal siblings are
// counted against him beside full ones (المعادّة), the full brothers take
// the siblings' whole portion; full sisters alone take from it up to their
// half or two thirds, and the paternal siblings what is left, if anything.
// Otherwise they share with him, or take what he leaves, two to one where
// brothers and sisters take together; his sixth may leave them nothing.
std::string siblingBesideTheGrandfatherText(HeirKind kind, const GrandfatherOptions& g, const Rulings& r,
                                            const Received& received) {
    const HeirSelection& h = r.heirs;
    if (r.akdariyya) return std::string(text::sisterInTheAkdariyya);
    if (g.choice == GrandfatherChoice::sixthAlone) return std::string(text::siblingNothingBesideGrandfather);
    const auto word = [&](const text::Forms& forms) { return std::string(formOf(forms, kind, h)); };
    const bool full = kind == akh1 || kind == okht1;
    const bool male = kind == akh1 || kind == akh2;
    const auto with = [&](HeirKind other) {
        return r.countedBesideTheGrandfather(other) ? fill(text::withThem, {namesOf({other}, h)})
                                                    : std::string();
    };
    const auto twoToOne = [&](HeirKind other) {
        return std::string(r.countedBesideTheGrandfather(other) ? text::maleTwiceTheFemale
                                                                : std::string_view());
    };

    const auto counted = [&](HeirKind k) { return r.countedBesideTheGrandfather(k); };
    const bool paternalCounted = (counted(akh1) || counted(okht1)) && (counted(akh2) || counted(okht2));
    if (paternalCounted) {
        const std::string paternal = counted(akh2) && counted(okht2) ? namesOf({akh2, okht2}, h)
                                     : counted(akh2)                 ? namesOf({akh2}, h)
                                                                     : namesOf({okht2}, h);
        if (full && counted(akh1)) {
            const HeirKind other = male ? okht1 : akh1;
            return fill(text::fullSiblingsTakeThePortion, {word(text::takes), with(other), paternal}) +
                   twoToOne(other);
        }
        if (full) {
            const Fraction theirShare = countOf(okht1, h) == 1 ? Fraction(1, 2) : Fraction(2, 3);
            const bool reached = !(g.siblings < theirShare);
            return fill(
                reached ? text::fullSisterBesidePaternalAndGrandfather : text::fullSisterShortOfHerShare,
                {word(text::takes), word(text::theirShare), word(text::countedThem), paternal});
        }
        if (!received[at(kind)])
            return fill(text::paternalNothingAfterTheFullSister,
                        {word(text::forThem), namesOf({okht1}, h), word(text::counted)});
        return fill(text::paternalAfterTheFullSister, {word(text::takes), namesOf({okht1}, h)}) +
               twoToOne(male ? okht2 : akh2);
    }
    const HeirKind other = full ? (male ? okht1 : akh1) : (male ? okht2 : akh2);
    if (g.choice == GrandfatherChoice::sharing) {
        const std::string shared(g.besideFixedHeirs ? text::theRest : text::theEstate);
        if (male)
            return fill(g.byArticle22 ? text::brotherSharingWithGrandfatherByArticle22
                                      : text::brotherSharingWithGrandfather,
                        {word(text::sharesWith), shared}) +
                   twoToOne(other);
        return fill(g.byArticle22 ? text::sisterSharingWithGrandfatherByArticle22
                                  : text::sisterSharingWithGrandfather,
                    {word(text::sharesWithHim), shared});
    }
    return fill(text::siblingsAfterTheGrandfather,
                {word(text::takes), with(other), std::string(restAfterTheGrandfather(g.choice))}) +
           twoToOne(other);
}

// The reason the ordinary steps give, before any position of law.
std::string ordinaryText(HeirKind kind, const Rulings& r, const Received& received) {
    const Ruling& ruling = r[kind];
    if (ruling.holdsShare()) return fixedText(kind, *ruling.fraction(), r, received);
    if (ruling.takesTheRest) return residuaryText(kind, received[at(kind)], r);
    std::string reason;
    if (ruling.excludedBy != none)
        reason = exclusionText(kind, ruling, r.heirs);
    else if (!ruling.ticked)
        // A sibling whose count was entered but who is not ticked, and whom
        // nobody present excludes: he does not inherit, and still counts for
        // the mother.
        reason = formOf(text::notChosen, kind, r.heirs);
    else
        return reason;
    if (sibling(kind) && motherReducedBySiblings(r.heirs))
        reason += formOf(text::countedForTheMother, kind, r.heirs);
    return reason;
}

}  // namespace

bool feminine(HeirKind kind) { return kind != none && rowOf(kind).sex == Sex::female; }

std::string_view label(HeirKind kind, const HeirSelection& heirs) {
    return reportLabel(reportKindOf(kind), heirs);
}

std::string_view named(HeirKind kind, int count, const HeirSelection& heirs) {
    const text::Named& names =
        kind == ibnibn && heirs.f1_ibnibn2 ? text::greatGrandsonNames : text::kindNames[at(kind)];
    return count <= 1 ? names.one : count == 2 ? names.two : names.many;
}

std::string_view agreeing(const text::Forms& forms, HeirKind kind, int count) {
    return formOf(forms, feminine(kind), count);
}

std::string exclusionText(HeirKind kind, const Ruling& ruling, const HeirSelection& h) {
    using R = ExclusionReason;
    const std::string excluded(formOf(text::excluded, kind, h));
    const auto byName = [&] { return fill(text::excludedBy, {excluded, namesOf({ruling.excludedBy}, h)}); };
    const auto byTwoThirds = [&](const std::string& holders) {
        return fill(text::excludedByTwoThirds, {excluded, holders});
    };
    // The sister beside the daughters ranks as the brother of her kind.
    const auto asHerBrother = [&](HeirKind sister, HeirKind brother) {
        const int sisters = countOf(sister, h);
        return byName() +
               fill(text::becauseSisterIsResiduary,
                    {std::string(formOf(text::because, true, sisters)), femaleDescendantsOf(h),
                     std::string(formOf(text::so, true, sisters)), std::string(named(brother, sisters, h))});
    };
    switch (ruling.why) {
        case R::none: return {};
        case R::nearerHeir:
        case R::grandfatherPosition: return byName();
        case R::daughtersTookTwoThirds: return byTwoThirds(namesOf({bint}, h));
        case R::girlsTookTwoThirds:
            // Those who hold the two thirds: two or more daughters, or one
            // daughter and the son's daughters' sixth.
            if (h.bint && h.nbint == 1 && h.f3_bintibn1) return byTwoThirds(namesOf({bint, bintibn1}, h));
            return byTwoThirds(namesOf({h.bint ? bint : bintibn1}, h));
        case R::fullSistersTookTwoThirds: return byTwoThirds(namesOf({okht1}, h));
        case R::fullSisterResiduary: return asHerBrother(okht1, akh1);
        case R::halfSisterResiduary: return asHerBrother(okht2, akh2);
        case R::countedAgainstTheGrandfather:
            return byName() +
                   fill(text::countedAgainstTheGrandfather, {std::string(formOf(text::counted, kind, h))});
    }
    return {};
}

std::string reasonText(HeirKind kind, const Rulings& r, const Received& received) {
    std::string reason = ordinaryText(kind, r, received);
    // Where a position of law decided: the grandfather sharing with the
    // siblings by Zayd's method, the full siblings sharing the maternal
    // third, the rest returned to a spouse.
    if (r.grandfatherShares) {
        const GrandfatherOptions options = grandfatherOptions(r);
        if (kind == jad)
            reason = grandfatherSharingText(options.choice, r);
        else if (r[kind].takesTheRest && fullOrPaternalSibling(kind))
            reason = siblingBesideTheGrandfatherText(kind, options, r, received);
    }
    if (r.sharedCaseShares && (kind == akh1 || kind == okht1))
        reason = fill(text::fullSiblingSharesTheThird, {std::string(formOf(text::sharesIn, kind, r.heirs))});
    if (r.spouseTakesTheRest && (kind == zawj || kind == zawja))
        reason += formOf(text::spouseTakesTheRest, kind, r.heirs);
    return reason;
}

}  // namespace qismator::wording
