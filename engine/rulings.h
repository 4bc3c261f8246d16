// The law's ruling on a selection: for each heir kind whether it holds a
// fixed share and which, whether it takes what the fixed shares leave, and
// who excludes it and why. The phases of the engine, the worked solution and
// the window's selection rules read it instead of each deciding again.
//
// A mother, a grandfather and a full brother under the default positions:
//
//   Rulings r = rule(heirs("om jad akh1"));
//   r[HeirKind::om]    fraction 1/3
//   r[HeirKind::jad]   takes the rest (no descendant: no sixth of his own)
//   r[HeirKind::akh1]  excluded by HeirKind::jad, ExclusionReason::grandfatherPosition
//
// Reasons are codes, not words: the texts that show them are chosen apart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fraction.h"
#include "heir_kinds.h"
#include "heirs.h"
#include "positions.h"
#include "share_state.h"

namespace qismator {

// A fixed share of the estate, such as 1/2 or 2/3, in lowest terms.
struct ShareFraction {
    Parts numerator = 0;
    Parts denominator = 1;

    std::string text() const;  // "2/3"
    bool operator==(const ShareFraction&) const = default;
};

enum class HeirStatus {
    fixed,      // holds a fixed share (the father and grandfather may take the rest too)
    residuary,  // takes what the fixed shares leave, alone or with others of his kind
    excluded,   // a nearer heir takes his place (محجوب)
    nothing,    // a residuary for whom the fixed shares leave nothing
    notChosen,  // a sibling whose count was entered but who was not chosen to inherit
};

// Why a kind is excluded.
enum class ExclusionReason : std::uint8_t {
    none,
    nearerHeir,                    // a nearer heir takes his place
    grandfatherPosition,           // the grandfather excludes the siblings, by the position in force
    daughtersTookTwoThirds,        // son's daughters, when the daughters hold two thirds
    girlsTookTwoThirds,            // son's son's daughters, when the nearer girls hold two thirds
    fullSistersTookTwoThirds,      // paternal sisters, when the full sisters hold two thirds
    fullSisterResiduary,           // a full sister residuary beside a daughter ranks as a full brother
    halfSisterResiduary,           // so does a paternal sister, as a paternal brother
    countedAgainstTheGrandfather,  // paternal siblings counted beside full brothers, who take their part
};

// One kind's ruling, small enough that the whole table of kinds is made
// afresh for each calculation at little cost: a fixed share of the law is
// one of 1/2, 1/4, 1/8, 2/3, 1/3 and 1/6, and fits in two bytes.
struct Ruling {
    bool ticked = false;        // ticked as the user gave the selection
    bool entered = false;       // ticked, or a sibling kind entered and later cleared
    bool takesTheRest = false;  // one of the residuary group
    HeirKind excludedBy = HeirKind::none;
    ExclusionReason why = ExclusionReason::none;
    std::uint8_t shareNumerator = 0;
    std::uint8_t shareDenominator = 0;  // 0 when the kind holds no fixed share

    // The class's fixed share.
    bool holdsShare() const { return shareDenominator != 0; }
    std::optional<ShareFraction> fraction() const {
        if (!holdsShare()) return std::nullopt;
        return ShareFraction{shareNumerator, shareDenominator};
    }
    void give(std::uint8_t numerator, std::uint8_t denominator) {
        shareNumerator = numerator;
        shareDenominator = denominator;
    }

    // Fixed, else residuary, else excluded, else nothing.
    HeirStatus status() const;
};

struct Rulings {
    HeirSelection heirs;  // the selection as the law reads it (lawful_selection.h)
    Positions positions;
    std::array<Ruling, kHeirKindCount> kinds{};
    HeirKind residuary = HeirKind::none;  // the male residuary class chosen
    bool sistersTakeTheRest = false;      // sisters beside a female descendant take what remains

    // Where the positions decide (positions.h):
    bool grandfatherShares = false;        // the grandfather shares with the siblings by Zayd's method
    bool akdariyya = false;                // husband, mother, grandfather and one sister, who then share
    bool grandfatherAfterSisters = false;  // by article 22 he takes what the sisters' shares leave
    bool sharedCaseShares = false;         // the full brothers share the maternal siblings' third
    bool spouseTakesTheRest = false;       // the spouse, the only heir, takes the rest too

    const Ruling& operator[](HeirKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
    Ruling& operator[](HeirKind kind) { return kinds[static_cast<std::size_t>(kind)]; }

    // Whether a full or paternal sibling given is counted beside the
    // grandfather who shares with them: by Zayd's method every one, the
    // paternal beside the full too (المعادّة); by article 22 only those who
    // inherit.
    bool countedBesideTheGrandfather(HeirKind kind) const {
        const Ruling& ruling = (*this)[kind];
        return ruling.ticked &&
               (positions.grandfather != GrandfatherPosition::article22 || ruling.takesTheRest);
    }
};

// The fixed shares the ruling gives, together, as a fraction of the estate.
Fraction fixedSharesTogether(const Rulings& rulings);

// Rules on a selection as the user gave it, under a set of positions.
Rulings rule(const HeirSelection& selection, const Positions& positions = {});

// The same but for who excludes whom and why, which the division itself
// never reads: every excludedBy is none. What calcule rules on.
Rulings ruleShares(const HeirSelection& selection, const Positions& positions = {});

// Whether `by`, when he is there, excludes `kind` whoever else is there: the
// son the siblings, the mother the grandmothers, the grandfather the siblings
// when the positions say so. Exclusions that depend on others (the son's
// daughters by the daughters' two thirds) are the ruling's, not this table's.
bool alwaysExcludes(HeirKind by, HeirKind kind, const Positions& positions);

// Whether two or more brothers and sisters, of any kinds, reduce the mother
// to a sixth: every kind ticked or entered counts, whether or not it inherits.
bool siblingsReduceTheMother(const HeirSelection& heirs);

}  // namespace qismator
