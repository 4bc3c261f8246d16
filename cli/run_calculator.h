// The command-line calculator as a function, so that it can run in-process:
// the arguments (without the program name) in, the output and the errors out,
// and the exit status as the result.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace qismator::cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kWriteFailed = 1;      // the export file or the output could not be written
inline constexpr int kBadArgument = 2;      // an argument was refused
inline constexpr int kNumbersTooLarge = 3;  // the calculation left the range of its numbers

int runCalculator(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Prints text and checks that it reached the output: a full disk or a closed
// standard output must not pass for a printed result. kDone or kWriteFailed.
int print(std::ostream& out, std::ostream& err, const std::string& text);

}  // namespace qismator::cli
