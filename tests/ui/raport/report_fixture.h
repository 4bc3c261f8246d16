// Reports as the report command makes them, from the engine.
#pragma once

#include "calculation.h"
#include "report_contents.h"

inline ReportContents reportOf(const qismator::HeirSelection& heirs, const qismator::EstateAmounts& amounts) {
    return reportContents(qismator::calculate(heirs, amounts));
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

// A husband, a son, a full brother and two full sisters, estate 1000: the son
// takes 3 of 4 parts and the husband 1; the brother and the sisters are
// excluded by the son.
inline ReportContents sonExcludesTheSiblings() {
    qismator::HeirSelection heirs;
    heirs.null1 = false;
    heirs.ibn = true;
    heirs.akh1 = true;
    heirs.zawj = true;
    heirs.okht1 = true;
    heirs.nokht1 = 2;
    heirs.entered.akh1 = true;
    heirs.entered.okht1 = true;
    return reportOf(heirs, {.estate = 1000});
}
