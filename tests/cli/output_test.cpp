// What the calculator prints: the report text with the amounts below it, and
// the same result as JSON.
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
                         "*  |  الزوج  |  1  |  7\\3  |  429\n"
                         "\n"
                         "التركة: 1000\n"
                         "الديون ونفقات التجهيز: 0\n"
                         "الوصية: 0\n"
                         "الوصية المنفذة: 0\n"
                         "الباقي للورثة: 1000\n"
                         "مجموع ما يأخذه الورثة: 1001\n"
                         "فرق التقريب: 1\n"
                         "\n"
                         "ما يدفع فعلا، إذ المبالغ في الجدول مقربة:\n"
                         "الزوج: 428\n"
                         "ولمن سواهم ما ذكر أعلاه\n"
                         "مجموع ما يدفع، وهو الباقي للورثة تماما: 1000\n");
}

TEST(Output, AmountsInACurrencyWithDecimals) {
    // Three sons and 10.00: 3.33 each in the money column, and one of them
    // paid the halala that makes up the whole.
    const Outcome r = run({"ibn=3", "--estate", "١٠٫٠٠", "--decimals", "2"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(r.out, kHeadingLine +
                         "\n"
                         "*  |  الابن  |  3  |  3\\1  |  3.33\n"
                         "\n"
                         "التركة: 10.00\n"
                         "الديون ونفقات التجهيز: 0.00\n"
                         "الوصية: 0.00\n"
                         "الوصية المنفذة: 0.00\n"
                         "الباقي للورثة: 10.00\n"
                         "مجموع ما يأخذه الورثة: 9.99\n"
                         "فرق التقريب: -0.01\n"
                         "\n"
                         "ما يدفع فعلا، إذ المبالغ في الجدول مقربة:\n"
                         "الابن: 3.34 لواحد، و3.33 لكل من الباقيين\n"
                         "مجموع ما يدفع، وهو الباقي للورثة تماما: 10.00\n");
    // The worked solution gives the money in the same unit.
    EXPECT_TRUE(run({"ibn=3", "--estate", "10", "--decimals", "2", "--explain"})
                    .out.ends_with("لكل واحد 1، ونصيب كل واحد من التركة 3.33\n"));
}

TEST(Output, ExplainPrintsTheWorkedSolutionAfterTheReport) {
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000", "--explain"});
    EXPECT_EQ(r.status, kDone);
    const std::string report = run({"zawj", "okht1=2", "--estate", "1000"}).out;
    ASSERT_TRUE(r.out.starts_with(report + "\nالحل\n"));
    EXPECT_NE(r.out.find("عالت المسألة من 6 إلى 7"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("الزوج: 3 من 7، ونصيبه من التركة 429\n"));
}

// A sibling given only by his count is not chosen, and a sister never
// excludes her own brother; with no estate the solution says no money.
TEST(Output, ExplainSaysOnlyWhatIsTrue) {
    const Outcome r = run({"bint", "okht2", "--count", "nakh2=1", "--explain"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_NE(r.out.find("\nالأخ لأب: لم يُختر وارثا\n"), std::string::npos);
    EXPECT_EQ(r.out.find("محجوب"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("السهام:\nالبنت: 1 من 2\nالأخ لأب: لا شيء\nالأخت لأب: 1 من 2\n"));

    const auto json = nlohmann::json::parse(run({"bint", "okht2", "--count", "nakh2=1", "--json"}).out);
    EXPECT_EQ(json["solution"]["heirs"][1]["status"], "not_chosen");
    EXPECT_EQ(json["solution"]["heirs"][1]["excluded_by"], nullptr);
}

TEST(Output, WithoutAmountsTheRowsAlone) {
    EXPECT_EQ(run({}).out, kHeadingLine + "\n");
    EXPECT_EQ(run({"zawj", "--estate", "0"}).out, kHeadingLine + "\n*  |  الزوج  |  1  |  2\\1  |  0\n");
}

TEST(Output, ABequestAboveAThird) {
    const std::string kSonsRow = kHeadingLine + "\n*  |  الابن  |  1  |  1\\1  |  ";
    const std::string kGiven = "\n\nالتركة: 1000\nالديون ونفقات التجهيز: 0\nالوصية: 600\n";
    // A third is paid rounded down to the unit; the son takes what is left.
    EXPECT_EQ(run({"ibn", "--estate", "1000", "--bequest", "600"}).out,
              kSonsRow + "667" + kGiven +
                  "الوصية المنفذة: 333\n"
                  "الوصية أكثر من ثلث ما بقي بعد الديون، ولم يجز الورثة الزيادة، فنفذ منها الثلث\n"
                  "الباقي للورثة: 667\n"
                  "مجموع ما يأخذه الورثة: 667\n");
    EXPECT_EQ(run({"ibn", "--estate", "1000", "--bequest", "600", "--bequest-consent"}).out,
              kSonsRow + "400" + kGiven +
                  "الوصية المنفذة: 600\n"
                  "أجاز الورثة ما زاد من الوصية على الثلث\n"
                  "الباقي للورثة: 400\n"
                  "مجموع ما يأخذه الورثة: 400\n");
}

TEST(Output, DebtsAboveTheEstate) {
    EXPECT_EQ(run({"zawj", "--estate", "100", "--debts", "150"}).out,
              kHeadingLine +
                  "\n*  |  الزوج  |  1  |  2\\1  |  \n"
                  "\n"
                  "التركة: 100\n"
                  "الديون ونفقات التجهيز: 150\n"
                  "التركة لا تفي بالديون ونفقات التجهيز، فلا يبقى للورثة مال\n"
                  "الوصية: 0\n"
                  "الوصية المنفذة: 0\n"
                  "الباقي للورثة: 0\n");
}

TEST(Output, Json) {
    // Mother and one daughter: the return brings the base from 6 to 4; of an
    // estate of 10 the daughter's 7.5 and the mother's 2.5 round to the even, and are
    // paid 8 and 2: the unit left goes to the first of equal remainders.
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
  "decimals": 0,
  "rows": [
    {
      "label": "البنت",
      "count": 1,
      "parts": "4\\3",
      "money": 8,
      "paid": [
        8
      ]
    },
    {
      "label": "الأم",
      "count": 1,
      "parts": "4\\1",
      "money": 2,
      "paid": [
        2
      ]
    }
  ],
  "amounts": {
    "estate": {
      "exact": "10",
      "rounded": 10
    },
    "debts": {
      "exact": "0",
      "rounded": 0
    },
    "bequest_asked": {
      "exact": "0",
      "rounded": 0
    },
    "bequest_paid": {
      "exact": "0",
      "rounded": 0
    },
    "net": {
      "exact": "10",
      "rounded": 10
    },
    "total": {
      "exact": "10",
      "rounded": 10
    },
    "rounding": {
      "exact": "0",
      "rounded": 0
    },
    "unassigned": {
      "exact": "0",
      "rounded": 0
    }
  },
  "payments": {
    "debts": 0,
    "bequest": 0,
    "heirs": 10,
    "unassigned": 0
  },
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
    ],
    "radd_bases": {
      "return_base": 4,
      "by_heads": false,
      "return_parts": {
        "bint": 3,
        "om": 1
      },
      "spouse": null,
      "spouse_base": null,
      "spouse_parts": null,
      "left": null,
      "relation": null,
      "times": null
    },
    "correction": {
      "groups": [],
      "comparisons": [],
      "multiplier": 1
    },
    "grandfather_steps": null
  },
  "positions": {
    "school": "notes",
    "grandfather": "excludes",
    "shared_case": "separate",
    "spouse_return": false,
    "kindred": "tanzil"
  }
}
)");
}

TEST(Output, JsonAmounts) {
    struct Case {
        std::vector<std::string_view> args;
        long estate;                                             // the net, rounded
        std::vector<std::pair<std::string, std::string>> exact;  // the amounts a case is about
    };
    // clang-format off
    const Case cases[] = {
        {{"zawja=4", "ab", "ab2", "om", "bint=3", "--estate", "1000"}, 1000,
         {{"net", "1000"}, {"total", "1002"}, {"rounding", "2"}, {"unassigned", "0"}}},
        {{"zawj", "--estate", "2700"}, 2700,
         {{"total", "1350"}, {"rounding", "0"}, {"unassigned", "1350"}}},
        {{"ibn", "--estate", "1000", "--bequest", "600"}, 667,
         {{"bequest_asked", "600"}, {"bequest_paid", "333"}, {"net", "667"}, {"total", "667"},
          {"rounding", "0"}}},
        {{"zawj", "--estate", "1001"}, 1001,
         {{"total", "500"}, {"rounding", "-1/2"}, {"unassigned", "1001/2"}}},
        {{"ibn", "--estate", "1000", "--debts", "100", "--bequest", "600", "--bequest-consent"}, 300,
         {{"debts", "100"}, {"bequest_paid", "600"}, {"net", "300"}, {"total", "300"}}},
        {{"ibn", "--estate", "1000", "--debts", "1001", "--bequest", "600"}, 0,
         {{"debts", "1001"}, {"bequest_paid", "0"}, {"net", "0"}, {"total", "0"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string_view> args = c.args;
        args.push_back("--json");
        const Outcome r = run(args);
        SCOPED_TRACE(r.out);
        ASSERT_EQ(r.status, kDone);
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["estate"], c.estate);
        for (const auto& [key, exact] : c.exact) {
            SCOPED_TRACE(key);
            EXPECT_EQ(json["amounts"][key]["exact"], exact);
        }
    }
}

// The grandfather's portion beside the siblings counted against him, step by
// step: all the heads first (5 on 6, times 6), the full sister's half of the
// siblings' 20, the paternal ones' 2 on 3 heads (times 3), and 108 reduced
// by a half to 54.
TEST(Output, JsonGrandfatherSteps) {
    const auto json = nlohmann::json::parse(
        run({"--json", "om", "jad", "okht1", "akh2", "okht2", "--grandfather", "shares"}).out)["solution"];
    EXPECT_EQ(json["grandfather_steps"], nlohmann::json::parse(R"({
        "rest": 5, "third_times": 1,
        "counted": {"keys": ["jad", "okht1", "akh2", "okht2"], "parts": 5, "heads": 6, "relation": "tabayun",
                    "agreement": 1, "multiplier": 6, "base_before": 6},
        "share_times": 1, "share_base_before": null, "base": 36, "grandfather": 10, "siblings": 20,
        "counted_against_him": true, "full": 18, "paternal": 2, "derived": 108, "reduction": 2})"));
    EXPECT_EQ(json["correction"]["multiplier"], 3);
    EXPECT_EQ(json["corrected"], 54);
}

TEST(Output, JsonRowsWithoutMoney) {
    const auto json = nlohmann::json::parse(run({"--json", "zawj", "--estate", "100", "--debts", "150"}).out);
    EXPECT_EQ(json["rows"][0]["parts"], "2\\1");
    EXPECT_TRUE(json["rows"][0]["money"].is_null());
    EXPECT_TRUE(json["rows"][0]["paid"].is_null());
    // The creditors take the whole estate.
    EXPECT_EQ(json["payments"],
              nlohmann::json::parse(R"({"debts": 100, "bequest": 0, "heirs": 0, "unassigned": 0})"));
}

// What each person is paid, and what is paid to whom: whole numbers without
// decimals, texts with exactly the currency's decimals otherwise.
TEST(Output, JsonPayments) {
    const auto json = [](std::vector<std::string_view> args) {
        args.push_back("--json");
        return nlohmann::json::parse(run(args).out);
    };
    const auto sisters = json({"zawj", "okht1=2", "--estate", "1000"});
    EXPECT_EQ(sisters["rows"][0]["money"], 286);
    EXPECT_EQ(sisters["rows"][0]["paid"], nlohmann::json::parse("[286, 286]"));
    EXPECT_EQ(sisters["rows"][1]["money"], 429);
    EXPECT_EQ(sisters["rows"][1]["paid"], nlohmann::json::parse("[428]"));
    EXPECT_EQ(sisters["payments"],
              nlohmann::json::parse(R"({"debts": 0, "bequest": 0, "heirs": 1000, "unassigned": 0})"));

    const auto halalas = json({"zawja=4", "bint=3", "ab", "om", "--estate", "1,000", "--debts", "0.01",
                               "--bequest", "500", "--decimals", "2"});
    EXPECT_EQ(halalas["decimals"], 2);
    EXPECT_EQ(halalas["estate"], "666.66");
    EXPECT_EQ(halalas["rows"][0]["label"], "البنت");
    EXPECT_EQ(halalas["rows"][0]["money"], "131.69");
    EXPECT_EQ(halalas["rows"][0]["paid"], nlohmann::json::parse(R"(["131.69", "131.69", "131.68"])"));
    EXPECT_EQ(halalas["amounts"]["estate"],
              nlohmann::json::parse(R"({"exact": "1000.00", "rounded": "1000.00"})"));
    EXPECT_EQ(halalas["amounts"]["bequest_paid"]["rounded"], "333.33");
    EXPECT_EQ(halalas["payments"],
              nlohmann::json::parse(
                  R"({"debts": "0.01", "bequest": "333.33", "heirs": "666.66", "unassigned": "0.00"})"));

    const auto kindred = json({"zawj", "--estate", "1000.005", "--decimals", "3"});
    EXPECT_EQ(kindred["amounts"]["unassigned"],
              nlohmann::json::parse(R"({"exact": "200001/400", "rounded": "500.002"})"));
    EXPECT_EQ(kindred["rows"][0]["paid"], nlohmann::json::parse(R"(["500.003"])"));
    EXPECT_EQ(kindred["payments"]["unassigned"], "500.002");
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

// The schools side by side: with an estate each fraction has its money
// beside it, an heir who takes nothing under a school reads "0"; without an
// estate, or with debts that leave nothing, the fractions stand alone.
TEST(Output, SchoolsSideBySide) {
    const std::string title =
        "مقارنة المذاهب\n"
        "   |  الوارث  |  اختيار البرنامج  |  الحنفي  |  المالكي  |  الشافعي  |  الحنبلي  |  القانون المصري "
        "(1943 و1946)\n";
    const auto comparison = [](const Outcome& r) { return r.out.substr(r.out.find("مقارنة المذاهب")); };

    const Outcome money =
        run({"om", "jad", "akh1=10", "--grandfather", "shares", "--estate", "1800", "--compare"});
    EXPECT_EQ(money.status, kDone);
    EXPECT_EQ(
        comparison(money),
        title +
            "*  |  الجد  |  5/6 (1500)  |  5/6 (1500)  |  5/18 (500)  |  5/18 (500)  |  "
            "5/18 (500)  |  1/6 (300)\n"
            "   |  الأم  |  1/6 (300)  |  1/6 (300)  |  1/6 (300)  |  1/6 (300)  |  1/6 (300)  |  1/6 (300)\n"
            "*  |  الأخ الشقيق (10)  |  0  |  0  |  1/18 (100)  |  1/18 (100)  |  1/18 (100)  |  "
            "1/15 (120)\n");

    const std::string fractions = title +
                                  "*  |  الجد  |  5/6  |  5/6  |  5/18  |  5/18  |  5/18  |  1/6\n"
                                  "   |  الأم  |  1/6  |  1/6  |  1/6  |  1/6  |  1/6  |  1/6\n"
                                  "*  |  الأخ الشقيق (10)  |  0  |  0  |  1/18  |  1/18  |  1/18  |  1/15\n";
    EXPECT_EQ(comparison(run({"om", "jad", "akh1=10", "--grandfather", "shares", "--compare"})), fractions);
    EXPECT_EQ(comparison(run({"om", "jad", "akh1=10", "--grandfather", "shares", "--estate", "100", "--debts",
                              "200", "--compare"})),
              fractions);
}

// In JSON "compare" keeps its fractions, "0/1" for nothing, and the money
// stands beside it under "compare_money", written as the rows' money is.
TEST(Output, JsonSchoolsSideBySide) {
    const auto json = [](std::vector<std::string_view> args) {
        args.insert(args.end(), {"--json", "--compare", "--grandfather", "shares", "om", "jad", "akh1=10"});
        return nlohmann::json::parse(run(args).out);
    };
    const nlohmann::json withMoney = json({"--estate", "1800", "--decimals", "2"});
    EXPECT_EQ(withMoney["compare"]["notes"]["akh1"], "0/1");
    EXPECT_EQ(withMoney["compare"]["maliki"]["jad"], "5/18");
    EXPECT_EQ(withMoney["compare_money"]["notes"]["akh1"], "0.00");
    EXPECT_EQ(withMoney["compare_money"]["notes"]["jad"], "1500.00");
    EXPECT_EQ(withMoney["compare_money"]["hanbali"]["akh1"], "100.00");
    EXPECT_EQ(json({"--estate", "1800"})["compare_money"]["maliki"]["jad"], 500);
    EXPECT_FALSE(json({}).contains("compare_money"));
    EXPECT_FALSE(json({"--estate", "100", "--debts", "200"}).contains("compare_money"));
}

// A whole family in any order gives one answer, and the JSON names each
// relative who takes nothing with the one who excludes him.
TEST(Output, AFamilyInAnyOrder) {
    const std::vector<std::vector<std::string_view>> orders = {
        {"zawja", "om", "ibn=4", "bint", "akh1", "okht1=6", "ibnakh1=3", "am1", "ibnam1=3"},
        {"ibnam1=3", "am1", "ibnakh1=3", "okht1=6", "akh1", "bint", "ibn=4", "om", "zawja"},
        {"akh1", "ibnam1=3", "zawja", "ibn=4", "am1", "om", "okht1=6", "bint", "ibnakh1=3"},
    };
    std::optional<std::string> first;
    for (std::vector<std::string_view> args : orders) {
        args.insert(args.end(), {"--estate", "21600", "--json"});
        const Outcome r = run(args);
        ASSERT_EQ(r.status, kDone) << r.err;
        if (first) {
            EXPECT_EQ(r.out, *first);
            continue;
        }
        first = r.out;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["base"], 216);
        for (const auto& heir : json["solution"]["heirs"]) {
            const std::string key = heir["key"];
            const bool inherits = key == "zawja" || key == "om" || key == "ibn" || key == "bint";
            SCOPED_TRACE(key);
            EXPECT_EQ(heir["status"], inherits ? heir["status"] : nlohmann::json("excluded"));
            EXPECT_EQ(heir["excluded_by"], inherits ? nlohmann::json() : nlohmann::json("ibn"));
        }
        EXPECT_EQ(json["solution"]["heirs"].size(), 9u);
    }
}

// The obligatory bequest in JSON: a branch per child who died before, its
// fraction and each person's of the whole estate, their parts of "base" and
// money; "obligatory" among the amounts and the payments, which add up to the
// estate. A branch whose children inherit is owed nothing.
TEST(Output, TheObligatoryBequestInJson) {
    const auto json =
        nlohmann::json::parse(run({"zawja", "ibn=2", "bint=3", "--law", "egypt", "--predeceased",
                                   "ibn:ibn=3,bint=2", "--estate", "2880", "--json"})
                                  .out);
    EXPECT_EQ(json["base"], 288);
    EXPECT_EQ(json["shares"]["zawja"], 29);
    EXPECT_EQ(json["positions"]["law"], "egypt");
    const auto& branch = json["obligatory_bequest"][0];
    EXPECT_EQ(branch["child"], "ibn");
    EXPECT_EQ(branch["children"], nlohmann::json::parse(R"({"ibn": 3, "bint": 2})"));
    EXPECT_EQ(branch["fraction"], "7/36");
    EXPECT_EQ(branch["per_person"], nlohmann::json::parse(R"({"ibn": "7/144", "bint": "7/288"})"));
    EXPECT_EQ(branch["parts"], nlohmann::json::parse(R"({"ibn": 14, "bint": 7})"));
    EXPECT_EQ(branch["money"], nlohmann::json::parse(R"({"ibn": 140, "bint": 70})"));
    EXPECT_EQ(json["amounts"]["obligatory"]["exact"], "560");
    const auto& paid = json["payments"];
    EXPECT_EQ(paid["obligatory"], 560);
    EXPECT_EQ(paid["debts"].get<int>() + paid["obligatory"].get<int>() + paid["bequest"].get<int>() +
                  paid["heirs"].get<int>() + paid["unassigned"].get<int>(),
              2880);

    const auto inherits =
        nlohmann::json::parse(run({"bint", "--law", "egypt", "--predeceased", "ibn:bint=1", "--json"}).out);
    EXPECT_EQ(inherits["obligatory_bequest"][0]["owed"], false);
    EXPECT_EQ(inherits["obligatory_bequest"][0]["fraction"], "0");
    EXPECT_EQ(inherits["shares"]["bintibn1"], 1);
}

// The distant kindred follow the heirs' rows by their names, over the same
// base; those who take nothing are named among the excluded in the file;
// "kin" in JSON gives each line's parts and fraction.
TEST(Output, TheDistantKindred) {
    EXPECT_EQ(run({"zawj", "--kin", "bint.bint", "--kin", "okht1.bint", "--estate", "1000"}).out,
              kHeadingLine +
                  "\n"
                  "*  |  الزوج  |  1  |  4\\2  |  500\n"
                  "*  |  بنت البنت  |  1  |  4\\1  |  250\n"
                  "*  |  بنت الأخت الشقيقة  |  1  |  4\\1  |  250\n"
                  "\n"
                  "التركة: 1000\n"
                  "الديون ونفقات التجهيز: 0\n"
                  "الوصية: 0\n"
                  "الوصية المنفذة: 0\n"
                  "الباقي للورثة: 1000\n"
                  "مجموع ما يأخذه الورثة: 1000\n");
    const auto json = nlohmann::json::parse(
        run({"zawj", "--kin", "om.okht1.ibn=2", "--kin", "om.akh1.bint", "--kindred", "qaraba", "--json"})
            .out);
    EXPECT_EQ(json["base"], 8);
    EXPECT_EQ(json["positions"]["kindred"], "qaraba");
    EXPECT_EQ(json["kin"], nlohmann::json::parse(R"([
        {"path": "om.okht1.ibn", "count": 2, "parts": 1, "fraction": "1/8"},
        {"path": "om.akh1.bint", "count": 1, "parts": 2, "fraction": "1/4"}])"));
    EXPECT_EQ(json["amounts"]["unassigned"]["exact"], "0");
}
