// The worked solutions of classical cases, compared line for line and code
// point for code point with the texts in data/classical_solutions.txt: the
// named cases, a correction over several groups, the return with and without
// a spouse, the grandfather under each position, a residuary group of males
// and females, and debts and a bequest taken out first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arguments.h"
#include "settlement.h"
#include "solution.h"
#include "solution_text.h"

namespace qismator {
namespace {

struct ClassicalCase {
    std::string args;
    std::vector<std::string> lines;
};

std::vector<ClassicalCase> readCases() {
    std::ifstream file(QISMATOR_ENGINE_TEST_DATA "/classical_solutions.txt");
    std::vector<ClassicalCase> cases;
    std::string line;
    bool inCase = false;
    while (std::getline(file, line)) {
        if (line.starts_with("$ ")) {
            cases.push_back({line.substr(2), {}});
            inCase = true;
        } else if (line.empty()) {
            inCase = false;
        } else if (inCase) {
            cases.back().lines.push_back(line);
        }
    }
    return cases;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

TEST(ClassicalSolutions, WordForWordAsTheBooksWriteThem) {
    const std::vector<ClassicalCase> cases = readCases();
    ASSERT_FALSE(cases.empty());
    for (const ClassicalCase& c : cases) {
        SCOPED_TRACE(c.args);
        const std::vector<std::string_view> args = words(c.args);
        const auto parsed = cli::parseArguments(args);
        ASSERT_TRUE(std::holds_alternative<cli::CalculatorRequest>(parsed));
        const auto& request = std::get<cli::CalculatorRequest>(parsed);
        const Settlement settlement = settle(request.amounts, request.bequestConsent);
        const std::vector<std::string> lines =
            solutionLines(solve(request.heirs, request.positions), settlement.moneyToDivide(),
                          takenFirst(settlement), settlement.decimals);
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
}  // namespace qismator
