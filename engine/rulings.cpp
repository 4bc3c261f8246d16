// The ruling: which kinds hold a fixed share, which take the rest, and who
// excludes the others. The fractions and conditions are those the phases
// used to decide for themselves; the phases now give what is ruled here.
#include "rulings.h"

#include <algorithm>
#include <initializer_list>

#include "fraction.h"
#include "lawful_selection.h"

namespace qismator {
namespace {

using H = HeirSelection;
using enum HeirKind;

bool fullOrPaternalSibling(HeirKind k) { return k == akh1 || k == okht1 || k == akh2 || k == okht2; }
bool remoteResiduary(HeirKind k) { return k >= ibnakh1 && k <= ibnam2; }

// Which kinds the user ticked, and which he entered: a sibling kind whose
// count he gave counts as entered when a later choice cleared it.
void markTickedAndEntered(Rulings& r, const H& g) {
    for (const HeirKindRow& row : heirKinds()) r[row.kind].ticked = g.*row.box;
    r[ab].ticked = g.ab || g.ab2;
    r[jad].ticked = g.jad || g.jad2;
    r[bintibn1].ticked = g.bintibn && g.f3_bintibn1;
    r[bintibn2].ticked = g.bintibn && g.f3_bintibn2;
    for (Ruling& ruling : r.kinds) ruling.entered = ruling.ticked;
    const H::EnteredSiblings& e = r.heirs.entered;
    r[akh1].entered = r[akh1].entered || e.akh1;
    r[akh2].entered = r[akh2].entered || e.akh2;
    r[okht1].entered = r[okht1].entered || e.okht1;
    r[okht2].entered = r[okht2].entered || e.okht2;
    r[akh3].entered = r[akh3].entered || e.akh3;
}

// Whether the kind is there, in the selection as the law reads it.
bool present(HeirKind k, const H& h) {
    switch (k) {
        case ab: return h.ab || h.ab2;
        case jad: return h.jad || h.jad2;
        case bintibn1: return h.bintibn && h.f3_bintibn1;
        case bintibn2: return h.bintibn && h.f3_bintibn2;
        default: return h.*rowOf(k).box;
    }
}

// The nearest male of the line, son, son's son, father or grandfather, who
// excludes the kind, or none.
HeirKind nearerMaleExcluding(HeirKind k, const Rulings& r) {
    for (HeirKind x : {ibn, ibnibn, ab, jad})
        if (present(x, r.heirs) && alwaysExcludes(x, k, r.positions)) return x;
    return none;
}

HeirKind chosenResiduary(const H& h) {
    for (HeirKind k : residuariesNearestFirst())
        if (h.*rowOf(k).box) return k;
    return none;
}

// The fixed shares of the classes that hold one in this company.
void ruleFixedShares(Rulings& r) {
    const H& h = r.heirs;
    const auto give = [&](HeirKind k, std::uint8_t numerator, std::uint8_t denominator) {
        r[k].give(numerator, denominator);
    };
    // A half for one, two thirds for two or more.
    const auto halfOrTwoThirds = [&](HeirKind k, bool single) {
        if (single)
            give(k, 1, 2);
        else
            give(k, 2, 3);
    };
    const auto holdsOne = [&](HeirKind k) { return r[k].holdsShare() && r[k].shareNumerator == 1; };
    const bool descendant = h.ibn || h.ibnibn || h.bint || h.bintibn;
    const bool father = h.ab || h.ab2;

    // Daughters: a half or two thirds; beside a son they are residuaries.
    if (h.bint && !h.ibn) halfOrTwoThirds(bint, h.nbint <= 1);

    // Son's daughters: a half or two thirds without a daughter; beside one
    // daughter the sixth that completes two thirds. A son's son of their own
    // generation makes them residuaries with him; a son's son's son, a
    // generation below them, does not take their share away.
    const bool grandsonOfTheirGeneration = h.ibnibn && h.f1_ibnibn;
    if (h.f3_bintibn1 && !h.ibn && !grandsonOfTheirGeneration) {
        if (!h.bint)
            halfOrTwoThirds(bintibn1, h.f3_nbintibn1 == 1);
        else if (h.nbint == 1)
            give(bintibn1, 1, 6);
    }

    // Son's son's daughters: a half or two thirds when no nearer girl is
    // there; otherwise the completing sixth when exactly one nearer class
    // holds a half.
    if (h.f3_bintibn2 && !h.ibn && !h.ibnibn) {
        if (!h.bint && !h.f3_bintibn1)
            halfOrTwoThirds(bintibn2, h.f3_nbintibn2 == 1);
        else if (holdsOne(bint) != holdsOne(bintibn1))
            give(bintibn2, 1, 6);
    }

    // Father: a sixth beside a descendant; otherwise he is a residuary.
    if (h.ab2 && descendant) give(ab, 1, 6);

    // Grandfather: a sixth beside a descendant, when there is no father.
    // Sharing with the siblings, his sixth is one of the three he chooses
    // from (grandfather_and_siblings.cpp); in the Akdariyya it is his share.
    if (h.jad2 && !father && descendant && !r.grandfatherShares) give(jad, 1, 6);
    if (r.akdariyya) {
        give(jad, 1, 6);
        give(h.okht1 ? okht1 : okht2, 1, 2);
    }

    // Mother: a sixth beside descendants or two or more siblings, else a
    // third; beside the father and a spouse, a third of what the spouse leaves.
    if (h.om) {
        if (siblingsReduceTheMother(h) || descendant)
            give(om, 1, 6);
        else if (h.ab && h.ab2 && h.zawj)
            give(om, 1, 6);
        else if (h.ab && h.ab2 && h.zawja)
            give(om, 1, 4);
        else
            give(om, 1, 3);
    }

    // Grandmothers: a sixth when there is no mother.
    if (h.jada && !h.om) give(jada, 1, 6);

    // Full sisters: beside a female descendant they take what remains (the
    // sisters' step of the last phase); otherwise a half or two thirds.
    // Beside a grandfather who shares with them they are his residuaries.
    const bool femaleDescendant = h.bint || h.bintibn;
    const auto excluded = [&](HeirKind k) { return nearerMaleExcluding(k, r) != none; };
    const bool sistersHoldShares = !r.grandfatherShares;
    if (sistersHoldShares && h.okht1 && !h.akh1 && !excluded(okht1) && !femaleDescendant)
        halfOrTwoThirds(okht1, h.nokht1 <= 1);

    // Paternal sisters: beside a single full sister the completing sixth;
    // beside a female descendant what remains; else a half or two thirds.
    if (sistersHoldShares && h.okht2 && !h.akh1 && !h.akh2 && !excluded(okht2)) {
        if (h.okht1) {
            if (holdsOne(okht1)) give(okht2, 1, 6);
        } else if (!femaleDescendant) {
            halfOrTwoThirds(okht2, h.nokht2 <= 1);
        }
    }

    // Husband: a quarter beside a descendant, else a half.
    if (h.zawj) give(zawj, 1, descendant ? 4 : 2);

    // Wives: an eighth beside a descendant, else a quarter.
    if (h.zawja) give(zawja, 1, descendant ? 8 : 4);

    // Maternal siblings: a sixth for one, a third for several, when no
    // descendant, father or grandfather is there.
    if (h.akh3 && !excluded(akh3) && !femaleDescendant) give(akh3, 1, h.nakh3 > 1 ? 3 : 6);
}

// The residuary group: the male residuary chosen and the females who share
// with him two to one, the sisters beside a female descendant, or the father
// (or grandfather) taking the rest.
void ruleResiduaries(Rulings& r) {
    const H& h = r.heirs;
    r.residuary = chosenResiduary(h);
    r.sistersTakeTheRest = h.null1 && !h.ab2 && !h.jad2 && (h.bint || h.bintibn) && (h.okht1 || h.okht2);
    if (r.residuary != none) r[r.residuary].takesTheRest = true;
    r[bint].takesTheRest = h.ibn && h.bint;
    r[bintibn1].takesTheRest = h.ibnibn && h.f3_bintibn1 && (h.f1_ibnibn || !r[bintibn1].holdsShare());
    r[bintibn2].takesTheRest = h.ibnibn && h.f1_ibnibn2 && h.f3_bintibn2;
    r[okht1].takesTheRest = h.okht1 && (h.akh1 || r.sistersTakeTheRest);
    r[okht2].takesTheRest = h.okht2 && (h.akh2 || (r.sistersTakeTheRest && !h.okht1));
    // Sharing with the grandfather, the siblings the user gave are his
    // fellow residuaries; the paternal ones beside a full brother are only
    // counted against him.
    if (r.grandfatherShares) {
        // By article 22 a full sister who is a residuary with a daughter
        // excludes the paternal siblings as a full brother would.
        const bool fullSisterAsBrother = r.positions.grandfather == GrandfatherPosition::article22 &&
                                         r[okht1].ticked && (h.bint || h.bintibn);
        const bool paternalInherit = !r[akh1].ticked && !fullSisterAsBrother;
        r[akh1].takesTheRest = r[akh1].ticked;
        r[okht1].takesTheRest = r[okht1].ticked;
        r[akh2].takesTheRest = r[akh2].ticked && paternalInherit;
        r[okht2].takesTheRest = r[okht2].ticked && paternalInherit;
    }
}

// Article 22, where the grandfather is beside sisters who take their fixed
// shares: he takes what they and the others leave, as the residuary; where
// that is less than a sixth he is a holder of a sixth instead, with the
// increase if need be.
void ruleGrandfatherBesideSistersByArticle22(Rulings& r) {
    if (Fraction(1) - fixedSharesTogether(r) < Fraction(1, 6)) r[jad].give(1, 6);
}

// The positions' cases that the fixed shares show: the shared case, and the
// spouse who is the only heir.
void ruleSharedCaseAndSpouse(Rulings& r) {
    const auto is = [&](HeirKind k, std::uint8_t numerator, std::uint8_t denominator) {
        return r[k].shareNumerator == numerator && r[k].shareDenominator == denominator;
    };
    const auto othersHoldNone = [&](std::initializer_list<HeirKind> holders) {
        for (std::size_t i = 0; i < r.kinds.size(); ++i) {
            const auto k = static_cast<HeirKind>(i);
            if (r[k].holdsShare() && std::find(holders.begin(), holders.end(), k) == holders.end())
                return false;
        }
        return true;
    };
    // The husband's half, the mother's or grandmothers' sixth and the
    // maternal siblings' third fill the estate; the full brothers then share
    // that third as if they too were the mother's sons.
    r.sharedCaseShares = r.positions.sharedCase == SharedCasePosition::shares && r.residuary == akh1 &&
                         is(zawj, 1, 2) && is(akh3, 1, 3) && (is(om, 1, 6) || is(jada, 1, 6)) &&
                         othersHoldNone({zawj, akh3, om, jada});
    r.spouseTakesTheRest = r.positions.spouseReturn && r.residuary == none && !r.sistersTakeTheRest &&
                           (r[zawj].holdsShare() || r[zawja].holdsShare()) && othersHoldNone({zawj, zawja});
}

struct Exclusion {
    HeirKind by = none;
    ExclusionReason why = ExclusionReason::none;
};

// Who takes this heir's place, nearest first, and why.
Exclusion exclusionOf(HeirKind k, const Rulings& r) {
    const H& h = r.heirs;
    using R = ExclusionReason;
    const auto by = [](HeirKind excluder, R why = R::nearerHeir) { return Exclusion{excluder, why}; };
    const auto byNearerMale = [&]() -> std::optional<Exclusion> {
        const HeirKind x = nearerMaleExcluding(k, r);
        if (x == none) return std::nullopt;
        return by(x, x == jad && fullOrPaternalSibling(k) ? R::grandfatherPosition : R::nearerHeir);
    };
    // A sister who takes the rest beside a daughter or a son's daughter ranks
    // as the brother of her kind and excludes whom he would exclude; never
    // her own brother, with whom she would share the rest.
    const auto bySisterBesideDaughters = [&](HeirKind sister) -> std::optional<Exclusion> {
        const bool takesTheRest = sister == okht1 ? h.okht1 : h.okht2 && !h.okht1;
        if (!r.sistersTakeTheRest || !takesTheRest) return std::nullopt;
        return sister == okht1 ? by(okht1, R::fullSisterResiduary) : by(okht2, R::halfSisterResiduary);
    };

    if (r.grandfatherShares && (k == akh2 || k == okht2)) {
        const bool byArticle22 = r.positions.grandfather == GrandfatherPosition::article22;
        if (r[akh1].ticked) return by(akh1, byArticle22 ? R::nearerHeir : R::countedAgainstTheGrandfather);
        if (byArticle22 && r[okht1].ticked && (h.bint || h.bintibn)) return by(okht1, R::fullSisterResiduary);
    }
    if (k == jad && present(ab, h)) return by(ab);
    if (k == ibnibn && h.ibn) return by(ibn);
    if (k == jada && h.om) return by(om);
    if (k == bintibn1) {
        if (h.ibn) return by(ibn);
        if (h.bint) return by(bint, R::daughtersTookTwoThirds);
    }
    if (k == bintibn2) {
        if (h.ibn) return by(ibn);
        if (h.ibnibn && h.f1_ibnibn) return by(ibnibn);
        return by(h.bint ? bint : bintibn1, R::girlsTookTwoThirds);
    }
    if (fullOrPaternalSibling(k) || k == akh3) {
        if (auto e = byNearerMale()) return *e;
    }
    if (k == akh3) {
        if (h.bint) return by(bint);
        if (h.f3_bintibn2 && !h.f3_bintibn1) return by(bintibn2);
        if (h.bintibn) return by(bintibn1);
    }
    if (k == okht2 || k == akh2) {
        if (h.akh1) return by(akh1);
        if (auto e = bySisterBesideDaughters(okht1)) return *e;
    }
    // Two or more full sisters complete the two thirds, unless a paternal
    // brother makes the paternal sisters residuaries with him.
    if (k == okht2 && h.okht1 && h.nokht1 >= 2 && !h.akh2) return by(okht1, R::fullSistersTookTwoThirds);
    if (remoteResiduary(k)) {
        if (auto e = byNearerMale()) return *e;
        if (h.akh1) return by(akh1);
        if (auto e = bySisterBesideDaughters(okht1)) return *e;
        if (h.akh2) return by(akh2);
        if (auto e = bySisterBesideDaughters(okht2)) return *e;
        // The nearest of the remote residuaries given before him in the
        // order of their classes, degrees and strength.
        for (HeirKind x : residuariesNearestFirst()) {
            if (x == k) break;
            if (remoteResiduary(x) && r[x].ticked) return by(x);
        }
    }
    return {};
}

}  // namespace

std::string ShareFraction::text() const {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

Fraction fixedSharesTogether(const Rulings& r) {
    Fraction fixed;
    for (const Ruling& ruling : r.kinds)
        if (ruling.holdsShare()) fixed = fixed + Fraction(ruling.shareNumerator, ruling.shareDenominator);
    return fixed;
}

HeirStatus Ruling::status() const {
    if (holdsShare()) return HeirStatus::fixed;
    if (takesTheRest) return HeirStatus::residuary;
    if (excludedBy != none) return HeirStatus::excluded;
    return HeirStatus::nothing;
}

bool alwaysExcludes(HeirKind by, HeirKind kind, const Positions& positions) {
    const bool sibling = fullOrPaternalSibling(kind);
    const bool siblingOrRemote = sibling || kind == akh3 || remoteResiduary(kind);
    switch (by) {
        case ibn: return kind == ibnibn || kind == bintibn1 || kind == bintibn2 || siblingOrRemote;
        case ibnibn: return siblingOrRemote;
        case ab: return kind == jad || siblingOrRemote;
        case jad:
            if (sibling) return positions.grandfather == GrandfatherPosition::excludes;
            return kind == akh3 || remoteResiduary(kind);
        case om: return kind == jada;
        case bint:
        case bintibn1:
        case bintibn2: return kind == akh3;
        case akh1: return kind == akh2 || kind == okht2 || remoteResiduary(kind);
        case akh2: return remoteResiduary(kind);
        // Each remote residuary excludes those after him in the column.
        case ibnakh1:
        case ibnakh2:
        case am1:
        case ibnam1:
        case am2: return remoteResiduary(kind) && kind > by;
        default: return false;
    }
}

// Siblings reduce the mother even when they do not inherit themselves, so
// every kind that is ticked or that the user entered counts with its number;
// a count above one is read even when its heir is off.
bool siblingsReduceTheMother(const HeirSelection& h) {
    int siblings = 0;
    const auto add = [&](bool ticked, bool entered, int count) {
        if (ticked || entered) siblings += count;
    };
    add(h.akh1, h.entered.akh1, h.nakh1);
    add(h.akh2, h.entered.akh2, h.nakh2);
    add(h.okht1, h.entered.okht1, h.nokht1);
    add(h.okht2, h.entered.okht2, h.nokht2);
    add(h.akh3, h.entered.akh3, h.nakh3);
    const bool severalOfOneKind = h.nakh3 > 1 || h.nokht1 > 1 || h.nokht2 > 1 || h.nakh1 > 1 || h.nakh2 > 1;
    return siblings >= 2 || severalOfOneKind;
}

Rulings rule(const HeirSelection& selection, const Positions& positions) {
    Rulings r = ruleShares(selection, positions);
    for (Ruling& ruling : r.kinds)
        if (ruling.entered && !ruling.holdsShare() && !ruling.takesTheRest) {
            const Exclusion e = exclusionOf(static_cast<HeirKind>(&ruling - r.kinds.data()), r);
            ruling.excludedBy = e.by;
            ruling.why = e.why;
        }
    return r;
}

Rulings ruleShares(const HeirSelection& selection, const Positions& positions) {
    Rulings r{.heirs = lawfulSelection(selection), .positions = positions};
    markTickedAndEntered(r, selection);
    const H& h = r.heirs;
    const bool siblingGiven = r[akh1].ticked || r[okht1].ticked || r[akh2].ticked || r[okht2].ticked;
    const bool grandfatherBesideSiblings =
        present(jad, h) && !present(ab, h) && !h.ibn && !h.ibnibn && siblingGiven;
    // By article 22 he shares as a brother beside brothers, or beside sisters
    // who are residuaries with a daughter; beside sisters alone, who take
    // their fixed shares, he takes what is left.
    const bool brotherGiven = r[akh1].ticked || r[akh2].ticked;
    const bool byArticle22 = positions.grandfather == GrandfatherPosition::article22;
    const bool sistersWithFixedShares =
        byArticle22 && grandfatherBesideSiblings && !brotherGiven && !h.bint && !h.bintibn;
    r.grandfatherShares =
        besideTheSiblings(positions.grandfather) && grandfatherBesideSiblings && !sistersWithFixedShares;
    // One sister, full or paternal, beside a husband and a mother who keeps
    // her third: the grandfather and she take their shares, then pool them.
    const bool oneSister = (r[okht1].ticked && h.nokht1 == 1) != (r[okht2].ticked && h.nokht2 == 1) &&
                           !(r[okht1].ticked && r[okht2].ticked);
    r.akdariyya = r.grandfatherShares && !byArticle22 && oneSister && !r[akh1].ticked && !r[akh2].ticked &&
                  h.zawj && h.om && !h.bint && !h.bintibn && !siblingsReduceTheMother(h);
    ruleFixedShares(r);
    r.grandfatherAfterSisters = sistersWithFixedShares;
    if (sistersWithFixedShares) ruleGrandfatherBesideSistersByArticle22(r);
    ruleResiduaries(r);
    if (positions.sharedCase == SharedCasePosition::shares || positions.spouseReturn)
        ruleSharedCaseAndSpouse(r);
    return r;
}

}  // namespace qismator
