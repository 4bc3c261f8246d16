// What the calculator prints: the report text, and the same result as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "run_in_process.h"

using namespace qismator::cli;

namespace {

const std::string kHeadingLine =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة";

}  // namespace

TEST(Output, ReportTextWithLineFeeds) {
    // Husband and two full sisters: the increase from 6 to 7.
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kHeadingLine +
                         "\n"
                         "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\n"
                         "*  |  الزوج  |  1  |  7\\3  |  429\n");
}

TEST(Output, ExplainPrintsTheWorkedSolutionAfterTheReport) {
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000", "--explain"});
    EXPECT_EQ(r.status, kDone);
    const std::string report = run({"zawj", "okht1=2", "--estate", "1000"}).out;
    ASSERT_TRUE(r.out.starts_with(report + "\nالحل\n"));
    EXPECT_NE(r.out.find("عالت المسألة من 6 إلى 7"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("الزوج: 3 من 7، ونصيبه من التركة 429\n"));
}

TEST(Output, NobodyGivesTheHeadingAlone) { EXPECT_EQ(run({}).out, kHeadingLine + "\n"); }

TEST(Output, Json) {
    // Mother and one daughter: the return brings the base from 6 to 4; of an
    // estate of 10 the daughter's 7.5 and the mother's 2.5 round to the even.
    const Outcome r = run({"--json", "om", "bint", "--estate", "10"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(r.out, R"({
  "base": 4,
  "shares": {
    "bint": 3,
    "bintibn1": 0,
    "ab2": 0,
    "jad2": 0,
    "om": 1,
    "jada": 0,
    "okht1": 0,
    "okht2": 0,
    "zawj": 0,
    "zawja": 0,
    "akh3": 0,
    "bintibn2": 0,
    "ibn": 0,
    "ibnibn": 0,
    "ab": 0,
    "jad": 0,
    "akh1": 0,
    "akh2": 0,
    "ibnakh1": 0,
    "ibnakh2": 0,
    "am1": 0,
    "ibnam1": 0,
    "am2": 0,
    "ibnam2": 0
  },
  "estate": 10,
  "rows": [
    {
      "label": "البنت",
      "count": 1,
      "parts": "4\\3",
      "money": 8
    },
    {
      "label": "الأم",
      "count": 1,
      "parts": "4\\1",
      "money": 2
    }
  ],
  "solution": {
    "asl": 6,
    "awl": null,
    "radd": true,
    "corrected": 4,
    "heirs": [
      {
        "key": "bint",
        "count": 1,
        "status": "fixed",
        "fraction": "1/2",
        "excluded_by": null,
        "reason": "النصف لانفرادها وعدم وجود من يعصبها",
        "parts": 3,
        "per_head": 3
      },
      {
        "key": "om",
        "count": 1,
        "status": "fixed",
        "fraction": "1/6",
        "excluded_by": null,
        "reason": "السدس لوجود الفرع الوارث",
        "parts": 1,
        "per_head": 1
      }
    ],
    "case": null,
    "radd_base": 4,
    "radd_to": [
      "bint",
      "om"
    ]
  }
}
)");
}

TEST(Output, WorkedExamplesOfTheReturnAndTheIncrease) {
    struct Row {
        std::string label;
        int count;
        std::string parts;
    };
    struct Case {
        std::vector<std::string_view> args;
        long base;
        std::vector<Row> rows;
        std::optional<long> sisterShare = {};  // the sisters' slot when it gives no row
    };
    // clang-format off
    const Case cases[] = {
        {{"zawj", "okht1=2"}, 7, {{"الأخت الشقيقة", 2, "7\\2"}, {"الزوج", 1, "7\\3"}}},
        {{"om", "bint"}, 4, {{"البنت", 1, "4\\3"}, {"الأم", 1, "4\\1"}}},
        {{"zawj", "om", "bint"}, 16, {{"البنت", 1, "16\\9"}, {"الأم", 1, "16\\3"}, {"الزوج", 1, "16\\4"}}},
        {{"bint", "okht1=3"}, 6, {{"البنت", 1, "6\\3"}, {"الأخت الشقيقة", 3, "6\\1"}}},
        {{"zawja=4", "ibnakh1"}, 16, {{"الزوجة", 4, "16\\1"}, {"ابن الأخ الشقيق", 1, "16\\12"}}},
        // Nothing is left for the sister after the increase: her slot holds 0
        // and gives no row.
        {{"zawj", "bint=2", "om", "okht1"}, 13,
         {{"البنت", 2, "13\\4"}, {"الأم", 1, "13\\2"}, {"الزوج", 1, "13\\3"}}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string_view> args = c.args;
        args.push_back("--json");
        const Outcome r = run(args);
        SCOPED_TRACE(r.out);
        ASSERT_EQ(r.status, kDone);
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["base"], c.base);
        ASSERT_EQ(json["rows"].size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(json["rows"][i]["label"], c.rows[i].label);
            EXPECT_EQ(json["rows"][i]["count"], c.rows[i].count);
            EXPECT_EQ(json["rows"][i]["parts"], c.rows[i].parts);
        }
        if (c.sisterShare) {
            EXPECT_EQ(json["shares"]["okht1"], *c.sisterShare);
        }
    }
}

TEST(Output, TheGenerationNamesTheGrandsonsRow) {
    // One slot, two labels: the generation chosen decides which is shown.
    const auto label = [](std::vector<std::string_view> args) {
        args.push_back("--json");
        return nlohmann::json::parse(run(args).out)["rows"][0]["label"].get<std::string>();
    };
    EXPECT_EQ(label({"ibnibn"}), "ابن الابن");
    EXPECT_EQ(label({"ibnibn", "f1.ibnibn2"}), "ابن ابن الابن");
}
