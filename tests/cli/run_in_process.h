// Runs the calculator in this process, as its command line would.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "run_calculator.h"

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    const int status = qismator::cli::runCalculator(args, out, err);
    return {status, out.str(), err.str()};
}
