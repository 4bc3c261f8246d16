/*
 * Writes a chain as report text. chainSolutionLines gives, for each death, its own problem's
 * solution lines followed by a paragraph on how it combines into the combined base, then each
 * holder's final parts and money. chainRows gives one table row per living holder. chainAmounts
 * and chainPaymentLines pass those rows, through asReportRows, to the shared payment code. Persons
 * are labelled by personLabel, which names a later death's heirs after the person whose death
 * brought them in.
 */
#include "successive_deaths_report.h"

#include <initializer_list>

#include "amount_texts.h"
#include "money.h"
#include "payments.h"
#include "report.h"
#include "solution_text.h"
#include "solution_texts.h"
#include "successive_deaths_texts.h"
#include "text_template.h"

namespace qismator {
namespace {

namespace text = successive_deaths_texts;
namespace words = solution_texts;

std::string number(Parts n) { return std::to_string(n); }

// "الابن 2", or the label alone for one person.
std::string shortLabel(const ChainPerson& person) {
    // An index of 0 means a single person, who is shown by the label alone.
    if (person.index == 0) return std::string(person.label);
    return fill(text::numbered, {std::string(person.label), number(person.index)});
}

bool female(const ChainPerson& person) { return femaleKind(person.key); }

std::vector<std::string> combinationLines(const Chain& chain, const DeathStep& step) {
    const ChainPerson& dead = chain.persons[step.deceased];
    // The his or hers wording follows the deceased's kind.
    const bool her = female(dead);
    const auto form = [her](const text::HisOrHers& texts) { return her ? texts.hers : texts.his; };
    std::string relation = fill(form(text::deceasedParts),
                                {personLabel(chain, dead), number(step.deceasedParts), number(step.base)});
    std::string multipliers;
    // Here gcd equals base and multiplier is 1. With 12 parts and a base of 6, heirsMultiplier is
    // 2; with equal parts and base it is 1 and nothing is multiplied.
    if (step.deceasedParts % step.base == 0) {
        // His parts divide on his problem: the combined base stays, and his
        // heirs' parts are multiplied by what each part of his problem holds.
        relation += step.deceasedParts == step.base ? std::string(text::partsEqualTheProblem)
                                                    : std::string(form(text::partsDivide));
        multipliers = step.heirsMultiplier == 1
                          ? fill(form(text::noMultiplication), {number(step.combinedBase)})
                          : fill(form(text::heirsMultipliedOnly),
                                 {number(step.heirsMultiplier), number(step.combinedBase)});
    } else if (step.gcd > 1) {
        relation += fill(text::partsAgree, {agreementName(step.gcd)});
        multipliers =
            fill(form(text::byTheAgreements),
                 {number(step.multiplier), number(step.heirsMultiplier), number(step.combinedBase)});
    } else {
        relation += text::partsPrime;
        multipliers = fill(form(text::byTheWhole), {number(step.multiplier), number(step.heirsMultiplier),
                                                    number(step.combinedBase)});
    }
    std::vector<std::string> out{std::move(relation), std::move(multipliers)};
    for (const StepShare& s : step.shares) {
        const std::string name = personLabel(chain, chain.persons[s.person]);
        // The wording follows where the parts came from; the last branch covers a person new in
        // this death, whose before is 0.
        if (s.before > 0 && s.inProblem > 0)
            out.push_back(
                fill(text::fromBoth, {name, number(s.before), number(step.multiplier), number(s.inProblem),
                                      number(step.heirsMultiplier), number(s.after)}));
        else if (s.before > 0)
            out.push_back(fill(text::fromTheEarlier,
                               {name, number(s.before), number(step.multiplier), number(s.after)}));
        else
            out.push_back(fill(text::fromTheLater,
                               {name, number(s.inProblem), number(step.heirsMultiplier), number(s.after)}));
    }
    return out;
}

}  // namespace

std::string deathOrdinal(std::size_t death) {
    // Deaths beyond the ordinals table, and 0, are written as digits.
    return death >= 1 && death <= text::ordinals.size() ? std::string(text::ordinals[death - 1])
                                                        : number(death);
}

std::string personLabel(const Chain& chain, const ChainPerson& person) {
    // steps[death - 1] is the step of the death in which the person first appears, because
    // steps[0] is the first death.
    if (person.death <= 1) return shortLabel(person);
    const ChainPerson& dead = chain.persons[chain.steps[person.death - 1].deceased];
    return fill(text::heirOf, {shortLabel(person), shortLabel(dead)});
}

std::array<std::string, 3> ChainRow::cells() const {
    // The middle cell is written "base\parts", so 36 and 13 give "36\13". The money cell is empty
    // when there is no money.
    return {label, number(base) + "\\" + number(parts), money ? moneyText(*money, decimals) : ""};
}

std::vector<ChainRow> chainRows(const Chain& chain, const Settlement& settlement) {
    // Money is only worked out when the settlement has money to divide.
    const std::optional<Fraction> net = settlement.moneyToDivide();
    std::vector<ChainRow> rows;
    for (const ChainPerson* person : chain.holders()) {
        std::optional<std::int64_t> money;
        if (net) money = moneyOf(person->parts, *net, chain.base);
        rows.push_back(
            {person, personLabel(chain, *person), chain.base, person->parts, money, settlement.decimals});
    }
    return rows;
}

std::vector<ReportRow> asReportRows(const std::vector<ChainRow>& rows) {
    std::vector<ReportRow> out;
    out.reserve(rows.size());
    for (const ChainRow& row : rows)
        out.push_back({row.label, 1, row.base, row.parts, row.money, row.decimals, row.person->key});
    return out;
}

ReportAmounts chainAmounts(const Chain& chain, const Settlement& settlement,
                           const std::vector<ChainRow>& rows) {
    ReportAmounts a{settlement, 0, 0, 0, payOut(settlement, asReportRows(rows))};
    // When the debts are not covered, the total, unassigned and rounding amounts stay 0.
    if (!settlement.debtsCovered) return a;
    Fraction total;
    for (const ChainRow& row : rows)
        if (row.money) total = total + Fraction(*row.money);
    a.total = total;
    // The unassigned money is net × unassigned / base. The rounding is the amount by which the
    // rounded individual sums and that money differ from net.
    a.unassigned = settlement.net * Fraction(chain.unassigned) / Fraction(chain.base);
    a.rounding = a.total + a.unassigned - settlement.net;
    return a;
}

std::vector<std::string> chainPaymentLines(const ReportAmounts& amounts, const std::vector<ChainRow>& rows) {
    return paymentLines(amounts, asReportRows(rows));
}

std::string chainReportText(const std::vector<ChainRow>& rows, std::string_view lineEnd) {
    std::string out;
    // Each row is written as "*  |  cell  |  cell" followed by lineEnd.
    auto line = [&](const auto& cells) {
        out += "*";
        for (const auto& cell : cells) {
            out += "  |  ";
            out += cell;
        }
        out += lineEnd;
    };
    line(text::headings);
    for (const ChainRow& row : rows) line(row.cells());
    return out;
}

std::vector<std::string> chainSolutionLines(const Chain& chain, const std::vector<Solution>& solutions,
                                            const Settlement& settlement) {
    std::vector<std::string> out;
    // The loop stops at the shorter of steps and solutions.
    for (std::size_t d = 0; d < chain.steps.size() && d < solutions.size(); ++d) {
        if (d > 0) out.emplace_back();
        const DeathStep& step = chain.steps[d];
        out.push_back(d == 0 ? std::string(text::firstProblem)
                             : fill(female(chain.persons[step.deceased]) ? text::laterProblemFeminine
                                                                         : text::laterProblemMasculine,
                                    {deathOrdinal(d + 1), personLabel(chain, chain.persons[step.deceased])}));
        for (std::string& line : solutionLines(solutions[d], std::nullopt)) out.push_back(std::move(line));
        // The first death has nothing to combine with.
        if (d == 0) continue;
        out.emplace_back(text::combinationHeading);
        for (std::string& line : combinationLines(chain, step)) out.push_back(std::move(line));
    }

    out.emplace_back();
    const std::optional<Fraction> divided = settlement.moneyToDivide();
    // Money per person is only shown for a positive amount, while the divided line is shown
    // whenever there is any amount.
    const std::optional<Fraction> net = divided && *divided > 0 ? divided : std::nullopt;
    const std::string divides =
        divided ? dividedLine(settlement.net, takenFirst(settlement), settlement.decimals) : std::string();
    if (!divides.empty()) out.push_back(divides);
    out.emplace_back(text::finalHeading);
    for (const ChainPerson* person : chain.holders()) {
        std::string line =
            fill(text::finalParts, {personLabel(chain, *person), number(person->parts), number(chain.base)});
        if (net) {
            const bool her = female(*person);
            // The wording names the divided amount only when the divided line was shown.
            const std::string_view money =
                divides.empty()
                    ? (her ? words::moneyOfOneFeminine : words::moneyOfOneMasculine)
                    : (her ? words::moneyOfOneFeminineOfTheDivided : words::moneyOfOneMasculineOfTheDivided);
            line += fill(money, {moneyText(moneyOf(person->parts, *net, chain.base), settlement.decimals)});
        }
        out.push_back(std::move(line));
    }
    // Parts that go to no listed heir get a line of their own.
    if (chain.unassigned > 0)
        out.push_back(fill(text::unassignedParts, {number(chain.unassigned), number(chain.base)}));
    return out;
}

}  // namespace qismator
