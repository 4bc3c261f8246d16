// `qismator-calc --case FILE`: a case of successive deaths read from its
// file, the combined report, its JSON and worked solution, a case of one
// death as the plain arguments, and the files and arguments refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "run_in_process.h"
#include "temp_folder.h"

namespace {

// The first chain of the books: the sister leaves the same mother and a son.
constexpr const char* kSisterCase = R"({"estate": "3600", "deaths": [
  {"heirs": ["om", "akh3", "am1"]},
  {"deceased": "1:akh3", "heirs": ["om", "ibn"], "same": {"om": "1:om"}}]})";

// The fixture gives each test its own temporary folder. write() names the files case1.qismat,
// case2.qismat and so on from the counter, so each runCase in a test has its own file.
class Case : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        // ++n_ runs before the name is built, so the first file of a test is case1.qismat.
        const std::string path = folder_.file("case" + std::to_string(++n_) + ".qismat");
        writeBytes(path, text);
        return path;
    }
    // The path is kept in the member path_ and not in a local, because args holds string_views
    // into it that must outlive run(). Refusals also reads path_ afterwards to build the expected
    // message prefix.
    Outcome runCase(const std::string& text, std::vector<std::string_view> more = {}) {
        path_ = write(text);
        std::vector<std::string_view> args{"--case", path_};
        // The extra options go after "--case PATH", so each test controls their order relative to
        // the file.
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
    TempFolder folder_;
    // Holds the path of the file most recently written by runCase.
    std::string path_;
    int n_ = 0;
};

// The combined base is 36. The mother gets 3600 × 13 / 36 = 1300, the uncle 18/36 = 1800 and the
// son 5/36 = 500. 13 + 18 + 5 = 36, so the whole 3600 is paid. Each row reads "base\parts",
// followed by the amounts summary.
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

// The deceased's parts of the combined problem against his own problem, as
// the books compare them: equal, dividing on it, agreeing by a fraction, or
// sharing no factor; and what is multiplied for each, in his or her form.
TEST_F(Case, TheCombinationComparesThePartsWithTheProblemAsTheBooksDo) {
    // Each row holds a one-death-after-another file, the zero-based index of the "الجامعة:" block
    // to check, and the two lines that must begin that block.
    const struct {
        const char* name;
        const char* file;
        int death;  // the combination's place among the deaths' "الجامعة:" blocks
        const char* lines;
    } kCases[] = {
        {"equal", R"({"deaths": [{"heirs": ["zawj", "akh1"]},
           {"deceased": "1:akh1", "heirs": ["ibn"]}]})",
         0,
         "سهام الأخ الشقيق من الجامعة 1، وتصح مسألته من 1، وبينهما تماثل\n"
         "فلا تحتاج الجامعة إلى ضرب، ولكل وارث من مسألته سهامه منها، فتصح الجامعة من 2\n"},
        {"his parts divide on his problem", R"({"deaths": [{"heirs": ["zawja", "akh1"]},
           {"deceased": "1:akh1", "heirs": ["ibn"]}]})",
         0,
         "سهام الأخ الشقيق من الجامعة 3، وتصح مسألته من 1، وسهامه تنقسم على مسألته\n"
         "فلا تحتاج الجامعة إلى ضرب، وتضرب سهام كل وارث من مسألته في 3، فتصح الجامعة من 4\n"},
        {"her parts divide on her problem", R"({"deaths": [{"heirs": ["zawja", "ibn", "bint"]},
           {"deceased": "1:ibn", "heirs": ["om", "okht1", "am1"], "same": {"om": "1:zawja", "okht1": "1:bint"}},
           {"deceased": "1:bint", "heirs": ["zawj", "om", "am1"], "same": {"om": "1:zawja", "am1": "2:am1"}}]})",
         1,
         "سهام البنت من الجامعة 42، وتصح مسألتها من 6، وسهامها تنقسم على مسألتها\n"
         "فلا تحتاج الجامعة إلى ضرب، وتضرب سهام كل وارث من مسألتها في 7، فتصح الجامعة من 72\n"},
        {"his parts agree with his problem by a half", R"({"deaths": [{"heirs": ["zawja", "ibn", "bint"]},
           {"deceased": "1:ibn", "heirs": ["om", "okht1", "am1"], "same": {"om": "1:zawja", "okht1": "1:bint"}}]})",
         0,
         "سهام الابن من الجامعة 14، وتصح مسألته من 6، وبينهما توافق بالنصف\n"
         "فيضرب وفق مسألته 3 في الجامعة، ووفق سهامه 7 في سهام كل وارث من مسألته، فتصح الجامعة من 72\n"},
        {"her parts share no factor with her problem", R"({"deaths": [{"heirs": ["zawja", "ibn=2", "bint"]},
           {"deceased": "1:zawja", "heirs": ["ab", "ibn=2", "bint"],
            "same": {"ibn#1": "1:ibn#1", "ibn#2": "1:ibn#2", "bint": "1:bint"}}]})",
         0,
         "سهام الزوجة من الجامعة 5، وتصح مسألتها من 6، وبينهما تباين\n"
         "فتضرب مسألتها 6 في الجامعة، وسهامها 5 في سهام كل وارث من مسألتها، فتصح الجامعة من 240\n"},
    };
    // Each row runs with --explain so that the combination's reasoning is printed.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome r = runCase(c.file, {"--explain"});
        ASSERT_EQ(r.status, 0) << r.err;
        // at skips over death + 1 block headers. Death 0 takes the first block, and death 1
        // searches on past the first. After each header, at is moved past the header so the next
        // search starts beyond it.
        std::size_t at = 0;
        for (int d = 0; d <= c.death; ++d) {
            at = r.out.find("\nالجامعة:\n", at);
            ASSERT_NE(at, std::string::npos) << r.out;
            at += std::string("\nالجامعة:\n").size();
        }
        // Only the length of the expected lines is compared, so the per-heir lines that follow
        // them in the block are not checked here.
        EXPECT_EQ(r.out.substr(at, std::string(c.lines).size()), c.lines) << r.out;
    }
}

// The sister holds 1 part of her first problem's base 6, and her own problem has base 6. 1 and 6
// share no factor (tabayun), so the combination is multiplied by 6 (6 × 6 = 36) and her heirs'
// parts by her parts, 1. The first death has no deceased id.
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
    // Persons are identified as "death:key". The mother's entry is compared whole: 13 parts,
    // 13/36, money 1300, paid 1300.
    ASSERT_EQ(json["persons"].size(), 3u);
    EXPECT_EQ(json["persons"][0], nlohmann::json::parse(
                                      R"({"id": "1:om", "label": "الأم", "parts": 13, "fraction": "13/36",
                                          "money": 1300, "paid": 1300})"));
    EXPECT_EQ(json["persons"][2]["id"], "2:ibn");
    // The net amount in "exact" is a string, while money and paid are numbers here.
    EXPECT_EQ(json["amounts"]["net"]["exact"], "3600");
}

// The daughter leaves only her husband: half of her parts go to no listed
// heir, and the combination keeps them apart from the persons' parts.
TEST_F(Case, PartsOfNoListedHeirAfterDebts) {
    // 1200 - 200 leaves 1000. In the first death the husband takes 1/4, the daughter 2/4 and the
    // uncle 1/4, so the base is 4. Her own base is 2 with her husband's 1 part, which makes
    // tamathul. The base stays 4, and her husband's 1 part and the other 1 part are each worth
    // 250.
    const Outcome r = runCase(R"({"estate": "1200", "debts": "200", "deaths": [
        {"heirs": ["zawj", "bint", "am1"]}, {"deceased": "1:bint", "heirs": ["zawj"]}]})",
                              {"--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["combined_base"], 4);
    EXPECT_EQ(json["deaths"][1]["relation"], "tamathul");
    // The part that goes to no listed heir is counted apart and is not a person. Only the three
    // persons share the 750 total.
    EXPECT_EQ(json["unassigned_parts"], 1);
    EXPECT_EQ(json["persons"].size(), 3u);
    EXPECT_EQ(json["persons"][2]["id"], "2:zawj");
    EXPECT_EQ(json["persons"][2]["money"], 250);
    EXPECT_EQ(json["amounts"]["unassigned"]["exact"], "250");
    EXPECT_EQ(json["amounts"]["total"]["exact"], "750");
}

// Each death gets its own heading and solution, then the combination block. There every heir's
// parts are built as parts × multiplier plus, for her heirs, parts × her parts: the mother's 2 × 6
// + 1 × 1 = 13.
TEST_F(Case, ExplainWorksEachDeathAndTheCombination) {
    const Outcome r = runCase(kSisterCase, {"--explain"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {
             "\nالمسألة الأولى: مسألة الميت الأول\nالحل\n",
             "\nالمسألة الثانية: مسألة الأخ لأم أو الأخت، مات قبل قسمة التركة\nالحل\n",
             "\nالجامعة:\nسهام الأخ لأم أو الأخت من الجامعة 1، وتصح مسألته من 6، وبينهما تباين\n"
             "فتضرب مسألته 6 في الجامعة، وسهامه 1 في سهام كل وارث من مسألته، فتصح الجامعة من 36\n"
             "الأم: 2 × 6 + 1 × 1 = 13\n"
             "العم الشقيق وإلا فالعم لأب: 3 × 6 = 18\n"
             "الابن (من ورثة الأخ لأم أو الأخت): 5 × 1 = 5\n",
             "\nالسهام من الجامعة:\nالأم: 13 من 36، ونصيبها من التركة 1300\n",
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// A case under Egypt's law divides as the command line's --law egypt does,
// and a school given beside the file overrides its law.
TEST_F(Case, UnderEgyptsLaw) {
    // Under Egypt's law the grandfather takes 1 of base 2 beside the sister.
    const std::string egypt = R"({"law": "egypt", "deaths": [{"heirs": ["jad", "okht1"]}]})";
    const Outcome r = runCase(egypt, {"--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["positions"]["law"], "egypt");
    EXPECT_EQ(json["shares"]["jad"], 1);
    EXPECT_EQ(json["base"], 2);
    // These keys exist only in a case's JSON. Once they are erased, the rest must equal the plain
    // command line's JSON.
    for (const char* key : {"combined_base", "deaths", "persons", "unassigned_parts"}) json.erase(key);
    EXPECT_EQ(json, nlohmann::json::parse(run({"jad", "okht1", "--law", "egypt", "--json"}).out));
    // A school beside the file drops the law from the positions. Under hanafi the base is 1.
    const auto hanafi = nlohmann::json::parse(runCase(egypt, {"--school", "hanafi", "--json"}).out);
    EXPECT_FALSE(hanafi["positions"].contains("law"));
    EXPECT_EQ(hanafi["positions"]["spouse_return"], true);  // the law's, kept as a school keeps it
    EXPECT_EQ(hanafi["base"], 1);
}

// The children who died before, in a case of one death, divide as
// --predeceased does; refused under a school or in a chain of deaths.
TEST_F(Case, TheObligatoryBequest) {
    // The file's "predeceased" list corresponds to --predeceased bint:ibn=1 on the command line.
    const std::string file =
        R"({"estate": "400", "law": "egypt", "predeceased": [{"child": "bint", "children": {"ibn": 1}}],
            "deaths": [{"heirs": ["ibn", "bint"]}]})";
    // The plain, --json and --explain outputs must each match the command line's exactly.
    for (std::vector<std::string_view> options :
         {std::vector<std::string_view>{}, {"--json"}, {"--explain"}}) {
        std::vector<std::string_view> args = {"ibn",           "bint",       "--law",    "egypt",
                                              "--predeceased", "bint:ibn=1", "--estate", "400"};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome r = runCase(file, options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, run(args).out);
    }
    // --school hanafi removes Egypt's law, so the file's "predeceased" is refused.
    EXPECT_NE(runCase(file, {"--school", "hanafi"}).err.find("\"predeceased\": a child who died before"),
              std::string::npos);
    // Two deaths with "predeceased" set are refused, whatever the law.
    const Outcome chain = runCase(
        R"({"law": "egypt", "predeceased": [{"child": "bint", "children": {"ibn": 1}}],
            "deaths": [{"heirs": ["ibn", "am1"]}, {"deceased": "1:am1", "heirs": ["ibn"]}]})");
    EXPECT_NE(chain.err.find("a case of successive deaths cannot hold it"), std::string::npos) << chain.err;
}

// A death's distant kindred, and the method as a setting of the case,
// divide as --kin and --kindred do; refused in a chain of deaths.
TEST_F(Case, TheDistantKindred) {
    // Each "kin" entry has a path and an optional count. It corresponds to --kin PATH=COUNT, and
    // the file's "kindred" corresponds to --kindred.
    const std::string file = R"({"estate": "1000", "kindred": "qaraba", "deaths": [{"heirs": ["zawj"],
        "kin": [{"path": "om.okht1.ibn", "count": 2}, {"path": "om.akh1.bint"}]}]})";
    const Outcome r = runCase(file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run({"zawj", "--kin", "om.okht1.ibn=2", "--kin", "om.akh1.bint", "--kindred", "qaraba",
                          "--estate", "1000"})
                         .out);
    // Distant kindred inside a chain of two deaths are refused, and the message names the death
    // that holds them.
    const Outcome chain = runCase(R"({"deaths": [{"heirs": ["zawj", "am1"], "kin": [{"path": "bint.bint"}]},
        {"deceased": "1:am1", "heirs": ["ibn"]}]})");
    EXPECT_NE(chain.err.find("death 1, \"kin\": the distant kindred are divided for one death"),
              std::string::npos)
        << chain.err;
    // The path "ibn.ibn" is an heir. As with --kin, the refusal tells which key to give instead.
    EXPECT_NE(
        runCase(R"({"deaths": [{"heirs": ["zawj"], "kin": [{"path": "ibn.ibn"}]}]})").err.find("give it as"),
        std::string::npos);
}

// The same heirs and amounts as arguments print the same.
TEST_F(Case, OneDeathIsThePlainCalculation) {
    // A death's "heirs" may hold "--count" and its value as separate strings, as on the command
    // line.
    const std::string oneDeath =
        R"({"estate": "1000", "debts": "100", "deaths": [{"heirs": ["zawj", "okht1=2", "--count", "nakh2=2"]}]})";
    const std::vector<std::string_view> plain{"zawj",     "okht1=2", "--count", "nakh2=2",
                                              "--estate", "1000",    "--debts", "100"};
    // The plain and --explain outputs must match byte for byte.
    for (std::vector<std::string_view> options : {std::vector<std::string_view>{}, {"--explain"}}) {
        std::vector<std::string_view> args = plain;
        args.insert(args.end(), options.begin(), options.end());
        const Outcome r = runCase(oneDeath, options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, run(args).out);
    }
    auto json = nlohmann::json::parse(runCase(oneDeath, {"--json"}).out);
    // The husband's half (3 of 6) and the two sisters' two thirds (4 of 6) come to 7, so the
    // combined base is 7. The persons are the husband and the two sisters; the counted paternal
    // brothers add no person.
    EXPECT_EQ(json["combined_base"], 7);
    EXPECT_EQ(json["persons"].size(), 3u);
    for (const char* key : {"combined_base", "deaths", "persons", "unassigned_parts"}) json.erase(key);
    std::vector<std::string_view> args = plain;
    args.push_back("--json");
    EXPECT_EQ(json, nlohmann::json::parse(run(args).out));
}

// Each message is checked as a prefix after "qismator-calc: PATH: ". The whole error must be one
// line and shorter than the path plus 400 characters, so huge inputs have to be cut down in the
// report.
TEST_F(Case, Refusals) {
    const struct {
        std::string text;
        std::string message;  // after "qismator-calc: PATH: "
    } cases[] = {
        {"{\"deaths\": [", "not a JSON case: "},
        {"[1]", "not a case: expected an object with \"deaths\""},
        {R"({"estate": "1"})", "no \"deaths\""},
        {R"({"deaths": [{"heirs": ["zawj"]}], "schools": "hanafi"})", "unknown key \"schools\""},
        {R"({"deaths": [{"heirs": ["zawj"]}], "school": "sunni"})",
         "\"school\": \"sunni\": expected notes, hanafi, maliki, shafii or hanbali"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "law": "syria"})", "\"law\": \"syria\": expected egypt"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "law": "egypt", "school": "maliki"})",
         "\"school\": \"maliki\" beside \"law\": the law sets every position"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "law": "egypt", "predeceased": [{"child": "akh1"}]})",
         "\"predeceased\": \"akh1\": the child who died before is a son (ibn) or a daughter (bint)"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "law": "egypt", "predeceased": [{"child": "ibn", "children": {"ibnibn": 1}}]})",
         "\"predeceased\": \"ibnibn\": the bequest is reckoned here for the child's own sons"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "law": "egypt", "predeceased": [{"child": "ibn", "children": {"ibn": 0}}]})",
         "\"predeceased\": {…}: no son or daughter of the child is given"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "grandfather": "yes"})",
         "\"grandfather\": \"yes\": expected excludes, shares or article22"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "shared_case": 1})", "\"shared_case\": expected a text"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "spouse_return": "maybe"})",
         "\"spouse_return\": \"maybe\": expected no or yes"},
        {R"({"deaths": [{"heirs": ["zawj"]}], "decimals": 1})",
         "\"decimals\": 1: a currency has 0, 2 or 3 decimals"},
        {R"({"estate": "10.5", "deaths": [{"heirs": ["zawj"]}], "decimals": 0})", "\"estate\": "},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["ibn"], "debts": "5"}]})",
         "death 2: \"debts\" belongs to the whole case: only the first estate's amounts are divided"},
        {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["ibn"], "school": "maliki"}]})",
         "death 2: \"school\" belongs to the whole case, and every death is divided by it"},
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
        // Hostile files: a number no double holds, values nested far deeper
        // than a case, a 600,000-character key, a value with a line break.
        {R"({"estate": 1e999, "deaths": [{"heirs": ["ibn"]}]})",
         "not a JSON case: \"[json.exception.out_of_range.406] number overflow parsing '1e999'\""},
        {"{\"decimals\": " + std::string(100000, '[') + std::string(100000, ']') +
             R"(, "deaths": [{"heirs": ["ibn"]}]})",
         "values nested deeper than 16 levels, which no case needs"},
        {"{\"" + std::string(600000, 'k') + R"(": 1, "deaths": [{"heirs": ["ibn"]}]})",
         "unknown key \"" + std::string(40, 'k') + "\u2026\""},
        {[] {
             // This builds 5001 deaths: the first, then 5000 more that each name "1:ibn". The
             // count is reported before anything else about them is checked.
             std::string deaths = R"({"deaths": [{"heirs": ["ibn"]})";
             for (int d = 0; d < 5000; ++d) deaths += R"(, {"deceased": "1:ibn", "heirs": ["ibn"]})";
             return deaths + "]}";
         }(),
         "\"deaths\": 5001 deaths, more than the 100 a case may hold"},
        {"{\"school\": \"x\\nqismator-calc: 0\", \"deaths\": [{\"heirs\": [\"ibn\"]}]}",
         "\"school\": \"x?qismator-calc: 0\": expected notes"},
    };
    // Every file must give exit status 2, nothing on standard output, and exactly one newline on
    // standard error.
    for (const auto& c : cases) {
        const Outcome r = runCase(c.text);
        EXPECT_EQ(r.status, 2) << c.text.substr(0, 200);
        // The line break inside the school value appears as '?', which keeps the line single. Only
        // the first 40 characters of the 600,000-character key are shown, followed by an ellipsis.
        EXPECT_TRUE(r.err.starts_with("qismator-calc: " + path_ + ": " + c.message)) << r.err.substr(0, 400);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 400);
        EXPECT_LT(r.err.size(), path_.size() + 400) << "one short line";
        EXPECT_EQ(r.out, "");
    }
    // A path that cannot be opened is reported with its quoted name and a reason.
    const Outcome missing = run({"--case", "/nonexistent/case.qismat"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.starts_with("qismator-calc: cannot read \"/nonexistent/case.qismat\": "))
        << missing.err;
    // /dev/zero never ends. Reading stops at 1048576 bytes and reports the limit instead of
    // running on.
    const Outcome endless = run({"--case", "/dev/zero"});
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.err, "qismator-calc: /dev/zero: larger than a case can be (1048576 bytes)\n");
    // A folder given as the case fails to read, like a missing file.
    const Outcome folder = run({"--case", folder_.path().string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(folder.err.starts_with("qismator-calc: cannot read ")) << folder.err;
    // x.qismat does not exist, yet the message concerns the arguments. Arguments beside --case are
    // refused before the file is read.
    const Outcome beside = run({"--case", "x.qismat", "zawj"});
    EXPECT_EQ(beside.status, 2);
    EXPECT_EQ(beside.err,
              "qismator-calc: --case: the heirs come from the case file, and cannot be given beside it\n");
    // An amount beside --case is also refused.
    EXPECT_EQ(run({"--case", "x.qismat", "--estate", "5"}).status, 2);
    EXPECT_EQ(run({"--case", "x.qismat", "--compare"}).err,
              "qismator-calc: --case: the schools are compared for one death, and --compare cannot be given "
              "beside it\n");
    EXPECT_EQ(run({"--case", "x.qismat", "--case", "y.qismat"}).err,
              "qismator-calc: --case is given twice\n");
}

// The export holds only the table, with CRLF line endings and none of the amounts summary that the
// standard output shows.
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

// A case file names the father "ab" whatever his share: beside a son he is
// the holder of a sixth, as "ab2" on the command line, which keeps its own
// keys and refusals. The issue's sample: the wife dies leaving her father
// and the same children.
TEST_F(Case, TheFatherBesideASonIsReadByHisShare) {
    // Of 240 parts, each son takes 94 and is paid 4800 × 94 / 240 = 1880. The daughter takes 47
    // (940) and the wife's father 5 (100).
    const Outcome sample = runCase(R"({"estate": "4800", "deaths": [
        {"heirs": ["zawja", "ibn=2", "bint"]},
        {"deceased": "1:zawja", "heirs": ["ab", "ibn=2", "bint"],
         "same": {"ibn#1": "1:ibn#1", "ibn#2": "1:ibn#2", "bint": "1:bint"}}]})");
    EXPECT_EQ(sample.status, 0) << sample.err;
    EXPECT_NE(sample.out.find("*  |  الابن 1  |  240\\94  |  1880\n"
                              "*  |  الابن 2  |  240\\94  |  1880\n"
                              "*  |  البنت  |  240\\47  |  940\n"
                              "*  |  الأب (من ورثة الزوجة)  |  240\\5  |  100\n"),
              std::string::npos)
        << sample.out;
    // With a son present, "ab" and "ab2" print the same on the command line.
    EXPECT_EQ(run({"ab", "ibn=2", "bint"}).out, run({"ab2", "ibn=2", "bint"}).out);

    // One death in a file against the command line's own keys.
    const struct {
        const char* heirs;  // in the file, as JSON
        std::vector<std::string_view> plain;
    } cases[] = {
        {R"(["ab", "ibn=2", "bint"])", {"ab2", "ibn=2", "bint"}},
        {R"(["ibnibn", "ab", "om"])", {"ibnibn", "ab2", "om"}},
        {R"(["jad", "ibn", "om"])", {"jad2", "ibn", "om"}},
        {R"(["ab", "jad", "om"])", {"ab2", "jad", "om"}},
        {R"(["ab", "akh1=2", "zawja"])", {"ab2", "akh1=2", "zawja"}},
        {R"(["ab", "bint"])", {"ab", "bint"}},
        {R"(["ab2", "ibn"])", {"ab2", "ibn"}},
    };
    // Each file holding one death must print exactly what the command line prints with the keys in
    // the row's plain list. With only a daughter the key stays "ab", and "ab2" in a file is taken
    // as given.
    for (const auto& c : cases) {
        const Outcome r =
            runCase(std::string(R"({"estate": "1200", "deaths": [{"heirs": )") + c.heirs + "}]}");
        std::vector<std::string_view> plain = c.plain;
        plain.insert(plain.end(), {"--estate", "1200"});
        EXPECT_EQ(r.status, 0) << c.heirs << r.err;
        EXPECT_EQ(r.out, run(plain).out) << c.heirs;
    }
}

// Under the grandfather's sharing both kinds of brothers stand beside him, in
// a file as on the command line: the grandfather by either key, as the
// window saves him ("jad2"), and the position from the school or the switch.
TEST_F(Case, BothKindsOfBrothersBesideTheSharingGrandfather) {
    // jad and jad2 give the same output beside both brothers when --grandfather shares is given.
    const std::string plain =
        run({"zawj", "jad", "akh1", "akh2", "--grandfather", "shares", "--estate", "1200"}).out;
    EXPECT_EQ(run({"zawj", "jad2", "akh1", "akh2", "--grandfather", "shares", "--estate", "1200"}).out,
              plain);
    // The maliki school and the "grandfather" setting each make him share. jad in one file and
    // jad2 in the other must both match the command line.
    for (
        const char* file : {
            R"({"estate": "1200", "school": "maliki", "deaths": [{"heirs": ["zawj", "jad", "akh1", "akh2"]}]})",
            R"({"estate": "1200", "grandfather": "shares", "deaths": [{"heirs": ["zawj", "jad2", "akh1", "akh2"]}]})",
        }) {
        const Outcome r = runCase(file);
        EXPECT_EQ(r.status, 0) << file << r.err;
        EXPECT_EQ(r.out, plain) << file;
    }
    // Where he excludes them, the brothers are entered and excluded by him.
    const Outcome excluding =
        runCase(R"({"estate": "1200", "deaths": [{"heirs": ["zawj", "jad2", "akh1", "akh2"]}]})");
    EXPECT_EQ(excluding.status, 0) << excluding.err;
    EXPECT_EQ(excluding.out, run({"zawj", "jad", "--estate", "1200"}).out);
}

// Each person is paid his exact money rounded down, and the units left go
// to the largest remainders: the three deaths with 100 give 51.39, 19.44 and
// 29.17, rounded 51, 19, 29 (99); the unit goes to the uncle.
TEST_F(Case, PaymentsAddUpToTheEstate) {
    // The third death names "2:am1", the uncle who first appears in the second death.
    const std::string chain = R"({"estate": "100", "deaths": [
        {"heirs": ["zawja", "ibn", "bint"]},
        {"deceased": "1:ibn", "heirs": ["om", "okht1", "am1"], "same": {"om": "1:zawja", "okht1": "1:bint"}},
        {"deceased": "1:bint", "heirs": ["zawj", "om", "am1"], "same": {"om": "1:zawja", "am1": "2:am1"}}]})";
    const Outcome text = runCase(chain);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("مجموع ما يأخذه الورثة: 99\n"
                            "فرق التقريب: -1\n"
                            "\n"
                            "ما يدفع فعلا، إذ المبالغ في الجدول مقربة:\n"
                            "العم الشقيق وإلا فالعم لأب (من ورثة الابن): 20\n"
                            "ولمن سواهم ما ذكر أعلاه\n"
                            "مجموع ما يدفع، وهو الباقي للورثة تماما: 100\n"),
              std::string::npos)
        << text.out;

    // money is each person's amount rounded down. paid adds the lost unit, and the payments must
    // come to exactly 100 for the heirs.
    const auto json = nlohmann::json::parse(runCase(chain, {"--json"}).out);
    std::vector<int> paid, money;
    for (const auto& person : json["persons"]) {
        paid.push_back(person["paid"]);
        money.push_back(person["money"]);
    }
    EXPECT_EQ(paid, (std::vector<int>{51, 20, 29}));
    EXPECT_EQ(money, (std::vector<int>{51, 19, 29}));
    EXPECT_EQ(json["payments"],
              nlohmann::json::parse(R"({"debts": 0, "bequest": 0, "heirs": 100, "unassigned": 0})"));

    // With the debts above the estate nobody is paid.
    const auto nothing = nlohmann::json::parse(
        runCase(R"({"estate": "100", "debts": "200", "deaths": [{"heirs": ["om", "akh3", "am1"]},
                    {"deceased": "1:akh3", "heirs": ["ibn"]}]})",
                {"--json"})
            .out);
    // With debts of 200 against an estate of 100, the whole 100 goes to the debts and paid is null
    // for every person.
    EXPECT_EQ(nothing["persons"][0]["paid"], nullptr);
    EXPECT_EQ(nothing["payments"]["debts"], 100);
}

// The file's decimals and positions, and the command line's beside --case,
// which override them. A woman leaves her husband, her grandfather and a full
// brother; the husband dies leaving a son. Where the grandfather excludes the
// brother, base 2: grandfather 1, son 1; where he shares with him, base 4:
// grandfather 1, brother 1, son 2.
TEST_F(Case, SettingsOfTheFileAndOfTheCommandLine) {
    // The two deaths follow the scenario in the comment above. Each row adds settings to the file
    // and options to the command line.
    const std::string deaths = R"("deaths": [{"heirs": ["zawj", "jad", "akh1"]},
                                            {"deceased": "1:zawj", "heirs": ["ibn"]}])";
    // The format is "combined base:" followed by "id=parts" for each person, in the order the JSON
    // lists them.
    const char* excludes = "2: 1:jad=1 2:ibn=1";
    const char* shares = "4: 1:jad=1 1:akh1=1 2:ibn=2";
    const struct {
        const char* settings;  // the file's, before "deaths"
        std::vector<std::string_view> options;
        const char* parts;
        const char* school;
    } cases[] = {
        {"", {}, excludes, "notes"},
        {R"("school": "maliki",)", {}, shares, "maliki"},
        {R"("grandfather": "shares", "school": "hanafi",)", {}, shares, "hanafi"},
        {R"("school": "maliki",)", {"--school", "hanafi"}, excludes, "hanafi"},
        {R"("school": "maliki",)", {"--grandfather", "excludes"}, excludes, "maliki"},
        {R"("grandfather": "shares",)", {"--school", "notes"}, excludes, "notes"},
        {R"("school": "hanafi",)", {"--grandfather", "shares", "--school", "shafii"}, shares, "shafii"},
        {R"("school": "maliki",)", {"--school", "hanafi", "--grandfather", "shares"}, shares, "hanafi"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> options = c.options;
        options.push_back("--json");
        // Each settings string ends with a comma, so "{" + settings + deaths + "}" forms one JSON
        // object.
        const Outcome r = runCase(std::string("{") + c.settings + deaths + "}", options);
        ASSERT_EQ(r.status, 0) << c.settings << r.err;
        const auto json = nlohmann::json::parse(r.out);
        std::string parts = std::to_string(json["combined_base"].get<int>()) + ":";
        for (const auto& person : json["persons"])
            parts += " " + person["id"].get<std::string>() + "=" + std::to_string(person["parts"].get<int>());
        EXPECT_EQ(parts, c.parts) << c.settings;
        EXPECT_EQ(json["positions"]["school"], c.school) << c.settings;
    }

    // The return to a spouse: the brother dies leaving only a wife, who
    // takes his whole share with it, a quarter of it without.
    const std::string wife =
        R"("deaths": [{"heirs": ["zawj", "akh1"]}, {"deceased": "1:akh1", "heirs": ["zawja"]}]})";
    // Each tuple holds the file's opening, a --spouse-return value (empty means none) and the
    // expected base. With the return the wife takes the whole of the brother's estate, so the base
    // is 1 and, matching his 1 part, the combination stays 2. Without it she takes 1 of 4, and 1
    // against 4 gives 2 × 4 = 8.
    for (const auto& [file, option, base] : {std::tuple{R"({"spouse_return": "yes",)", "", 2},
                                             {R"({"spouse_return": true,)", "", 2},
                                             {R"({"spouse_return": "yes",)", "no", 8},
                                             {"{", "yes", 2},
                                             {"{", "", 8}}) {
        std::vector<std::string_view> options{"--json"};
        // *option is false only for the empty string, which adds no switch.
        if (*option) options.insert(options.end(), {"--spouse-return", option});
        const Outcome r = runCase(file + wife, options);
        ASSERT_EQ(r.status, 0) << file << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["combined_base"], base) << file << option;
    }

    // The decimals: the file's read its amounts, and the command line's override them.
    const std::string halalas =
        R"({"estate": "100.50", "decimals": 2, "deaths": [{"heirs": ["om", "akh3", "am1"]},
            {"deceased": "1:akh3", "heirs": ["om", "ibn"], "same": {"om": "1:om"}}]})";
    // With 2 decimals the estate is 100.50. The mother's 13/36 of it is 36.2916…, shown as 36.29.
    const Outcome two = runCase(halalas);
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_NE(two.out.find("*  |  الأم  |  36\\13  |  36.29\n"), std::string::npos) << two.out;
    // In the JSON, paid is the string "36.29" once the decimals are not 0.
    EXPECT_EQ(nlohmann::json::parse(runCase(halalas, {"--json"}).out)["persons"][0]["paid"], "36.29");
    EXPECT_NE(runCase(halalas, {"--decimals", "3"}).out.find("36.292"), std::string::npos);
    // --decimals 0 overrides the file's 2, so "100.50" is refused as the file's estate, and the
    // message carries the file's path.
    const Outcome whole = runCase(halalas, {"--decimals", "0"});
    EXPECT_EQ(whole.status, 2);
    EXPECT_TRUE(whole.err.starts_with("qismator-calc: " + path_ + ": \"estate\": ")) << whole.err;
}

// One death with settings is the plain calculation with the same options.
TEST_F(Case, OneDeathWithSettingsIsThePlainCalculation) {
    // One death with decimals and a school must equal the command line with the same options,
    // apart from the keys used only by a case.
    const Outcome r = runCase(
        R"({"estate": "1000.50", "decimals": 2, "school": "maliki", "deaths": [{"heirs": ["zawj", "jad", "akh1=2"]}]})",
        {"--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    // Each person is paid as the rows pay him.
    std::vector<nlohmann::json> rowsPaid, personsPaid;
    // The rows' paid lists, taken in order, must equal the persons' paid values, one by one.
    for (const auto& row : json["rows"])
        for (const auto& paid : row["paid"]) rowsPaid.push_back(paid);
    for (const auto& person : json["persons"]) personsPaid.push_back(person["paid"]);
    EXPECT_EQ(personsPaid, rowsPaid);
    for (const char* key : {"combined_base", "deaths", "persons", "unassigned_parts"}) json.erase(key);
    EXPECT_EQ(json, nlohmann::json::parse(run({"zawj", "jad", "akh1=2", "--estate", "1000.50", "--decimals",
                                               "2", "--school", "maliki", "--json"})
                                              .out));
}

}  // namespace
