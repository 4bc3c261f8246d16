// The Arabic texts about the amounts: the messages that refuse a typed
// amount, and the lines that tell, below the report's rows, where every unit
// of the estate goes and what is paid out. The report window, the printed
// page and the calculator all take them from here.
#pragma once

#include <string_view>

namespace qismator {

// clang-format off

// Refusals of a typed amount. Those about decimals and size name the
// currency's decimals and the largest amount it allows.
inline constexpr std::string_view kAmountEmpty          = "لا ينبغي أن يكون المقدار فارغا";
inline constexpr std::string_view kAmountUnreadable     =
    "لا ينبغي أن يكون في المقدار حرف أو رمز غير الأرقام وفاصلة الآلاف والفاصلة العشرية";
inline constexpr std::string_view kAmountBadGrouping    = "لا تفصل فاصلة الآلاف إلا كل ثلاثة أرقام قبل الفاصلة العشرية";
inline constexpr std::string_view kAmountTwoPoints      = "لا ينبغي أن يكون في المقدار أكثر من فاصلة عشرية واحدة";
inline constexpr std::string_view kAmountNegative       = "لا ينبغي أن يكون المقدار سالبا";
inline constexpr std::string_view kAmountWithDecimals   =
    "لا ينبغي أن يكون في المقدار فاصلة عشرية، فمنازل العملة العشرية 0";
inline constexpr std::string_view kAmountBeyondTwoDecimals =
    "لا ينبغي أن يكون بعد الفاصلة العشرية أكثر من منزلتين، فمنازل العملة العشرية 2";
inline constexpr std::string_view kAmountBeyondThreeDecimals =
    "لا ينبغي أن يكون بعد الفاصلة العشرية أكثر من ثلاث منازل، فمنازل العملة العشرية 3";
inline constexpr std::string_view kAmountTooLarge       = "لا ينبغي أن يتجاوز المقدار 999,999,999,999,999";
inline constexpr std::string_view kAmountTooLargeTwoDecimals   = "لا ينبغي أن يتجاوز المقدار 999,999,999,999,999.99";
inline constexpr std::string_view kAmountTooLargeThreeDecimals = "لا ينبغي أن يتجاوز المقدار 999,999,999,999,999.999";
inline constexpr std::string_view kBequestExceedsEstate = "لا ينبغي أن تتجاوز الوصية مقدار التركة";

// The amounts, in the order of the law.
inline constexpr std::string_view kEstateLabel       = "التركة";
inline constexpr std::string_view kDebtsLabel        = "الديون ونفقات التجهيز";
inline constexpr std::string_view kObligatoryLabel   = "الوصية الواجبة";
inline constexpr std::string_view kBequestAskedLabel = "الوصية";
inline constexpr std::string_view kBequestPaidLabel  = "الوصية المنفذة";
inline constexpr std::string_view kNetLabel          = "الباقي للورثة";
inline constexpr std::string_view kTotalLabel        = "مجموع ما يأخذه الورثة";
inline constexpr std::string_view kRoundingLabel     = "فرق التقريب";
inline constexpr std::string_view kUnassignedLabel   = "ما بقي بلا وارث من المذكورين، ويصرف إلى ذوي الأرحام";

// What is paid out, below the amounts, where it differs from the money
// column: a line for each row whose persons are not all paid the row's
// money, "الزوج: 428", "الأخت الشقيقة: 286 لكل واحدة", "الابن: 4 لواحد، و3 لكل من الباقيين".
inline constexpr std::string_view kPaymentsHeading      = "ما يدفع فعلا، إذ المبالغ في الجدول مقربة:";
inline constexpr std::string_view kPaymentsToKindred    = "ذوو الأرحام";
inline constexpr std::string_view kPaymentsOthersAsShown = "ولمن سواهم ما ذكر أعلاه";
inline constexpr std::string_view kPaymentsTotalLabel   = "مجموع ما يدفع، وهو الباقي للورثة تماما";
// To each of a row's persons, masculine and feminine.
inline constexpr std::string_view kPaidToEachMasculine  = "لكل واحد";
inline constexpr std::string_view kPaidToEachFeminine   = "لكل واحدة";
// The larger payment to the first of them: one, two, or %1 of them.
inline constexpr std::string_view kPaidToOneMasculine   = "لواحد";
inline constexpr std::string_view kPaidToOneFeminine    = "لواحدة";
inline constexpr std::string_view kPaidToTwoMasculine   = "لكل من اثنين";
inline constexpr std::string_view kPaidToTwoFeminine    = "لكل من اثنتين";
inline constexpr std::string_view kPaidToManyMasculine  = "لكل واحد من %1";
inline constexpr std::string_view kPaidToManyFeminine   = "لكل واحدة من %1";
// The smaller payment to the rest: one, two, or more.
inline constexpr std::string_view kPaidToRestOfOneMasculine  = "للباقي";
inline constexpr std::string_view kPaidToRestOfOneFeminine   = "للباقية";
inline constexpr std::string_view kPaidToRestOfTwoMasculine  = "لكل من الباقيين";
inline constexpr std::string_view kPaidToRestOfTwoFeminine   = "لكل من الباقيتين";
inline constexpr std::string_view kPaidToRestOfManyMasculine = "لكل من الباقين";
inline constexpr std::string_view kPaidToRestOfManyFeminine  = "لكل من الباقيات";

// What happened on the way to the heirs.
inline constexpr std::string_view kDebtsNotCovered = "التركة لا تفي بالديون ونفقات التجهيز، فلا يبقى للورثة مال";
inline constexpr std::string_view kBequestThirdPaid =
    "الوصية أكثر من ثلث ما بقي بعد الديون، ولم يجز الورثة الزيادة، فنفذ منها الثلث";
inline constexpr std::string_view kBequestExcessConsented = "أجاز الورثة ما زاد من الوصية على الثلث";
inline constexpr std::string_view kBequestRestOfThirdPaid =
    "الوصية أكثر مما بقي من ثلث ما بقي بعد الديون بعد الوصية الواجبة، ولم يجز الورثة الزيادة، فنفذ منها ما بقي "
    "من الثلث";

// Asked of the user when the bequest is above one third of what the debts leave.
inline constexpr std::string_view kBequestConsentQuestion =
    "الوصية أكثر من ثلث ما بقي بعد الديون، فهل أجاز الورثة الزيادة ؟";

// clang-format on

}  // namespace qismator
