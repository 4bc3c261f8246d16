// The grandfather beside full or paternal brothers and sisters, when he
// shares with them (Zayd's method). A mother, a grandfather, a full sister,
// a paternal brother and a paternal sister:
//
//   the mother takes a sixth; the 5/6 left is counted among six heads (the
//   grandfather and the brother two each, each sister one): sharing gives
//   him 5/18, a third of what remains 5/18, a sixth of the whole 3/18, so he
//   takes 5/18; the full sister takes her half from the siblings' 10/18 and
//   the paternal brother and sister the 1/18 she leaves, two to one:
//
//   base 54: mother 9, grandfather 15, full sister 27, paternal brother 2, paternal sister 1.
//
// With no fixed heir he takes the better of sharing and a third of the
// whole; beside fixed heirs the best of sharing, a third of what remains and
// a sixth of the whole; when no more than a sixth remains he takes a sixth,
// with the increase if need be, and the siblings nothing. The paternal
// siblings are counted against him beside the full ones and then give them
// their part (المعادّة). The Akdariyya: the husband's half, the mother's
// third, the grandfather's sixth and the sister's half make 9 sixths; the
// grandfather and the sister pool their 4 and share them two to one: 27.
#include <algorithm>
#include <limits>
#include <numeric>

#include "calcule.h"
#include "fraction.h"

namespace qismator {
namespace {

using namespace slot;

Parts wholeParts(const Fraction& f) {
    if (f.numerator() > std::numeric_limits<Parts>::max() || f.numerator() < 0) throw TooLargeError();
    return static_cast<Parts>(f.numerator());
}

// Divides a part among brothers (two units each) and sisters (one each):
// one brother's and one sister's part.
struct PerHead {
    Fraction brother, sister;
};
PerHead twoToOne(const Fraction& part, int brothers, int sisters) {
    const Fraction unit = part / Fraction(2 * brothers + sisters);
    return {unit * Fraction(2), unit};
}

struct Choice {
    GrandfatherChoice choice;
    Fraction share;
};

// The grandfather's share beside fixed heirs holding `fixed` of the estate,
// among `heads` heads (himself two): the best that Zayd's method allows.
Choice chooseForTheGrandfather(const Fraction& fixed, int heads) {
    const Fraction one(1), sixth(1, 6), third(1, 3);
    const Fraction rest = one - fixed;
    if (!(rest > sixth)) return {GrandfatherChoice::sixthAlone, sixth};
    const Fraction sharing = rest * Fraction(2, heads);
    if (fixed == Fraction()) {
        if (third > sharing) return {GrandfatherChoice::thirdOfTheWhole, third};
        return {GrandfatherChoice::sharing, sharing};
    }
    const Fraction thirdOfTheRest = rest * third;
    if (!(thirdOfTheRest > sharing) && !(sixth > sharing)) return {GrandfatherChoice::sharing, sharing};
    if (!(sixth > thirdOfTheRest)) return {GrandfatherChoice::thirdOfTheRest, thirdOfTheRest};
    return {GrandfatherChoice::sixth, sixth};
}

// By article 22 he shares as a brother, and takes a sixth where sharing
// gives him less; no third is offered him.
Choice chooseByArticle22(const Fraction& fixed, int heads) {
    const Fraction sixth(1, 6);
    const Fraction rest = Fraction(1) - fixed;
    if (!(rest > sixth)) return {GrandfatherChoice::sixthAlone, sixth};
    const Fraction sharing = rest * Fraction(2, heads);
    if (sixth > sharing) return {GrandfatherChoice::sixth, sixth};
    return {GrandfatherChoice::sharing, sharing};
}

Choice chooseForTheGrandfather(const Rulings& r, const Fraction& fixed, int heads) {
    if (r.positions.grandfather == GrandfatherPosition::article22) return chooseByArticle22(fixed, heads);
    return chooseForTheGrandfather(fixed, heads);
}

int headsBesideTheGrandfather(const Rulings& r) {
    const HeirSelection& h = r.heirs;
    const auto count = [&](HeirKind k, int n) { return r.countedBesideTheGrandfather(k) ? n : 0; };
    return 2 + 2 * (count(HeirKind::akh1, h.nakh1) + count(HeirKind::akh2, h.nakh2)) +
           count(HeirKind::okht1, h.nokht1) + count(HeirKind::okht2, h.nokht2);
}

}  // namespace

GrandfatherChoice grandfatherChoice(const Rulings& r) { return grandfatherOptions(r).choice; }

GrandfatherOptions grandfatherOptions(const Rulings& r) {
    GrandfatherOptions options;
    if (!r.grandfatherShares) return options;
    if (r.akdariyya) {
        options.choice = GrandfatherChoice::akdariyya;
        return options;
    }
    const Fraction fixed = fixedSharesTogether(r);
    const int heads = headsBesideTheGrandfather(r);
    const Choice chosen = chooseForTheGrandfather(r, fixed, heads);
    options.choice = chosen.choice;
    options.byArticle22 = r.positions.grandfather == GrandfatherPosition::article22;
    options.besideFixedHeirs = fixed > Fraction();
    const Fraction rest = Fraction(1) - fixed;
    if (chosen.choice != GrandfatherChoice::sixthAlone) options.siblings = rest - chosen.share;
    options.sharing = rest * Fraction(2, heads);
    options.thirdOfTheRest = rest * Fraction(1, 3);
    return options;
}

void shareWithTheSiblings(const Rulings& r, ShareState& state) {
    const HeirSelection& h = r.heirs;
    const auto counted = [&](HeirKind k, int n) { return r.countedBesideTheGrandfather(k) ? n : 0; };
    const int fullBrothers = counted(HeirKind::akh1, h.nakh1);
    const int fullSisters = counted(HeirKind::okht1, h.nokht1);
    const int paternalBrothers = counted(HeirKind::akh2, h.nakh2);
    const int paternalSisters = counted(HeirKind::okht2, h.nokht2);

    // Each class's fraction of the estate, as the fixed shares give it.
    std::array<Fraction, kSlotCount> part{};
    Fraction fixed;
    for (int k = 0; k < kFixedSlotCount; ++k) {
        part[k] = Fraction(state.share[k], state.den[k]);
        fixed = fixed + part[k];
    }
    const Fraction one(1), third(1, 3);

    if (r.akdariyya) {
        // The grandfather's sixth and the sister's half, pooled: 4 of 9.
        const Slot sister = part[okht1] > Fraction() ? okht1 : okht2;
        const Fraction pooled = part[jad2] + part[sister];
        part[jad2] = Fraction();
        part[jad] = pooled * Fraction(2, 3);
        part[sister] = pooled * third;
    } else {
        const Choice chosen = chooseForTheGrandfather(r, fixed, headsBesideTheGrandfather(r));
        const Fraction siblings =
            chosen.choice == GrandfatherChoice::sixthAlone ? Fraction() : one - fixed - chosen.share;
        part[jad] = chosen.share;

        // The full siblings take what the paternal ones were counted for:
        // full brothers all of it; full sisters alone up to their half or
        // two thirds of the whole, the paternal siblings what they leave.
        Fraction paternal = siblings;
        if (fullBrothers > 0 || fullSisters > 0) {
            Fraction full = siblings;
            if (fullBrothers == 0 && paternalBrothers + paternalSisters > 0)
                full = std::min(siblings, fullSisters == 1 ? Fraction(1, 2) : Fraction(2, 3));
            const PerHead each = twoToOne(full, fullBrothers, fullSisters);
            part[akh1] = fullBrothers > 0 ? each.brother * Fraction(fullBrothers) : Fraction();
            part[okht1] = each.sister * Fraction(fullSisters);
            paternal = fullBrothers > 0 ? Fraction() : siblings - full;
        }
        if (paternalBrothers + paternalSisters > 0 && paternal > Fraction()) {
            const PerHead each = twoToOne(paternal, paternalBrothers, paternalSisters);
            part[akh2] = each.brother * Fraction(paternalBrothers);
            part[okht2] = each.sister * Fraction(paternalSisters);
        }
    }

    // One person's part of each class, the increase where the parts pass the
    // whole, over the least base that holds them all.
    const std::array<std::pair<Slot, int>, 10> classes = {{{bint, h.nbint},
                                                           {bintibn1, h.f3_nbintibn1},
                                                           {bintibn2, h.f3_nbintibn2},
                                                           {jada, h.njada},
                                                           {zawja, h.nzawja},
                                                           {akh3, h.nakh3},
                                                           {akh1, std::max(fullBrothers, 1)},
                                                           {okht1, std::max(fullSisters, 1)},
                                                           {akh2, std::max(paternalBrothers, 1)},
                                                           {okht2, std::max(paternalSisters, 1)}}};
    Fraction total;
    for (int k = 0; k < kSlotCount; ++k) total = total + part[k];
    for (const auto& [s, count] : classes) part[s] = part[s] / Fraction(count);
    const Fraction scale = total > one ? one / total : one;
    Parts base = 1;
    for (Fraction& p : part) {
        p = p * scale;
        const Parts d = wholeParts(Fraction(p.denominator(), 1));
        base = checkedLcm(base, d);
    }
    state.base = base;
    for (int k = 0; k < kSlotCount; ++k) state.share[k] = wholeParts(part[k] * Fraction(base));
    state.fixedTotal = state.base;
    state.remainder = 0;
}

}  // namespace qismator
