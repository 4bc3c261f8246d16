// The positions on which the schools differ: each family under each
// position, every person's fraction of the estate. The default is the
// notes' position, the one the program has always followed.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "calcule.h"
#include "case_text.h"
#include "report_order.h"

namespace qismator {
namespace {

// Each person's fraction of the estate by the report's key, "0" for one who
// takes nothing: {"zawj": "1/2", "akh1": "1/4"}.
std::map<std::string, std::string> fractionsOf(const ShareState& state, const HeirSelection& given) {
    // Each kind that appears in the family gets one entry, keyed by its report key; kinds absent
    // from the family get no entry at all.
    std::map<std::string, std::string> out;
    // The rulings are used only to learn which kinds the family ticks. The shares themselves come
    // from the state passed in, so a state computed under any positions can be read here.
    const Rulings r = rule(given);
    for (const ReportKind& kind : reportKinds()) {
        // A kind that is not ticked is left out rather than written as "0". An expected map must
        // therefore list every present heir, excluded ones included, and nobody else.
        if (!r[kindOfKey(kind.key)].ticked) continue;
        // The parts of one member of the kind over state.base. For example, with mother,
        // grandfather and ten full brothers over 18, the brothers share 10 parts, so akh1 reads 1
        // and its fraction is "1/18".
        const Parts parts = partsOf(kind, state);
        // This reduces the fraction to lowest terms. For example, 10 parts over a base of 12 gives
        // a gcd of 2 and "5/6". When parts is 0 the gcd is the base itself, and the zero branch
        // below writes "0".
        const Parts g = std::gcd(parts, state.base);
        out[std::string(kind.key)] =
            parts == 0 ? "0" : std::to_string(parts / g) + "/" + std::to_string(state.base / g);
    }
    return out;
}

// One family under one set of positions. The fractions map is compared whole, so it must hold
// exactly the kinds the family ticks.
struct Case {
    const char* name;
    const char* heirs;
    Parts base;  // the base of the problem, 0 when not checked
    std::map<std::string, std::string> fractions;
};

// Each family read as the window's radio buttons hold it, or, with
// testing::family, as the whole family with any number of residuaries.
void expectCases(const Positions& positions, const std::vector<Case>& cases,
                 HeirSelection (*read)(std::string_view) = testing::heirs) {
    // Each case runs under its own trace, so a failure names the family.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // testing::heirs keeps one residuary as the window does, while testing::family can give
        // several at once, as in "jad akh1 akh2".
        const HeirSelection given = read(c.heirs);
        const ShareState state = calcule(given, positions);
        // A zero base skips only the base check; the fractions are compared in every case.
        if (c.base) {
            EXPECT_EQ(state.base, c.base);
        }
        // Comparing the whole map means that a missing heir, an extra heir or a wrong fraction all
        // fail.
        EXPECT_EQ(fractionsOf(state, given), c.fractions);
    }
}

// The default positions, equal to the notes' preset as ThePresets checks, under which the
// grandfather excludes the siblings.
const Positions kExcludes{};
// The grandfather shares with the siblings, the shared case stays separate, and nothing returns to
// a spouse. This equals the hanbali preset.
const Positions kShares{GrandfatherPosition::shares, SharedCasePosition::separate, false};

TEST(Positions, TheGrandfatherSharesWithTheSiblingsByZaydsMethod) {
    // clang-format off
    expectCases(kShares, {
        {"grandmother, grandfather, full brother: sharing is best", "jada jad2 akh1", 12,
         {{"jada", "1/6"}, {"jad", "5/12"}, {"akh1", "5/12"}}},
        {"husband, grandfather, full brother", "zawj jad2 akh1", 4,
         {{"zawj", "1/2"}, {"jad", "1/4"}, {"akh1", "1/4"}}},
        {"mother, grandfather, ten full brothers: a third of what remains", "om jad2 akh1 nakh1=10", 18,
         {{"om", "1/6"}, {"jad", "5/18"}, {"akh1", "1/18"}}},
        {"the paternal siblings counted against him give the full sister her half", "om jad2 okht1 akh2 okht2", 54,
         {{"om", "1/6"}, {"jad", "5/18"}, {"okht1", "1/2"}, {"akh2", "1/27"}, {"okht2", "1/54"}}},
        {"the tenth case: grandfather, full sister, paternal brother", "jad2 okht1 akh2", 10,
         {{"jad", "2/5"}, {"okht1", "1/2"}, {"akh2", "1/10"}}},
        {"a full brother takes what the paternal sister was counted for", "jad2 akh1 okht2", 5,
         {{"jad", "2/5"}, {"akh1", "3/5"}, {"okht2", "0"}}},
        {"no fixed heir: a third of the whole beats sharing with five brothers", "jad2 akh1 nakh1=5", 15,
         {{"jad", "1/3"}, {"akh1", "2/15"}}},
        {"two full sisters and no fixed heir: sharing gives him half", "jad2 okht1 nokht1=2", 4,
         {{"jad", "1/2"}, {"okht1", "1/4"}}},
        {"daughter, grandfather, full sister", "bint jad2 okht1", 6,
         {{"bint", "1/2"}, {"jad", "1/3"}, {"okht1", "1/6"}}},
        {"a sixth is all that remains: he takes it, the brother nothing", "zawj om jad2 akh1", 6,
         {{"zawj", "1/2"}, {"om", "1/3"}, {"jad", "1/6"}, {"akh1", "0"}}},
        {"less than a sixth remains: his sixth raises the base", "zawj bint nbint=2 jad2 akh1", 13,
         {{"zawj", "3/13"}, {"bint", "4/13"}, {"jad", "2/13"}, {"akh1", "0"}}},
        {"the Akdariyya", "zawj om jad2 okht1", 27,
         {{"zawj", "1/3"}, {"om", "2/9"}, {"jad", "8/27"}, {"okht1", "4/27"}}},
        {"wife, grandfather, full sister (a textbook's family, which it solves by exclusion)", "zawja jad2 okht1", 4,
         {{"zawja", "1/4"}, {"jad", "1/2"}, {"okht1", "1/4"}}},
        {"the maternal siblings stay excluded", "jad2 akh1 akh3", 2,
         {{"jad", "1/2"}, {"akh1", "1/2"}, {"akh3", "0"}}},
        {"beside the father the siblings inherit nothing", "ab2 jad2 akh1", 1,
         {{"ab", "1/1"}, {"jad", "0"}, {"akh1", "0"}}},
    });
    // clang-format on
}

// Full and paternal brothers both beside the grandfather, two residuaries
// at once as the calculator gives them (the text above, like the window's
// radio buttons, keeps one): the paternal ones are counted against him, then
// give their part to the full ones (المعادّة).
TEST(Positions, FullAndPaternalBrothersBesideTheGrandfather) {
    // The lambda starts from the text reading and then sets the paternal brothers directly, with
    // their number in nakh2, so that both brother kinds stand beside the grandfather together.
    const auto withPaternalBrothers = [](const char* text, int count) {
        HeirSelection h = testing::heirs(text);
        h.akh2 = true;
        h.nakh2 = count;
        return h;
    };
    // Each family holds a built selection rather than text, since its paternal brothers are added
    // after reading.
    struct Family {
        const char* name;
        HeirSelection heirs;
        Parts base;
        std::map<std::string, std::string> fractions;
    };
    // clang-format off
    const Family families[] = {
        {"grandfather, full brother, paternal brother: a third, as sharing among three gives",
         withPaternalBrothers("jad2 akh1", 1), 3, {{"jad", "1/3"}, {"akh1", "2/3"}, {"akh2", "0"}}},
        {"mother, grandfather, full and paternal brother: the best of three is 5/18",
         withPaternalBrothers("om jad2 akh1", 1), 18,
         {{"om", "1/6"}, {"jad", "5/18"}, {"akh1", "5/9"}, {"akh2", "0"}}},
        {"husband, mother, grandfather, full and paternal brother: the sixth is best",
         withPaternalBrothers("zawj om jad2 akh1", 1), 6,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"jad", "1/6"}, {"akh1", "1/6"}, {"akh2", "0"}}},
        {"grandfather, full brother, two paternal brothers: a third of the whole beats sharing",
         withPaternalBrothers("jad2 akh1", 2), 3, {{"jad", "1/3"}, {"akh1", "2/3"}, {"akh2", "0"}}},
    };
    // clang-format on
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // The fractions are computed under sharing first.
        const ShareState state = calcule(f.heirs, kShares);
        EXPECT_EQ(state.base, f.base);
        EXPECT_EQ(fractionsOf(state, f.heirs), f.fractions);
        // The same selection is then computed under the default positions. Only the full brother
        // is checked there; at() would throw if akh1 were missing, but every family here ticks it.
        const ShareState excluded = calcule(f.heirs, kExcludes);
        EXPECT_EQ(fractionsOf(excluded, f.heirs).at("akh1"), "0") << "excluded by the grandfather by default";
    }
}

// The named cases of the grandfather with the siblings as the books solve
// them by Zayd's method, and the same families where he excludes them.
TEST(Positions, TheGrandfathersNamedCases) {
    // These strings are kept in variables so that the same two families are solved under both
    // positions below.
    const char* ninety = "om jad2 okht1 akh2 nakh2=2 okht2";
    const char* kharqa = "om jad2 okht1";
    // clang-format off
    expectCases(kShares, {
        {"Zayd's ninety: a third of what remains, the paternal siblings share a tenth of it", ninety, 90,
         {{"om", "1/6"}, {"jad", "5/18"}, {"okht1", "1/2"}, {"akh2", "1/45"}, {"okht2", "1/90"}}},
        {"al-Kharqa: sharing with the sister gives him twice hers", kharqa, 9,
         {{"om", "1/3"}, {"jad", "4/9"}, {"okht1", "2/9"}}},
        {"a sixth is best though a third remains", "zawj om jad2 akh1 nakh1=2", 12,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"jad", "1/6"}, {"akh1", "1/12"}}},
        {"a full sister alone beside him is a residuary, not a holder of a half", "jad2 okht1", 3,
         {{"jad", "2/3"}, {"okht1", "1/3"}}},
        {"so is a paternal sister", "jad2 okht2", 3,
         {{"jad", "2/3"}, {"okht2", "1/3"}}},
        {"two full sisters fill their two thirds: the paternal brother counted against him gets nothing",
         "jad2 okht1 nokht1=2 akh2", 3,
         {{"jad", "1/3"}, {"okht1", "1/3"}, {"akh2", "0"}}},
        {"less than her half remains for the full sister: the paternal sister gets nothing",
         "om jad2 okht1 okht2", 12,
         {{"om", "1/6"}, {"jad", "5/12"}, {"okht1", "5/12"}, {"okht2", "0"}}},
    });
    // When the grandfather excludes the siblings, he takes whatever the fixed heirs leave, and
    // every sibling reads "0". In Zayd's ninety family, for example, the mother's sixth leaves him
    // 5/6.
    expectCases(kExcludes, {
        {"Zayd's abridged family", "om jad2 okht1 akh2 okht2", 6,
         {{"om", "1/6"}, {"jad", "5/6"}, {"okht1", "0"}, {"akh2", "0"}, {"okht2", "0"}}},
        {"Zayd's ninety family", ninety, 6,
         {{"om", "1/6"}, {"jad", "5/6"}, {"okht1", "0"}, {"akh2", "0"}, {"okht2", "0"}}},
        {"al-Kharqa: one sister does not reduce the mother", kharqa, 3,
         {{"om", "1/3"}, {"jad", "2/3"}, {"okht1", "0"}}},
        {"ten full brothers", "om jad2 akh1 nakh1=10", 6,
         {{"om", "1/6"}, {"jad", "5/6"}, {"akh1", "0"}}},
        {"no fixed heir", "jad2 akh1 nakh1=5", 1,
         {{"jad", "1/1"}, {"akh1", "0"}}},
        {"sisters only", "jad2 okht1 nokht1=2", 1,
         {{"jad", "1/1"}, {"okht1", "0"}}},
    });
    // clang-format on
}

// The base of 6 in both cases shows that the siblings add nothing to the problem once excluded.
TEST(Positions, TheGrandfatherExcludesTheSiblingsByDefault) {
    // clang-format off
    expectCases(kExcludes, {
        {"grandmother, grandfather, full brother", "jada jad2 akh1", 6,
         {{"jada", "1/6"}, {"jad", "5/6"}, {"akh1", "0"}}},
        {"husband, mother, grandfather, full sister", "zawj om jad2 okht1", 6,
         {{"zawj", "1/2"}, {"om", "1/3"}, {"jad", "1/6"}, {"okht1", "0"}}},
    });
    // clang-format on
}

// One family shared by the separate and sharing runs, so the only difference between them is the
// position.
TEST(Positions, TheSharedCase) {
    const char* family = "zawj om akh3 nakh3=2 akh1";
    // clang-format off
    expectCases(kExcludes, {
        {"separate: the full brother gets nothing", family, 6,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/6"}, {"akh1", "0"}}},
    });
    // These positions differ from kExcludes only in the shared case.
    const Positions sharing{GrandfatherPosition::excludes, SharedCasePosition::shares, false};
    // These cases still run under the default positions. They check that the full brother stays
    // out with a grandmother in place of the mother, or with a full sister beside him.
    expectCases(kExcludes, {
        {"separate, with the grandmother", "zawj jada akh3 nakh3=2 akh1", 6,
         {{"zawj", "1/2"}, {"jada", "1/6"}, {"akh3", "1/6"}, {"akh1", "0"}}},
        {"separate, with a full sister beside the brother", "zawj om akh3 nakh3=2 akh1 okht1", 6,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/6"}, {"akh1", "0"}, {"okht1", "0"}}},
    });
    // Over 18, the husband takes 9 parts, the mother 3, and the maternal third of 6 parts is split
    // equally among the two maternal brothers and the full brother, 2 parts each, giving 1/9.
    expectCases(sharing, {
        {"shares: he takes a third of the third like each maternal brother", family, 18,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/9"}, {"akh1", "1/9"}}},
        {"with the grandmother and a full sister beside the brothers", "zawj jada akh3 nakh3=2 akh1 nakh1=2 okht1", 30,
         {{"zawj", "1/2"}, {"jada", "1/6"}, {"akh3", "1/15"}, {"akh1", "1/15"}, {"okht1", "1/15"}}},
        {"a full sister beside the full brother shares equally, male and female alike",
         "zawj om akh3 nakh3=2 akh1 okht1", 12,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/12"}, {"akh1", "1/12"}, {"okht1", "1/12"}}},
        {"one maternal brother: something remains, and the full brother takes it", "zawj om akh3 akh1", 6,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/6"}, {"akh1", "1/6"}}},
    });
    // clang-format on
}

// The default keeps a spouse's fixed share even when nobody else takes the rest.
TEST(Positions, TheReturnToASpouse) {
    // These positions differ from the default only in the last field, which returns the rest to a
    // spouse.
    const Positions returning{GrandfatherPosition::excludes, SharedCasePosition::separate, true};
    // clang-format off
    expectCases(kExcludes, {
        {"by default the husband keeps his half", "zawj", 2, {{"zawj", "1/2"}}},
        {"by default the wife keeps her quarter", "zawja", 4, {{"zawja", "1/4"}}},
    });
    // Two wives alone read "1/2" each, because fractions are per person. Beside a mother, the
    // husband keeps his half and the rest returns to her alone.
    expectCases(returning, {
        {"the husband alone takes all", "zawj", 1, {{"zawj", "1/1"}}},
        {"the wife alone takes all", "zawja", 1, {{"zawja", "1/1"}}},
        {"two wives alone take all", "zawja nzawja=2", 2, {{"zawja", "1/2"}}},
        {"beside a mother the rest returns to her alone", "zawj om", 2, {{"zawj", "1/2"}, {"om", "1/2"}}},
    });
    // clang-format on
}

// Egypt's article 22: he shares as a brother beside brothers and beside
// sisters who are residuaries with a daughter; beside sisters alone he takes
// what their fixed shares leave; never less than a sixth; the paternal
// siblings a full brother excludes are not counted; no Akdariyya.
TEST(Positions, TheGrandfatherByEgyptsArticle22) {
    // The Egyptian preset is read with testing::family, so these texts write the grandfather as
    // "jad" and may hold several sibling kinds at once.
    const Positions egypt = positionsOf(School::egypt);
    // clang-format off
    expectCases(egypt, {
        {"a full sister: her half, he the rest", "jad okht1", 2, {{"jad", "1/2"}, {"okht1", "1/2"}}},
        {"two full sisters: their two thirds, he the third", "jad okht1=2", 3,
         {{"jad", "1/3"}, {"okht1", "1/3"}}},
        {"a full and a paternal brother: the paternal one is not counted", "jad akh1 akh2", 2,
         {{"jad", "1/2"}, {"akh1", "1/2"}, {"akh2", "0"}}},
        {"a full brother and a paternal sister, not counted either", "jad akh1 okht2", 2,
         {{"jad", "1/2"}, {"akh1", "1/2"}, {"okht2", "0"}}},
        {"a grandmother and a brother: he shares the rest", "jada jad akh1", 12,
         {{"jada", "1/6"}, {"jad", "5/12"}, {"akh1", "5/12"}}},
        {"brothers and a sister: he is one brother among them, though a third would be more",
         "jad akh1=2 okht1", 7, {{"jad", "2/7"}, {"akh1", "2/7"}, {"okht1", "1/7"}}},
        {"a daughter and a sister residuary with her: he shares the rest as a brother", "bint jad okht1", 6,
         {{"bint", "1/2"}, {"jad", "1/3"}, {"okht1", "1/6"}}},
        {"she excludes the paternal sister, who is not counted", "bint jad okht1 okht2", 6,
         {{"bint", "1/2"}, {"jad", "1/3"}, {"okht1", "1/6"}, {"okht2", "0"}}},
        {"sharing would give him less than a sixth: he takes the sixth", "zawj om jad akh1=3", 18,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"jad", "1/6"}, {"akh1", "1/18"}}},
        {"nothing above a sixth is left: his sixth, the sister nothing", "bint=2 om jad okht1", 6,
         {{"bint", "1/3"}, {"om", "1/6"}, {"jad", "1/6"}, {"okht1", "0"}}},
        {"no Akdariyya: the sister keeps her half, his sixth raises the base to 9", "zawj om jad okht1", 9,
         {{"zawj", "1/3"}, {"om", "2/9"}, {"jad", "1/9"}, {"okht1", "1/3"}}},
        {"the sisters' shares leave less than a sixth: he takes it, with the increase",
         "zawja okht1 okht2 jad", 13,
         {{"zawja", "3/13"}, {"okht1", "6/13"}, {"okht2", "2/13"}, {"jad", "2/13"}}},
        {"a full sister and a paternal brother, counted since nobody excludes him", "jad okht1 akh2", 10,
         {{"jad", "2/5"}, {"okht1", "1/2"}, {"akh2", "1/10"}}},
    }, testing::family);
    // clang-format on
}

// The law's other positions: the full brothers share the maternal third in
// the shared case, and the rest returns to a spouse who is the only heir.
TEST(Positions, EgyptsSharedCaseAndReturnToASpouse) {
    // clang-format off
    expectCases(positionsOf(School::egypt), {
        {"the shared case", "zawj om akh3 nakh3=2 akh1", 18,
         {{"zawj", "1/2"}, {"om", "1/6"}, {"akh3", "1/9"}, {"akh1", "1/9"}}},
        {"a wife alone", "zawja", 1, {{"zawja", "1/1"}}},
        {"a husband beside a mother keeps his half", "zawj om", 2, {{"zawj", "1/2"}, {"om", "1/2"}}},
    });
    // clang-format on
}

// Each school's preset is checked field by field against a Positions built by hand.
TEST(Positions, ThePresets) {
    // The notes' preset is the default-constructed Positions, the same as kExcludes.
    EXPECT_EQ(positionsOf(School::notes), Positions{});
    EXPECT_EQ(positionsOf(School::hanafi),
              (Positions{GrandfatherPosition::excludes, SharedCasePosition::separate, false, Law::none,
                         KindredMethod::qaraba}));
    // Fields left out of the braces take their defaults, so maliki differs from the default only
    // in the grandfather and shared-case positions.
    EXPECT_EQ(positionsOf(School::maliki),
              (Positions{GrandfatherPosition::shares, SharedCasePosition::shares}));
    // The shafii preset is expected to be identical to maliki's.
    EXPECT_EQ(positionsOf(School::shafii), positionsOf(School::maliki));
    // The hanbali preset differs from maliki only in keeping the shared case separate.
    EXPECT_EQ(positionsOf(School::hanbali), kShares);
    EXPECT_EQ(positionsOf(School::egypt),
              (Positions{GrandfatherPosition::article22, SharedCasePosition::shares, true, Law::egypt,
                         KindredMethod::qaraba}));
    // Every school in kSchools must come back from its own key unchanged.
    for (School school : kSchools) EXPECT_EQ(schoolOfKey(schoolKey(school)), school);
    // A key that names no school gives no school rather than a default.
    EXPECT_EQ(schoolOfKey("zahiri"), std::nullopt);
}

}  // namespace
}  // namespace qismator
