// `qismator-calc --case FILE`: a case of successive deaths read from its
// file, the combined report, its JSON and worked solution, a case of one
// death as the plain arguments, and the files and arguments refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "run_in_process.h"
#include "temp_folder.h"

namespace {

// The first chain of the books: the sister leaves the same mother and a son.
constexpr const char* kSisterCase = R"({"estate": "3600", "deaths": [
  {"heirs": ["om", "akh3", "am1"]},
  {"deceased": "1:akh3", "heirs": ["om", "ibn"], "same": {"om": "1:om"}}]})";

class Case : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        const std::string path = folder_.file("case" + std::to_string(++n_) + ".qismat");
        writeBytes(path, text);
        return path;
    }
    Outcome runCase(const std::string& text, std::vector<std::string_view> more = {}) {
        path_ = write(text);
        std::vector<std::string_view> args{"--case", path_};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
    TempFolder folder_;
    std::string path_;
    int n_ = 0;
};

TEST_F(Case, TheCombinedReport) {
    const Outcome r = runCase(kSisterCase);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "*  |  الوارث  |  عدد أسهمه من الجامعة  |  نصيبه من التركة\n"
              "*  |  الأم  |  36\\13  |  1300\n"
              "*  |  العم الشقيق وإلا فالعم لأب  |  36\\18  |  1800\n"
              "*  |  الابن (من ورثة الأخ لأم أو الأخت)  |  36\\5  |  500\n"
              "\n"
              "التركة: 3600\n"
              "الديون ونفقات التجهيز: 0\n"
              "الوصية: 0\n"
              "الوصية المنفذة: 0\n"
              "الباقي للورثة: 3600\n"
              "مجموع ما يأخذه الورثة: 3600\n");
}

TEST_F(Case, Json) {
    const Outcome r = runCase(kSisterCase, {"--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["combined_base"], 36);
    ASSERT_EQ(json["deaths"].size(), 2u);
    EXPECT_EQ(json["deaths"][0]["deceased"], nullptr);
    EXPECT_EQ(json["deaths"][0]["base"], 6);
    const auto& sister = json["deaths"][1];
    EXPECT_EQ(sister["deceased"], "1:akh3");
    EXPECT_EQ(sister["parts"], 1);
    EXPECT_EQ(sister["base"], 6);
    EXPECT_EQ(sister["relation"], "tabayun");
    EXPECT_EQ(sister["multiplier"], 6);
    EXPECT_EQ(sister["heirs_multiplier"], 1);
    EXPECT_EQ(sister["combined_base"], 36);
    ASSERT_EQ(json["persons"].size(), 3u);
    EXPECT_EQ(json["persons"][0], nlohmann::json::parse(
                                      R"({"id": "1:om", "label": "الأم", "parts": 13, "fraction": "13/36",
                                          "money": 1300})"));
    EXPECT_EQ(json["persons"][2]["id"], "2:ibn");
    EXPECT_EQ(json["amounts"]["net"]["exact"], "3600");
}

// The daughter leaves only her husband: half of her parts go to no listed
// heir, and the combination keeps them apart from the persons' parts.
TEST_F(Case, PartsOfNoListedHeirAfterDebts) {
    const Outcome r = runCase(R"({"estate": "1200", "debts": "200", "deaths": [
        {"heirs": ["zawj", "bint", "am1"]}, {"deceased": "1:bint", "heirs": ["zawj"]}]})",
                              {"--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["combined_base"], 4);
    EXPECT_EQ(json["deaths"][1]["relation"], "tamathul");
    EXPECT_EQ(json["unassigned_parts"], 1);
    EXPECT_EQ(json["persons"].size(), 3u);
    EXPECT_EQ(json["persons"][2]["id"], "2:zawj");
    EXPECT_EQ(json["persons"][2]["money"], 250);
    EXPECT_EQ(json["amounts"]["unassigned"]["exact"], "250");
    EXPECT_EQ(json["amounts"]["total"]["exact"], "750");
}

TEST_F(Case, ExplainWorksEachDeathAndTheCombination) {
    const Outcome r = runCase(kSisterCase, {"--explain"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {
             "\nالمسألة الأولى: مسألة الميت الأول\nالحل\n",
             "\nالمسألة الثانية: مسألة الأخ لأم أو الأخت، مات قبل قسمة التركة\nالحل\n",
             "\nالجامعة:\nسهام الأخ لأم أو الأخت من الجامعة 1، وتصح مسألته من 6، وبينهما تباين\n"
             "فتضرب الجامعة في 6، وسهام كل وارث من مسألته في 1، فتصح الجامعة من 36\n"
             "الأم: 2 × 6 + 1 × 1 = 13\n"
             "العم الشقيق وإلا فالعم لأب: 3 × 6 = 18\n"
             "الابن (من ورثة الأخ لأم أو الأخت): 5 × 1 = 5\n",
             "\nالسهام من الجامعة:\nالأم: 13 من 36، ونصيبها من التركة 1300\n",
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// The same heirs and amounts as arguments print the same.
TEST_F(Case, OneDeathIsThePlainCalculation) {
    const std::string oneDeath =
        R"({"estate": "1000", "debts": "100", "deaths": [{"heirs": ["zawj", "okht1=2", "--count", "nakh2=2"]}]})";
    const std::vector<std::string_view> plain{"zawj",     "okht1=2", "--count", "nakh2=2",
                                              "--estate", "1000",    "--debts", "100"};
    for (std::vector<std::string_view> options : {std::vector<std::string_view>{}, {"--explain"}}) {
        std::vector<std::string_view> args = plain;
        args.insert(args.end(), options.begin(), options.end());
        const Outcome r = runCase(oneDeath, options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, run(args).out);
    }
    auto json = nlohmann::json::parse(runCase(oneDeath, {"--json"}).out);
    EXPECT_EQ(json["combined_base"], 7);
    EXPECT_EQ(json["persons"].size(), 3u);
    for (const char* key : {"combined_base", "deaths", "persons", "unassigned_parts"}) json.erase(key);
    std::vector<std::string_view> args = plain;
    args.push_back("--json");
    EXPECT_EQ(json, nlohmann::json::parse(run(args).out));
}

TEST_F(Case, Refusals) {
    const struct {
        std::string text;
        std::string message;  // after "qismator-calc: PATH: "
    } cases[] = {
        {"{\"deaths\": [", "not a JSON case: "},
        {"[1]", "not a case: expected an object with \"deaths\""},
        {R"({"estate": "1"})", "no \"deaths\""},
        {R"({"deaths": [{"heirs": ["zawj"]}], "school": "hanafi"})", "unknown key \"school\""},
        {R"({"estate": "x", "deaths": [{"heirs": ["zawj"]}]})", "\"estate\": "},
        {R"({"deaths": [{"heirs": ["zawj", "--estate", "5"]}]})",
         "death 1, \"heirs\": \"--estate\" is not an heir (only heir keys and --count)"},
        {R"({"deaths": [{"heirs": ["zawj", "wife"]}]})",
         "death 1, \"heirs\": unknown heir key \"wife\" (see --help)"},
        {R"({"deaths": [{"heirs": ["zawj"]}, {"heirs": ["ibn"]}]})", "death 2: no \"deceased\""},
        {R"({"deaths": [{"heirs": ["zawj"]}, {"deceased": "1:zawj", "heirs": ["ibn"], "same": {"ibn": "1:ibn", "ibn": "1:zawj"}}]})",
         "the key \"ibn\" is given twice in one object"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:ibn", "heirs": ["ibn"]}]})",
         "death 2: \"1:ibn\" names nobody met before"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["ibn"]},
              {"deceased": "1:akh3", "heirs": ["ibn"]}]})",
         "death 3: \"1:akh3\" has died already"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["om", "ibn"],
              "same": {"om": "1:akh"}}]})",
         "death 2: \"same\": \"om\" is made the same as \"1:akh\", who names nobody met before"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["om", "am1"]},
              {"deceased": "1:om", "heirs": ["akh1"], "same": {"akh1": "1:akh3"}}]})",
         "death 3: \"same\": \"akh1\" is made the same as \"1:akh3\", who has died"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["am1=2"],
              "same": {"am1#1": "1:am1", "am1#2": "1:am1"}}]})",
         "death 2: \"same\": \"1:am1\" is made the same as two of the heirs"},
    };
    for (const auto& c : cases) {
        const Outcome r = runCase(c.text);
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_TRUE(r.err.starts_with("qismator-calc: " + path_ + ": " + c.message)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const Outcome missing = run({"--case", "/nonexistent/case.qismat"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.starts_with("qismator-calc: cannot read \"/nonexistent/case.qismat\": "))
        << missing.err;
    const Outcome endless = run({"--case", "/dev/zero"});
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.err, "qismator-calc: /dev/zero: larger than a case can be (1048576 bytes)\n");
    const Outcome folder = run({"--case", folder_.path().string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(folder.err.starts_with("qismator-calc: cannot read ")) << folder.err;
    const Outcome beside = run({"--case", "x.qismat", "zawj"});
    EXPECT_EQ(beside.status, 2);
    EXPECT_EQ(beside.err,
              "qismator-calc: --case: the heirs come from the case file, and cannot be given beside it\n");
    EXPECT_EQ(run({"--case", "x.qismat", "--estate", "5"}).status, 2);
    EXPECT_EQ(run({"--case", "x.qismat", "--case", "y.qismat"}).err,
              "qismator-calc: --case is given twice\n");
}

TEST_F(Case, ExportSavesTheCombinedReport) {
    const std::string saved = folder_.file("report.txt");
    const Outcome r = runCase(kSisterCase, {"--export", saved});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readBytes(saved),
              "*  |  الوارث  |  عدد أسهمه من الجامعة  |  نصيبه من التركة\r\n"
              "*  |  الأم  |  36\\13  |  1300\r\n"
              "*  |  العم الشقيق وإلا فالعم لأب  |  36\\18  |  1800\r\n"
              "*  |  الابن (من ورثة الأخ لأم أو الأخت)  |  36\\5  |  500\r\n");
}

}  // namespace
