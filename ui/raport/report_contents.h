// One calculation as the report window shows, saves and prints it: its
// texts made once, in the parts the window and the printed page lay out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation.h"
#include "compare_schools.h"
#include "positions.h"
#include "report.h"
#include "report_amounts.h"

// A table of headings and cells, right to left: the combined division of
// successive deaths, a column for each death's problem beside its persons.
struct ReportTable {
    std::vector<std::string> headings = {};
    std::vector<std::vector<std::string>> rows = {};
    bool moneyColumn = false;  // the last column holds money
};

struct ReportContents {
    // The table, in the report's order.
    std::vector<qismator::ReportRow> rows = {};
    // Lines of the table before the rows: the obligatory bequest's block,
    // under Egypt's law; none otherwise.
    std::vector<qismator::ReportCells> before = {};
    // What comes out of the estate before the heirs, from the estate to the
    // net; none when no amount was given.
    std::vector<qismator::AmountLine> settled = {};
    // The lines that sum the table up; none when no amount was given.
    std::vector<qismator::AmountLine> totals = {};
    // What is paid out, below them, where it differs from the money column.
    std::vector<std::string> payments = {};
    // The relatives excluded by nearer ones, a line each under the table, as
    // the saved text lists them; none when nobody is excluded.
    std::vector<std::string> excluded = {};
    // The worked solution: its heading, then a step or an heir a line.
    std::string solutionHeading = {};
    std::vector<std::string> solution = {};
    // The positions the calculation followed, and the school whose preset
    // they started from.
    qismator::School school = qismator::School::notes;
    qismator::Positions positions = {};
    // Each heir's fraction under every school, with its money when an amount
    // is divided, and the currency's decimals that money is shown with.
    std::vector<qismator::ComparedHeir> comparison = {};
    int decimals = 0;
    // For successive deaths, the combined table in the place of the rows,
    // and the text the table is saved as.
    std::optional<ReportTable> combined = std::nullopt;
    std::string combinedText = {};
    // The living who hold parts, any of whom may die before the division:
    // each one's name in the case ("1:ibn#2") and in the report ("الابن 2").
    std::vector<std::pair<std::string, std::string>> living = {};
};

// The report of a calculation.
ReportContents reportContents(const qismator::Calculation& calculation);
