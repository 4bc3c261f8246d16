// The classical working of a problem: who inherits and why, the base, the
// increase or the return, and the correction. The shares themselves come
// from the engine's phases on the same selection, so the solution ends on
// the engine's own fractions.
#include "solution.h"

#include <numeric>

#include "calcule.h"
#include "report_order.h"
#include "wording.h"

namespace qismator {
namespace {

using namespace slot;

// What the solution works from: the selection as the user gave it and as
// the law reads it, the ruling, the fixed shares of the first phase, and the
// final state.
struct Facts {
    const HeirSelection& given;
    const Rulings& rulings;      // who holds what, who takes the rest, who is excluded
    const HeirSelection& heirs;  // as the law reads it
    const ShareState& fixed;     // after the fixed shares: share[K] / den[K]
    const ShareState& final;
    const RunFlags& flags;
};

bool maleDescendant(const HeirSelection& h) { return h.ibn || h.ibnibn; }
bool femaleDescendant(const HeirSelection& h) { return h.bint || h.bintibn; }

const ReportKind& kindOf(std::string_view key) {
    for (const ReportKind& kind : reportKinds())
        if (kind.key == key) return kind;
    throw std::logic_error("no heir kind " + std::string(key));
}

// The residuary group, as the ruling has it: the male residuary chosen and
// the females who share with him two to one, the sisters beside a female
// descendant, the father (or grandfather) taking the rest, or the siblings
// sharing with the grandfather.
bool inResiduaryGroup(std::string_view k, const Facts& f) { return f.rulings[kindOfKey(k)].takesTheRest; }

// Males who take two units beside the females of their group.
bool maleOfGroup(std::string_view k) { return k == "ibn" || k == "ibnibn" || k == "akh1" || k == "akh2"; }

bool isTwoThirds(const ShareFraction& s) { return s.numerator == 2 && s.denominator == 3; }
bool isSixth(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 6; }

// Which of Umar's two cases the mother's share makes, if either: beside the
// father and a spouse, and no descendant or siblings, she has a third of
// what the spouse leaves.
NamedCase umariyyaOf(const Rulings& r) {
    const HeirSelection& h = r.heirs;
    if (!r[HeirKind::om].holdsShare() || maleDescendant(h) || femaleDescendant(h) ||
        siblingsReduceTheMother(h))
        return NamedCase::none;
    if (h.ab && h.zawj) return NamedCase::umariyyaWithHusband;
    if (h.ab && h.zawja) return NamedCase::umariyyaWithWife;
    return NamedCase::none;
}

// The lines in the report's order, with status, fraction and reason.
std::vector<SolutionLine> linesOf(const Facts& f) {
    wording::Received received{};
    for (const ReportKind& kind : reportKinds())
        received[static_cast<std::size_t>(heirKindOf(kind))] = partsOf(kind, f.final) > 0;
    std::vector<SolutionLine> lines;
    for (const ReportKind& kind : reportKinds()) {
        const HeirKind k = heirKindOf(kind);
        const Ruling& ruling = f.rulings[k];
        if (!ruling.entered) continue;
        SolutionLine line;
        line.key = kind.key;
        line.label = reportLabel(kind, f.heirs);
        line.count = countOf(kind, f.given);
        if (ruling.holdsShare()) {
            line.status = HeirStatus::fixed;
            line.fraction = ruling.fraction();
        } else if (ruling.takesTheRest) {
            line.status = received[static_cast<std::size_t>(k)] ? HeirStatus::residuary : HeirStatus::nothing;
        } else if (ruling.excludedBy != HeirKind::none) {
            line.status = HeirStatus::excluded;
            line.excludedBy = keyOf(ruling.excludedBy);
        } else if (!ruling.ticked) {
            // A sibling whose count was entered but who is not ticked, and
            // whom nobody present excludes: the user cleared him or chose
            // another residuary, or gave the calculator his count alone.
            line.status = HeirStatus::notChosen;
        } else {
            line.status = HeirStatus::nothing;
        }
        line.reason = wording::reasonText(k, f.rulings, received);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool takesTheRest(const SolutionLine& line, const Facts& f) {
    return line.status != HeirStatus::excluded && inResiduaryGroup(line.key, f);
}

// Whether females take the rest beside the males of their group, each male
// then counting as two.
bool femalesInTheRest(const std::vector<SolutionLine>& lines, const Facts& f) {
    for (const SolutionLine& line : lines)
        if (takesTheRest(line, f) && !maleOfGroup(line.key) && line.key != "ab" && line.key != "jad")
            return true;
    return false;
}

// The persons the rest is divided among: two for each male beside females.
Parts headsOfTheRest(const std::vector<SolutionLine>& lines, const Facts& f) {
    const bool females = femalesInTheRest(lines, f);
    Parts heads = 0;
    for (const SolutionLine& line : lines)
        if (takesTheRest(line, f)) heads += (females && maleOfGroup(line.key) ? 2 : 1) * Parts{line.count};
    return heads;
}

// The return: the holders of fixed shares other than the spouses take the
// surplus in the ratio of their shares, that ratio in its smallest whole
// numbers (mother 1/6 and daughter 1/2 as 1 : 3, a return from 4), or by
// their heads when they are of one kind with no spouse beside them (three
// daughters: 3). Beside a spouse, the spouse keeps his share of his own
// problem and the rest is divided in that ratio, the spouse's problem
// multiplied by as much as the ratio needs. Puts each line's parts into
// parts and returns how the bases were worked; the base is spouse base ×
// times, or the return base alone.
ReturnBases returnTheSurplus(const std::vector<SolutionLine>& lines, std::vector<Parts>& parts) {
    ReturnBases r;
    Parts spouseBase = 1, othersBase = 1;
    int kinds = 0;
    for (const SolutionLine& line : lines) {
        if (!line.fraction) continue;
        if (isSpouse(line.key)) {
            spouseBase = checkedLcm(spouseBase, line.fraction->denominator);
            r.spouse = line.key;
        } else {
            othersBase = checkedLcm(othersBase, line.fraction->denominator);
            ++kinds;
        }
    }
    const auto partsIn = [](Parts base, const ShareFraction& share) {
        return base / share.denominator * share.numerator;
    };
    Parts ratioCommon = 0;
    for (const SolutionLine& line : lines)
        if (line.fraction && !isSpouse(line.key))
            ratioCommon = std::gcd(ratioCommon, partsIn(othersBase, *line.fraction));
    // One kind alone is returned to by its heads: each person one part.
    r.byHeads = kinds == 1 && r.spouse.empty();
    const auto ratioOf = [&](const SolutionLine& line) {
        return r.byHeads ? Parts{line.count} : partsIn(othersBase, *line.fraction) / ratioCommon;
    };
    Parts spouseParts = 0, ratioTotal = 0;
    for (const SolutionLine& line : lines) {
        if (!line.fraction) continue;
        if (isSpouse(line.key))
            spouseParts += partsIn(spouseBase, *line.fraction);
        else
            ratioTotal += ratioOf(line);
    }
    const Parts left = spouseBase - spouseParts;
    const Parts common = std::gcd(left, ratioTotal);
    r.agreement = common;
    r.times = ratioTotal / common;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].fraction) continue;
        if (!isSpouse(lines[i].key)) r.returnParts.emplace_back(lines[i].key, ratioOf(lines[i]));
        parts[i] = isSpouse(lines[i].key) ? checkedMul(partsIn(spouseBase, *lines[i].fraction), r.times)
                                          : checkedMul(ratioOf(lines[i]), left / common);
    }
    r.returnBase = ratioTotal;
    if (!r.spouse.empty()) {
        r.spouseBase = spouseBase;
        r.spouseParts = spouseParts;
        r.left = left;
    }
    return r;
}

// A group whose parts do not divide among its heads: what it keeps.
Correction brokenGroup(std::vector<std::string_view> keys, Parts parts, Parts heads, Parts persons) {
    Correction c{keys.front(), std::move(keys), parts, heads, persons};
    c.agreement = std::gcd(parts, heads);
    c.multiplier = heads / c.agreement;
    return c;
}

// The kept numbers of the broken groups compared two at a time, each result
// with the next; the last result is the problem's جزء السهم.
Parts compareTheKept(const std::vector<Correction>& groups, std::vector<MultiplierComparison>& comparisons) {
    Parts kept = 1;
    for (const Correction& group : groups) {
        if (kept == 1) {
            kept = group.multiplier;
            continue;
        }
        const Parts result = checkedLcm(kept, group.multiplier);
        comparisons.push_back({kept, group.multiplier, relationOf(kept, group.multiplier), result});
        kept = result;
    }
    return kept;
}

// The siblings who take beside the grandfather, of one kind or the other:
// full (akh1, okht1) or paternal (akh2, okht2).
bool fullSibling(HeirKind k) { return k == HeirKind::akh1 || k == HeirKind::okht1; }
bool paternalSibling(HeirKind k) { return k == HeirKind::akh2 || k == HeirKind::okht2; }

bool anySibling(HeirKind k) { return fullSibling(k) || paternalSibling(k); }

// Where a position gave shares that are not the fixed shares and the rest of
// the ordinary steps, each line's parts are the engine's own: the base of the
// fixed shares, the increase where the grandfather's sixth raises it, and the
// correction that the engine's base needs.
void partsFromTheEngine(const Facts& f, Solution& s) {
    Parts asl = 1, fixedSum = 0;
    for (const SolutionLine& line : s.heirs)
        if (line.fraction) asl = checkedLcm(asl, line.fraction->denominator);
    // His sixth, taken as a share, is a share among the shares.
    const GrandfatherChoice choice = grandfatherChoice(f.rulings);
    const bool sixthAlone = choice == GrandfatherChoice::sixthAlone;
    if (sixthAlone || choice == GrandfatherChoice::sixth) asl = checkedLcm(asl, 6);
    for (const SolutionLine& line : s.heirs)
        if (line.fraction) fixedSum += asl / line.fraction->denominator * line.fraction->numerator;
    if (sixthAlone) fixedSum += asl / 6;
    // With no fixed heir the base is the heads of those who share, the
    // grandfather two; or three, where he takes a third of the whole.
    if (fixedSum == 0) {
        asl = 0;
        bool females = false;
        // Every sibling ticked is counted, the paternal beside the full ones
        // too, though a full brother then takes their part.
        const auto counted = [&](const SolutionLine& line) {
            const HeirKind kind = kindOfKey(line.key);
            const Ruling& ruling = f.rulings[kind];
            return ruling.takesTheRest || (anySibling(kind) && f.rulings.countedBesideTheGrandfather(kind));
        };
        for (const SolutionLine& line : s.heirs) females = females || (counted(line) && femaleKind(line.key));
        for (const SolutionLine& line : s.heirs)
            if (counted(line))
                asl += (females && (maleOfGroup(line.key) || line.key == "jad") ? 2 : 1) * Parts{line.count};
        if (grandfatherChoice(f.rulings) == GrandfatherChoice::thirdOfTheWhole) asl = 3;
    }
    s.asl = asl;
    if (fixedSum > asl) s.awl = fixedSum;
    const Parts before = s.awl.value_or(asl);
    s.corrected = checkedLcm(f.final.base, before);
    s.multiplier = s.corrected / before;
    const Parts scale = s.corrected / f.final.base;
    for (SolutionLine& line : s.heirs) {
        line.perHead = checkedMul(partsOf(kindOf(line.key), f.final), scale);
        line.parts = checkedMul(line.perHead, line.count);
    }
}

// The lines of the given siblings beside him as one group, their part on
// their heads, a male two where sisters are among them. Every sibling the
// user ticked is counted against him, the paternal beside the full ones too,
// though a full brother then takes their part.
std::optional<Correction> siblingsGroup(const Solution& s, const Rulings& r, bool (*ofKind)(HeirKind),
                                        Parts parts, bool withTheGrandfather = false) {
    std::vector<std::string_view> keys;
    bool females = false;
    for (const SolutionLine& line : s.heirs) {
        const HeirKind k = kindOfKey(line.key);
        if (ofKind(k) && r.countedBesideTheGrandfather(k)) females = females || wording::feminine(k);
    }
    Parts heads = 0, persons = 0;
    for (const SolutionLine& line : s.heirs) {
        const HeirKind k = kindOfKey(line.key);
        if (!((ofKind(k) && r.countedBesideTheGrandfather(k)) || (withTheGrandfather && k == HeirKind::jad)))
            continue;
        keys.push_back(line.key);
        heads += (females && !wording::feminine(k) ? 2 : 1) * Parts{line.count};
        persons += line.count;
    }
    if (keys.empty() || parts <= 0) return std::nullopt;
    return brokenGroup(std::move(keys), parts, heads, persons);
}

// The grandfather beside the siblings, in the steps of the chapter: the
// base made to hold his portion, his portion and the siblings' taken out,
// the full siblings' part where the paternal ones were counted against him,
// then the broken groups that remain, and where every heir's parts then
// share a factor, the problem reduced by it to the engine's own base.
void workTheGrandfather(const Facts& f, Solution& s) {
    using enum HeirKind;
    const Rulings& r = f.rulings;
    const GrandfatherChoice choice = s.grandfather->choice;
    GrandfatherSteps g;
    std::vector<Parts> fixed(s.heirs.size(), 0);
    Parts fixedSum = 0;
    for (std::size_t i = 0; i < s.heirs.size(); ++i)
        if (const auto& share = s.heirs[i].fraction) {
            fixed[i] = s.asl / share->denominator * share->numerator;
            fixedSum += fixed[i];
        }
    Parts base = s.awl.value_or(s.asl);
    Parts rest = choice == GrandfatherChoice::sixthAlone ? 0 : s.asl - fixedSum;
    g.rest = rest;
    const auto times = [&](Parts t) {
        base = checkedMul(base, t);
        rest = checkedMul(rest, t);
        for (Parts& p : fixed) p = checkedMul(p, t);
    };
    bool fullCounted = false, paternalCounted = false, fullBrothers = false;
    bool sisters = false;
    int fullSisters = 0;
    for (const SolutionLine& line : s.heirs) {
        const HeirKind k = kindOfKey(line.key);
        if (!anySibling(k) || !r.countedBesideTheGrandfather(k)) continue;
        sisters = sisters || wording::feminine(k);
        (fullSibling(k) ? g.fullKeys : g.paternalKeys).push_back(line.key);
        fullCounted = fullCounted || fullSibling(k);
        paternalCounted = paternalCounted || paternalSibling(k);
        fullBrothers = fullBrothers || k == akh1;
        if (k == okht1) fullSisters = line.count;
    }
    g.countedAgainstHim = fullCounted && paternalCounted && choice != GrandfatherChoice::sixthAlone;

    // His portion: a third of the rest, made whole; a sixth of the whole; a
    // third of the whole; or his heads' part of the rest, sharing as a
    // brother, which is derived here only where the siblings are counted
    // against him, and otherwise with the ordinary groups below.
    Parts grandfather = 0;
    switch (choice) {
        case GrandfatherChoice::thirdOfTheRest:
            if (rest % 3 != 0) {
                g.thirdTimes = 3;
                times(3);
            }
            grandfather = rest / 3;
            break;
        case GrandfatherChoice::sixth: grandfather = base / 6; break;
        case GrandfatherChoice::thirdOfTheWhole: grandfather = base / 3; break;
        case GrandfatherChoice::sharing:
            if (g.countedAgainstHim) {
                // All the heads, the paternal counted; he counts as a
                // brother, two heads beside sisters.
                std::optional<Correction> all = siblingsGroup(s, r, anySibling, rest, true);
                const Parts heads = all->heads, jadHeads = sisters ? 2 : 1;
                if (rest % heads != 0) {
                    g.beforeCounted = base;
                    times(all->multiplier);
                    g.counted = std::move(all);
                }
                grandfather = rest / heads * jadHeads;
            }
            break;
        default: break;
    }
    Parts siblings = choice == GrandfatherChoice::sharing && !g.countedAgainstHim ? 0 : rest - grandfather;

    // Counted against him: the full brothers take all the siblings' part;
    // full sisters alone their half or two thirds of the whole, or all of it
    // when it falls short, and the paternal siblings what they leave.
    if (g.countedAgainstHim) {
        g.full = siblings;
        if (!fullBrothers) {
            const Parts num = fullSisters == 1 ? 1 : 2, den = fullSisters == 1 ? 2 : 3;
            if (siblings * den > base * num) {
                if (base % den != 0) {
                    g.beforeShare = base;
                    g.shareTimes = den;
                    times(den);
                    grandfather *= den;
                    siblings *= den;
                }
                g.full = base / den * num;
            }
        }
        g.paternal = siblings - g.full;
    }
    g.fullBrothers = fullBrothers;
    g.fullSisters = fullSisters;
    g.base = base;
    g.grandfather = grandfather;
    g.siblings = siblings;

    // The groups that remain broken, in the report's order: the fixed lines
    // of several persons; the grandfather and the siblings sharing as
    // brothers; the siblings beside his portion, as one group or, counted
    // against him, the full and the paternal apart.
    std::vector<Correction> groups;
    bool siblingsPlaced = false;
    const auto broken = [&](std::optional<Correction> group) {
        if (group && group->heads > 1 && group->parts % group->heads != 0)
            groups.push_back(std::move(*group));
    };
    for (std::size_t i = 0; i < s.heirs.size(); ++i) {
        const SolutionLine& line = s.heirs[i];
        const HeirKind k = kindOfKey(line.key);
        const bool inTheRest = (anySibling(k) && r.countedBesideTheGrandfather(k)) ||
                               (k == jad && choice == GrandfatherChoice::sharing && !g.countedAgainstHim);
        if (inTheRest && choice != GrandfatherChoice::sixthAlone) {
            if (siblingsPlaced) continue;
            siblingsPlaced = true;
            if (choice == GrandfatherChoice::sharing && !g.countedAgainstHim) {
                broken(siblingsGroup(s, r, anySibling, rest, true));
            } else if (!g.countedAgainstHim) {
                broken(siblingsGroup(s, r, anySibling, siblings));
            } else {
                broken(siblingsGroup(s, r, fullSibling, g.full));
                broken(siblingsGroup(s, r, paternalSibling, g.paternal));
            }
            continue;
        }
        if (line.fraction && line.count > 1 && fixed[i] % line.count != 0)
            groups.push_back(brokenGroup({line.key}, fixed[i], line.count, line.count));
    }
    std::vector<MultiplierComparison> comparisons;
    const Parts multiplier = compareTheKept(groups, comparisons);
    g.derived = checkedMul(base, multiplier);
    // Every number of the steps ends on the engine's own base, or on a
    // multiple of it that all the heirs' parts share, and the problem is
    // reduced to it as the books reduce it; anything else keeps the
    // correction unexplained.
    const Parts engineBase = f.final.base;
    if (g.derived % engineBase != 0) return;
    g.reduction = g.derived / engineBase;
    if (const Parts over = s.corrected / engineBase; over > 1) {
        for (SolutionLine& line : s.heirs) {
            line.perHead /= over;
            line.parts /= over;
        }
        s.corrected = engineBase;
    }
    s.corrections = std::move(groups);
    s.comparisons = std::move(comparisons);
    s.multiplier = multiplier;
    s.grandfatherSteps = std::move(g);
}

// Where a position decided, the groups the books divide: the fixed lines of
// several persons; in the shared case the maternal siblings and the full
// ones as one group over the third; in the Akdariyya the grandfather and the
// sister over their pooled shares; beside the grandfather sharing with the
// siblings, the steps of his chapter. The groups are kept only when they
// give the engine's own multiplier.
void groupsOfThePositions(const Facts& f, Solution& s) {
    using enum HeirKind;
    const Rulings& r = f.rulings;
    if (s.grandfather && !r.akdariyya) {
        workTheGrandfather(f, s);
        return;
    }

    const auto fixedParts = [&](const SolutionLine& line) {
        return s.asl / line.fraction->denominator * line.fraction->numerator;
    };
    std::vector<Correction> groups;
    std::optional<std::size_t> poolAt;
    std::vector<std::string_view> poolKeys;
    Parts pooled = 0, heads = 0, persons = 0;
    for (const SolutionLine& line : s.heirs) {
        const HeirKind k = kindOfKey(line.key);
        bool inPool = false;
        Parts headsEach = 1;
        if (r.sharedCaseShares) {
            inPool = k == akh3 || ((k == akh1 || k == okht1) && r[k].takesTheRest);
        } else if (r.akdariyya) {
            inPool = line.fraction && (k == jad || k == okht1 || k == okht2);
            headsEach = k == jad ? 2 : 1;
        }
        if (inPool) {
            if (!poolAt) poolAt = groups.size();
            poolKeys.push_back(line.key);
            if (line.fraction && !r.sharedCaseShares) pooled += fixedParts(line);
            if (r.sharedCaseShares && k == akh3) pooled += fixedParts(line);
            heads += headsEach * Parts{line.count};
            persons += line.count;
            continue;
        }
        if (line.fraction && line.count > 1 && fixedParts(line) % line.count != 0)
            groups.push_back(brokenGroup({line.key}, fixedParts(line), line.count, line.count));
    }
    if (poolAt && heads > 1 && pooled > 0 && pooled % heads != 0)
        groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(*poolAt),
                      brokenGroup(std::move(poolKeys), pooled, heads, persons));
    std::vector<MultiplierComparison> comparisons;
    if (compareTheKept(groups, comparisons) != s.multiplier) return;
    s.corrections = std::move(groups);
    s.comparisons = std::move(comparisons);
}

}  // namespace

bool femaleKind(std::string_view key) { return wording::feminine(kindOfKey(key)); }

bool isSpouse(std::string_view key) { return key == "zawj" || key == "zawja"; }

std::string_view statusName(HeirStatus status) {
    switch (status) {
        case HeirStatus::fixed: return "fixed";
        case HeirStatus::residuary: return "residuary";
        case HeirStatus::excluded: return "excluded";
        case HeirStatus::nothing: return "nothing";
        case HeirStatus::notChosen: return "not_chosen";
    }
    return "";
}

Solution solve(const HeirSelection& selection, const Positions& positions) {
    const Rulings rulings = rule(selection, positions);
    return solve(selection, rulings, runPhases(rulings));
}

Solution solve(const HeirSelection& selection, const Rulings& rulings, const PhaseResults& phases) {
    const Facts f{selection, rulings, rulings.heirs, phases.fixed, phases.final, phases.flags};
    Solution s;
    s.positions = rulings.positions;
    s.heirs = linesOf(f);
    s.namedCase = umariyyaOf(f.rulings);
    std::vector<SolutionLine>& lines = s.heirs;
    for (const Ruling& ruling : f.rulings.kinds)
        s.grandfatherExcludesSiblings =
            s.grandfatherExcludesSiblings || ruling.why == ExclusionReason::grandfatherPosition;
    if (f.rulings.grandfatherShares) s.grandfather = grandfatherOptions(f.rulings);
    s.grandfatherByArticle22 = rulings.positions.grandfather == GrandfatherPosition::article22 &&
                               (f.rulings.grandfatherShares || f.rulings.grandfatherAfterSisters);
    if (f.rulings.grandfatherShares || f.rulings.sharedCaseShares) {
        partsFromTheEngine(f, s);
        groupsOfThePositions(f, s);
        if (f.rulings.akdariyya) s.namedCase = NamedCase::akdariyya;
        if (f.rulings.sharedCaseShares) s.namedCase = NamedCase::mushtaraka;
        return s;
    }

    // The base: the least common multiple of the fixed shares' denominators,
    // or the heads of the residuaries when nobody holds a fixed share.
    bool anyFixed = false;
    for (const SolutionLine& line : lines)
        if (line.fraction) {
            s.asl = checkedLcm(s.asl, line.fraction->denominator);
            anyFixed = true;
        }
    const Parts restHeads = headsOfTheRest(lines, f);
    if (!anyFixed && restHeads > 0) s.asl = restHeads;

    std::vector<Parts> parts(lines.size(), 0);
    Parts fixedSum = 0, nonSpouseSum = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].fraction) continue;
        parts[i] = s.asl / lines[i].fraction->denominator * lines[i].fraction->numerator;
        fixedSum += parts[i];
        if (!isSpouse(lines[i].key)) nonSpouseSum += parts[i];
    }

    Parts base = s.asl;
    Parts rest = 0;  // the residuaries' parts
    if (fixedSum > s.asl) {
        s.awl = fixedSum;
        base = fixedSum;
    } else if (restHeads > 0) {
        rest = s.asl - fixedSum;
    } else if (fixedSum < s.asl && nonSpouseSum > 0) {
        s.radd = true;
        for (const SolutionLine& line : lines)
            if (line.fraction && !isSpouse(line.key)) s.raddTo.push_back(line.key);
        s.returnBases = returnTheSurplus(lines, parts);
        base = s.returnBases->spouse.empty() ? s.returnBases->returnBase
                                             : checkedMul(s.returnBases->spouseBase, s.returnBases->times);
        s.raddBase = base;
    } else if (f.rulings.spouseTakesTheRest) {
        // The spouse, the only heir, takes the rest too: the base is his parts.
        s.radd = true;
        for (const SolutionLine& line : lines)
            if (line.fraction) s.raddTo.push_back(line.key);
        base = fixedSum;
        s.raddBase = base;
    } else {
        s.unassigned = s.asl - fixedSum;
    }

    // The correction: each line, or the residuary group as one, must divide
    // its parts among its heads; each broken group keeps its heads or their
    // وفق, and the kept numbers compared give what the base is multiplied by.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SolutionLine& line = lines[i];
        if (!line.fraction || takesTheRest(line, f) || line.count <= 1 || parts[i] == 0) continue;
        if (parts[i] % line.count != 0)
            s.corrections.push_back(brokenGroup({line.key}, parts[i], line.count, line.count));
    }
    if (rest > 0 && restHeads > 1 && rest % restHeads != 0) {
        std::vector<std::string_view> group;
        Parts persons = 0;
        for (const SolutionLine& line : lines)
            if (takesTheRest(line, f)) {
                group.push_back(line.key);
                persons += line.count;
            }
        s.corrections.push_back(brokenGroup(std::move(group), rest, restHeads, persons));
    }
    s.multiplier = compareTheKept(s.corrections, s.comparisons);
    s.corrected = checkedMul(base, s.multiplier);
    s.unassigned = checkedMul(s.unassigned, s.multiplier);
    rest = checkedMul(rest, s.multiplier);

    // Each line's parts of the corrected base, and one person's.
    const bool femalesShare = femalesInTheRest(lines, f);
    const Parts unit = restHeads > 0 ? rest / restHeads : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SolutionLine& line = lines[i];
        Parts whole = checkedMul(parts[i], s.multiplier);
        if (takesTheRest(line, f)) {
            const Parts each = femalesShare && maleOfGroup(line.key) ? 2 * unit : unit;
            whole = checkedAdd(whole, checkedMul(each, line.count));
        }
        line.parts = whole;
        line.perHead = whole / line.count;
    }

    if (s.namedCase == NamedCase::none) {
        const auto line = [&](std::string_view key) -> const SolutionLine* {
            for (const SolutionLine& l : lines)
                if (l.key == key) return &l;
            return nullptr;
        };
        const SolutionLine *daughters = line("bint"), *brothers = line("akh1"), *maternal = line("akh3");
        if (s.asl == 24 && s.awl == 27 && line("zawja") && line("om") && line("ab") && daughters &&
            daughters->fraction && isTwoThirds(*daughters->fraction))
            s.namedCase = NamedCase::minbariyya;
        if (line("zawj") && brothers && brothers->status == HeirStatus::nothing && maternal &&
            maternal->fraction && !isSixth(*maternal->fraction))
            s.namedCase = NamedCase::mushtaraka;
    }
    return s;
}

}  // namespace qismator
