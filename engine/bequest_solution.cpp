/*
 * Writes the obligatory bequest's reasoning as lines of text, from a finished BequestBlock.
 * bequestStageLines gives the first stage and each predeceased child's share as if alive. It then
 * states whether the bequest stays within the third or is cut to it, how each branch divides among
 * its children, and the heading of the heirs' second stage. commonBaseLines follows the heirs'
 * solution with the common base and each person's parts of it, read from rows that bequestBlock
 * has already put over that base.
 */
#include "bequest_solution.h"

#include "solution.h"
#include "solution_text.h"
#include "text_template.h"

namespace qismator {
namespace {

constexpr std::string_view kFirstStage = "المرحلة الأولى: يفرض الأولاد المتوفون قبل المورث أحياء عند موته";
constexpr std::string_view kSonAsIfAlive = "لو كان الابن المتوفى قبل المورث%1 حيا لكان نصيبه %2 من التركة";
constexpr std::string_view kDaughterAsIfAlive =
    "لو كانت البنت المتوفاة قبل المورث%1 حية لكان نصيبها %2 من التركة";
constexpr std::string_view kNotOwed = "لا وصية لأولاد الابن المتوفى قبل المورث%1، لأنهم يرثون بأنفسهم";
constexpr std::string_view kNothingOwed = "فلا وصية واجبة، ويقسم المال كله بين الورثة";
constexpr std::string_view kWithinTheThird = "فالوصية الواجبة %1 من التركة، وهي لا تزيد على الثلث";
constexpr std::string_view kCutToTheThird =
    "ومجموع أنصبتهم %1 من التركة، وهو أكثر من الثلث، فترد الوصية الواجبة إلى الثلث، ويقسم بين فروعهم بنسبة "
    "أنصبتهم";
constexpr std::string_view kBranchShare = "نصيب فرع %1%2 من الثلث %3 من التركة";
constexpr std::string_view kSonsBranch = "الابن المتوفى قبل المورث";
constexpr std::string_view kDaughtersBranch = "البنت المتوفاة قبل المورث";
// A branch among its children: %1 the branch, %2 its number, %3 his or her
// children, %4 each one's share.
constexpr std::string_view kAmongChildren = "يقسم نصيب فرع %1%2 بين %3 للذكر مثل حظ الأنثيين: %4";
constexpr std::string_view kAmongChildrenEqually = "يقسم نصيب فرع %1%2 بين %3 بالسوية: %4";
constexpr std::string_view kAllToOne = "نصيب فرع %1%2 كله ل%3: %4";
constexpr std::string_view kToEachSon = "لكل ابن %1";
constexpr std::string_view kToEachDaughter = "لكل بنت %1";
constexpr std::string_view kToTheSon = "للابن %1";
constexpr std::string_view kToTheDaughter = "للبنت %1";
constexpr std::string_view kSecondStage =
    "المرحلة الثانية: يقسم الباقي %1 من التركة بين الورثة الأحياء مسألة جديدة";
constexpr std::string_view kCommonBase =
    "الجامعة: أصغر عدد تنقسم عليه أنصبة الموصى لهم والورثة من التركة كلها %1";
constexpr std::string_view kPartsOfTheCommonBase = "السهام من الجامعة:";

// Empty for number 0, so a child who is the only one of its kind shows no number.
std::string numbered(int number) { return number > 0 ? " (" + std::to_string(number) + ")" : ""; }

}  // namespace

std::vector<std::string> bequestStageLines(const BequestBlock& block) {
    std::vector<std::string> out = {"الوصية الواجبة", std::string(kFirstStage)};
    int owed = 0;
    for (const BequestBlockBranch& b : block.branches) {
        const std::string number = numbered(b.number);
        if (!b.branch.owed) {
            out.push_back(fill(kNotOwed, {number}));
            continue;
        }
        ++owed;
        const bool son = b.branch.child.child == HeirKind::ibn;
        out.push_back(fill(son ? kSonAsIfAlive : kDaughterAsIfAlive, {number, b.branch.asIfAlive.text()}));
    }
    // With no branch owed, the lines end here and no second stage is written.
    if (owed == 0) {
        out.push_back(std::string(kNothingOwed));
        return out;
    }
    const bool cut = block.total < block.asIfAliveTotal;
    if (cut)
        out.push_back(fill(kCutToTheThird, {block.asIfAliveTotal.text()}));
    else
        out.push_back(fill(kWithinTheThird, {block.total.text()}));
    for (const BequestBlockBranch& b : block.branches) {
        if (!b.branch.owed) continue;
        const std::string name(b.branch.child.child == HeirKind::ibn ? kSonsBranch : kDaughtersBranch);
        const std::string number = numbered(b.number);
        // A branch's part of the third is shown only after a cut, and only when more than one owed
        // branch shares it.
        if (cut && owed > 1) out.push_back(fill(kBranchShare, {name, number, b.branch.share.text()}));
        const PredeceasedChild& c = b.branch.child;
        const bool daughter = c.child == HeirKind::bint;
        // A single child takes the whole share. The pronoun follows both the deceased child's sex
        // and the grandchild's, so a son's only son is "ابنه".
        if (c.sons + c.daughters == 1) {
            const std::string_view one =
                c.sons == 1 ? (daughter ? "ابنها" : "ابنه") : (daughter ? "بنتها" : "بنته");
            out.push_back(fill(kAllToOne, {name, number, std::string(one), b.branch.share.text()}));
            continue;
        }
        std::string each;
        // The "each" wording is used for more than one of a sex, the singular wording for one.
        if (c.sons > 0) each += fill(c.sons > 1 ? kToEachSon : kToTheSon, {b.branch.perSon.text()});
        if (c.daughters > 0)
            each += (each.empty() ? "" : "، و") +
                    fill(c.daughters > 1 ? kToEachDaughter : kToTheDaughter, {b.branch.perDaughter.text()});
        const std::string children = daughter ? "أولادها" : "أولاده";
        // Children all of one sex divide equally; children of both sexes divide two to one.
        const bool oneSex = c.sons == 0 || c.daughters == 0;
        out.push_back(fill(oneSex ? kAmongChildrenEqually : kAmongChildren, {name, number, children, each}));
    }
    // The second stage divides what the bequest's total leaves: a total of 7/36 leaves 29/36.
    out.push_back(fill(kSecondStage, {(Fraction(1) - block.total).text()}));
    return out;
}

std::vector<std::string> commonBaseLines(const BequestBlock& block, const std::vector<ReportRow>& heirsRows) {
    const std::string base = std::to_string(block.base);
    std::vector<std::string> out = {fill(kCommonBase, {base}), std::string(kPartsOfTheCommonBase)};
    const auto line = [&](const ReportRow& row, const std::string& label) {
        out.push_back(rowPartsLine(row, label));
    };
    // The bequest's persons come first, each labelled with its branch and number; the heirs' rows
    // follow under their own labels.
    for (const BequestBlockBranch& b : block.branches)
        for (const ReportRow& person : b.persons)
            line(person,
                 std::string(person.label) + " من فرع " +
                     std::string(b.branch.child.child == HeirKind::ibn ? kSonsBranch : kDaughtersBranch) +
                     numbered(b.number));
    for (const ReportRow& row : heirsRows) line(row, std::string(row.label));
    return out;
}

}  // namespace qismator
