// The classical working of a problem: who inherits and why, the base, the
// increase or the return, and the correction. The shares themselves come
// from the engine's phases on the same selection, so the solution ends on
// the engine's own fractions.
#include "solution.h"

#include <numeric>

#include "calcule.h"
#include "report_order.h"
#include "solution_texts.h"

namespace qismator {
namespace {

using namespace slot;
namespace text = solution_texts;

// What the solution works from: the selection as the user gave it and as
// the law reads it, the fixed shares of the first phase, and the final state.
struct Facts {
    const HeirSelection& given;
    HeirSelection heirs;  // as the law reads it
    ShareState fixed;     // after the fixed shares: share[K] / den[K]
    ShareState final;
    RunFlags flags;
};

Facts factsOf(const HeirSelection& given) {
    const Rulings rulings = rule(given);
    Facts f{given, rulings.heirs, {}, {}, {}};
    fixedShares(rulings, f.fixed, f.flags);
    f.final = f.fixed;
    commonBaseAndResiduaries(rulings, f.final, f.flags);
    returnIncreaseAndReduce(rulings, f.final, f.flags);
    return f;
}

bool maleDescendant(const HeirSelection& h) { return h.ibn || h.ibnibn; }
bool femaleDescendant(const HeirSelection& h) { return h.bint || h.bintibn; }
bool father(const HeirSelection& h) { return h.ab || h.ab2; }
bool grandfather(const HeirSelection& h) { return h.jad || h.jad2; }

const ReportKind& kindOf(std::string_view key) {
    for (const ReportKind& kind : reportKinds())
        if (kind.key == key) return kind;
    throw std::logic_error("no heir kind " + std::string(key));
}

std::string_view labelOf(std::string_view key, const HeirSelection& h) { return reportLabel(kindOf(key), h); }

// Whether the kind is ticked in the selection as given: the father and the
// grandfather in either box, the son's daughters by their generation in f3.
bool tickedNow(const ReportKind& kind, const HeirSelection& g) {
    if (kind.key == "ab") return g.ab || g.ab2;
    if (kind.key == "jad") return g.jad || g.jad2;
    if (kind.key == "bintibn1") return g.bintibn && g.f3_bintibn1;
    if (kind.key == "bintibn2") return g.bintibn && g.f3_bintibn2;
    const HeirKeyInfo* info = findHeirKey(kind.key);
    return info && g.*info->flag;
}

// Whether the user entered this kind: ticked it, or entered a sibling kind
// that a later choice cleared.
bool entered(const ReportKind& kind, const Facts& f) {
    if (tickedNow(kind, f.given)) return true;
    const auto& e = f.heirs.entered;
    const std::string_view k = kind.key;
    return (k == "akh1" && e.akh1) || (k == "akh2" && e.akh2) || (k == "okht1" && e.okht1) ||
           (k == "okht2" && e.okht2) || (k == "akh3" && e.akh3);
}

// The first-phase fraction of a fixed-share slot, when it holds one.
std::optional<ShareFraction> fixedFraction(const Facts& f, Slot s) {
    if (s >= kFixedSlotCount || f.fixed[s] <= 0) return std::nullopt;
    const Parts n = f.fixed[s], d = f.fixed.den[s];
    const Parts g = std::gcd(n, d);
    return ShareFraction{n / g, d / g};
}

// The residuary group: the male residuary chosen and the females who share
// with him two to one, or the sisters beside a female descendant, or the
// father (or grandfather) taking the rest.
bool inResiduaryGroup(std::string_view k, const Facts& f) {
    const HeirSelection& h = f.heirs;
    if (k == "ab") return h.ab;
    if (k == "jad") return h.jad;
    for (const HeirKeyInfo& info : kHeirKeys)
        if (info.key == k && info.column == HeirColumn::residuary && k != "null1") return h.*info.flag;
    if (k == "bint") return h.ibn;
    if (k == "bintibn1") return h.ibnibn && h.f3_bintibn1 && (h.f1_ibnibn || f.fixed[bintibn1] == 0);
    if (k == "bintibn2") return h.ibnibn && h.f1_ibnibn2 && h.f3_bintibn2;
    if (k == "okht1") return h.okht1 && (h.akh1 || f.flags.sisterTookRemainder);
    if (k == "okht2") return h.okht2 && (h.akh2 || (f.flags.sisterTookRemainder && !h.okht1));
    return false;
}

// Males who take two units beside the females of their group.
bool maleOfGroup(std::string_view k) { return k == "ibn" || k == "ibnibn" || k == "akh1" || k == "akh2"; }

struct Exclusion {
    std::string_view by;  // the excluding heir's key, empty when nobody excludes
    std::string reason;
};

Exclusion excludedBy(std::string_view excluder, std::string_view key, const HeirSelection& h) {
    std::string reason(femaleKind(key) ? text::excludedFeminine : text::excludedMasculine);
    reason += labelOf(excluder, h);
    return {excluder, reason};
}

// Who takes this heir's place, nearest first, and why.
Exclusion exclusionOf(std::string_view k, const Facts& f) {
    const HeirSelection& h = f.heirs;
    const auto by = [&](std::string_view excluder) { return excludedBy(excluder, k, h); };
    const auto byNearerMale = [&]() -> std::optional<Exclusion> {
        if (h.ibn) return by("ibn");
        if (h.ibnibn) return by("ibnibn");
        if (father(h)) return by("ab");
        if (grandfather(h)) return by("jad");
        return std::nullopt;
    };
    // A sister who takes the rest beside a daughter or a son's daughter ranks
    // as the brother of her kind and excludes whom he would exclude; never
    // her own brother, with whom she would share the rest.
    const auto bySisterBesideDaughters = [&](std::string_view sister) -> std::optional<Exclusion> {
        const bool takesTheRest = sister == "okht1" ? h.okht1 : h.okht2 && !h.okht1;
        if (!f.flags.sisterTookRemainder || !takesTheRest) return std::nullopt;
        Exclusion e = by(sister);
        e.reason +=
            sister == "okht1" ? text::becauseFullSisterIsResiduary : text::becauseHalfSisterIsResiduary;
        return e;
    };

    if (k == "jad" && father(h)) return by("ab");
    if (k == "jada" && h.om) return by("om");
    if (k == "bintibn1") {
        if (h.ibn) return by("ibn");
        if (h.bint) return {"bint", std::string(text::excludedByDaughtersTwoThirds)};
    }
    if (k == "bintibn2") {
        if (h.ibn) return by("ibn");
        if (h.ibnibn && h.f1_ibnibn) return by("ibnibn");
        return {h.bint ? "bint" : "bintibn1", std::string(text::excludedByGirlsTwoThirds)};
    }
    if (k == "okht1" || k == "akh1" || k == "akh3" || k == "okht2" || k == "akh2") {
        if (auto e = byNearerMale()) return *e;
    }
    if (k == "akh3") {
        if (h.bint) return by("bint");
        if (h.f3_bintibn2 && !h.f3_bintibn1) return by("bintibn2");
        if (h.bintibn) return by("bintibn1");
    }
    if (k == "okht2" || k == "akh2") {
        if (h.akh1) return by("akh1");
        if (auto e = bySisterBesideDaughters("okht1")) return *e;
    }
    // Two or more full sisters complete the two thirds, unless a paternal
    // brother makes the paternal sisters residuaries with him.
    if (k == "okht2" && h.okht1 && h.nokht1 >= 2 && !h.akh2)
        return {"okht1", std::string(text::excludedByFullSistersTwoThirds)};
    const bool remote =
        k == "ibnakh1" || k == "ibnakh2" || k == "am1" || k == "ibnam1" || k == "am2" || k == "ibnam2";
    if (remote) {
        if (auto e = byNearerMale()) return *e;
        if (h.akh1) return by("akh1");
        if (auto e = bySisterBesideDaughters("okht1")) return *e;
        if (h.akh2) return by("akh2");
        if (auto e = bySisterBesideDaughters("okht2")) return *e;
    }
    return {};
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
        if (!entered(kind, f)) continue;
        SolutionLine line;
        line.key = kind.key;
        line.label = reportLabel(kind, f.heirs);
        line.count = countOf(kind, f.given);
        const Parts finalParts = partsOf(kind, f.final);
        const auto fraction = fixedFraction(f, kind.alsoSlot);
        if (fraction) {
            line.status = HeirStatus::fixed;
            line.fraction = fraction;
            line.reason = fixedReason(kind.key, *fraction, f, named);
        } else if (inResiduaryGroup(kind.key, f)) {
            line.status = finalParts > 0 ? HeirStatus::residuary : HeirStatus::nothing;
            line.reason = residuaryReason(kind.key, finalParts > 0, f);
        } else if (Exclusion e = exclusionOf(kind.key, f); !e.by.empty()) {
            line.status = HeirStatus::excluded;
            line.excludedBy = e.by;
            line.reason = std::move(e.reason);
        } else if (!tickedNow(kind, f.given)) {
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

}  // namespace

bool femaleKind(std::string_view key) {
    return key == "bint" || key == "bintibn1" || key == "bintibn2" || key == "om" || key == "jada" ||
           key == "okht1" || key == "okht2" || key == "zawja";
}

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

Solution solve(const HeirSelection& selection) {
    const Facts f = factsOf(selection);
    Solution s;
    s.heirs = linesOf(f, s.namedCase);
    std::vector<SolutionLine>& lines = s.heirs;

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
