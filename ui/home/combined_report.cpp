/*
 * Builds the report of successive deaths from a single list of rows that chainRows derives from
 * the chain and a settlement. The table and its text come from those rows, the amount lines only
 * when a settlement was given, then the worked solution lines and the living.
 */
#include "combined_report.h"

#include "combined_table.h"
#include "report_amounts.h"
#include "solution.h"
#include "successive_deaths_report.h"

// Pairs each holder's id with its label from personLabel, in the order holders returns them.
std::vector<std::pair<std::string, std::string>> livingOf(const qismator::Chain& chain) {
    std::vector<std::pair<std::string, std::string>> living;
    for (const qismator::ChainPerson* person : chain.holders())
        living.emplace_back(person->id, qismator::personLabel(chain, *person));
    return living;
}

ReportContents combinedReport(const qismator::Chain& chain, const std::vector<qismator::Solution>& solutions,
                              const std::optional<qismator::Settlement>& settlement) {
    // Without a settlement, settle is called with empty amounts and no consent, so chainRows and
    // chainSolutionLines still receive one.
    const qismator::Settlement settled = settlement.value_or(qismator::settle({}, false));
    std::vector<qismator::ChainRow> rows = qismator::chainRows(chain, settled);
    // Without an amount the report keeps to the parts: lines of zeros would say nothing.
    if (!settlement) {
        // The money is cleared before the table and text are made, so both are built from the
        // parts alone.
        for (qismator::ChainRow& row : rows) row.money.reset();
    }
    ReportContents report;
    report.combined = combinedTable(chain, rows);
    report.combinedText = qismator::chainReportText(rows);
    if (settlement) {
        const qismator::ReportAmounts amounts = qismator::chainAmounts(chain, settled, rows);
        report.settled = qismator::settledLines(amounts);
        report.totals = qismator::totalLines(amounts);
        report.payments = qismator::chainPaymentLines(amounts, rows);
    }
    // Built in both cases, from settled, whether or not amounts were given.
    report.solution = qismator::chainSolutionLines(chain, solutions, settled);
    report.living = livingOf(chain);
    return report;
}
