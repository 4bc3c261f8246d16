/*
 * Turns a Calculation's distant kindred into the lines of the worked solution. There are no lines
 * when no kinsman is given, and a single line when the kindred cannot inherit. Otherwise there is
 * a heading line for what they divide and by which method, then one line per kinsman, then the
 * base and each report row's parts. c.kin and c.kinShares are read by the same index, so they must
 * have the same length. Under qaraba a kinsman is described by his class; under tanzil he is
 * described by the heir his line reaches.
 */
#include "kindred_solution.h"

#include "report_order.h"
#include "solution.h"
#include "solution_text.h"
#include "text_template.h"

namespace qismator {
namespace {

constexpr std::string_view kNothingForThem = "ذوو الأرحام: لا يرثون مع وارث غير الزوجين";
constexpr std::string_view kAllToThem = "ذوو الأرحام: يقسم بينهم المال كله، %1";
constexpr std::string_view kRestToThem = "ذوو الأرحام: يقسم بينهم ما بقي بعد فرض الزوجية %1 من التركة، %2";
constexpr std::string_view kByTanzil = "على التنزيل";
constexpr std::string_view kByQaraba = "على القرابة";
constexpr std::string_view kInThePlaceOf = "%1: بمنزلة %2، %3";
constexpr std::string_view kOfTheClass = "%1: من %2، %3";
// A man's words and a woman's.
struct Said {
    std::string_view male, female;
};
constexpr Said kTakes = {"فله %1 من التركة", "فلها %1 من التركة"};
constexpr Said kTakesEach = {"فلكل واحد منهم %1 من التركة", "فلكل واحدة منهن %1 من التركة"};
constexpr Said kTakesNothing = {"ولا شيء له، لأن غيره أقرب منه", "ولا شيء لها، لأن غيرها أقرب منها"};
constexpr std::string_view kWholeBase = "تصح المسألة مع ذوي الأرحام من %1";

// The qaraba's classes, as the books name them.
std::string_view className(std::span<const KinStep> path) {
    // Counts the leading father and mother steps; the class depends on what stands right after
    // them.
    std::size_t up = 0;
    while (up < path.size() && ascending(path[up])) ++up;
    // Reads path[0], so the path must not be empty. For example, "bint.bint" gives up 0 and a
    // descending first step, so it is the first class; "om.akh1" gives up 1 and stops short of the
    // end, so it is the fourth.
    if (up == 0 && descending(path[0])) return "الصنف الأول، فروع الميت";
    if (up == path.size()) return "الصنف الثاني، أصول الميت غير الوارثين";
    if (up == 0) return "الصنف الثالث، فروع أبوي الميت";
    return "الصنف الرابع، فروع أجداد الميت وجداته";
}

// The heir a line reaches, by the report's label.
std::string heirReached(std::span<const KinStep> path) {
    // The longest heir-naming start of the line, keyed with the son's daughter's generation, is
    // looked up among the report kinds by key.
    const std::string_view key = reportKeyOfHeir(path.first(heirReachedBy(path)));
    for (const ReportKind& kind : reportKinds())
        if (kind.key == key) return std::string(reportLabel(kind, HeirSelection{}));
    // When no report kind has this key, the raw key is shown instead of a label.
    return std::string(key);
}

}  // namespace

std::vector<std::string> kindredSolutionLines(const Calculation& c) {
    if (c.kin.empty()) return {};
    if (!c.kinInherit()) return {std::string(kNothingForThem)};
    const bool qaraba = c.rulings.positions.kindred == KindredMethod::qaraba;
    const std::string method(qaraba ? kByQaraba : kByTanzil);
    Fraction left;
    // The total the kindred take: each line's per-person share times the persons at its end. With
    // a spouse's 1/2 taken first, left is 1/2, and the heading shows 1 - left = 1/2 as the
    // spouse's share.
    for (std::size_t i = 0; i < c.kin.size(); ++i) left = left + c.kinShares[i] * Fraction(c.kin[i].count);
    std::vector<std::string> out;
    if (left == Fraction(1))
        out.push_back(fill(kAllToThem, {method}));
    else
        out.push_back(fill(kRestToThem, {(Fraction(1) - left).text(), method}));
    for (std::size_t i = 0; i < c.kin.size(); ++i) {
        const KinLine& line = c.kin[i];
        const std::string name(kinLabel(line.path));
        const Fraction& share = c.kinShares[i];
        // A kinsman's sex is taken from the last step of his line, which picks the male or female
        // wording.
        const bool male = maleStep(line.path.back());
        const auto said = [male](const Said& words) { return male ? words.male : words.female; };
        // A zero share uses the "nothing, another is nearer" wording. A line of several persons
        // uses the "each" wording with the per-person share.
        const std::string takes = share > Fraction()
                                      ? fill(said(line.count > 1 ? kTakesEach : kTakes), {share.text()})
                                      : std::string(said(kTakesNothing));
        out.push_back(qaraba ? fill(kOfTheClass, {name, std::string(className(line.path)), takes})
                             : fill(kInThePlaceOf, {name, heirReached(line.path), takes}));
    }
    // The base of the whole state, which holds the heirs and the kindred together.
    const std::string base = std::to_string(c.state.base);
    out.push_back(fill(kWholeBase, {base}));
    for (const ReportRow& row : c.rows) out.push_back(rowPartsLine(row, row.label));
    return out;
}

}  // namespace qismator
