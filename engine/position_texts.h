// The Arabic names of the schools and of the positions in force, for the
// comparison table, the worked solution and the window.
#pragma once

#include <string_view>

#include "positions.h"

namespace qismator::position_texts {

constexpr std::string_view schoolName(School school) {
    switch (school) {
        case School::notes: return "اختيار البرنامج";
        case School::hanafi: return "الحنفي";
        case School::maliki: return "المالكي";
        case School::shafii: return "الشافعي";
        case School::hanbali: return "الحنبلي";
        case School::egypt: return "القانون المصري (1943 و1946)";
    }
    return "";
}

inline constexpr std::string_view comparisonTitle = "مقارنة المذاهب";
inline constexpr std::string_view heirHeading = "الوارث";
inline constexpr std::string_view differsMark = "*";

// Each position in a few words: the window's menu, the line that says which
// positions are in force, and the printed page.
constexpr std::string_view positionName(GrandfatherPosition position) {
    switch (position) {
        case GrandfatherPosition::excludes: return "الجد يحجب الإخوة";
        case GrandfatherPosition::shares: return "الجد يقاسم الإخوة";
        case GrandfatherPosition::article22: return "الجد مع الإخوة على المادة 22";
    }
    return "";
}
constexpr std::string_view positionName(SharedCasePosition position) {
    return position == SharedCasePosition::shares ? "التشريك في المسألة المشركة"
                                                  : "لا تشريك في المسألة المشركة";
}
constexpr std::string_view positionName(KindredMethod method) {
    return method == KindredMethod::qaraba ? "ذوو الأرحام بالقرابة" : "ذوو الأرحام بالتنزيل";
}
constexpr std::string_view spouseReturnName(bool spouseReturn) {
    return spouseReturn ? "الرد على أحد الزوجين إذا انفرد" : "لا رد على الزوجين";
}

// The menu of the schools and the positions, and the main window's line;
// positions that are no school's preset are "custom", and the line then
// lists them.
inline constexpr std::string_view menuTitle = "المذهب";
inline constexpr std::string_view inForce = "الأقوال المتبعة: ";
inline constexpr std::string_view custom = "مخصصة";

}  // namespace qismator::position_texts
