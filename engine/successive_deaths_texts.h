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

// The combination.
inline constexpr std::string_view combinationHeading = "الجامعة:";
inline constexpr std::string_view deceasedPartsMasculine =
    "سهام %1 من الجامعة %2، وتصح مسألته من %3، وبينهما %4";
inline constexpr std::string_view deceasedPartsFeminine =
    "سهام %1 من الجامعة %2، وتصح مسألتها من %3، وبينهما %4";
inline constexpr std::string_view divisor = "، والقاسم المشترك الأكبر %1";
inline constexpr std::string_view multipliersMasculine =
    "فتضرب الجامعة في %1، وسهام كل وارث من مسألته في %2، فتصح الجامعة من %3";
inline constexpr std::string_view multipliersFeminine =
    "فتضرب الجامعة في %1، وسهام كل وارث من مسألتها في %2، فتصح الجامعة من %3";
inline constexpr std::string_view fromTheEarlier = "%1: %2 × %3 = %4";
inline constexpr std::string_view fromTheLater = "%1: %2 × %3 = %4";
inline constexpr std::string_view fromBoth = "%1: %2 × %3 + %4 × %5 = %6";
inline constexpr std::string_view unassignedParts =
    "ما لا يستحقه أحد من الورثة المذكورين، ويصرف إلى ذوي الأرحام: %1 من %2";

// The end.
inline constexpr std::string_view finalHeading = "السهام من الجامعة:";
inline constexpr std::string_view finalParts = "%1: %2 من %3";

}  // namespace qismator::successive_deaths_texts
