/*
 * Builds the table of successive deaths from a chain and the rows of its final division. The
 * headings come first: the person, one per death, the combined base and the money. Each person
 * then gets the parts each death's problem gave him, followed by the parts and money of the
 * matching final row. A person who held no parts under any death gets no row at all.
 */
#include "combined_table.h"

#include <string>

#include "report_texts.h"
#include "solution.h"
#include "text_template.h"

using qismator::fill;

namespace {

std::string number(qismator::Parts n) { return std::to_string(n); }

std::string deathHeading(const qismator::Chain& chain, std::size_t d) {
    const qismator::DeathStep& step = chain.steps[d];
    // Only the first death's heading is just its base; a later one names the deceased, in the
    // feminine form for a woman, and gives his parts, the base and both multipliers.
    if (d == 0) return fill(report_texts::firstDeathColumn, {number(step.base)});
    const qismator::ChainPerson& dead = chain.persons[step.deceased];
    return fill(
        qismator::femaleKind(dead.key) ? report_texts::laterDeathColumnFeminine
                                       : report_texts::laterDeathColumn,
        {qismator::deathOrdinal(d + 1), qismator::personLabel(chain, dead), number(step.deceasedParts),
         number(step.base), number(step.heirsMultiplier), number(step.multiplier)});
}

}  // namespace

ReportTable combinedTable(const qismator::Chain& chain, const std::vector<qismator::ChainRow>& rows) {
    ReportTable table;
    const std::size_t deaths = chain.steps.size();
    table.headings.emplace_back(report_texts::personHeading);
    for (std::size_t d = 0; d < deaths; ++d) table.headings.push_back(deathHeading(chain, d));
    table.headings.push_back(fill(report_texts::combinedColumn, {number(chain.base)}));
    table.headings.emplace_back(report_texts::moneyHeading);

    // Each person's parts of each death's problem, where he had any.
    std::vector<std::vector<std::string>> cells(chain.persons.size(), std::vector<std::string>(deaths));
    // Marks the persons with positive parts under some death; only they become rows.
    std::vector<bool> held(chain.persons.size(), false);
    for (std::size_t d = 0; d < deaths; ++d)
        for (const qismator::StepShare& share : chain.steps[d].shares) {
            // The first death's problem is the chain's start: its parts are
            // those the persons hold after it.
            const qismator::Parts parts = d == 0 ? share.after : share.inProblem;
            // Zero parts leave the cell empty, so a name shows only under the deaths that gave him
            // something.
            if (parts > 0) {
                cells[share.person][d] = number(parts);
                held[share.person] = true;
            }
        }
    for (std::size_t p = 0; p < chain.persons.size(); ++p) {
        if (!held[p]) continue;
        const qismator::ChainPerson& person = chain.persons[p];
        std::vector<std::string> row;
        const std::string label = qismator::personLabel(chain, person);
        row.push_back(person.dead ? fill(qismator::femaleKind(person.key) ? report_texts::deadWoman
                                                                          : report_texts::deadMan,
                                         {label})
                                  : label);
        row.insert(row.end(), cells[p].begin(), cells[p].end());
        std::string parts, money;
        // The rows are matched by address, so they must point into this same chain's persons;
        // where several match the last wins, and where none does both cells stay empty.
        for (const qismator::ChainRow& r : rows)
            if (r.person == &person) {
                parts = number(r.parts);
                money = r.cells()[2];
                // The money column is kept once any matched row carries money.
                table.moneyColumn = table.moneyColumn || r.money.has_value();
            }
        row.push_back(parts);
        row.push_back(money);
        table.rows.push_back(std::move(row));
    }
    return table;
}
