// Reports as the report command makes them, from the engine.
#pragma once

#include "calcule.h"
#include "report_contents.h"
#include "settlement.h"
#include "solution.h"
#include "solution_text.h"

inline ReportContents reportOf(const qismator::HeirSelection& heirs, const qismator::EstateAmounts& amounts) {
    const qismator::Settlement settlement = qismator::settle(amounts, false);
    ReportContents report;
    report.rows = qismator::reportRows(heirs, qismator::calcule(heirs), settlement);
    const qismator::ReportAmounts totals = qismator::reportAmounts(settlement, report.rows);
    report.amounts = qismator::amountLines(totals);
    report.payments = qismator::paymentLines(totals, report.rows);
    report.solution = qismator::solutionLines(qismator::solve(heirs), settlement.moneyToDivide(),
                                              qismator::takenFirst(settlement), settlement.decimals);
    return report;
}

// A husband and two full sisters: base 6, increased to 7; the husband 3
// parts, each sister 2. Of 1000 they take 429 and 286 each, 1001 in all;
// the husband is paid 428.
inline ReportContents husbandAndTwoFullSisters() {
    qismator::HeirSelection heirs;
    heirs.zawj = true;
    heirs.okht1 = true;
    heirs.nokht1 = 2;
    heirs.entered.okht1 = true;
    return reportOf(heirs, {.estate = 1000});
}
