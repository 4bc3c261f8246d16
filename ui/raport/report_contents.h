// One calculation as the report window shows, saves and prints it.
#pragma once

#include <string>
#include <vector>

#include "report.h"
#include "report_amounts.h"

struct ReportContents {
    // The table, in the report's order.
    std::vector<qismator::ReportRow> rows = {};
    // The lines below the rows; none when no amount was given.
    std::vector<qismator::AmountLine> amounts = {};
    // What is paid out, below them, where it differs from the money column.
    std::vector<std::string> payments = {};
    // The worked solution, a step or an heir a line.
    std::vector<std::string> solution = {};
};
