// The case file as the window writes it: its heirs as the calculator's
// arguments and its text, each read back to what was written.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "arguments.h"
#include "case_file.h"

namespace {

using namespace qismator;
using namespace qismator::cli;
using namespace qismator::cases;

HeirSelection parsed(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    const auto request = parseArguments(views);
    if (const auto* refused = std::get_if<ArgumentError>(&request)) ADD_FAILURE() << refused->message;
    return std::get<CalculatorRequest>(request).heirs;
}

// Every field the engine and the window read, each named.
std::vector<std::pair<std::string, int>> fields(const HeirSelection& h) {
    std::vector<std::pair<std::string, int>> out;
    for (const HeirKeyInfo& heir : kHeirKeys) out.emplace_back(heir.key, h.*heir.flag);
    for (const CountInfo& count : kCounts) out.emplace_back(count.name, h.*count.count);
    out.insert(out.end(), {{"entered akh1", h.entered.akh1},
                           {"entered akh2", h.entered.akh2},
                           {"entered okht1", h.entered.okht1},
                           {"entered okht2", h.entered.okht2},
                           {"entered akh3", h.entered.akh3}});
    return out;
}

TEST(HeirArguments, ReadBackAsTheSameSelection) {
    // Selections as the window makes them: the father in both roles, a
    // sibling kind entered and then excluded, the son's sons of the further
    // generation, granddaughters of both, nobody at all.
    HeirSelection excludedBrothers = parsed({"ab", "ab2", "om"});
    excludedBrothers.entered.akh1 = true;
    excludedBrothers.nakh1 = 3;
    HeirSelection nobody;
    nobody.null2 = true;
    const std::vector<HeirSelection> selections = {
        parsed({"zawja=3", "ibn=2", "bint"}),
        excludedBrothers,
        parsed({"ibnibn=4", "f1.ibnibn2", "f3.bintibn1=2", "f3.bintibn2", "jada=2"}),
        parsed({"jad", "jad2", "akh3=2", "okht1"}),
        nobody,
    };
    for (const HeirSelection& selection : selections) {
        const std::vector<std::string> args = heirArguments(selection);
        EXPECT_EQ(fields(parsed(args)), fields(selection)) << ::testing::PrintToString(args);
    }
    EXPECT_EQ(heirArguments(excludedBrothers),
              (std::vector<std::string>{"ab", "ab2", "om", "--count", "nakh1=3"}));
}

TEST(CaseFileText, ReadBackAsTheSameCase) {
    CaseFile file;
    file.estate = "7200.50";
    file.decimals = 2;
    file.positions.grandfather = GrandfatherPosition::shares;
    file.bequest = "100";
    file.bequestConsent = true;
    file.deaths = {{{"zawja", "ibn", "bint"}, "", {}},
                   {{"om", "okht1", "am1"}, "1:ibn", {{"okht1", "1:bint"}, {"om", "1:zawja"}}}};
    const auto read = readCaseFile(caseFileText(file));
    ASSERT_TRUE(std::holds_alternative<CaseFile>(read)) << std::get<CaseError>(read).message;
    const CaseFile& back = std::get<CaseFile>(read);
    EXPECT_EQ(back.estate, file.estate);
    EXPECT_EQ(back.debts, "0");
    EXPECT_EQ(back.bequest, file.bequest);
    EXPECT_TRUE(back.bequestConsent);
    EXPECT_EQ(back.decimals, 2);
    EXPECT_EQ(back.positions, file.positions);
    ASSERT_EQ(back.deaths.size(), 2u);
    EXPECT_EQ(back.deaths[1].heirs, file.deaths[1].heirs);
    EXPECT_EQ(back.deaths[1].deceased, "1:ibn");
    EXPECT_EQ(back.deaths[1].same, file.deaths[1].same);

    const auto solved = solveCase(back);
    ASSERT_TRUE(std::holds_alternative<SolvedCase>(solved)) << std::get<CaseError>(solved).message;
    EXPECT_EQ(std::get<SolvedCase>(solved).chain.steps.size(), 2u);
}

// A law is written as "law", and read back with its positions, one switch
// changed after it as well, and the children who died before.
TEST(CaseFileText, TheLawReadBack) {
    CaseFile file;
    file.school = School::egypt;
    file.positions = positionsOf(School::egypt);
    file.positions.sharedCase = SharedCasePosition::separate;
    file.deaths = {{{"jad", "okht1"}, "", {}}};
    file.predeceased = {{HeirKind::bint, 2, 1}};
    const std::string text = caseFileText(file);
    EXPECT_NE(text.find("\"law\": \"egypt\""), std::string::npos) << text;
    const auto read = readCaseFile(text);
    ASSERT_TRUE(std::holds_alternative<CaseFile>(read)) << std::get<CaseError>(read).message;
    EXPECT_EQ(std::get<CaseFile>(read).school, School::egypt);
    EXPECT_EQ(std::get<CaseFile>(read).positions, file.positions);
    EXPECT_EQ(std::get<CaseFile>(read).predeceased, file.predeceased);
}

}  // namespace
