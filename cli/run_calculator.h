// The command-line calculator as a function, so that it can run in-process:
// the arguments (without the program name) in, the output and the errors out,
// and the exit status as the result.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report_amounts.h"

namespace qismator::cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kWriteFailed = 1;      // the export file or the output could not be written
inline constexpr int kBadArgument = 2;      // an argument was refused
inline constexpr int kNumbersTooLarge = 3;  // the calculation left the range of its numbers

int runCalculator(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The text below a report's rows where an amount was given: a blank line,
// the lines that say where the estate goes, and, where the money column does
// not pay out exactly, another blank line and what is paid.
std::string amountsText(const ReportAmounts& amounts, const std::vector<std::string>& payments);

// Prints text and checks that it reached the output: a full disk or a closed
// standard output must not pass for a printed result. kDone or kWriteFailed.
int print(std::ostream& out, std::ostream& err, const std::string& text);

}  // namespace qismator::cli
