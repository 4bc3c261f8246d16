// The Arabic texts about the amounts: the messages that refuse a typed
// amount, and the lines that tell, below the report's rows, where every unit
// of the estate goes. The report window, the printed page and the calculator
// all take them from here.
#pragma once

#include <string_view>

namespace qismator {

// clang-format off

// Refusals of a typed amount.
inline constexpr std::string_view kAmountUnreadable     = "لا ينبغي أن يكون المدخل حرفا أو رقما ذا فاصلة عشرية";
inline constexpr std::string_view kAmountNegative       = "لا ينبغي أن يكون المقدار سالبا";
inline constexpr std::string_view kBequestExceedsEstate = "لا ينبغي أن تتجاوز الوصية مقدار التركة";

// The amounts, in the order of the law.
inline constexpr std::string_view kEstateLabel       = "التركة";
inline constexpr std::string_view kDebtsLabel        = "الديون ونفقات التجهيز";
inline constexpr std::string_view kBequestAskedLabel = "الوصية";
inline constexpr std::string_view kBequestPaidLabel  = "الوصية المنفذة";
inline constexpr std::string_view kNetLabel          = "الباقي للورثة";
inline constexpr std::string_view kTotalLabel        = "مجموع ما يأخذه الورثة";
inline constexpr std::string_view kRoundingLabel     = "فرق التقريب";
inline constexpr std::string_view kUnassignedLabel   = "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام";

// What happened on the way to the heirs.
inline constexpr std::string_view kDebtsNotCovered = "التركة لا تفي بالديون ونفقات التجهيز، فلا يبقى للورثة مال";
inline constexpr std::string_view kBequestThirdPaid =
    "الوصية أكثر من ثلث ما بقي بعد الديون، ولم يجز الورثة الزيادة، فنفذ منها الثلث";
inline constexpr std::string_view kBequestExcessConsented = "أجاز الورثة ما زاد من الوصية على الثلث";

// Asked of the user when the bequest is above one third of what the debts leave.
inline constexpr std::string_view kBequestConsentQuestion =
    "الوصية أكثر من ثلث ما بقي بعد الديون، فهل أجاز الورثة الزيادة ؟";

// clang-format on

}  // namespace qismator
