// The Arabic texts of successive deaths: the persons' names in the combined
// report and the steps of the combination in the worked solution.
#pragma once

#include <array>
#include <string_view>

namespace qismator::successive_deaths_texts {

// A person: his kind's label, his number among several, and whose heir he is
// when he first appears in a later death.
inline constexpr std::string_view numbered = "%1 %2";
inline constexpr std::string_view heirOf = "%1 (من ورثة %2)";

// The combined report's headings, right to left: person, parts, money.
inline constexpr std::array<std::string_view, 3> headings = {"الوارث", "عدد أسهمه من الجامعة",
                                                             "نصيبه من التركة"};

// The problems, by their order.
inline constexpr std::array<std::string_view, 10> ordinals = {"الأولى",  "الثانية", "الثالثة", "الرابعة",
                                                              "الخامسة", "السادسة", "السابعة", "الثامنة",
                                                              "التاسعة", "العاشرة"};
inline constexpr std::string_view firstProblem = "المسألة الأولى: مسألة الميت الأول";
inline constexpr std::string_view laterProblemMasculine = "المسألة %1: مسألة %2، مات قبل قسمة التركة";
inline constexpr std::string_view laterProblemFeminine = "المسألة %1: مسألة %2، ماتت قبل قسمة التركة";

// The combination, as the books compare the deceased's parts of the
// combined problem with his own problem: they divide on it, they agree by a
// fraction, or they share no factor. Each text has his form and hers.
struct HisOrHers {
    std::string_view his;
    std::string_view hers;
};
inline constexpr std::string_view combinationHeading = "الجامعة:";
inline constexpr HisOrHers deceasedParts = {"سهام %1 من الجامعة %2، وتصح مسألته من %3",
                                            "سهام %1 من الجامعة %2، وتصح مسألتها من %3"};
inline constexpr std::string_view partsEqualTheProblem = "، وبينهما تماثل";
inline constexpr HisOrHers partsDivide = {"، وسهامه تنقسم على مسألته", "، وسهامها تنقسم على مسألتها"};
// %1 the agreement's fraction: "بالنصف".
inline constexpr std::string_view partsAgree = "، وبينهما توافق %1";
inline constexpr std::string_view partsPrime = "، وبينهما تباين";
// Where they divide: %1 his heirs' multiplier, if any, then the combined base.
inline constexpr HisOrHers noMultiplication = {
    "فلا تحتاج الجامعة إلى ضرب، ولكل وارث من مسألته سهامه منها، فتصح الجامعة من %1",
    "فلا تحتاج الجامعة إلى ضرب، ولكل وارث من مسألتها سهامه منها، فتصح الجامعة من %1"};
inline constexpr HisOrHers heirsMultipliedOnly = {
    "فلا تحتاج الجامعة إلى ضرب، وتضرب سهام كل وارث من مسألته في %1، فتصح الجامعة من %2",
    "فلا تحتاج الجامعة إلى ضرب، وتضرب سهام كل وارث من مسألتها في %1، فتصح الجامعة من %2"};
// %1 the problem's وفق, %2 the parts' وفق, %3 the combined base.
inline constexpr HisOrHers byTheAgreements = {
    "فيضرب وفق مسألته %1 في الجامعة، ووفق سهامه %2 في سهام كل وارث من مسألته، فتصح الجامعة من %3",
    "فيضرب وفق مسألتها %1 في الجامعة، ووفق سهامها %2 في سهام كل وارث من مسألتها، فتصح الجامعة من %3"};
// %1 his problem, %2 his parts, %3 the combined base.
inline constexpr HisOrHers byTheWhole = {
    "فتضرب مسألته %1 في الجامعة، وسهامه %2 في سهام كل وارث من مسألته، فتصح الجامعة من %3",
    "فتضرب مسألتها %1 في الجامعة، وسهامها %2 في سهام كل وارث من مسألتها، فتصح الجامعة من %3"};
inline constexpr std::string_view fromTheEarlier = "%1: %2 × %3 = %4";
inline constexpr std::string_view fromTheLater = "%1: %2 × %3 = %4";
inline constexpr std::string_view fromBoth = "%1: %2 × %3 + %4 × %5 = %6";
inline constexpr std::string_view unassignedParts =
    "ما لا يستحقه أحد من الورثة المذكورين، ويصرف إلى ذوي الأرحام: %1 من %2";

// The end.
inline constexpr std::string_view finalHeading = "السهام من الجامعة:";
inline constexpr std::string_view finalParts = "%1: %2 من %3";

}  // namespace qismator::successive_deaths_texts
