// The report of a case of successive deaths as the report window shows it,
// and the living any of whom may die next.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "heirs.h"
#include "report_contents.h"
#include "settlement.h"
#include "solution.h"
#include "successive_deaths.h"

// The living who hold parts, in the order met: each one's name in the case
// and in the report.
std::vector<std::pair<std::string, std::string>> livingOf(const qismator::Chain& chain);

// The combined table, the lines about the amounts when any was given, the
// worked solution of each death and of the combination, and the living.
// solutions holds each death's problem worked out; with no settlement, the
// parts alone.
ReportContents combinedReport(const qismator::Chain& chain, const std::vector<qismator::Solution>& solutions,
                              const std::optional<qismator::Settlement>& settlement);
