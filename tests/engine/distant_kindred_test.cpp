// The distant kindred: their lines and names, the lines that name heirs,
// and the books' cases under each method, with a spouse and without.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "calculation.h"
#include "case_text.h"

namespace qismator {
namespace {

std::vector<KinLine> linesOf(std::vector<std::pair<std::string, int>> given) {
    std::vector<KinLine> lines;
    // Dereferences the parsed path directly, so every text given here must be one that
    // parseKinPath accepts.
    for (const auto& [text, count] : given) lines.push_back({*parseKinPath(text), count});
    return lines;
}

// Each person's fraction of the estate, heirs by their label, kin by their
// line, as a text: {"الزوج": "1/2", "bint.bint": "1/4"}.
std::map<std::string, std::string> fractionsOf(const Calculation& c) {
    std::map<std::string, std::string> out;
    for (const ReportRow& row : c.rows) out[std::string(row.label)] = Fraction(row.share, row.base).text();
    // The kin also appear among the rows under their label; those entries are removed so that each
    // kin shows only once, keyed by its line.
    for (std::size_t i = 0; i < c.kin.size(); ++i) out.erase(std::string(kinLabel(c.kin[i].path)));
    // A kin's fraction is taken from kinShares at the same index as its line, not from its row.
    for (std::size_t i = 0; i < c.kin.size(); ++i) out[kinPathText(c.kin[i].path)] = c.kinShares[i].text();
    return out;
}

TEST(DistantKindred, LinesAndNames) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"bint.bint", "بنت البنت"},
        {"ibn.bint.bint", "بنت بنت الابن"},
        {"okht1.ibn", "ابن الأخت الشقيقة"},
        {"akh1.bint", "بنت الأخ الشقيق"},
        {"akh3.ibn.bint", "بنت ابن الأخ لأم"},
        {"om.akh1", "الخال الشقيق"},
        {"ab.okht2", "العمة لأب"},
        {"ab.akh3", "العم لأم"},
        {"ab.akh1.bint", "بنت العم الشقيق"},
        {"om.ab", "أبو الأم"},
        {"om.ab.om", "أم أبي الأم"},
        {"ab.ab.okht1", "عمة الأب الشقيقة"},
    };
    // Each path must be well formed and name no heir, must have the given Arabic name, and must
    // write back to the same text it was parsed from.
    for (const auto& c : cases) {
        const KinPath path = *parseKinPath(c.path);
        EXPECT_TRUE(wellFormed(path)) << c.path;
        EXPECT_EQ(heirKeyOfPath(path), "") << c.path;
        EXPECT_EQ(kinName(path), c.name) << c.path;
        EXPECT_EQ(kinPathText(path), c.path);
    }
}

TEST(DistantKindred, LinesThatNameHeirsOrNoOne) {
    const std::map<std::string, std::string> heirs = {{"ibn.ibn", "ibnibn"},
                                                      {"ibn.ibn.bint", "bintibn"},
                                                      {"ab.ab", "jad"},
                                                      {"ab.om", "jada"},
                                                      {"om.om", "jada"},
                                                      {"okht3", "akh3"},
                                                      {"akh2.ibn", "ibnakh2"},
                                                      {"ab.akh2", "am1"},
                                                      {"ab.akh1.ibn", "ibnam1"},
                                                      {"ab.ab.akh1", "am2"},
                                                      {"ab.ab.ab.akh1", "residuary"}};
    // A line that reaches an heir maps to that heir's key. For example, the father's mother and
    // the mother's mother both give "jada", and a great-grandfather's full brother gives
    // "residuary".
    for (const auto& [text, key] : heirs) EXPECT_EQ(heirKeyOfPath(*parseKinPath(text)), key) << text;
    // These paths parse, since their words are known, but the order of the words makes them ill
    // formed.
    for (const char* badly : {"akh1.ab", "bint.om", "ab.ibn", "okht1.akh1"})
        EXPECT_FALSE(wellFormed(*parseKinPath(badly))) << badly;
    // An unknown word, or an empty text, gives no path at all.
    EXPECT_EQ(parseKinPath("bint.wife"), std::nullopt);
    EXPECT_EQ(parseKinPath(""), std::nullopt);
}

TEST(DistantKindred, TheBooksCases) {
    // A default Positions serves for the tanzil cases, and the Hanafi positions for the qaraba
    // ones.
    const Positions tanzil, qaraba = positionsOf(School::hanafi);
    const struct {
        const char* name;
        const char* heirs;
        std::vector<std::pair<std::string, int>> kin;
        Positions positions;
        std::map<std::string, std::string> fractions;
    } cases[] = {
        {"tanzil: a husband, a daughter's daughter, a sister's daughter",
         "zawj",
         {{"bint.bint", 1}, {"okht1.bint", 1}},
         tanzil,
         {{"الزوج", "1/2"}, {"bint.bint", "1/4"}, {"okht1.bint", "1/4"}}},
        {"tanzil: a wife, a daughter's daughter, a maternal aunt, a paternal uncle's daughter",
         "zawja",
         {{"bint.bint", 1}, {"om.okht1", 1}, {"ab.akh1.bint", 1}},
         tanzil,
         {{"الزوجة", "1/4"}, {"bint.bint", "3/8"}, {"om.okht1", "1/8"}, {"ab.akh1.bint", "1/4"}}},
        {"tanzil: a daughter's daughter and a son's daughter's daughter",
         "null1",
         {{"bint.bint", 1}, {"ibn.bint.bint", 1}},
         tanzil,
         {{"bint.bint", "3/4"}, {"ibn.bint.bint", "1/4"}}},
        {"qaraba: the same, the nearer takes all",
         "null1",
         {{"bint.bint", 1}, {"ibn.bint.bint", 1}},
         qaraba,
         {{"bint.bint", "1"}, {"ibn.bint.bint", "0"}}},
        {"tanzil: a full sister's son, a paternal sister's daughter, a maternal brother's son, a maternal "
         "uncle",
         "null1",
         {{"okht1.ibn", 1}, {"okht2.bint", 1}, {"akh3.ibn", 1}, {"om.akh1", 1}},
         tanzil,
         {{"okht1.ibn", "1/2"}, {"okht2.bint", "1/6"}, {"akh3.ibn", "1/6"}, {"om.akh1", "1/6"}}},
        {"qaraba: a paternal aunt and a maternal uncle, two thirds and a third",
         "null1",
         {{"ab.okht1", 1}, {"om.akh1", 1}},
         qaraba,
         {{"ab.okht1", "2/3"}, {"om.akh1", "1/3"}}},
        {"qaraba: a husband, two sons of a maternal aunt, a maternal uncle's daughter",
         "zawj",
         {{"om.okht1.ibn", 2}, {"om.akh1.bint", 1}},
         qaraba,
         {{"الزوج", "1/2"}, {"om.okht1.ibn", "1/8"}, {"om.akh1.bint", "1/4"}}},
        {"a daughter takes all by the return: the kindred nothing",
         "bint",
         {{"okht1.ibn", 1}},
         tanzil,
         {{"البنت", "1"}, {"okht1.ibn", "0"}}},
        {"the return to a spouse comes after the kindred",
         "zawja",
         {{"om.akh1", 1}},
         Positions{GrandfatherPosition::excludes, SharedCasePosition::separate, true},
         {{"الزوجة", "1/4"}, {"om.akh1", "3/4"}}},
        {"two daughters' daughters of two daughters, and two of one",
         "null1",
         {{"bint.bint", 1}, {"bint.bint", 2}},
         tanzil,
         {{"bint.bint", "1/4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<KinLine> kin = linesOf(c.kin);
        const Calculation calc =
            calculate(testing::family(c.heirs), std::nullopt, false, c.positions, {}, kin);
        std::map<std::string, std::string> got = fractionsOf(calc);
        // Two identical lines would collapse into one map key, so their shares are checked by
        // index instead. The second line has 2 persons and takes 1/4 in all, which is 1/8 each.
        if (c.kin.size() == 2 && c.kin[0].first == c.kin[1].first) {
            // Two lines alike: the second's persons each take an eighth.
            EXPECT_EQ(calc.kinShares[0], Fraction(1, 2));
            EXPECT_EQ(calc.kinShares[1], Fraction(1, 4));
            continue;
        }
        EXPECT_EQ(got, c.fractions);
        Parts sum = 0;
        // A row's share is per person, so it is multiplied by the count. The total equals the base
        // only if no part is left over or counted twice.
        for (const ReportRow& row : calc.rows) sum += row.share * row.count;
        EXPECT_EQ(sum, calc.state.base);
    }
}

// Random kindred beside a spouse or alone, under either method: every
// person's parts fill the base, nothing is left to no one, and the payments
// make the estate.
TEST(DistantKindred, PartsAndPaymentsFillTheEstateForRandomKindred) {
    // A fixed seed makes the 400 draws the same on every run, so a failure reported through the
    // trace can be repeated.
    std::mt19937 random(25);
    const std::vector<std::string> lines = {
        "bint.bint", "bint.ibn",     "ibn.bint.bint", "bint.bint.ibn", "okht1.ibn",     "okht2.bint",
        "akh1.bint", "akh3.ibn",     "om.akh1",       "om.okht3",      "ab.okht1",      "ab.akh3",
        "om.ab",     "ab.akh1.bint", "om.okht1.ibn",  "ab.okht2.bint", "akh2.bint.ibn", "om.ab.om"};
    for (int n = 0; n < 400; ++n) {
        std::vector<KinLine> kin;
        // Between 1 and 4 lines, each holding 1 to 3 persons. Lines are drawn with repetition, so
        // the same line can appear twice.
        for (int i = 0, count = 1 + int(random() % 4); i < count; ++i)
            kin.push_back({*parseKinPath(lines[random() % lines.size()]), 1 + int(random() % 3)});
        // The first draw gives the husband about a third of the time; otherwise a second draw
        // splits the rest between the wife and no spouse, about a third each.
        const char* spouse = random() % 3 == 0 ? "zawj" : random() % 2 ? "zawja" : "null1";
        Positions positions;
        positions.kindred = random() % 2 ? KindredMethod::qaraba : KindredMethod::tanzil;
        // The text is used only in the trace, and lists the spouse, the method and each line with
        // its count.
        std::string given =
            std::string(spouse) + (positions.kindred == KindredMethod::qaraba ? " qaraba" : " tanzil");
        for (const KinLine& line : kin)
            given += " " + kinPathText(line.path) + "=" + std::to_string(line.count);
        SCOPED_TRACE(given);
        const Calculation c =
            calculate(testing::family(spouse), EstateAmounts{std::int64_t(1000 + random() % 90000), 0, 0, 2},
                      false, positions, {}, kin);
        Parts sum = 0;
        for (const ReportRow& row : c.rows) sum += row.share * row.count;
        EXPECT_EQ(sum, c.state.base);
        // The unassigned amount must equal a default Fraction, and the three payments must add up
        // to the whole estate.
        EXPECT_EQ(c.amounts.unassigned, Fraction());
        const Payments& paid = c.amounts.payments;
        EXPECT_EQ(paid.debts + paid.heirs + paid.unassigned, c.settlement().estate);
    }
}

}  // namespace
}  // namespace qismator
