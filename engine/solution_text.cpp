/*
 * Turns a worked Solution into the Arabic lines of its textbook explanation, in reading order:
 * each heir with his reason, the base, the increase, the grandfather's options, the return, the
 * correction steps, what is divided after debts and bequest, each heir's parts and money, and the
 * notes of named cases. Every sentence comes from a template in solution_texts, filled with
 * numbers and names by fill. The helpers find a line by its key with lineOf and name it with
 * nameOf, so the keys in raddTo, returnParts, corrections and the grandfather's steps have to be
 * keys of the solution's own heirs. solutionLines is the entry point and calls the other builders
 * in order.
 */
#include "solution_text.h"

#include <initializer_list>
#include <numeric>

#include "money.h"
#include "report.h"
#include "report_amounts.h"
#include "solution_texts.h"
#include "text_template.h"
#include "wording.h"

namespace qismator {
namespace {

namespace text = solution_texts;

// Numbers are written as plain decimal digits, with no grouping, so they read the same in every
// template.
std::string number(Parts n) { return std::to_string(n); }

// "الأخت الشقيقة (2)", or the label alone for one person.
std::string heirName(const SolutionLine& line) {
    // One person, or a count of zero or less, is named by the label alone; only two or more get
    // the count in brackets.
    if (line.count <= 1) return std::string(line.label);
    return fill(text::heirWithCount, {std::string(line.label), number(line.count)});
}

// Falls back to the key itself when no line has it, so a list of names still gets an entry rather
// than failing.
std::string_view labelOfKey(const Solution& s, std::string_view key) {
    for (const SolutionLine& line : s.heirs)
        if (line.key == key) return line.label;
    return key;
}

// The line's heirs by name, as many as they are: "الزوجتين"، "الجدات".
std::string_view nameOf(const SolutionLine& line) {
    // Only one flag of the default selection is changed. It is set when the line's label differs
    // from the label wording gives ibnibn in a default selection, so the name follows the same
    // label the report chose for the line.
    HeirSelection generation;  // all the name needs of the selection
    generation.f1_ibnibn2 = line.label != wording::label(HeirKind::ibnibn, generation);
    return wording::named(kindOfKey(line.key), line.count, generation);
}

// Returns null when no line has the key. Every caller in this file dereferences the result
// straight away, so callers must pass keys of s.heirs.
const SolutionLine* lineOf(const Solution& s, std::string_view key) {
    for (const SolutionLine& line : s.heirs)
        if (line.key == key) return &line;
    return nullptr;
}

// "رؤوسهما" for two persons, "رؤوسهن" for women only, else "رؤوسهم".
std::string headsWord(Parts persons, bool allFemale) {
    // Exactly two persons take the dual form. Any other count takes the feminine plural when all
    // are women, else the masculine.
    if (persons == 2) return std::string(text::headsOfTwo);
    return std::string(allFemale ? text::headsFeminine : text::headsMasculine);
}

// "للزوج", "للبنتين", "لبنت الابن": ل before a name, the definite article's
// alif dropped.
std::string forName(std::string_view name) {
    // Only the name's first two bytes are cut, the alif as one two-byte letter in UTF-8. The rest
    // of the article then follows ل, as in "للزوج".
    if (name.starts_with(text::definite)) return std::string(text::forName) + std::string(name.substr(2));
    return std::string(text::forName) + std::string(name);
}

// "للبنت 3، وللأم 1": each line with its parts.
std::string partsList(const Solution& s, const std::vector<std::pair<std::string_view, Parts>>& parts) {
    // Items are joined by itemsJoin, with none before the first, so an empty list gives an empty
    // string.
    std::string out;
    for (const auto& [key, n] : parts) {
        if (!out.empty()) out += text::itemsJoin;
        out += fill(text::partsAlone, {forName(nameOf(*lineOf(s, key))), number(n)});
    }
    return out;
}

// "للزوج 1 × 4 = 4", or "للزوج 1" when the multiplier is 1.
std::string timesItem(const SolutionLine& line, Parts parts, Parts times) {
    // Example: the husband with 1 part of the spouse's problem of 4 and times 4 reads "للزوج 1 × 4
    // = 4". The product is computed here, not taken from the solution.
    const std::string name = forName(nameOf(line));
    if (times == 1) return fill(text::partsAlone, {name, number(parts)});
    return fill(text::partsTimes, {name, number(parts), number(times), number(parts * times)});
}

// The return: to whom, from which base, and beside a spouse how the
// spouse's problem and the return's meet.
std::vector<std::string> returnLines(const Solution& s) {
    // The names are built from the labels in raddTo order. Only the branch with no spouse and more
    // than one heir returned to uses them.
    std::string names;
    for (std::string_view key : s.raddTo) {
        if (!names.empty()) names += text::listSeparator;
        names += labelOfKey(s, key);
    }
    // The surplus goes back to the spouse alone only where the positions allow it and the one heir
    // returned to is a spouse. That case, like a return with no worked bases, is told in one line
    // from raddBase, and raddTo must not be empty.
    const bool toTheSpouse = s.positions.spouseReturn && s.raddTo.size() == 1 && isSpouse(s.raddTo.front());
    if (toTheSpouse || !s.returnBases) {
        const SolutionLine& spouse = *lineOf(s, s.raddTo.front());
        return {fill(text::raddToTheSpouse,
                     {std::string(nameOf(spouse)), number(s.raddBase),
                      std::string(wording::agreeing(text::onThem, kindOfKey(spouse.key), spouse.count))})};
    }
    const ReturnBases& r = *s.returnBases;
    const std::string spouseName =
        r.spouse.empty() ? std::string() : std::string(nameOf(*lineOf(s, r.spouse)));
    std::string opening;
    // The opening names one kind alone or the list, with the spouse named beside them when there
    // is one. Four templates cover the two choices.
    if (s.raddTo.size() == 1) {
        const std::string only(nameOf(*lineOf(s, s.raddTo.front())));
        opening = r.spouse.empty() ? fill(text::raddToOneKind, {only})
                                   : fill(text::raddToOneKindBesideTheSpouse, {only, spouseName});
    } else {
        opening = r.spouse.empty() ? fill(text::radd, {names})
                                   : fill(text::raddBesideTheSpouse, {names, spouseName});
    }
    std::vector<std::string> out{std::move(opening)};
    if (r.spouse.empty()) {
        // With no spouse and one kind, the base is their heads: one person needs no base, and
        // three daughters give 3. Otherwise the parts of those returned to, out of asl, give the
        // return base.
        if (r.byHeads) {
            const SolutionLine& only = *lineOf(s, s.raddTo.front());
            out.push_back(only.count == 1
                              ? std::string(text::returnToOne)
                              : fill(text::returnFromTheirHeads,
                                     {headsWord(only.count, femaleKind(only.key)), number(only.count)}));
        } else {
            out.push_back(fill(text::returnFromTheirParts,
                               {partsList(s, r.returnParts), number(s.asl), number(r.returnBase)}));
        }
        return out;
    }
    const SolutionLine& spouse = *lineOf(s, r.spouse);
    // Beside a spouse with one kind returned to, what is left goes to that kind whole. One
    // sentence then says the spouse's problem and the rest, and no multiplication follows.
    if (r.returnParts.size() == 1) {
        out.push_back(fill(text::spouseProblemOneKind,
                           {number(r.spouseBase), forName(nameOf(spouse)), number(r.spouseParts),
                            number(r.left), std::string(nameOf(*lineOf(s, r.returnParts.front().first)))}));
        return out;
    }
    out.push_back(fill(text::spouseProblem, {number(r.spouseBase), forName(nameOf(spouse)),
                                             number(r.spouseParts), number(r.left)}));
    out.push_back(fill(text::returnProblem, {number(r.returnBase), partsList(s, r.returnParts)}));
    // The combined base is the spouse's problem times r.times. Under divides it is the spouse's
    // problem itself.
    const Parts base = r.spouseBase * r.times;
    // Worked example, husband, daughter, mother: left 3 against return base 4 share nothing, so
    // the prime case says 4 × 4 = 16. The divides case names no new base.
    switch (r.leftAndBase()) {
        case ReturnBases::LeftAndBase::divides:
            out.push_back(
                fill(text::leftDivides, {number(r.left), number(r.returnBase), number(r.spouseBase)}));
            break;
        case ReturnBases::LeftAndBase::agree:
            out.push_back(
                fill(text::leftAgrees, {number(r.left), number(r.returnBase), agreementName(r.agreement),
                                        number(r.times), number(r.spouseBase), number(base)}));
            break;
        case ReturnBases::LeftAndBase::prime:
            out.push_back(fill(text::leftPrime, {number(r.left), number(r.returnBase), number(r.returnBase),
                                                 number(r.spouseBase), number(base)}));
            break;
    }
    std::string items = timesItem(spouse, r.spouseParts, r.times);
    for (const auto& [key, parts] : r.returnParts)
        items += std::string(text::itemsJoin) + timesItem(*lineOf(s, key), parts, r.left / r.agreement);
    out.push_back(fill(text::returnParts, {items}));
    return out;
}

// The lines of the given keys by name, each by its number of persons: a
// group's name after "سهام".
std::string namesOf(const Solution& s, const std::vector<std::string_view>& keys) {
    // Names are joined with nameJoin in the order of the keys given, so a group reads as the
    // report lists it.
    std::string out;
    for (std::string_view key : keys) {
        if (!out.empty()) out += text::nameJoin;
        out += std::string(nameOf(*lineOf(s, key)));
    }
    return out;
}

// The same with ل before the first: "للأخت الشقيقة والأخ لأب".
std::string forNames(const Solution& s, const std::vector<std::string_view>& keys) {
    // An empty list gives an empty string rather than a lone ل.
    return keys.empty() ? std::string() : forName(namesOf(s, keys));
}

// A broken group's parts on its heads and how they stand, before what it
// keeps.
std::string brokenGroupStart(const Solution& s, const Correction& c) {
    // The group counts as all female only when no key in it is a male kind. Males counts persons,
    // not lines, to choose the singular or plural wording.
    bool allFemale = true;
    Parts males = 0;
    for (std::string_view key : c.keys) {
        const bool female = femaleKind(key);
        allFemale = allFemale && female;
        if (!female) males += lineOf(s, key)->count;
    }
    std::string out = fill(text::brokenGroup, {namesOf(s, c.keys), number(c.parts),
                                               headsWord(c.persons, allFemale), number(c.heads)});
    // Heads differ from persons only when each male counts as two. For a son and two daughters, 3
    // persons on 4 heads, this adds the singular "the male counts as two".
    if (c.heads != c.persons) out += males == 1 ? text::maleCountsTwo : text::malesCountTwo;
    // When the greatest common divisor of parts and heads is above 1, the text names the agreement
    // by its fraction; otherwise it says parts and heads are prime to each other.
    out += c.agreement > 1 ? fill(text::partsAgreeWithHeads, {agreementName(c.agreement)})
                           : std::string(text::partsPrimeToHeads);
    return out;
}

// One broken group: its parts on its heads, how they stand, what it keeps.
std::string brokenGroupLine(const Solution& s, const Correction& c) {
    std::string out = brokenGroupStart(s, c);
    // With one broken group, its kept number is itself the multiplier. With several, each number
    // is only kept, to be compared in the lines that follow.
    const bool alone = s.corrections.size() == 1;
    if (c.agreement > 1)
        out += fill(alone ? text::agreementIsTheMultiplier : text::agreementKept, {number(c.multiplier)});
    else
        out += fill(alone ? text::headsAreTheMultiplier : text::headsKept, {number(c.multiplier)});
    return out;
}

std::string comparisonLine(const MultiplierComparison& m, bool first, bool last) {
    // The first comparison names the first two kept numbers. Each later one names the result so
    // far against the next group's number.
    std::string out =
        fill(first ? text::firstTwoKept : text::resultAndKept, {number(m.first), number(m.second)});
    switch (m.relation) {
        case Relation::equal: out += fill(text::keptEqual, {number(m.result)}); break;
        case Relation::within: out += fill(text::keptWithin, {number(m.result)}); break;
        case Relation::sharing: {
            // For sharing, the result is the first number divided by the gcd, times the second.
            // For example, 4 and 6 share a half (gcd 2), giving 2 × 6 = 12.
            const Parts g = std::gcd(m.first, m.second);
            out += fill(text::keptSharing,
                        {agreementName(g), number(m.first / g), number(m.second), number(m.result)});
            break;
        }
        case Relation::prime: out += fill(text::keptPrime, {number(m.result)}); break;
    }
    // Only the last comparison adds that its result is the multiplier of the problem.
    if (last) out += text::isTheMultiplier;
    return out;
}

// The grandfather's chapter before the ordinary correction: his third of
// the rest made whole, the siblings counted against him, the full sisters'
// share made whole, and the portions.
std::vector<std::string> grandfatherStepLines(const Solution& s, const GrandfatherSteps& g) {
    std::vector<std::string> out;
    // s.grandfather must be present whenever the steps are. Its choice decides the portion's
    // wording below.
    const GrandfatherChoice choice = s.grandfather->choice;
    if (g.thirdTimes > 1) {
        // 6 and 12 so multiplied are the two bases this chapter adds to the seven.
        const Parts base = checkedMul(s.asl, g.thirdTimes);
        out.push_back(fill(text::restHasNoWholeThird, {number(g.rest), number(s.asl), number(base)}) +
                      std::string(base == 18 || base == 36 ? text::addedBase : ""));
    }
    // The siblings counted against him form one group with him. Its kept number multiplies the
    // base as it stood before this step, beforeCounted.
    if (g.counted) {
        const Correction& c = *g.counted;
        out.push_back(brokenGroupStart(s, c) +
                      fill(c.agreement > 1 ? text::countedTimesAgreement : text::countedTimesHeads,
                           {number(g.beforeCounted), number(c.multiplier),
                            number(checkedMul(g.beforeCounted, c.multiplier))}));
    }
    const std::vector<std::string_view>& full = g.fullKeys;
    const std::vector<std::string_view>& paternal = g.paternalKeys;
    // A shareTimes of 2 means the sister's half; any other value over 1 means two thirds. Example:
    // 5 heads with no whole half become 5 × 2 = 10. beforeShare is filled twice because the
    // template names it twice.
    if (g.shareTimes > 1)
        out.push_back(
            fill(g.shareTimes == 2 ? text::halfNotWhole : text::twoThirdsNotWhole,
                 {forNames(s, full), number(g.beforeShare), number(g.beforeShare), number(g.base)}));
    std::string_view portion;
    switch (choice) {
        case GrandfatherChoice::thirdOfTheRest: portion = text::portionThirdOfTheRest; break;
        case GrandfatherChoice::sixth: portion = text::portionSixth; break;
        case GrandfatherChoice::thirdOfTheWhole: portion = text::portionThirdOfTheWhole; break;
        case GrandfatherChoice::sharing: portion = text::portionBySharing; break;
        default: break;
    }
    // The third of the rest and the sixth always have their portions said. Sharing and the third
    // of the whole are said only where siblings were counted against him. Any other choice leaves
    // the portion empty, and nothing is said.
    const bool saysPortions = choice == GrandfatherChoice::thirdOfTheRest ||
                              choice == GrandfatherChoice::sixth || (g.countedAgainstHim && !portion.empty());
    if (!saysPortions) return out;
    std::vector<std::string_view> siblings = full;
    siblings.insert(siblings.end(), paternal.begin(), paternal.end());
    out.push_back(fill(text::portions, {std::string(portion), number(g.grandfather), forNames(s, siblings),
                                        number(g.siblings)}));
    if (!g.countedAgainstHim) return out;
    // After the portions, the siblings' part is split: full brothers take all of it, or full
    // sisters take it all when the paternal ones keep nothing. Otherwise the sisters take their
    // half or two thirds and the rest goes to the paternal ones. Example: sister 5, paternal
    // brother 1.
    const bool oneSister = g.fullSisters == 1;
    if (g.fullBrothers)
        out.push_back(fill(text::allToTheFull, {forNames(s, full), forNames(s, paternal)}));
    else if (g.paternal == 0)
        out.push_back(fill(text::allToTheFullSisters,
                           {forNames(s, full), std::string(oneSister ? text::halfName : text::twoThirdsName),
                            forNames(s, paternal)}));
    else
        out.push_back(fill(
            text::fullSistersShare,
            {forNames(s, full), std::string(oneSister ? text::halfNominative : text::twoThirdsNominative),
             number(g.full), forNames(s, paternal), number(g.paternal)}));
    return out;
}

// The correction: each broken group, the kept numbers compared, and the base
// multiplied; or that the parts divide as they are.
std::vector<std::string> correctionLines(const Solution& s) {
    std::vector<std::string> out;
    // The grandfather's steps come first because their multiplications change the base that the
    // ordinary broken groups then divide.
    const GrandfatherSteps* steps = s.grandfatherSteps ? &*s.grandfatherSteps : nullptr;
    if (steps) out = grandfatherStepLines(s, *steps);
    for (const Correction& c : s.corrections) out.push_back(brokenGroupLine(s, c));
    for (std::size_t i = 0; i < s.comparisons.size(); ++i)
        out.push_back(comparisonLine(s.comparisons[i], i == 0, i + 1 == s.comparisons.size()));
    // A multiplier with no broken group listed comes from the grandfather's chapter when he is
    // present, so it gets his wording rather than the plain one.
    const std::string_view unexplained = s.grandfather ? text::correctedForTheGrandfather : text::correctedBy;
    // Beside the grandfather the number shown is the derived base, before any reduction. Dividing
    // it by the multiplier gives back the base before correcting.
    const Parts corrected = steps ? steps->derived : s.corrected;
    if (s.multiplier > 1)
        out.push_back(fill(s.corrections.empty() ? unexplained : text::correctedByTheMultiplier,
                           {number(corrected / s.multiplier), number(s.multiplier), number(corrected)}));
    else if (steps && (steps->counted || steps->shareTimes > 1))
        out.push_back(fill(text::correctedInTheSteps, {number(corrected)}));
    else
        out.push_back(fill(text::noCorrection, {number(corrected)}));
    // When every heir's parts share a factor, the derived base is reduced to the engine's
    // corrected base. The factor is named by its fraction.
    if (steps && steps->reduction > 1)
        out.push_back(fill(text::reducedBy,
                           {agreementName(steps->reduction), number(steps->derived), number(s.corrected)}));
    return out;
}

std::string fractionText(const Fraction& f) { return f.text(); }

// Where the grandfather shares with the siblings: what he is offered and
// which is best for him.
std::string grandfatherLine(const GrandfatherOptions& g) {
    std::string_view chosen;
    switch (g.choice) {
        case GrandfatherChoice::sharing: chosen = text::choiceSharing; break;
        case GrandfatherChoice::thirdOfTheRest: chosen = text::choiceThirdOfTheRest; break;
        case GrandfatherChoice::sixth: chosen = text::choiceSixth; break;
        case GrandfatherChoice::thirdOfTheWhole: chosen = text::choiceThirdOfTheWhole; break;
        // A choice outside these four gives an empty string, and solutionLines then adds no line.
        default: return {};
    }
    if (g.byArticle22)
        return fill(text::grandfatherSharingOrSixth, {fractionText(g.sharing), std::string(chosen)});
    // What is offered him, and of those the best; where two or all are the
    // best alike, none is better for him: they are equal for him (استوت له).
    std::vector<std::pair<std::string_view, Fraction>> offered = {{text::choiceSharing, g.sharing}};
    if (g.besideFixedHeirs)
        offered.insert(offered.end(),
                       {{text::choiceThirdOfTheRest, g.thirdOfTheRest}, {text::choiceSixth, g.sixth}});
    else
        offered.push_back({text::choiceThirdOfTheWhole, g.thirdOfTheWhole});
    Fraction best;
    // best starts from a default Fraction, and each offer can only raise it. Ties are gathered
    // after the maximum is known, so two equal offers both appear.
    for (const auto& [name, value] : offered) best = std::max(best, value);
    std::vector<std::string_view> tied;
    for (const auto& [name, value] : offered)
        if (value == best) tied.push_back(name);
    std::string verdict = fill(text::bestForHim, {std::string(chosen)});
    // Three ties can happen only beside fixed heirs, where three offers are weighed. Two ties are
    // named in the order offered, sharing first.
    if (tied.size() == 3)
        verdict = std::string(text::allAlikeForHim);
    else if (tied.size() > 1)
        verdict = fill(text::alikeForHim, {std::string(tied[0]), std::string(tied[1])});
    if (!g.besideFixedHeirs)
        return fill(text::grandfatherOfTwo,
                    {fractionText(g.sharing), fractionText(g.thirdOfTheWhole), verdict});
    return fill(text::grandfatherOfThree,
                {fractionText(g.sharing), fractionText(g.thirdOfTheRest), fractionText(g.sixth), verdict});
}

std::string aslLine(const Solution& s) {
    // The kind of base depends on what the heirs hold. Any fixed fraction, even on an excluded
    // line, gives the base of fixed shares, while residuaries alone give a base of heads.
    bool anyFixed = false, anyHeir = false;
    for (const SolutionLine& line : s.heirs) {
        anyFixed = anyFixed || line.fraction.has_value();
        anyHeir = anyHeir || line.status == HeirStatus::fixed || line.status == HeirStatus::residuary;
    }
    // The grandfather taking a third of the whole is checked first, because that base is worked
    // from his third rather than from the shares.
    if (s.grandfather && s.grandfather->choice == GrandfatherChoice::thirdOfTheWhole)
        return fill(text::aslOfTheGrandfathersThird, {number(s.asl)});
    if (anyFixed) return fill(text::aslOfFixedShares, {number(s.asl)});
    if (anyHeir) return fill(text::aslOfHeads, {number(s.asl)});
    return fill(text::aslOfNobody, {number(s.asl)});
}

// net: what the heirs divide, or none when no money is to be said.
std::string partsLine(const SolutionLine& line, Parts corrected, const std::optional<Fraction>& net,
                      bool ofWhatTheHeirsDivide, int decimals) {
    // A line with no per-head parts gets only "received nothing", with no parts, base or money.
    if (line.perHead <= 0) return fill(text::nothingReceived, {heirName(line)});
    const bool female = femaleKind(line.key);
    // The line gives the whole line's parts over the corrected base. For several persons it adds
    // each one's parts, so two sisters with 4 of 7 add "2 each".
    std::string out = fill(text::lineParts, {heirName(line), number(line.parts), number(corrected)});
    if (line.count > 1)
        out += fill(female ? text::perHeadFeminine : text::perHeadMasculine, {number(line.perHead)});
    if (!net) return out;
    // The money is worked from one person's parts, so for a line of several it is each one's
    // amount, not the line's.
    const std::string money = moneyText(moneyOf(line.perHead, *net, corrected), decimals);
    const bool each = line.count > 1;
    std::string_view words;
    // When something was taken out before dividing, the wording says it is of what the heirs
    // divide rather than of the estate.
    if (ofWhatTheHeirsDivide)
        words =
            each ? (female ? text::moneyOfEachFeminineOfTheDivided : text::moneyOfEachMasculineOfTheDivided)
                 : (female ? text::moneyOfOneFeminineOfTheDivided : text::moneyOfOneMasculineOfTheDivided);
    else
        words = each ? (female ? text::moneyOfEachFeminine : text::moneyOfEachMasculine)
                     : (female ? text::moneyOfOneFeminine : text::moneyOfOneMasculine);
    return out + fill(words, {money});
}

// The line that takes the debts and the bequest out of the estate, in their
// order, or empty when nothing came out first or no estate was given.
std::string takenOutLine(TakenFirst taken, int decimals) {
    // Nothing is said when nothing was taken out, or when the estate is zero or less.
    if ((!taken.debts() && !taken.bequest() && !taken.obligatory()) || taken.estate <= 0) return {};
    const auto amount = [&](std::int64_t units) { return amountText(Fraction(units), decimals); };
    std::string out = fill(text::estateTakenFrom, {amount(taken.estate)});
    if (taken.debts()) out += fill(text::debtsTakenOut, {amount(taken.debtsPaid)});
    if (taken.obligatory()) out += fill(text::obligatoryTakenOut, {amount(taken.obligatoryPaid)});
    if (taken.bequest()) {
        switch (taken.bequestOutcome) {
            // A bequest cut to the third names both what was paid and what was asked. One allowed
            // by consent names only what was paid.
            case BequestOutcome::thirdPaid:
                out +=
                    fill(text::bequestThirdTakenOut, {amount(taken.bequestPaid), amount(taken.bequestAsked)});
                break;
            case BequestOutcome::excessConsented:
                out += fill(text::bequestConsentedTakenOut, {amount(taken.bequestPaid)});
                break;
            default: out += fill(text::bequestTakenOut, {amount(taken.bequestPaid)}); break;
        }
    }
    return out;
}

std::string_view namedCaseNote(NamedCase named) {
    switch (named) {
        case NamedCase::umariyyaWithHusband:
        case NamedCase::umariyyaWithWife: return text::umariyyaNote;
        case NamedCase::minbariyya: return text::minbariyyaNote;
        case NamedCase::mushtaraka: return text::mushtarakaNote;
        case NamedCase::akdariyya: return text::akdariyyaNote;
        case NamedCase::none: break;
    }
    return {};
}

}  // namespace

// A single person reads "label: parts of base". Several take the masculine or feminine "each"
// form, with the count.
std::string rowPartsLine(const ReportRow& row, std::string_view label) {
    const std::string parts = number(row.share), base = number(row.base);
    if (row.count <= 1) return fill(text::lineParts, {std::string(label), parts, base});
    return fill(femaleKind(row.key) ? text::linePartsEachFeminine : text::linePartsEachMasculine,
                {std::string(label), number(row.count), parts, base});
}

std::string_view namedCaseName(NamedCase named) {
    switch (named) {
        case NamedCase::umariyyaWithHusband: return text::umariyyaWithHusband;
        case NamedCase::umariyyaWithWife: return text::umariyyaWithWife;
        case NamedCase::minbariyya: return text::minbariyya;
        case NamedCase::mushtaraka: return text::mushtaraka;
        case NamedCase::akdariyya: return text::akdariyya;
        case NamedCase::none: break;
    }
    return {};
}

std::string heirReasonLine(const SolutionLine& line) {
    return fill(text::heirReason, {heirName(line), line.reason});
}

// The obligatory bequest takes precedence. It gets its own wording alone, or one covering
// everything taken when debts or a bequest came out too. Empty when nothing came out first.
std::string dividedLine(const Fraction& net, TakenFirst taken, int decimals) {
    const std::string amount = amountText(net, decimals);
    if (taken.obligatory())
        return fill(taken.debts() || taken.bequest() ? text::dividedAfterAll : text::dividedAfterObligatory,
                    {amount});
    if (taken.debts() && taken.bequest()) return fill(text::dividedAfterDebtsAndBequest, {amount});
    if (taken.debts()) return fill(text::dividedAfterDebts, {amount});
    if (taken.bequest()) return fill(text::dividedAfterBequest, {amount});
    return {};
}

// Copies the settlement's amounts field by field. The bequest outcome decides how takenOutLine
// words the bequest.
TakenFirst takenFirst(const Settlement& settlement) {
    return {.estate = settlement.estate,
            .debtsPaid = settlement.debts,
            .obligatoryPaid = settlement.obligatory,
            .bequestAsked = settlement.bequestAsked,
            .bequestPaid = settlement.bequestPaid,
            .bequestOutcome = settlement.bequest};
}

std::vector<std::string> solutionLines(const Solution& s, std::int64_t net) {
    // Wraps the whole amount as a Fraction. The other arguments take the defaults of the
    // declaration.
    return solutionLines(s, std::optional<Fraction>(net));
}

std::vector<std::string> solutionLines(const Solution& s, const std::optional<Fraction>& divided,
                                       TakenFirst taken, int decimals) {
    // Money of nothing divided would read as if the heirs inherited nothing.
    const std::optional<Fraction> net = divided && *divided > 0 ? divided : std::nullopt;
    std::vector<std::string> out{std::string(text::heading), std::string(text::heirsHeading)};
    for (const SolutionLine& line : s.heirs) out.push_back(heirReasonLine(line));

    // Beside a spouse the return is worked from the spouse's own problem,
    // which takes the place of the base of all the shares.
    if (!s.returnBases || s.returnBases->spouse.empty()) out.push_back(aslLine(s));
    if (s.awl) out.push_back(fill(text::awl, {number(s.asl), number(*s.awl)}));
    if (s.grandfather)
        if (std::string line = grandfatherLine(*s.grandfather); !line.empty()) out.push_back(std::move(line));
    if (s.radd)
        for (std::string& line : returnLines(s)) out.push_back(std::move(line));
    // Parts that go to no listed heir go to the distant kindred when a spouse with parts is
    // present. The last such spouse line is the one named. Otherwise the text says nobody
    // inherits.
    if (s.unassigned > 0) {
        const SolutionLine* spouse = nullptr;
        for (const SolutionLine& line : s.heirs)
            if (isSpouse(line.key) && line.perHead > 0) spouse = &line;
        out.push_back(spouse ? fill(text::restToDistantKindred, {std::string(nameOf(*spouse))})
                             : std::string(text::nobodyInherits));
    }
    for (std::string& line : correctionLines(s)) out.push_back(std::move(line));

    // The divided amount, and before it what was taken out, appear only when something came out
    // first. Without them the money lines read as shares of the estate itself.
    const std::string divides = divided ? dividedLine(*divided, taken, decimals) : std::string();
    if (!divides.empty()) {
        if (std::string takenOut = takenOutLine(taken, decimals); !takenOut.empty())
            out.push_back(std::move(takenOut));
        out.push_back(divides);
    }
    out.push_back(std::string(text::partsHeading));
    for (const SolutionLine& line : s.heirs)
        out.push_back(partsLine(line, s.corrected, net, !divides.empty(), decimals));
    // The shared case worked under the position that shares has its own note. Every other named
    // case, or none, takes namedCaseNote.
    if (const std::string_view note =
            s.namedCase == NamedCase::mushtaraka && s.positions.sharedCase == SharedCasePosition::shares
                ? text::mushtarakaSharedNote
                : namedCaseNote(s.namedCase);
        !note.empty())
        out.push_back(std::string(note));
    if (s.grandfatherExcludesSiblings) out.push_back(std::string(text::grandfatherExcludesNote));
    // The article 22 note replaces the general sharing note. The general note is also left out in
    // the akdariyya, which has its own note.
    if (s.grandfatherByArticle22)
        out.push_back(std::string(text::grandfatherArticle22Note));
    else if (s.grandfather && s.namedCase != NamedCase::akdariyya)
        out.push_back(std::string(text::grandfatherSharesNote));
    return out;
}

}  // namespace qismator
