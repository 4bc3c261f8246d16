// Reading the amounts of the estate and of the bequest as the user typed
// them: an optionally signed whole number, with blanks around it allowed,
// in Western, Arabic-Indic (٠١٢٣٤٥٦٧٨٩) or Eastern Arabic-Indic
// (۰۱۲۳۴۵۶۷۸۹) digits, within the 32-bit range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qismator {

inline constexpr std::string_view kAmountUnreadable = "لا ينبغي أن يكون المدخل حرفا أو رقما ذا فاصلة عشرية";
inline constexpr std::string_view kAmountNegative = "لا ينبغي أن يكون المقدار سالبا";
inline constexpr std::string_view kBequestExceedsEstate = "لا ينبغي أن تتجاوز الوصية مقدار التركة";

// The number a text holds, or nothing when it is not a whole number in range.
std::optional<std::int32_t> parseWholeNumber(std::string_view utf8);

// The amount to divide (estate less bequest), or the message that tells the
// user why the two texts were refused.
struct AmountReading {
    std::optional<std::int64_t> estate;
    std::string_view message;  // empty when estate holds a value
};

AmountReading readAmounts(std::string_view estateText, std::string_view bequestText);

}  // namespace qismator
