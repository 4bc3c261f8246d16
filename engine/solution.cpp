// The classical working of a problem: who inherits and why, the base, the
// increase or the return, and the correction. The shares themselves come
// from the engine's phases on the same selection, so the solution ends on
// the engine's own fractions.
#include "solution.h"

#include <numeric>

#include "calcule.h"
#include "report_order.h"
#include "solution_texts.h"
#include "wording.h"

namespace qismator {
namespace {

using namespace slot;
namespace text = solution_texts;

// What the solution works from: the selection as the user gave it and as
// the law reads it, the fixed shares of the first phase, and the final state.
struct Facts {
    const HeirSelection& given;
    Rulings rulings;      // who holds what, who takes the rest, who is excluded
    HeirSelection heirs;  // as the law reads it
    ShareState fixed;     // after the fixed shares: share[K] / den[K]
    ShareState final;
    RunFlags flags;
};

Facts factsOf(const HeirSelection& given, const Positions& positions) {
    Facts f{given, rule(given, positions), {}, {}, {}, {}};
    f.heirs = f.rulings.heirs;
    fixedShares(f.rulings, f.fixed, f.flags);
    f.final = f.fixed;
    if (f.rulings.grandfatherShares) {
        shareWithTheSiblings(f.rulings, f.final);
        return f;
    }
    commonBaseAndResiduaries(f.rulings, f.final, f.flags);
    returnIncreaseAndReduce(f.rulings, f.final, f.flags);
    return f;
}

// The ruling's kind of a report's kind: the two share one order.
HeirKind kindOfReportKind(const ReportKind& kind) {
    return static_cast<HeirKind>(&kind - reportKinds().data());
}

bool maleDescendant(const HeirSelection& h) { return h.ibn || h.ibnibn; }
bool femaleDescendant(const HeirSelection& h) { return h.bint || h.bintibn; }

const ReportKind& kindOf(std::string_view key) {
    for (const ReportKind& kind : reportKinds())
        if (kind.key == key) return kind;
    throw std::logic_error("no heir kind " + std::string(key));
}

std::string_view labelOf(std::string_view key, const HeirSelection& h) { return reportLabel(kindOf(key), h); }

const Ruling& rulingOf(const ReportKind& kind, const Facts& f) { return f.rulings[kindOfReportKind(kind)]; }

// The residuary group, as the ruling has it: the male residuary chosen and
// the females who share with him two to one, the sisters beside a female
// descendant, the father (or grandfather) taking the rest, or the siblings
// sharing with the grandfather.
bool inResiduaryGroup(std::string_view k, const Facts& f) { return f.rulings[kindOfKey(k)].takesTheRest; }

// Males who take two units beside the females of their group.
bool maleOfGroup(std::string_view k) { return k == "ibn" || k == "ibnibn" || k == "akh1" || k == "akh2"; }

struct Exclusion {
    std::string_view by;  // the excluding heir's key, empty when nobody excludes
    std::string reason;
};

// Who takes this heir's place and why, as the ruling says, in words.
Exclusion exclusionOf(const ReportKind& kind, const Facts& f) {
    const HeirKind k = kindOfReportKind(kind);
    const Ruling& ruling = f.rulings[k];
    if (ruling.excludedBy == HeirKind::none) return {};
    return {keyOf(ruling.excludedBy), wording::exclusionText(k, ruling, f.heirs)};
}

bool sibling(std::string_view k) {
    return k == "akh1" || k == "akh2" || k == "okht1" || k == "okht2" || k == "akh3";
}

// Whether the mother has a sixth for the siblings alone: no descendant, and
// two or more siblings, whether or not they inherit themselves.
bool motherReducedBySiblings(const HeirSelection& h) {
    return h.om && !maleDescendant(h) && !femaleDescendant(h) && siblingsReduceTheMother(h);
}

// The sibling kinds that reduced the mother, for her reason.
std::string siblingsOfTheMother(const HeirSelection& h) {
    std::string names;
    const auto add = [&](std::string_view key, bool ticked, bool entered, int count) {
        if (!ticked && !entered && count <= 1) return;
        if (!names.empty()) names += text::listSeparator;
        names += labelOf(key, h);
        if (count > 1) names += " (" + std::to_string(count) + ")";
    };
    add("akh1", h.akh1, h.entered.akh1, h.nakh1);
    add("okht1", h.okht1, h.entered.okht1, h.nokht1);
    add("akh2", h.akh2, h.entered.akh2, h.nakh2);
    add("okht2", h.okht2, h.entered.okht2, h.nokht2);
    add("akh3", h.akh3, h.entered.akh3, h.nakh3);
    return names;
}

bool isHalf(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 2; }
bool isTwoThirds(const ShareFraction& s) { return s.numerator == 2 && s.denominator == 3; }
bool isSixth(const ShareFraction& s) { return s.numerator == 1 && s.denominator == 6; }

// The reason of a holder of a fixed share.
std::string fixedReason(std::string_view k, const ShareFraction& share, const Facts& f, NamedCase& named) {
    const HeirSelection& h = f.heirs;
    const bool descendant = maleDescendant(h) || femaleDescendant(h);
    const auto halfOrTwoThirds = [&](std::string_view half, std::string_view twoThirds,
                                     std::string_view sixth) {
        return std::string(isHalf(share) ? half : isTwoThirds(share) ? twoThirds : sixth);
    };
    if (k == "zawj") return std::string(descendant ? text::husbandQuarter : text::husbandHalf);
    if (k == "zawja") {
        std::string reason(descendant ? text::wifeEighth : text::wifeQuarter);
        if (h.nzawja > 1) reason += text::sharedEqually;
        return reason;
    }
    if (k == "jada") {
        std::string reason(text::grandmotherSixth);
        if (h.njada > 1) reason += text::sharedEqually;
        return reason;
    }
    if (k == "om") {
        if (descendant) return std::string(text::motherSixthBesideDescendant);
        if (siblingsReduceTheMother(h))
            return std::string(text::motherSixthBesideSiblings) + siblingsOfTheMother(h);
        if (h.ab && h.zawj) {
            named = NamedCase::umariyyaWithHusband;
            return std::string(text::motherThirdOfWhatTheHusbandLeaves);
        }
        if (h.ab && h.zawja) {
            named = NamedCase::umariyyaWithWife;
            return std::string(text::motherThirdOfWhatTheWifeLeaves);
        }
        return std::string(text::motherThird);
    }
    if (k == "ab") {
        if (maleDescendant(h)) return std::string(text::fatherSixth);
        return std::string(text::fatherSixthAndTheRest);
    }
    if (k == "jad") {
        if (maleDescendant(h)) return std::string(text::grandfatherSixth);
        return std::string(text::grandfatherSixthAndTheRest);
    }
    if (k == "bint")
        return halfOrTwoThirds(text::daughterHalf, text::daughtersTwoThirds, text::daughtersTwoThirds);
    if (k == "bintibn1")
        return halfOrTwoThirds(text::sonsDaughterHalf, text::sonsDaughtersTwoThirds,
                               text::sonsDaughtersSixth);
    if (k == "bintibn2")
        return halfOrTwoThirds(text::grandsonsDaughterHalf, text::grandsonsDaughtersTwoThirds,
                               text::grandsonsDaughtersSixth);
    if (k == "okht1")
        return halfOrTwoThirds(text::fullSisterHalf, text::fullSistersTwoThirds, text::fullSisterHalf);
    if (k == "okht2")
        return halfOrTwoThirds(text::halfSisterHalf, text::halfSistersTwoThirds, text::halfSistersSixth);
    if (k == "akh3")
        return std::string(isSixth(share) ? text::maternalSiblingSixth : text::maternalSiblingsThird);
    return {};
}

// The reason of a member of the residuary group.
std::string residuaryReason(std::string_view k, bool receives, const Facts& f) {
    const HeirSelection& h = f.heirs;
    if ((k == "okht1" || k == "okht2") && f.flags.sisterTookRemainder)
        return std::string(receives ? text::sisterWithDaughters : text::sisterWithDaughtersNothingLeft);
    if (!receives) return std::string(text::residuaryNothingLeft);
    if (k == "ab") return std::string(text::fatherTheRest);
    if (k == "jad") return std::string(text::grandfatherTheRest);
    if (k == "bint") return std::string(text::daughterWithSon);
    if (k == "bintibn1")
        return std::string(h.f1_ibnibn ? text::sonsDaughterWithGrandson
                                       : text::sonsDaughterWithGreatGrandson);
    if (k == "bintibn2") return std::string(text::grandsonsDaughterWithGreatGrandson);
    if (k == "okht1") return std::string(text::fullSisterWithBrother);
    if (k == "okht2") return std::string(text::halfSisterWithBrother);
    const bool withFemales =
        (k == "ibn" && h.bint) || (k == "akh1" && h.okht1) || (k == "akh2" && h.okht2) ||
        (k == "ibnibn" && (inResiduaryGroup("bintibn1", f) || inResiduaryGroup("bintibn2", f)));
    return std::string(withFemales ? text::residuaryWithFemales : text::residuaryAlone);
}

Parts lcm(Parts a, Parts b) { return checkedMul(a / std::gcd(a, b), b); }

// The lines in the report's order, with status, fraction and reason.
std::vector<SolutionLine> linesOf(const Facts& f, NamedCase& named) {
    std::vector<SolutionLine> lines;
    for (const ReportKind& kind : reportKinds()) {
        const Ruling& ruling = rulingOf(kind, f);
        if (!ruling.entered) continue;
        SolutionLine line;
        line.key = kind.key;
        line.label = reportLabel(kind, f.heirs);
        line.count = countOf(kind, f.given);
        const Parts finalParts = partsOf(kind, f.final);
        const std::optional<ShareFraction>& fraction = ruling.fraction;
        if (fraction) {
            line.status = HeirStatus::fixed;
            line.fraction = fraction;
            line.reason = fixedReason(kind.key, *fraction, f, named);
        } else if (ruling.takesTheRest) {
            line.status = finalParts > 0 ? HeirStatus::residuary : HeirStatus::nothing;
            line.reason = residuaryReason(kind.key, finalParts > 0, f);
        } else if (Exclusion e = exclusionOf(kind, f); !e.by.empty()) {
            line.status = HeirStatus::excluded;
            line.excludedBy = e.by;
            line.reason = std::move(e.reason);
        } else if (!ruling.ticked) {
            // A sibling whose count was entered but who is not ticked, and
            // whom nobody present excludes: the user cleared him or chose
            // another residuary, or gave the calculator his count alone.
            // He does not inherit, and still counts for the mother.
            line.status = HeirStatus::notChosen;
            line.reason = femaleKind(kind.key) ? text::notChosenFeminine : text::notChosenMasculine;
        } else {
            line.status = HeirStatus::nothing;
        }
        const bool inheritsNot = line.status == HeirStatus::excluded || line.status == HeirStatus::notChosen;
        if (inheritsNot && sibling(kind.key) && motherReducedBySiblings(f.heirs))
            line.reason +=
                femaleKind(kind.key) ? text::countedForTheMotherFeminine : text::countedForTheMotherMasculine;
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

bool spouse(std::string_view key) { return key == "zawj" || key == "zawja"; }

// The return: the holders of fixed shares other than the spouses take the
// surplus in the ratio of their shares, that ratio in its smallest whole
// numbers (mother 1/6 and daughter 1/2 as 1 : 3, a return from 4). Beside a
// spouse, the spouse keeps his share of his own problem and the rest is
// divided in that ratio, the spouse's problem multiplied by as much as the
// ratio needs. Puts each line's parts into parts and returns their base.
Parts returnTheSurplus(const std::vector<SolutionLine>& lines, std::vector<Parts>& parts) {
    Parts spouseBase = 1, othersBase = 1;
    for (const SolutionLine& line : lines) {
        if (!line.fraction) continue;
        Parts& base = spouse(line.key) ? spouseBase : othersBase;
        base = lcm(base, line.fraction->denominator);
    }
    const auto partsIn = [](Parts base, const ShareFraction& share) {
        return base / share.denominator * share.numerator;
    };
    Parts ratioCommon = 0;
    for (const SolutionLine& line : lines)
        if (line.fraction && !spouse(line.key))
            ratioCommon = std::gcd(ratioCommon, partsIn(othersBase, *line.fraction));
    Parts spouseParts = 0, ratioTotal = 0;
    for (const SolutionLine& line : lines) {
        if (!line.fraction) continue;
        if (spouse(line.key))
            spouseParts += partsIn(spouseBase, *line.fraction);
        else
            ratioTotal += partsIn(othersBase, *line.fraction) / ratioCommon;
    }
    const Parts left = spouseBase - spouseParts;
    const Parts common = std::gcd(left, ratioTotal);
    const Parts times = ratioTotal / common;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].fraction) continue;
        const ShareFraction& share = *lines[i].fraction;
        parts[i] = spouse(lines[i].key) ? checkedMul(partsIn(spouseBase, share), times)
                                        : checkedMul(partsIn(othersBase, share) / ratioCommon, left / common);
    }
    return checkedMul(spouseBase, times);
}

// The reasons where a position of law decided: the grandfather sharing with
// the siblings by Zayd's method, the full siblings sharing the maternal
// third, the rest returned to a spouse.
void statePositions(const Facts& f, std::vector<SolutionLine>& lines) {
    using enum HeirKind;
    const Rulings& r = f.rulings;
    const GrandfatherChoice choice = grandfatherChoice(r);
    const auto grandfatherReason = [&] {
        switch (choice) {
            case GrandfatherChoice::sharing: return text::grandfatherSharing;
            case GrandfatherChoice::thirdOfTheWhole: return text::grandfatherThirdOfTheWhole;
            case GrandfatherChoice::thirdOfTheRest: return text::grandfatherThirdOfTheRest;
            case GrandfatherChoice::sixth: return text::grandfatherSixthOfTheWhole;
            case GrandfatherChoice::sixthAlone: return text::grandfatherSixthAlone;
            case GrandfatherChoice::akdariyya: return text::grandfatherInTheAkdariyya;
            case GrandfatherChoice::none: break;
        }
        return std::string_view{};
    };
    for (SolutionLine& line : lines) {
        const HeirKind k = kindOfKey(line.key);
        const bool sharesTheRest = r[k].takesTheRest && (k == akh1 || k == okht1 || k == akh2 || k == okht2);
        if (r.grandfatherShares && k == jad) {
            line.reason = grandfatherReason();
        } else if (r.grandfatherShares && sharesTheRest) {
            const bool paternalBeside = r[akh2].ticked || r[okht2].ticked;
            if (r.akdariyya)
                line.reason = text::sisterInTheAkdariyya;
            else if (choice == GrandfatherChoice::sixthAlone)
                line.reason = text::siblingNothingBesideGrandfather;
            else if (k == okht1 && !r[akh1].ticked && paternalBeside)
                line.reason = text::fullSisterBesidePaternalAndGrandfather;
            else if ((k == akh2 || k == okht2) && r[okht1].ticked)
                line.reason =
                    k == okht2 ? text::paternalAfterTheFullSisterFeminine : text::paternalAfterTheFullSister;
            else
                line.reason = k == akh1 || k == akh2 ? text::brotherSharingWithGrandfather
                                                     : text::sisterSharingWithGrandfather;
        }
        if (r.sharedCaseShares && (k == akh1 || k == okht1)) line.reason = text::fullSiblingSharesTheThird;
        if (r.spouseTakesTheRest && (k == zawj || k == zawja))
            line.reason += k == zawj        ? text::spouseTakesTheRest
                           : line.count > 1 ? text::wivesTakeTheRest
                                            : text::wifeTakesTheRest;
    }
}

// Where a position gave shares that are not the fixed shares and the rest of
// the ordinary steps, each line's parts are the engine's own: the base of the
// fixed shares, the increase where the grandfather's sixth raises it, and the
// correction that the engine's base needs.
void partsFromTheEngine(const Facts& f, Solution& s) {
    Parts asl = 1, fixedSum = 0;
    for (const SolutionLine& line : s.heirs)
        if (line.fraction) asl = lcm(asl, line.fraction->denominator);
    const bool sixthAlone = grandfatherChoice(f.rulings) == GrandfatherChoice::sixthAlone;
    if (sixthAlone) asl = lcm(asl, 6);
    for (const SolutionLine& line : s.heirs)
        if (line.fraction) fixedSum += asl / line.fraction->denominator * line.fraction->numerator;
    if (sixthAlone) fixedSum += asl / 6;
    // With no fixed heir the base is the heads of those who share, the
    // grandfather two; or three, where he takes a third of the whole.
    if (fixedSum == 0) {
        asl = 0;
        for (const SolutionLine& line : s.heirs)
            if (f.rulings[kindOfKey(line.key)].takesTheRest)
                asl += (maleOfGroup(line.key) || line.key == "jad" ? 2 : 1) * Parts{line.count};
        if (grandfatherChoice(f.rulings) == GrandfatherChoice::thirdOfTheWhole) asl = 3;
    }
    s.asl = asl;
    if (fixedSum > asl) s.awl = fixedSum;
    const Parts before = s.awl.value_or(asl);
    s.corrected = lcm(f.final.base, before);
    s.multiplier = s.corrected / before;
    const Parts scale = s.corrected / f.final.base;
    for (SolutionLine& line : s.heirs) {
        line.perHead = checkedMul(partsOf(kindOf(line.key), f.final), scale);
        line.parts = checkedMul(line.perHead, line.count);
    }
}

}  // namespace

bool femaleKind(std::string_view key) { return wording::feminine(kindOfKey(key)); }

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
    const Facts f = factsOf(selection, positions);
    Solution s;
    s.positions = positions;
    s.heirs = linesOf(f, s.namedCase);
    std::vector<SolutionLine>& lines = s.heirs;
    statePositions(f, lines);
    if (f.rulings.grandfatherShares || f.rulings.sharedCaseShares) {
        partsFromTheEngine(f, s);
        if (f.rulings.akdariyya) s.namedCase = NamedCase::akdariyya;
        if (f.rulings.sharedCaseShares) s.namedCase = NamedCase::mushtaraka;
        return s;
    }

    // The base: the least common multiple of the fixed shares' denominators,
    // or the heads of the residuaries when nobody holds a fixed share.
    bool anyFixed = false;
    for (const SolutionLine& line : lines)
        if (line.fraction) {
            s.asl = lcm(s.asl, line.fraction->denominator);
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
        if (!spouse(lines[i].key)) nonSpouseSum += parts[i];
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
            if (line.fraction && !spouse(line.key)) s.raddTo.push_back(line.key);
        base = returnTheSurplus(lines, parts);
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
    // its parts among its persons.
    const auto need = [](Parts p, Parts heads) {
        return p % heads == 0 ? Parts{1} : heads / std::gcd(p, heads);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].fraction || takesTheRest(lines[i], f) || lines[i].count <= 1 || parts[i] == 0) continue;
        const Parts m = need(parts[i], lines[i].count);
        if (m > 1) s.corrections.push_back({lines[i].key, parts[i], lines[i].count, m});
        s.multiplier = lcm(s.multiplier, m);
    }
    if (rest > 0 && restHeads > 1) {
        const Parts m = need(rest, restHeads);
        for (const SolutionLine& line : lines)
            if (takesTheRest(line, f) && m > 1) {
                s.corrections.push_back({line.key, rest, restHeads, m});
                break;
            }
        s.multiplier = lcm(s.multiplier, m);
    }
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
    if (s.namedCase == NamedCase::mushtaraka)
        for (SolutionLine& l : lines)
            if (l.key == "akh1" || (l.key == "okht1" && l.status == HeirStatus::nothing))
                l.reason = std::string(text::fullBrotherInTheSharedCase);
    return s;
}

}  // namespace qismator
