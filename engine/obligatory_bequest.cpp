/*
 * Computes the Egyptian obligatory bequest for the children of a predeceased son or daughter.
 * refusalOfPredeceased checks the input, and obligatoryBequest raises BadCallError unless that
 * check passes. The sons' children are first added to the heirs as son's sons and daughters, and
 * calcule decides whether they inherit. Each owed child is then brought back to life beside the
 * heirs and given the share of one son or daughter. Those shares are summed, capped at a third,
 * scaled down in proportion, and split within each branch with a son taking twice a daughter's
 * part.
 */
#include "obligatory_bequest.h"

#include <string>

#include "calcule.h"

namespace qismator {
namespace {

// Only a son or a daughter may be given as a predeceased child.
bool isChild(HeirKind k) { return k == HeirKind::ibn || k == HeirKind::bint; }

// Builds the quoted key:ibn=n,bint=n text that names a child in refusals.
std::string childName(const PredeceasedChild& c) {
    return "\"" + std::string(keyOf(c.child)) + ":ibn=" + std::to_string(c.sons) +
           ",bint=" + std::to_string(c.daughters) + "\"";
}

// The predeceased sons' own sons and daughters, together.
struct Grandchildren {
    int sons = 0, daughters = 0;
};
// Only sons' branches are counted, since only their children stand as son's sons and daughters.
Grandchildren ofSons(std::span<const PredeceasedChild> children) {
    Grandchildren g;
    for (const PredeceasedChild& c : children)
        if (c.child == HeirKind::ibn) {
            g.sons += c.sons;
            g.daughters += c.daughters;
        }
    return g;
}

// One person's fraction of the estate in a final state.
Fraction perPerson(const ShareState& state, Slot slot) { return Fraction(state.share[slot], state.base); }

// Whether the son's sons or daughters take anything.
bool grandchildrenInherit(const ShareState& state) {
    // Looks at the son's son slot and the first generation of son's daughters.
    return state.share[slot::ibnibn] > 0 || state.share[slot::bintibn1] > 0;
}

// The heirs with each child owed brought back to life beside them.
HeirSelection asIfAlive(HeirSelection h, const std::vector<BequestBranch>& branches) {
    // Each owed branch adds exactly one son or one daughter, whatever its own number of children.
    int sons = 0, daughters = 0;
    for (const BequestBranch& b : branches)
        if (b.owed) (b.child.child == HeirKind::ibn ? sons : daughters) += 1;
    if (sons > 0) {
        // When the son box was not ticked, the branches' count replaces any stale Nibn instead of
        // adding to it; null1 is cleared as the son is ticked.
        h.Nibn = h.ibn ? h.Nibn + sons : sons;
        h.ibn = true;
        h.null1 = false;
    }
    if (daughters > 0) {
        h.nbint = h.bint ? h.nbint + daughters : daughters;
        h.bint = true;
    }
    return h;
}

}  // namespace

std::optional<Refusal> refusalOfPredeceased(const HeirSelection& heirs,
                                            std::span<const PredeceasedChild> children,
                                            const Positions& positions) {
    if (children.empty()) return std::nullopt;
    // The bequest is accepted only under Law::egypt.
    if (positions.law != Law::egypt) return Refusal{RefusalCode::predeceasedUnderSchool, {}};
    if (children.size() > kMostPredeceased)
        return Refusal{RefusalCode::predeceasedTooMany,
                       {std::to_string(children.size()), std::to_string(kMostPredeceased)}};
    for (const PredeceasedChild& c : children) {
        if (!isChild(c.child)) return Refusal{RefusalCode::predeceasedChild, {childName(c)}};
        if (c.sons < 0 || c.daughters < 0 || c.sons > kMaxCount || c.daughters > kMaxCount)
            return Refusal{RefusalCode::countOutOfRange, {childName(c)}};
        if (c.sons + c.daughters == 0) return Refusal{RefusalCode::predeceasedChildless, {childName(c)}};
    }
    const Grandchildren g = ofSons(children);
    // A predeceased son's sons cannot be merged while the son's son is ticked in the second
    // generation (f1_ibnibn2).
    if (g.sons > 0 && heirs.ibnibn && heirs.f1_ibnibn2)
        return Refusal{RefusalCode::predeceasedGeneration, {}};
    // These sums mirror the merge in withGrandchildren, so the merged counts are known to stay
    // within kMaxCount before they are made.
    const int sons = g.sons + (heirs.ibnibn ? heirs.nibnibn : 0);
    // Living son's daughters are counted only while both bintibn and f3_bintibn1 are ticked, the
    // same test withGrandchildren uses.
    const int daughters = g.daughters + (heirs.bintibn && heirs.f3_bintibn1 ? heirs.f3_nbintibn1 : 0);
    if (sons > kMaxCount)
        return Refusal{RefusalCode::predeceasedOverCount, {"\"nibnibn\"", std::to_string(sons)}};
    if (daughters > kMaxCount)
        return Refusal{RefusalCode::predeceasedOverCount, {"\"f3.nbintibn1\"", std::to_string(daughters)}};
    // Brought back to life beside the living, the children count among the
    // sons and daughters.
    int sonsAsIfAlive = heirs.ibn ? heirs.Nibn : 0, daughtersAsIfAlive = heirs.bint ? heirs.nbint : 0;
    // Every child is counted here, owed or not, which bounds the counts asIfAlive can reach.
    for (const PredeceasedChild& c : children)
        (c.child == HeirKind::ibn ? sonsAsIfAlive : daughtersAsIfAlive) += 1;
    if (sonsAsIfAlive > kMaxCount)
        return Refusal{RefusalCode::predeceasedOverCount, {"\"Nibn\"", std::to_string(sonsAsIfAlive)}};
    if (daughtersAsIfAlive > kMaxCount)
        return Refusal{RefusalCode::predeceasedOverCount, {"\"nbint\"", std::to_string(daughtersAsIfAlive)}};
    return std::nullopt;
}

HeirSelection withGrandchildren(HeirSelection h, std::span<const PredeceasedChild> children) {
    const Grandchildren g = ofSons(children);
    if (g.sons > 0) {
        // When the box was unticked, the grandsons' count replaces the old count rather than
        // adding to it.
        h.nibnibn = h.ibnibn ? h.nibnibn + g.sons : g.sons;
        h.ibnibn = true;
        h.f1_ibnibn = true;
        h.f1_ibnibn2 = false;
        h.null1 = false;
    }
    if (g.daughters > 0) {
        h.f3_nbintibn1 = h.bintibn && h.f3_bintibn1 ? h.f3_nbintibn1 + g.daughters : g.daughters;
        // When there were no son's daughters before, a stale second-generation tick is cleared,
        // leaving only the first.
        if (!h.bintibn) h.f3_bintibn2 = false;
        h.bintibn = true;
        h.f3_bintibn1 = true;
    }
    return h;
}

ObligatoryBequest obligatoryBequest(const HeirSelection& given, std::span<const PredeceasedChild> children,
                                    const Positions& positions) {
    // The same checks must pass first; the refusal itself is not returned from here.
    if (refusalOfPredeceased(given, children, positions))
        BadCallError::raise("obligatoryBequest: children", static_cast<Parts>(children.size()), 0);
    ObligatoryBequest b;
    b.heirs = withGrandchildren(given, children);
    // A son's children who inherit, as son's sons or daughters, are owed nothing.
    const bool sonsChildrenInherit = grandchildrenInherit(calcule(b.heirs, positions));
    for (const PredeceasedChild& c : children)
        b.branches.push_back({c, c.child == HeirKind::bint || !sonsChildrenInherit, {}, {}, {}, {}});

    b.asIfAlive = asIfAlive(b.heirs, b.branches);
    const ShareState stage1 = calcule(b.asIfAlive, positions);
    for (BequestBranch& branch : b.branches)
        if (branch.owed) {
            // Each owed branch takes one son's or daughter's per-person share from the state in
            // which they are alive.
            branch.asIfAlive =
                perPerson(stage1, branch.child.child == HeirKind::ibn ? slot::ibn : slot::bint);
            b.asIfAliveTotal = b.asIfAliveTotal + branch.asIfAlive;
        }
    const Fraction third(1, 3);
    // The bequest never exceeds a third of the estate.
    b.total = b.asIfAliveTotal > third ? third : b.asIfAliveTotal;
    for (BequestBranch& branch : b.branches) {
        if (!branch.owed || !b.any()) continue;
        // Shares are scaled by total over the sum. Two branches of 1/4 each sum to 1/2, are capped
        // at 1/3, and so each becomes 1/6.
        branch.share = branch.asIfAlive * b.total / b.asIfAliveTotal;
        // A son counts as two units and a daughter as one. A share of 1/6 with one son and one
        // daughter gives a unit of 1/18, so the son takes 1/9 and the daughter 1/18.
        const Fraction unit = branch.share / Fraction(2 * branch.child.sons + branch.child.daughters);
        branch.perSon = unit * Fraction(2);
        branch.perDaughter = unit;
    }
    return b;
}

}  // namespace qismator
