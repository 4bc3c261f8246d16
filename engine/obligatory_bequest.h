// The obligatory bequest of Egypt's law of bequests (Law 71 of 1946,
// articles 76 to 79): the children of a son or daughter who died before the
// deceased take, as a bequest, what their parent would have inherited had
// he lived, up to a third of the estate, when they do not inherit
// themselves. It is divided in two stages:
//
//   1. the heirs divide as if every such child were alive beside them; the
//      children's shares together are the bequest, cut down to a third if
//      they pass it, each branch keeping its proportion;
//   2. the living heirs divide what remains as a problem of their own.
//
// A wife, two sons and three daughters, and a son who died before with three
// sons and two daughters: as if alive he takes 7/36, within the third; his
// sons take 7/144 each, his daughters 7/288; the heirs divide the 29/36 left,
// the wife 29/288, each son 58/288, each daughter 29/288.
//
// A predeceased son's children are the deceased's son's sons and daughters:
// they stand among the heirs, and where they inherit (no son is alive) their
// branch is owed nothing. A daughter's children never inherit by a share or
// as residuaries, and are always owed their branch.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fraction.h"
#include "heir_kinds.h"
#include "heirs.h"
#include "positions.h"
#include "refusals.h"

namespace qismator {

// A son or daughter who died before the deceased, with his or her own sons
// and daughters alive at the death.
struct PredeceasedChild {
    HeirKind child = HeirKind::ibn;  // ibn or bint
    int sons = 0, daughters = 0;

    bool operator==(const PredeceasedChild&) const = default;
};

// The most children a case gives; a count control holds 100 at most.
inline constexpr std::size_t kMostPredeceased = 20;

struct BequestBranch {
    PredeceasedChild child;
    bool owed = true;              // false where the children inherit themselves
    Fraction asIfAlive;            // the child's share of the estate had he lived; 0 when not owed
    Fraction share;                // the branch's bequest, after the cut to the third
    Fraction perSon, perDaughter;  // each grandchild's fraction of the estate, the male twice the female
};

struct ObligatoryBequest {
    std::vector<BequestBranch> branches;  // in the order given
    HeirSelection asIfAlive;              // stage 1: the heirs, and the children owed as if alive
    HeirSelection heirs;      // stage 2: the living heirs, a predeceased son's children among them
    Fraction asIfAliveTotal;  // the branches owed, together, before the cut
    Fraction total;           // the bequest: at most a third of the estate

    bool cutToAThird() const { return total < asIfAliveTotal; }
    bool any() const { return total > Fraction(); }
};

// Why the children given cannot be divided with these heirs and positions,
// or none: the bequest is the law's (a school gives none); each child is a
// son or a daughter with a son or daughter of his own; a predeceased son's
// children, counted among the son's sons and daughters, keep each count
// within 100 and stand beside son's sons of their own generation.
std::optional<Refusal> refusalOfPredeceased(const HeirSelection& heirs,
                                            std::span<const PredeceasedChild> children,
                                            const Positions& positions);

// The living heirs as the law reads them beside the children: a
// predeceased son's sons and daughters among the son's sons and daughters.
HeirSelection withGrandchildren(HeirSelection heirs, std::span<const PredeceasedChild> children);

// The two stages' bequest; children that refusalOfPredeceased refuses raise
// BadCallError.
ObligatoryBequest obligatoryBequest(const HeirSelection& heirs, std::span<const PredeceasedChild> children,
                                    const Positions& positions);

}  // namespace qismator
