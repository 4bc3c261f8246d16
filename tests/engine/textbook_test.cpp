// Every solved case of the textbook table comes out as the book gives it:
// each heir's fraction of the estate per person, and nothing for anyone the
// book does not name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arguments.h"
#include "calcule.h"
#include "textbook_cases.h"

namespace qismator {
namespace {

using testing::textbookCases;

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        if (blank != 0) out.push_back(text.substr(0, blank));
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return out;
}

struct Fraction {
    Parts numerator, denominator;
};

// The per-person fractions the case names, "ab=5/6 om=1/6" by key.
std::map<std::string, Fraction, std::less<>> expectedFractions(std::string_view text) {
    std::map<std::string, Fraction, std::less<>> out;
    for (std::string_view word : words(text)) {
        const std::size_t equals = word.find('='), slash = word.find('/');
        out[std::string(word.substr(0, equals))] = {std::stoll(std::string(word.substr(equals + 1, slash))),
                                                    std::stoll(std::string(word.substr(slash + 1)))};
    }
    return out;
}

// One person's parts by key: the father's and the grandfather's two roles
// together, under "ab" and "jad".
std::map<std::string, Parts, std::less<>> partsPerPerson(const ShareState& state) {
    std::map<std::string, Parts, std::less<>> out;
    for (int k = 0; k < kSlotCount; ++k) {
        std::string key(kSlotNames[k]);
        if (key == "ab2") key = "ab";
        if (key == "jad2") key = "jad";
        out[key] += state.share[k];
    }
    return out;
}

TEST(Textbook, EveryCaseAsTheBookSolvesIt) {
    for (const auto& c : textbookCases()) {
        SCOPED_TRACE(std::string(c.id) + ": " + std::string(c.family) + " (" + std::string(c.source) + ")");
        const std::vector<std::string_view> args = words(c.args);
        const auto request = cli::parseArguments(args);
        ASSERT_TRUE(std::holds_alternative<cli::CalculatorRequest>(request)) << c.args;
        const ShareState state = calcule(std::get<cli::CalculatorRequest>(request).heirs);

        const auto expected = expectedFractions(c.expected);
        for (const auto& [key, parts] : partsPerPerson(state)) {
            const auto want = expected.find(key);
            if (want == expected.end()) {
                EXPECT_LE(parts, 0) << key << " receives a share the book does not give";
            } else if (want->second.numerator == 0) {
                EXPECT_LE(parts, 0) << key << " should receive nothing";
            } else {
                // parts / base == n / d, compared without division.
                EXPECT_EQ(parts * want->second.denominator, want->second.numerator * state.base)
                    << key << ": " << parts << "/" << state.base << ", the book gives "
                    << want->second.numerator << "/" << want->second.denominator;
            }
        }
    }
}

}  // namespace
}  // namespace qismator
