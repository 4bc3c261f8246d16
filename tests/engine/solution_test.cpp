// The worked solution: the classical base, increase, return and correction
// of solved cases, who inherits in what way, and the words a reader sees.
#include "solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arguments.h"
#include "case_text.h"
#include "settlement.h"
#include "solution_text.h"
#include "solution_texts.h"

namespace qismator {
namespace {

using testing::heirs;

// "zawj:fixed okht1:nothing": each line's key and status, in order.
std::string statuses(const Solution& s) {
    // Each line adds its key and status name, a space between lines, so the expected strings fix
    // the order solve lists heirs in as well as each status; a solution with no lines gives an
    // empty string.
    std::string out;
    for (const SolutionLine& line : s.heirs)
        out += (out.empty() ? "" : " ") + std::string(line.key) + ":" + std::string(statusName(line.status));
    return out;
}

// Each row solves one selection under default positions and checks the classical steps. Husband
// and two full sisters: a half is 3 of 6 and two thirds 4, the parts reach 7, so the problem
// increases to 7 and needs no correction. Husband, mother and three full sisters: 3 + 1 + 4 makes
// 8, and the sisters' 4 over 3 heads share no factor, so 8 × 3 gives 24.
TEST(Solution, ClassicalStepsOfSolvedCases) {
    const struct {
        const char* name;
        const char* heirs;
        // Compared through value_or(0), so a row's 0 means the solution holds no increase at all.
        Parts asl, awl;  // awl 0: no increase
        bool radd;
        Parts corrected;
        const char* statuses;
        // Left none in every row but the four named cases.
        NamedCase named = NamedCase::none;
        // clang-format off
    } kCases[] = {
        // The worked examples of the return and the increase.
        {"husband and two full sisters: the increase from 6 to 7", "zawj okht1 nokht1=2", 6, 7, false, 7,
         "okht1:fixed zawj:fixed"},
        {"mother and one daughter: the return makes it 4", "om bint", 6, 0, true, 4, "bint:fixed om:fixed"},
        {"husband, mother and one daughter: the return beside a spouse", "zawj om bint", 12, 0, true, 16,
         "bint:fixed om:fixed zawj:fixed"},
        {"one daughter and three full sisters", "bint okht1 nokht1=3", 2, 0, false, 6, "bint:fixed okht1:residuary"},
        {"four wives and one full brother's son", "zawja nzawja=4 ibnakh1", 4, 0, false, 16,
         "zawja:fixed ibnakh1:residuary"},
        {"husband, two daughters, mother and a full sister", "zawj bint nbint=2 om okht1", 12, 13, false, 13,
         "bint:fixed om:fixed okht1:nothing zawj:fixed"},
        {"husband, mother and three full sisters: the increase to 8, corrected to 24", "zawj om okht1 nokht1=3",
         6, 8, false, 24, "om:fixed okht1:fixed zawj:fixed"},
        // Residuaries alone: the base is their heads, two for each male.
        {"three sons and two daughters", "ibn Nibn=3 bint nbint=2", 8, 0, false, 8, "ibn:residuary bint:residuary"},
        {"wife, two sons and a daughter: 7 parts over 5 heads", "zawja ibn Nibn=2 bint", 8, 0, false, 40,
         "ibn:residuary bint:residuary zawja:fixed"},
        {"husband, two full brothers and six daughters: two lines corrected at once",
         "zawj akh1 nakh1=2 bint nbint=6", 12, 0, false, 72, "bint:fixed akh1:residuary zawj:fixed"},
        // The named cases.
        {"the Minbariyya", "zawja bint nbint=2 ab ab2 om", 24, 27, false, 27, "bint:fixed ab:fixed om:fixed zawja:fixed",
         NamedCase::minbariyya},
        {"the first case of Umar", "zawj om ab ab2", 6, 0, false, 6, "ab:residuary om:fixed zawj:fixed",
         NamedCase::umariyyaWithHusband},
        {"the second case of Umar", "zawja om ab ab2", 4, 0, false, 4, "ab:residuary om:fixed zawja:fixed",
         NamedCase::umariyyaWithWife},
        {"the shared case: the full brother takes nothing", "zawj om akh3 nakh3=2 akh1", 6, 0, false, 6,
         "om:fixed akh1:nothing zawj:fixed akh3:fixed", NamedCase::mushtaraka},
        // Exclusion.
        {"the full sister beside a daughter excludes the paternal half-brother", "bint okht1 akh2", 2, 0, false, 2,
         "bint:fixed okht1:residuary akh2:excluded"},
        {"the father excludes the full sisters, who still reduce the mother", "ab ab2 om okht1 nokht1=2", 6, 0, false,
         6, "ab:residuary om:fixed okht1:excluded"},
        // Nobody takes the rest.
        {"a husband alone", "zawj", 2, 0, false, 2, "zawj:fixed"},
        {"nobody at all", "", 1, 0, false, 1, ""},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Solution s = solve(heirs(c.heirs));
        // asl is the base before any increase or return; the return rows keep 6 or 12 here while
        // corrected carries the result, as mother and daughter, holding 1 + 3 of 6, become 4.
        EXPECT_EQ(s.asl, c.asl);
        EXPECT_EQ(s.awl.value_or(0), c.awl);
        EXPECT_EQ(s.radd, c.radd);
        // Wife, two sons and a daughter: the wife's eighth leaves 7 of 8 for 5 heads, two for each
        // son; 7 and 5 share no factor, so 8 × 5 gives 40. Husband, two full brothers and six
        // daughters: the daughters' 8 over 6 heads agree by half and keep 3, the brothers' 1 over
        // 2 keeps 2, and 3 × 2 = 6 takes 12 to 72.
        EXPECT_EQ(s.corrected, c.corrected);
        // A selection of nobody still has base 1 and gives an empty status string.
        EXPECT_EQ(statuses(s), c.statuses);
        // The Minbariyya also shows the increase, 24 to 27; the two cases of Umar keep their bases
        // of 6 and 4.
        EXPECT_EQ(s.namedCase, c.named);
    }
}

TEST(Solution, ExcludedHeirsNameWhoExcludesThem) {
    // The paternal half-brother and half-sister, entered and then cleared by
    // the full brother, are listed as excluded by him.
    const Solution s = solve(heirs("om akh1 entered.akh2 bint entered.okht2"));
    // The excluded heirs are read by index below; this ASSERT on the whole status string first
    // pins which heir sits at each index, so a different order stops the test instead of comparing
    // the wrong lines.
    ASSERT_EQ(statuses(s), "bint:fixed om:fixed akh1:residuary akh2:excluded okht2:excluded");
    // excludedBy holds the excluding kind's key, not a display name.
    EXPECT_EQ(s.heirs[3].excludedBy, "akh1");
    EXPECT_EQ(s.heirs[3].reason, "محجوب بالأخ الشقيق");
    // The paternal sister names the same excluder as her brother; only the opening word changes
    // with the excluded heir's gender.
    EXPECT_EQ(s.heirs[4].reason, "محجوبة بالأخ الشقيق");

    // The mother's reason names the siblings who reduce her.
    const Solution mother = solve(heirs("om akh1 entered.akh2"));
    // The mother is the first line here; her reason lists both sibling kinds, full then paternal,
    // even though the paternal brother takes nothing, since both count in reducing her.
    EXPECT_EQ(mother.heirs[0].reason,
              "السدس لوجود اثنين فأكثر من الإخوة، ولو لم يرث أحدهما: الأخ الشقيق، الأخ لأب");

    // With this selection the lines run daughter, full sister, paternal brother, so the third line
    // is the excluded brother, and his excluder is the full sister who is a residuary beside the
    // daughter.
    const Solution beside = solve(heirs("bint okht1 akh2"));
    EXPECT_EQ(beside.heirs[2].reason, "محجوب بالأخت الشقيقة لأنها عصبة مع البنت، فهي بمنزلة الأخ الشقيق");
}

// A sibling who does not inherit is excluded only by whom the law names; one
// whose count was entered but who was not chosen is said to be so; and each
// says whether he counts in bringing the mother down to a sixth.
TEST(Solution, SiblingsWhoDoNotInherit) {
    // Each row names the one line to inspect. A notChosen line carries an empty excluder, an
    // excluded one the excluder's key, and the wording of the reason follows the count entered, so
    // one brother, two brothers and two sisters each read differently.
    const struct {
        const char* name;
        const char* heirs;
        const char* key;
        HeirStatus status;
        const char* excludedBy;
        const char* reason;
        // clang-format off
    } kCases[] = {
        {"a paternal sister beside a daughter never excludes her own brother", "bint okht2 entered.akh2", "akh2",
         HeirStatus::notChosen, "", "لم يُختر وارثا"},
        {"a full sister beside a daughter excludes the paternal brother", "bint okht1 entered.akh2", "akh2",
         HeirStatus::excluded, "okht1",
         "محجوب بالأخت الشقيقة لأنها عصبة مع البنت، فهي بمنزلة الأخ الشقيق"},
        {"a daughter does not exclude the full brother", "om bint entered.akh1 nakh1=2", "akh1",
         HeirStatus::notChosen, "", "لم يُختارا وارثين"},
        {"a full brother not chosen still counts for the mother", "om okht1 entered.akh1", "akh1",
         HeirStatus::notChosen, "", "لم يُختر وارثا، ويحسب في حجب الأم من الثلث إلى السدس"},
        {"one full sister leaves the paternal sister her sixth", "om okht1 entered.okht2", "okht2",
         HeirStatus::notChosen, "", "لم تُختر وارثة، وتحسب في حجب الأم من الثلث إلى السدس"},
        {"two full sisters complete the two thirds", "okht1 nokht1=2 entered.okht2", "okht2",
         HeirStatus::excluded, "okht1", "محجوبة باستكمال الأختين الشقيقتين الثلثين"},
        {"unless her brother makes her a residuary", "okht1 nokht1=2 akh2 entered.okht2", "okht2",
         HeirStatus::notChosen, "", "لم تُختر وارثة"},
        {"a full sister not chosen beside the mother alone", "om entered.okht1 nokht1=2", "okht1",
         HeirStatus::notChosen, "", "لم تُختارا وارثتين، وتحسبان في حجب الأم من الثلث إلى السدس"},
        {"one maternal sibling does not reduce the mother", "om entered.akh3", "akh3", HeirStatus::notChosen, "",
         "لم يُختر وارثا"},
        {"the father excludes the full sisters, who still count for the mother", "om ab ab2 entered.okht1 nokht1=2",
         "okht1", HeirStatus::excluded, "ab", "محجوبتان بالأب، وتحسبان في حجب الأم من الثلث إلى السدس"},
        {"beside a daughter the mother has her sixth for the daughter", "om bint ab ab2 akh3 nakh3=2", "akh3",
         HeirStatus::excluded, "ab", "محجوبان بالأب"},
        {"a paternal sister beside a daughter excludes the full brother's son", "bint okht2 ibnakh1", "ibnakh1",
         HeirStatus::excluded, "okht2",
         "محجوب بالأخت لأب لأنها عصبة مع البنت، فهي بمنزلة الأخ لأب"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Solution s = solve(heirs(c.heirs));
        const auto line = std::find_if(s.heirs.begin(), s.heirs.end(),
                                       [&](const SolutionLine& l) { return l.key == c.key; });
        // The row stops here when no line has the key, before the iterator is dereferenced.
        ASSERT_NE(line, s.heirs.end());
        EXPECT_EQ(line->status, c.status);
        EXPECT_EQ(line->excludedBy, c.excludedBy);
        EXPECT_EQ(line->reason, c.reason);
        // Every row is someone who takes nothing, whether excluded or not chosen, so parts must be
        // 0 in each.
        EXPECT_EQ(line->parts, 0);
    }
}

// Each reason agrees in number and gender with the heirs of its line and
// with those it names, names only the heirs who are there, and says only
// what is true of this family.
TEST(Solution, ReasonsAsTheBooksWordThem) {
    // Only the two rows where the grandfather has the siblings counted against him need these
    // positions; every other row passes default positions.
    const Positions maliki = positionsOf(School::maliki);
    const struct {
        const char* name;
        const char* heirs;
        Positions positions;
        const char* key;
        const char* reason;
        // clang-format off
    } kCases[] = {
        // Number and gender.
        {"two full brothers excluded", "ab ab2 akh1 nakh1=2", {}, "akh1", "محجوبان بالأب"},
        {"two grandmothers excluded", "om jada njada=2 ibn", {}, "jada", "محجوبتان بالأم"},
        {"three paternal sisters excluded", "ab ab2 okht2 nokht2=3", {}, "okht2", "محجوبات بالأب"},
        {"two full sisters beside a daughter", "bint okht1 nokht1=2", {}, "okht1",
         "عصبة مع البنت، تأخذان الباقي بعد الفروض"},
        {"excluded by two sisters beside a daughter", "bint okht1 nokht1=2 akh2", {}, "akh2",
         "محجوب بالأختين الشقيقتين لأنهما عصبة مع البنت، فهما بمنزلة الأخوين الشقيقين"},
        {"two wives share their eighth", "zawja nzawja=2 ibn", {}, "zawja", "الثمن لوجود الفرع الوارث، يقتسمانه بالتساوي"},
        {"two sons' daughters hold two thirds", "bintibn f3.bintibn1 f3.nbintibn1=2", {}, "bintibn1",
         "الثلثان لتعددهما وعدم وجود البنت ومن يعصبهما"},
        {"two sons beside a wife", "ibn Nibn=2 zawja", {}, "ibn", "عصبة بالنفس، يأخذان الباقي بعد الفروض"},
        {"two maternal brothers", "akh3 nakh3=2", {}, "akh3",
         "الثلث لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمانه بالتساوي"},
        {"two paternal sisters counted against the grandfather", "jad2 akh1 okht2 nokht2=2", maliki, "okht2",
         "محجوبتان بالأخ الشقيق بعد أن عُدّتا على الجد، وهي المعادّة"},
        {"two full sisters after the paternal brother was counted", "jad2 okht1 nokht1=2 akh2", maliki, "okht1",
         "تأخذان من نصيب الإخوة تمام فرضهما بعد أن عدّتا الأخ لأب على الجد، وهي المعادّة"},
        // The heirs who are there, named.
        {"a sister beside a daughter", "bint okht1", {}, "okht1", "عصبة مع البنت، تأخذ الباقي بعد الفروض"},
        {"a sister beside a son's daughter", "bintibn f3.bintibn1 okht1", {}, "okht1",
         "عصبة مع بنت الابن، تأخذ الباقي بعد الفروض"},
        {"the son's daughter's completing sixth", "bint bintibn f3.bintibn1", {}, "bintibn1",
         "السدس تكملة للثلثين مع البنت"},
        {"the paternal sister's completing sixth", "okht1 okht2", {}, "okht2", "السدس تكملة للثلثين مع الأخت الشقيقة"},
        {"only daughters took the two thirds", "bint nbint=3 bintibn f3.bintibn2", {}, "bintibn2",
         "محجوبة باستكمال البنات الثلثين"},
        {"a daughter and a son's daughter took them", "bint bintibn f3.bintibn1 f3.bintibn2", {}, "bintibn2",
         "محجوبة باستكمال البنت وبنت الابن الثلثين"},
        {"a son and the daughters he makes residuaries", "ibn bint nbint=2", {}, "ibn",
         "عصبة بالنفس، يأخذ المال مع البنتين، للذكر مثل حظ الأنثيين"},
        {"a daughter beside two sons", "ibn Nibn=2 bint", {}, "bint", "عصبة بالغير مع الابنين، للذكر مثل حظ الأنثيين"},
        // Only what is true.
        {"the siblings who inherit", "om akh1 nakh1=2", {}, "om", "السدس لوجود اثنين فأكثر من الإخوة: الأخ الشقيق (2)"},
        {"the siblings who do not", "om ab ab2 akh1 nakh1=2", {}, "om",
         "السدس لوجود اثنين فأكثر من الإخوة، ولو لم يرثا: الأخ الشقيق (2)"},
        {"with no fixed share the sons take all", "ibn Nibn=3", {}, "ibn", "عصبة بالنفس، يأخذون المال كله"},
        {"and the father", "ab", {}, "ab", "المال كله تعصيبا لعدم وجود الفرع الوارث"},
        {"the father beside a daughter takes the rest too", "ab ab2 bint", {}, "ab",
         "السدس فرضا، والباقي تعصيبا لوجود الفرع الوارث الأنثى دون الذكر"},
        {"in the Minbariyya nothing remains for the father", "zawja bint nbint=2 ab ab2 om", {}, "ab",
         "السدس فرضا لوجود الفرع الوارث الأنثى دون الذكر، ولم يبق بعد الفروض شيء يأخذه تعصيبا"},
        {"the full sister in the shared case", "zawj om akh3 nakh3=2 akh1 okht1", {}, "okht1",
         "عصبة، ولم يبق بعد الفروض شيء، ولا تشارك الإخوة لأم في ثلثهم"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The father's reason alone shows how wording follows the family: by himself he takes all,
        // beside a daughter a sixth and the rest, and in the Minbariyya his sixth only, since the
        // fixed shares use the whole.
        const Solution s = solve(heirs(c.heirs), c.positions);
        const auto line = std::find_if(s.heirs.begin(), s.heirs.end(),
                                       [&](const SolutionLine& l) { return l.key == c.key; });
        ASSERT_NE(line, s.heirs.end());
        // The whole reason is compared, so number, gender and the heirs it names must all match
        // exactly, not merely contain the expected words.
        EXPECT_EQ(line->reason, c.reason);
    }
}

// The brothers and sisters beside a grandfather who shares with them, and
// the shared case where the full siblings share the maternal third: each
// line says what the division gave, in the words of the heirs who are there.
// The families are given as to the calculator, which ticks the grandfather
// and both kinds of brother together.
TEST(Solution, SiblingsBesideTheGrandfatherAsTheyInherit) {
    const struct {
        const char* name;
        const char* heirs;
        const char* key;
        const char* reason;
        // clang-format off
    } kCases[] = {
        // The paternal siblings counted against him beside the full ones.
        {"the portion falls short of the sister's half", "om jad okht1 okht2", "okht1",
         "تأخذ نصيب الإخوة كله، وهو دون فرضها، بعد أن عدّت الأخت لأب على الجد، وهي المعادّة"},
        {"and leaves the paternal sister nothing", "om jad okht1 okht2", "okht2",
         "لم يبق لها بعد الأخت الشقيقة شيء، وقد عُدّت على الجد في المعادّة"},
        {"it falls short of two sisters' two thirds", "om jad okht1=2 okht2", "okht1",
         "تأخذان نصيب الإخوة كله، وهو دون فرضهما، بعد أن عدّتا الأخت لأب على الجد، وهي المعادّة"},
        {"three paternal sisters left nothing", "zawja jad okht1=2 okht2=3", "okht2",
         "لم يبق لهن بعد الأختين الشقيقتين شيء، وقد عُدِدن على الجد في المعادّة"},
        {"the portion is exactly her half", "jad okht1 okht2", "okht1",
         "تأخذ من نصيب الإخوة تمام فرضها بعد أن عدّت الأخت لأب على الجد، وهي المعادّة"},
        {"and nothing is left after it", "jad okht1 okht2", "okht2",
         "لم يبق لها بعد الأخت الشقيقة شيء، وقد عُدّت على الجد في المعادّة"},
        {"a paternal brother takes what her half leaves", "jad okht1 akh2", "akh2",
         "يأخذ ما فضل عن فرض الأخت الشقيقة بعد المعادّة"},
        {"a paternal brother and sister take it two to one", "om jad okht1 akh2 okht2", "okht2",
         "تأخذ ما فضل عن فرض الأخت الشقيقة بعد المعادّة، للذكر مثل حظ الأنثيين"},
        {"a husband leaves the paternal brother nothing", "zawj jad okht1 akh2 okht2", "akh2",
         "لم يبق له بعد الأخت الشقيقة شيء، وقد عُدّ على الجد في المعادّة"},
        {"a full brother takes the whole portion", "jad akh1 okht2", "akh1",
         "عصبة، يأخذ نصيب الإخوة كله بعد عدّ الأخت لأب على الجد، وهي المعادّة"},
        {"two paternal sisters counted, named after the verbal noun", "jad akh1 okht2=2", "akh1",
         "عصبة، يأخذ نصيب الإخوة كله بعد عدّ الأختين لأب على الجد، وهي المعادّة"},
        {"and his sister with him", "jad akh1 okht1 akh2", "okht1",
         "عصبة، تأخذ مع الأخ الشقيق نصيب الإخوة كله بعد عدّ الأخ لأب على الجد، وهي المعادّة، "
         "للذكر مثل حظ الأنثيين"},
        // Where he did not share, they take what he left.
        {"after his third of the whole", "jad akh1=5", "akh1", "عصبة، يأخذون الباقي بعد ثلث المال للجد"},
        {"after his third of the rest", "om jad akh1=3", "akh1",
         "عصبة، يأخذون ما بقي بعد الفروض وثلث الباقي للجد"},
        {"after his sixth", "zawj om jad akh1=2", "akh1", "عصبة، يأخذان ما بقي بعد الفروض وسدس المال للجد"},
        {"sisters with their brothers after his third", "jad akh1=3 okht1=2", "okht1",
         "عصبة، تأخذان مع الإخوة الأشقاء الباقي بعد ثلث المال للجد، للذكر مثل حظ الأنثيين"},
        {"five sisters after his third", "jad okht1=5", "okht1", "عصبة، يأخذن الباقي بعد ثلث المال للجد"},
        // Two to one only where males and females share.
        {"brothers alone share with him", "om jad akh1=2", "akh1", "عصبة يقاسمان الجد الباقي على مذهب زيد"},
        {"a brother beside his sister: with no fixed heir they share the estate", "jad akh1 okht1", "akh1",
         "عصبة يقاسم الجد المال على مذهب زيد، للذكر مثل حظ الأنثيين"},
        {"a sister, the grandfather counted as her brother", "jad okht1", "okht1",
         "عصبة مع الجد تقاسمه المال على مذهب زيد، للذكر مثل حظ الأنثيين"},
        {"beside the mother's sixth they share the rest", "om jad akh1 okht1", "okht1",
         "عصبة مع الجد تقاسمه الباقي على مذهب زيد، للذكر مثل حظ الأنثيين"},
        // His own line beside sisters alone.
        {"he shares with one sister", "jad okht1", "jad", "يقاسم الأخت كأخ لها لأنه الأحظ له، على مذهب زيد"},
        {"with a full and a paternal sister", "om jad okht1 okht2", "jad",
         "يقاسم الأختين كأخ لهما لأنه الأحظ له، على مذهب زيد"},
        {"or takes a third rather than share with five", "jad okht1=5", "jad",
         "ثلث المال لأنه أحظ له من مقاسمة الأخوات، على مذهب زيد"},
        {"beside a brother, the brothers", "jad akh1 okht1", "jad", "يقاسم الإخوة كأخ منهم لأنه الأحظ له، على مذهب زيد"},
        // His sixth alone: the one who falls named in number and sex.
        {"one brother falls", "zawj om jad akh1", "jad",
         "السدس فرضا، إذ لم يبق بعد الفروض أكثر من السدس، فيسقط الأخ"},
        {"one sister falls", "zawj bint=2 jad okht1", "jad",
         "السدس فرضا، إذ لم يبق بعد الفروض أكثر من السدس، فتسقط الأخت"},
        {"brothers and sisters fall", "zawj bint=2 jad akh1 okht1=2", "jad",
         "السدس فرضا، إذ لم يبق بعد الفروض أكثر من السدس، فيسقط الإخوة"},
        // The shared case: the maternal third is shared by all of them.
        {"two maternal siblings and a full brother", "zawj om akh3=2 akh1", "akh3",
         "الثلث لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمانه مع الأخ الشقيق بالتساوي"},
        {"three maternal siblings, full brothers and a sister", "zawj om akh3=3 akh1=2 okht1", "akh3",
         "الثلث لتعددهم وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمونه مع الأخوين الشقيقين والأخت الشقيقة "
         "بالتساوي ذكورهم وإناثهم"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The two options are appended to every family, so the parser sets both positions from the
        // words, as the calculator would, rather than this test building them.
        const std::string given = std::string(c.heirs) + " --grandfather shares --shared-case shares";
        std::vector<std::string_view> args;
        // Split on single spaces into views over given, which stays alive through the parse; each
        // piece becomes a string_view from its iterator pair.
        for (const auto word : std::views::split(std::string_view(given), ' '))
            args.emplace_back(word.begin(), word.end());
        const auto parsed = cli::parseArguments(args);
        // parseArguments returns a variant; the row stops unless the words were read as a
        // calculator request, because the heirs and positions are taken from that alternative.
        ASSERT_TRUE(std::holds_alternative<cli::CalculatorRequest>(parsed));
        const auto& request = std::get<cli::CalculatorRequest>(parsed);
        // The families are written for the parser, with counts given after the kind as okht1=2,
        // not in the form the heirs helper takes.
        const Solution s = solve(request.heirs, request.positions);
        const auto line = std::find_if(s.heirs.begin(), s.heirs.end(),
                                       [&](const SolutionLine& l) { return l.key == c.key; });
        ASSERT_NE(line, s.heirs.end());
        // The rows cover each way the grandfather's share was reached, sharing, a third of the
        // whole, a third of the rest or a sixth, and each leaves the siblings different wording.
        EXPECT_EQ(line->reason, c.reason);
    }
}

// Over many families the full sisters counted beside paternal siblings say
// they took their whole share exactly when the division gave it to them, and
// the paternal siblings say they took what was left exactly when they
// received something.
TEST(Solution, CountedSiblingsSayWhatTheDivisionGave) {
    Positions shares;
    // Only the grandfather's position differs from the defaults.
    shares.grandfather = GrandfatherPosition::shares;
    const auto lineOf = [](const Solution& s, std::string_view key) {
        return std::find_if(s.heirs.begin(), s.heirs.end(),
                            [&](const SolutionLine& l) { return l.key == key; });
    };
    int checked = 0;
    // Six sets of fixed heirs, one to three full sisters, and zero to two paternal brothers and
    // sisters each make 162 families; the 18 with no paternal sibling are skipped, leaving 144.
    // Each fixed string starts with a space so it appends as one more token, and the empty one
    // adds no fixed heir.
    for (const char* fixed : {"", " zawj", " zawja", " om", " zawj om", " zawja jada"})
        for (int sisters = 1; sisters <= 3; ++sisters)
            for (int brothers = 0; brothers <= 2; ++brothers)
                for (int paternalSisters = 0; paternalSisters <= 2; ++paternalSisters) {
                    std::string family = "jad2 okht1 nokht1=" + std::to_string(sisters) + fixed;
                    if (brothers > 0) family += " akh2 nakh2=" + std::to_string(brothers);
                    if (paternalSisters > 0) family += " okht2 nokht2=" + std::to_string(paternalSisters);
                    // Without a paternal sibling nothing is counted against the grandfather, so
                    // there is no wording for this test to check.
                    if (brothers + paternalSisters == 0) continue;
                    SCOPED_TRACE(family);
                    const Solution s = solve(heirs(family), shares);
                    const auto full = lineOf(s, "okht1");
                    ASSERT_NE(full, s.heirs.end());
                    if (full->parts == 0) continue;  // the grandfather's sixth left them nothing
                    // Her half or their two thirds, against the parts of the corrected base.
                    const bool whole =
                        sisters == 1 ? 2 * full->parts >= s.corrected : 3 * full->parts >= 2 * s.corrected;
                    // The full sisters' reason must carry the completing word exactly when whole
                    // is true and lack it otherwise; the reason is streamed on failure so the
                    // wording can be read.
                    EXPECT_EQ(full->reason.find("تمام") != std::string::npos, whole) << full->reason;
                    for (std::string_view key : {"akh2", "okht2"}) {
                        const auto paternal = lineOf(s, key);
                        // A paternal kind not in this family has no line and is skipped.
                        if (paternal == s.heirs.end()) continue;
                        // Together the two checks require one wording for a paternal sibling who
                        // received parts and the other for one who received none, so a reason
                        // carrying both or neither fails.
                        EXPECT_EQ(paternal->reason.find("ما فضل") != std::string::npos, paternal->parts > 0)
                            << paternal->reason;
                        EXPECT_EQ(paternal->reason.find("لم يبق") != std::string::npos, paternal->parts == 0)
                            << paternal->reason;
                    }
                    ++checked;
                }
    // Makes sure the loops checked at least one family rather than skipping every one.
    EXPECT_GT(checked, 0);
}

// The steps name the spouse who is there, give the parts as a number and
// the heads in brackets only after a name, and put no "و" after a colon.
TEST(SolutionText, StepsSayOnlyWhatIsTrue) {
    // Matches whole lines only; a line that merely contains the wanted text does not count.
    const auto has = [](const std::vector<std::string>& lines, const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    };
    // Under default positions a lone husband's leftover is not returned to him, and the line names
    // him; for two wives the same line names them in the dual.
    EXPECT_TRUE(
        has(solutionLines(solve(heirs("zawj")), 1000),
            "بقي بعد فرض الزوج ما لا يستحقه أحد من الورثة المذكورين، فيصرف إلى ذوي الأرحام، ولا يرد على "
            "أحد الزوجين"));
    EXPECT_TRUE(
        has(solutionLines(solve(heirs("zawja nzawja=2")), 1000),
            "بقي بعد فرض الزوجتين ما لا يستحقه أحد من الورثة المذكورين، فيصرف إلى ذوي الأرحام، ولا يرد "
            "على أحد الزوجين"));
    // Turning on the return to spouses changes the same two wives: their fourth is split, the rest
    // is returned to them, and the problem becomes 1.
    Positions spouseReturn;
    spouseReturn.spouseReturn = true;
    const std::vector<std::string> wives = solutionLines(solve(heirs("zawja nzawja=2"), spouseReturn), 1000);
    EXPECT_TRUE(has(wives,
                    "الزوجة (2): الربع لعدم وجود الفرع الوارث، يقتسمانه بالتساوي، ويرد عليهما الباقي إذ لا "
                    "وارث غيرهما"));
    EXPECT_TRUE(has(wives,
                    "بقي بعد الفروض شيء ولا وارث غير الزوجتين، فيرد عليهما على القول بالرد على الزوجين؛ "
                    "فصارت المسألة من 1"));
    // Three grandmothers beside a son share a sixth: their 1 part over 3 heads shares no factor
    // with 3, so 3 is the multiplier.
    const std::vector<std::string> grandmothers = solutionLines(solve(heirs("jada njada=3 ibn")), 1000);
    EXPECT_TRUE(has(grandmothers, "الجدة (3): السدس لعدم وجود الأم، يقتسمنه بالتساوي"));
    EXPECT_TRUE(
        has(grandmothers, "انكسرت سهام الجدات 1 على رؤوسهن 3، وبينهما تباين، فعدد الرؤوس 3 هو جزء السهم"));
    // The shared case ends on the position taken for it, stated as the very last line.
    EXPECT_EQ(
        solutionLines(solve(heirs("zawj om akh3 nakh3=2 akh1")), 1000).back(),
        "وهذه المشتركة: القول الذي اختاره البرنامج أن الإخوة الأشقاء لا يشاركون الإخوة لأم في ثلثهم إذا لم "
        "يبق لهم شيء");
}

TEST(SolutionText, TheIncreaseStepByStep) {
    // The whole output for an estate of 1000, from heading to parts, in order. Money is the parts
    // over the corrected base, rounded to the unit: each sister's 2/7 of 1000 is 285.71, said 286,
    // and the husband's 3/7 is 428.57, said 429, so the said shares add to 1001.
    const std::vector<std::string> expected = {
        "الحل",
        "الورثة:",
        "الأخت الشقيقة (2): الثلثان لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبهما",
        "الزوج: النصف لعدم وجود الفرع الوارث",
        "أصل المسألة 6، وهو أصغر عدد تنقسم عليه مقامات الفروض",
        "عالت المسألة من 6 إلى 7، لأن مجموع السهام أكثر من أصلها",
        "لا تحتاج المسألة إلى تصحيح، فتصح من 7",
        "السهام:",
        "الأخت الشقيقة (2): 4 من 7، لكل واحدة 2، ونصيب كل واحدة من التركة 286",
        "الزوج: 3 من 7، ونصيبه من التركة 429",
    };
    EXPECT_EQ(solutionLines(solve(heirs("zawj okht1 nokht1=2")), 1000), expected);
}

// The steps between the base and the parts: the return with its bases, each
// broken group against its heads, the kept numbers compared, the position
// that decided the grandfather's share.
TEST(SolutionText, TheStepsAsTheBooksWorkThem) {
    const Positions maliki = positionsOf(School::maliki);
    // Braced with one value, the grandfather's position; the other positions keep their defaults.
    const Positions shares{GrandfatherPosition::shares};
    // Three groups: base 24; the daughters' 16 over 6 agree by half and keep 3, the grandmothers'
    // 4 over 3 keep 3, the wives' 3 over 4 keep 4; equal 3 and 3 keep one, then 3 and 4 share no
    // factor and give 12, and 24 × 12 is 288. The third of the rest: base 6, the mother's sixth
    // leaves 5 with no whole third, so 6 × 3 is 18, 5 to the grandfather and 10 to the brothers.
    const struct {
        const char* name;
        const char* heirs;
        Positions positions;
        std::vector<std::string> steps;  // from the line after the base to the parts heading
        // clang-format off
    } kCases[] = {
        {"the parts and the heads agree by a third", "zawj ibn Nibn=6", {},
         {"انكسرت سهام الأبناء 3 على رؤوسهم 6، وبينهما توافق بالثلث، فوفق الرؤوس 2 هو جزء السهم",
          "فتضرب المسألة 4 في جزء السهم 2 فتصح من 8"}},
        {"a mixed residuary group, the male two heads", "zawja ibnibn bintibn f3.bintibn1", {},
         {"انكسرت سهام ابن الابن وبنت الابن 7 على رؤوسهما 3، للذكر مثل حظ الأنثيين فيعد الذكر برأسين، وبينهما "
          "تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 8 في جزء السهم 3 فتصح من 24"}},
        {"kept numbers within each other: the larger", "zawja nzawja=4 akh1 nakh1=2", {},
         {"انكسرت سهام الزوجات 1 على رؤوسهن 4، وبينهما تباين، فيحفظ عدد الرؤوس 4",
          "انكسرت سهام الأخوين الشقيقين 3 على رؤوسهما 2، وبينهما تباين، فيحفظ عدد الرؤوس 2",
          "وبين المحفوظين 4 و2 تداخل، فيكتفى بأكبرهما 4، وهو جزء السهم",
          "فتضرب المسألة 4 في جزء السهم 4 فتصح من 16"}},
        {"three groups: equal kept numbers, then prime", "zawja nzawja=4 bint nbint=6 jada njada=3 ibnakh1", {},
         {"انكسرت سهام البنات 16 على رؤوسهن 6، وبينهما توافق بالنصف، فيحفظ وفق الرؤوس 3",
          "انكسرت سهام الجدات 4 على رؤوسهن 3، وبينهما تباين، فيحفظ عدد الرؤوس 3",
          "انكسرت سهام الزوجات 3 على رؤوسهن 4، وبينهما تباين، فيحفظ عدد الرؤوس 4",
          "وبين المحفوظين 3 و3 تماثل، فيكتفى بأحدهما 3",
          "وبين الحاصل 3 والمحفوظ 4 تباين، فيضرب أحدهما في الآخر، فيكون 12، وهو جزء السهم",
          "فتضرب المسألة 24 في جزء السهم 12 فتصح من 288"}},
        {"kept numbers that agree: one times the other's وفق", "zawja nzawja=2 om akh3 nakh3=3 ibnam1 nibnam1=10", {},
         {"انكسرت سهام الزوجتين 3 على رؤوسهما 2، وبينهما تباين، فيحفظ عدد الرؤوس 2",
          "انكسرت سهام الإخوة لأم 4 على رؤوسهم 3، وبينهما تباين، فيحفظ عدد الرؤوس 3",
          "انكسرت سهام أبناء العم الشقيق وإلا فأبناء العم لأب 3 على رؤوسهم 10، وبينهما تباين، فيحفظ عدد الرؤوس 10",
          "وبين المحفوظين 2 و3 تباين، فيضرب أحدهما في الآخر، فيكون 6",
          "وبين الحاصل 6 والمحفوظ 10 توافق بالنصف، فيضرب وفق أحدهما 3 في الآخر 10، فيكون 30، وهو جزء السهم",
          "فتضرب المسألة 12 في جزء السهم 30 فتصح من 360"}},
        {"the return from the sum of the parts, then a broken group", "om akh3 nakh3=3", {},
         {"بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض بنسبة فروضهم: الأم، الأخ لأم أو الأخت",
          "وتجمع سهامهم من أصل المسألة: للأم 1، وللإخوة لأم 2، فترد المسألة من 6 إلى 3",
          "انكسرت سهام الإخوة لأم 2 على رؤوسهم 3، وبينهما تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 3 في جزء السهم 3 فتصح من 9"}},
        {"the return to one kind: from their heads", "bint nbint=3", {},
         {"بقي بعد الفروض شيء ولا عاصب، فيرد الباقي على البنات",
          "وأهل الرد صنف واحد، فترد المسألة إلى عدد رؤوسهن 3", "لا تحتاج المسألة إلى تصحيح، فتصح من 3"}},
        {"beside a spouse: the remainder prime to the return base", "zawj bint om", {},
         {"بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض غير الزوج بنسبة فروضهم: البنت، الأم",
          "مسألة الزوجية من 4: للزوج 1، والباقي 3", "ومسألة الرد من 4: للبنت 3، وللأم 1",
          "وبين الباقي 3 ومسألة الرد 4 تباين، فتضرب مسألة الرد في مسألة الزوجية: 4 × 4 = 16",
          "فللزوج 1 × 4 = 4، وللبنت 3 × 3 = 9، وللأم 1 × 3 = 3", "لا تحتاج المسألة إلى تصحيح، فتصح من 16"}},
        {"beside a spouse: the remainder divides", "zawja jada akh3 nakh3=2", {},
         {"بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض غير الزوجة بنسبة فروضهم: الجدة، الأخ لأم أو الأخت",
          "مسألة الزوجية من 4: للزوجة 1، والباقي 3", "ومسألة الرد من 3: للجدة 1، وللاثنين من الإخوة لأم 2",
          "والباقي 3 ينقسم على مسألة الرد 3، فتصح المسألتان من مسألة الزوجية 4",
          "فللزوجة 1، وللجدة 1، وللاثنين من الإخوة لأم 2", "لا تحتاج المسألة إلى تصحيح، فتصح من 4"}},
        {"beside a spouse, one kind: the remainder is theirs", "zawj bint nbint=2", {},
         {"بقي بعد الفروض شيء ولا عاصب، فيرد الباقي على البنتين دون الزوج",
          "مسألة الزوجية من 4: للزوج 1، والباقي 3 يرد على البنتين",
          "انكسرت سهام البنتين 3 على رؤوسهما 2، وبينهما تباين، فعدد الرؤوس 2 هو جزء السهم",
          "فتضرب المسألة 4 في جزء السهم 2 فتصح من 8"}},
        {"the grandfather shares as a brother, the best of three", "om jad2 akh1 nakh1=2", shares,
         {"للجد الأحظ من المقاسمة 5/18، وثلث الباقي 5/18، وسدس المال 1/6؛ وقد استوت له المقاسمة وثلث الباقي",
          "انكسرت سهام الجد والأخوين الشقيقين 5 على رؤوسهم 3، وبينهما تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 6 في جزء السهم 3 فتصح من 18"}},
        {"the grandfather's third of the whole: the siblings divide the rest", "jad2 akh1 nakh1=2 okht1", shares,
         {"للجد الأحظ من المقاسمة 2/7، وثلث المال 1/3؛ فالأحظ له ثلث المال",
          "انكسرت سهام الأخوين الشقيقين والأخت الشقيقة 2 على رؤوسهم 5، للذكر مثل حظ الأنثيين فيعد كل ذكر برأسين، "
          "وبينهما تباين، فعدد الرؤوس 5 هو جزء السهم",
          "فتضرب المسألة 3 في جزء السهم 5 فتصح من 15"}},
        {"the grandfather's third of the rest: the rest made to hold it", "om jad2 akh1 nakh1=10", maliki,
         {"للجد الأحظ من المقاسمة 5/66، وثلث الباقي 5/18، وسدس المال 1/6؛ فالأحظ له ثلث الباقي",
          "والباقي بعد الفروض 5 لا ثلث له صحيح، فتضرب المسألة في مخرج الثلث: 6 × 3 = 18، وهو أحد الأصلين المزيدين في باب الجد والإخوة",
          "فللجد ثلث الباقي 5، ويبقى للإخوة الأشقاء 10", "لا تحتاج المسألة إلى تصحيح، فتصح من 18"}},
        {"the grandfather's sixth, a share among the shares", "zawj om jad2 akh1 nakh1=2", maliki,
         {"للجد الأحظ من المقاسمة 1/9، وثلث الباقي 1/9، وسدس المال 1/6؛ فالأحظ له سدس المال",
          "فللجد السدس 1، ويبقى للأخوين الشقيقين 1",
          "انكسرت سهام الأخوين الشقيقين 1 على رؤوسهما 2، وبينهما تباين، فعدد الرؤوس 2 هو جزء السهم",
          "فتضرب المسألة 6 في جزء السهم 2 فتصح من 12"}},
        {"counted against him: the sister's half made whole", "jad2 okht1 akh2", maliki,
         {"للجد الأحظ من المقاسمة 2/5، وثلث المال 1/3؛ فالأحظ له المقاسمة",
          "وللأخت الشقيقة من نصيب الإخوة نصف المال، وليس للمسألة 5 نصف صحيح، فتضرب في مخرج النصف: 5 × 2 = 10",
          "فللجد بالمقاسمة 4، ويبقى للأخت الشقيقة والأخ لأب 6", "فللأخت الشقيقة منه نصف المال 5، ويبقى للأخ لأب 1",
          "فتصح المسألة من 10"}},
        {"counted against him: all heads first, the paternal rest, then reduced", "om jad2 okht1 akh2 okht2", maliki,
         {"للجد الأحظ من المقاسمة 5/18، وثلث الباقي 5/18، وسدس المال 1/6؛ وقد استوت له المقاسمة وثلث الباقي",
          "انكسرت سهام الجد والأخت الشقيقة والأخ لأب والأخت لأب 5 على رؤوسهم 6، للذكر مثل حظ الأنثيين فيعد كل ذكر "
          "برأسين، وبينهما تباين، فتضرب المسألة في عدد الرؤوس: 6 × 6 = 36",
          "فللجد بالمقاسمة 10، ويبقى للأخت الشقيقة والأخ لأب والأخت لأب 20",
          "فللأخت الشقيقة منه نصف المال 18، ويبقى للأخ لأب والأخت لأب 2",
          "انكسرت سهام الأخ لأب والأخت لأب 2 على رؤوسهما 3، للذكر مثل حظ الأنثيين فيعد الذكر برأسين، وبينهما تباين، "
          "فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 36 في جزء السهم 3 فتصح من 108",
          "وسهام الورثة كلها تتفق بالنصف، فترجع المسألة بالاختصار من 108 إلى 54"}},
        {"counted against him: the full brother takes it all", "jad2 akh1 okht2", maliki,
         {"للجد الأحظ من المقاسمة 2/5، وثلث المال 1/3؛ فالأحظ له المقاسمة",
          "فللجد بالمقاسمة 2، ويبقى للأخ الشقيق والأخت لأب 3", "وهو كله للأخ الشقيق، ولا شيء للأخت لأب",
          "لا تحتاج المسألة إلى تصحيح، فتصح من 5"}},
        {"counted against him: the full ones' group broken, then reduced to the calculation's base",
         "jad2 akh1 okht1 okht2", maliki,
         {"للجد الأحظ من المقاسمة 1/3، وثلث المال 1/3؛ وقد استوت له المقاسمة وثلث المال",
          "فللجد بالمقاسمة 2، ويبقى للأخ الشقيق والأخت الشقيقة والأخت لأب 4",
          "وهو كله للأخ الشقيق والأخت الشقيقة، ولا شيء للأخت لأب",
          "انكسرت سهام الأخ الشقيق والأخت الشقيقة 4 على رؤوسهما 3، للذكر مثل حظ الأنثيين فيعد الذكر برأسين، "
          "وبينهما تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 6 في جزء السهم 3 فتصح من 18",
          "وسهام الورثة كلها تتفق بالنصف، فترجع المسألة بالاختصار من 18 إلى 9"}},
        {"the Akdariyya: the pooled shares over three heads", "zawj om jad2 okht1", maliki,
         {"عالت المسألة من 6 إلى 9، لأن مجموع السهام أكثر من أصلها",
          "انكسرت سهام الجد والأخت الشقيقة 4 على رؤوسهما 3، للذكر مثل حظ الأنثيين فيعد الذكر برأسين، وبينهما "
          "تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 9 في جزء السهم 3 فتصح من 27"}},
        {"the shared case: the full brother shares the maternal third", "zawj om akh3 nakh3=2 akh1", maliki,
         {"انكسرت سهام الأخ الشقيق والاثنين من الإخوة لأم 2 على رؤوسهم 3، وبينهما تباين، فعدد الرؤوس 3 هو جزء السهم",
          "فتضرب المسألة 6 في جزء السهم 3 فتصح من 18"}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Solution solution = solve(heirs(c.heirs), c.positions);
        // No money is passed, so no line carries a share of the estate and the steps end at the
        // parts heading.
        const std::vector<std::string> lines = solutionLines(solution, std::nullopt);
        // The steps after the base; beside a spouse the return opens them,
        // its spouse's problem standing for the base.
        auto first = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("أصل المسألة"); });
        // Where no base line exists, the steps begin after the heading, the heirs label and one
        // line per heir, 2 plus the number of heirs; ssize keeps that count signed for the
        // iterator arithmetic.
        first = first == lines.end() ? lines.begin() + 2 + std::ssize(solution.heirs) : first + 1;
        const auto parts = std::find(lines.begin(), lines.end(), "السهام:");
        // A start at or after the parts heading would leave no range to build the vector from, so
        // the row stops here.
        ASSERT_LT(first, parts);
        EXPECT_EQ(std::vector<std::string>(first, parts), c.steps);
    }
}

// The position in force where the grandfather meets brothers or sisters is
// stated, as it is for the shared case.
TEST(SolutionText, ThePositionOnTheGrandfatherIsStated) {
    const auto last = [](const char* selection, Positions positions) {
        // The last line of a solution printed without money.
        return solutionLines(solve(heirs(selection), positions), std::nullopt).back();
    };
    EXPECT_EQ(last("jada jad2 akh1", {}), solution_texts::grandfatherExcludesNote);
    EXPECT_EQ(last("jada jad2 entered.okht1", {}), solution_texts::grandfatherExcludesNote);
    EXPECT_EQ(last("om jad2 akh1 nakh1=2", {GrandfatherPosition::shares}),
              solution_texts::grandfatherSharesNote);
    // No sibling, no position to state; the Akdariyya says its own.
    EXPECT_EQ(last("jada jad2", {}), "الجدة: 1 من 6");
    EXPECT_EQ(last("zawj om jad2 okht1", positionsOf(School::maliki)), solution_texts::akdariyyaNote);
}

// Money is said only when the heirs divide some; when the debts or the
// bequest came out first, of what the heirs divide, which a line states.
TEST(SolutionText, MoneyOfWhatTheHeirsDivide) {
    // One solution is reused throughout; only the settlement, and so the money lines, changes
    // between checks.
    const Solution s = solve(heirs("zawj okht1 nokht1=2"));
    const auto linesFor = [&](EstateAmounts amounts) {
        // Settled without consent; the lines get what the heirs divide, what came out first, and
        // the settlement's decimals.
        const Settlement settlement = settle(amounts, false);
        return solutionLines(s, settlement.moneyToDivide(), takenFirst(settlement), settlement.decimals);
    };
    // The lines from the parts heading on.
    const auto tail = [](const std::vector<std::string>& lines, std::size_t from_end) {
        // from_end counts lines back from the end, cast to the signed iterator difference.
        return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(from_end), lines.end());
    };
    const std::vector<std::string> partsOnly = {"السهام:", "الأخت الشقيقة (2): 4 من 7، لكل واحدة 2",
                                                "الزوج: 3 من 7"};
    // No estate at all: the last three lines are the parts heading and the two parts lines, with
    // no money and no line of what is divided.
    EXPECT_EQ(tail(linesFor({}), 3), partsOnly);  // no estate
    const std::vector<std::string> debtsAboveTheEstate = linesFor({.estate = 100, .debts = 200});
    // Debts above the estate: the correction line sits directly before the parts heading, so no
    // line of what is divided is said.
    EXPECT_EQ(tail(debtsAboveTheEstate, 4)[0], "لا تحتاج المسألة إلى تصحيح، فتصح من 7");
    EXPECT_EQ(tail(debtsAboveTheEstate, 3), partsOnly);

    EXPECT_EQ(tail(linesFor({.estate = 1000}), 2)[0],
              "الأخت الشقيقة (2): 4 من 7، لكل واحدة 2، ونصيب كل واحدة من التركة 286");
    // Debts of 300 leave 700; the sisters' 4 of 7 is 400, 200 each, and the husband's 3 of 7 is
    // 300.
    EXPECT_EQ(
        tail(linesFor({.estate = 1000, .debts = 300}), 4),
        (std::vector<std::string>{"المقسوم بين الورثة بعد الديون ونفقات التجهيز: 700", "السهام:",
                                  "الأخت الشقيقة (2): 4 من 7، لكل واحدة 2، ونصيب كل واحدة من المقسوم بين "
                                  "الورثة 200",
                                  "الزوج: 3 من 7، ونصيبه من المقسوم بين الورثة 300"}));
    // What came out of the estate, in its order, before what the heirs divide.
    EXPECT_EQ(tail(linesFor({.estate = 1000, .debts = 300}), 5)[0],
              "التركة 1000، تخرج منها الديون ونفقات التجهيز 300");
    EXPECT_EQ(tail(linesFor({.estate = 1000, .debts = 100, .bequest = 100}), 5)[0],
              "التركة 1000، تخرج منها الديون ونفقات التجهيز 100، ثم الوصية 100");
    // A third of 1000 is paid rounded down to the unit, 333.
    EXPECT_EQ(
        tail(linesFor({.estate = 1000, .bequest = 400}), 5)[0],
        "التركة 1000، ثم الوصية 333، ثلث ما بقي بعد الديون، إذ أوصى بما قدره 400 ولم يجز الورثة ما زاد على "
        "الثلث");
    // What the heirs divide after the bequest is 1000 − 333 = 667.
    EXPECT_EQ(tail(linesFor({.estate = 1000, .bequest = 400}), 4)[0], "المقسوم بين الورثة بعد الوصية: 667");
    // With consent the full 400 is paid; the decimals argument is left out of this call.
    const Settlement consented = settle({.estate = 1000, .bequest = 400}, true);
    EXPECT_EQ(tail(solutionLines(s, consented.moneyToDivide(), takenFirst(consented)), 5)[0],
              "التركة 1000، ثم الوصية 400 كلها بإجازة الورثة ما زاد على الثلث");
    // In halalas, with two decimals.
    EXPECT_EQ(
        tail(linesFor({.estate = 100000, .debts = 1, .decimals = 2}), 4),
        (std::vector<std::string>{"المقسوم بين الورثة بعد الديون ونفقات التجهيز: 999.99", "السهام:",
                                  "الأخت الشقيقة (2): 4 من 7، لكل واحدة 2، ونصيب كل واحدة من المقسوم بين "
                                  "الورثة 285.71",
                                  "الزوج: 3 من 7، ونصيبه من المقسوم بين الورثة 428.57"}));
    // Debts of 100 leave 900, whose third, 300, covers the bequest of 100, so it is paid whole and
    // 800 is divided.
    EXPECT_EQ(tail(linesFor({.estate = 1000, .debts = 100, .bequest = 100}), 4)[0],
              "المقسوم بين الورثة بعد الديون ونفقات التجهيز والوصية: 800");
    // The debts took everything: the heirs divide nothing, and no money is said.
    const std::vector<std::string> nothingLeft = linesFor({.estate = 1000, .debts = 1000});
    // The line of what is divided is still said, as 0, but the parts lines after it carry no
    // money.
    EXPECT_EQ(tail(nothingLeft, 4)[0], "المقسوم بين الورثة بعد الديون ونفقات التجهيز: 0");
    EXPECT_EQ(tail(nothingLeft, 3), partsOnly);
}

// Where a position decided, the solution says which, and ends on the
// engine's parts: the Akdariyya named, the grandfather's best of three, the
// full brother sharing the maternal third.
TEST(Solution, ThePositionThatDecided) {
    const Positions maliki = positionsOf(School::maliki);
    // Both helpers return a placeholder, a fixed text or −1 parts, when no line has the key, so
    // that case fails as a mismatch instead of stopping the test.
    const auto reasonOf = [](const Solution& s, std::string_view key) {
        for (const SolutionLine& line : s.heirs)
            if (line.key == key) return line.reason;
        return std::string("(no line)");
    };
    const auto perHeadOf = [](const Solution& s, std::string_view key) {
        for (const SolutionLine& line : s.heirs)
            if (line.key == key) return line.perHead;
        return Parts{-1};
    };

    // Husband 3, mother 2, grandfather 1 and sister 3 of 6 increase to 9; the grandfather's and
    // sister's 4 are pooled over 3 heads, so 9 × 3 is 27, and their 12 split two to one gives him
    // 8 and her 4.
    const Solution akdariyya = solve(testing::heirs("zawj om jad2 okht1"), maliki);
    EXPECT_EQ(akdariyya.namedCase, NamedCase::akdariyya);
    EXPECT_EQ(akdariyya.asl, 6);
    EXPECT_EQ(akdariyya.awl, 9);
    EXPECT_EQ(akdariyya.corrected, 27);
    // Lines are keyed by kind, jad, though the selection names jad2.
    EXPECT_EQ(perHeadOf(akdariyya, "jad"), 8);
    EXPECT_EQ(perHeadOf(akdariyya, "okht1"), 4);
    EXPECT_EQ(reasonOf(akdariyya, "jad"), solution_texts::grandfatherInTheAkdariyya);
    EXPECT_EQ(namedCaseName(akdariyya.namedCase), "الأكدرية");

    // Base 6; the mother's sixth leaves 5, which has no whole third, so the base becomes 18: 5 to
    // the grandfather and 10 among the ten brothers, 1 each.
    const Solution thirdOfTheRest = solve(testing::heirs("om jad2 akh1 nakh1=10"), maliki);
    EXPECT_EQ(reasonOf(thirdOfTheRest, "jad"), solution_texts::grandfatherThirdOfTheRest);
    EXPECT_EQ(thirdOfTheRest.corrected, 18);
    EXPECT_EQ(perHeadOf(thirdOfTheRest, "akh1"), 1);

    // The husband's 3 and the mother's 1 of 6 leave 2, the maternal third, shared by the two
    // maternal siblings and the full brother: 2 over 3 heads takes 6 to 18, and each holds 2.
    const Solution shared = solve(testing::heirs("zawj om akh3 nakh3=2 akh1"), maliki);
    EXPECT_EQ(shared.namedCase, NamedCase::mushtaraka);
    EXPECT_EQ(reasonOf(shared, "akh1"), "يشارك الإخوة لأم في ثلثهم، ذكورهم وإناثهم فيه سواء");
    EXPECT_EQ(shared.corrected, 18);
    EXPECT_EQ(perHeadOf(shared, "akh1"), 2);

    // By default the grandfather excludes the brother, in the words of today.
    const Solution excludes = solve(testing::heirs("jada jad2 akh1"));
    EXPECT_EQ(reasonOf(excludes, "akh1"), "محجوب بالجد");
}

}  // namespace
}  // namespace qismator
