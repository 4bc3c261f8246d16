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
    }
    return "";
}

inline constexpr std::string_view comparisonTitle = "مقارنة المذاهب";
inline constexpr std::string_view heirHeading = "الوارث";
inline constexpr std::string_view differsMark = "*";

}  // namespace qismator::position_texts
