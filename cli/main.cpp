/*
 * Passes the arguments after the program name to runCalculator and exits with its status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "run_calculator.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return qismator::cli::runCalculator(args, std::cout, std::cerr);
}
