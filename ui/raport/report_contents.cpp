/*
 * Fills a ReportContents from one calculation: its rows and the engine's line lists fill the first
 * six fields, the rest keep their defaults, and the solution's first line becomes its heading.
 */
#include "report_contents.h"

ReportContents reportContents(const qismator::Calculation& calculation) {
    ReportContents report{calculation.rows,
                          qismator::linesBeforeTheRows(calculation),
                          qismator::settledLines(calculation),
                          qismator::totalLines(calculation),
                          qismator::paymentLines(calculation),
                          qismator::excludedLines(calculation)};
    // The worked solution's lines open with its heading.
    std::vector<std::string> steps = qismator::solutionLines(calculation);
    if (!steps.empty()) {
        report.solutionHeading = std::move(steps.front());
        // The check above keeps begin() + 1 within the vector; a solution of only its heading
        // leaves solution empty.
        report.solution.assign(std::make_move_iterator(steps.begin() + 1),
                               std::make_move_iterator(steps.end()));
    }
    return report;
}
