// The report window's own texts, and those of the page it prints. The
// table's headings and labels, the lines about the amounts and the worked
// solution come from the engine, as the calculator shows them.
#pragma once

#include <string_view>

namespace report_texts {

// clang-format off

// The window.
inline constexpr std::string_view caption      = "التقرير";
inline constexpr std::string_view tableTab     = "الجدول";
inline constexpr std::string_view solutionTab  = "الحل";
// The schools side by side (the tab's title is the comparison's own).
inline constexpr std::string_view comparisonNote =
    "لكل وارث نصيب الواحد منهم من التركة في كل مذهب، ومقداره من المال إن قسمت التركة. ما خالف فيه مذهب "
    "العمود الأول مكتوب بخط عريض على خلفية مظللة.";
inline constexpr std::string_view close        = "إغلاق";
inline constexpr std::string_view saveText     = "حفظ في ملف";
inline constexpr std::string_view print        = "طباعة";
inline constexpr std::string_view savePdf      = "حفظ بصيغة PDF";
inline constexpr std::string_view saveFailed   = "تعذر حفظ الملف %1: %2";  // the path, the system's reason
inline constexpr std::string_view noArabicFont =
    "لا يوجد في النظام خط عربي، فلم يحفظ الملف. ثبّت الحزمة %1";  // the package
inline constexpr std::string_view arabicFontPackage = "fonts-noto-ui-core";  // Debian's

// An heir who dies before the division: the command, and the list of the
// living the user chooses him from.
inline constexpr std::string_view deathCommand = "وفاة وارث قبل القسمة";
inline constexpr std::string_view deathChoiceTitle = "وفاة وارث قبل القسمة";
inline constexpr std::string_view deathChoiceQuestion = "من مات من الورثة قبل قسمة التركة؟";

// The combined table of successive deaths: its columns' headings, in short
// lines to fit a column, and the dead among its persons. A later death's
// column: the deceased, his parts of the combined base before his death and
// his own problem's base, and what his heirs' parts and the earlier ones are
// multiplied by.
inline constexpr std::string_view personHeading    = "الوارث";
inline constexpr std::string_view firstDeathColumn = "المسألة الأولى\nتصح من %1";
inline constexpr std::string_view laterDeathColumn =
    "المسألة %1\n%2\nسهامه %3، تصح من %4\nورثته × %5\nوما قبلها × %6";
inline constexpr std::string_view laterDeathColumnFeminine =
    "المسألة %1\n%2\nسهامها %3، تصح من %4\nورثتها × %5\nوما قبلها × %6";
inline constexpr std::string_view combinedColumn   = "الجامعة\n%1";
inline constexpr std::string_view moneyHeading     = "نصيبه من التركة";
inline constexpr std::string_view deadMan          = "%1 (مات قبل القسمة)";
inline constexpr std::string_view deadWoman        = "%1 (ماتت قبل القسمة)";

// The dialogs its commands open: their titles, and the kinds of file saved.
inline constexpr std::string_view saveTextTitle   = "حفظ التقرير في ملف نصي";
inline constexpr std::string_view textFiles       = "ملف نصي (*.txt)";
inline constexpr std::string_view savePdfTitle    = "حفظ التقرير بصيغة PDF";
inline constexpr std::string_view pdfFiles        = "ملف PDF (*.pdf)";
inline constexpr std::string_view printPreviewTitle = "معاينة طباعة التقرير";

// The printed page.
inline constexpr std::string_view title        = "تقرير قسمة التركة";
inline constexpr std::string_view dateLabel    = "التاريخ: ";
inline constexpr std::string_view positionsFollowed =
    "قسمت التركة على ما اختاره البرنامج من أقوال جمهور العلماء، كما في «ينبغي أن تعلم»: الجد يحجب الإخوة، "
    "ولا يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم، وللأم ثلث الباقي مع الأب وأحد الزوجين، ويحجبها الإخوة إلى "
    "السدس ولو لم يرثوا، والأخوات مع البنات عصبة، ولا يرد على الزوجين.";
// Under another school's positions, or the user's own choice of them,
// followed by the positions.
inline constexpr std::string_view dividedBySchool = "قسمت التركة على أقوال المذهب %1: ";  // the school
inline constexpr std::string_view dividedByLaw = "قسمت التركة على %1: ";  // the law
inline constexpr std::string_view dividedByChoice = "قسمت التركة على أقوال اختارها المستخدم: ";
inline constexpr std::string_view footer       = "برنامج القسماطر 2.0";

// clang-format on

}  // namespace report_texts
