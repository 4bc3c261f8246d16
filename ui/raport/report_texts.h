// The report window's own texts. The table's headings and labels, the lines
// about the amounts and the worked solution come from the engine, as the
// calculator shows them.
#pragma once

#include <string_view>

namespace report_texts {

// clang-format off

// The window.
inline constexpr std::string_view caption      = "التقرير";
inline constexpr std::string_view tableTab     = "الجدول";
inline constexpr std::string_view solutionTab  = "الحل";
inline constexpr std::string_view close        = "إغلاق";
inline constexpr std::string_view saveText     = "حفظ في ملف";
inline constexpr std::string_view saveFailed   = "تعذر حفظ الملف %1: %2";  // the path, the system's reason

// clang-format on

}  // namespace report_texts
