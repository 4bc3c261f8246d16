// Every Arabic text of the worked solution: the reasons of the heirs' shares
// and the words of its steps. Kept in one place so that they read alike
// wherever the solution is shown, printed or exported.
#pragma once

#include <string_view>

namespace qismator::solution_texts {

// Spouses.
inline constexpr std::string_view husbandHalf = "النصف لعدم وجود الفرع الوارث";
inline constexpr std::string_view husbandQuarter = "الربع لوجود الفرع الوارث";
inline constexpr std::string_view wifeQuarter = "الربع لعدم وجود الفرع الوارث";
inline constexpr std::string_view wifeEighth = "الثمن لوجود الفرع الوارث";
inline constexpr std::string_view sharedEqually = "، يقتسمنه بالتساوي";

// The mother and the grandmothers.
inline constexpr std::string_view motherSixthBesideDescendant = "السدس لوجود الفرع الوارث";
inline constexpr std::string_view motherSixthBesideSiblings =
    "السدس لوجود اثنين فأكثر من الإخوة، ولو لم يرثوا: ";
inline constexpr std::string_view motherThird = "الثلث لعدم وجود الفرع الوارث واثنين فأكثر من الإخوة";
inline constexpr std::string_view motherThirdOfWhatTheHusbandLeaves =
    "ثلث الباقي بعد فرض الزوج، وهو سدس التركة";
inline constexpr std::string_view motherThirdOfWhatTheWifeLeaves =
    "ثلث الباقي بعد فرض الزوجة، وهو ربع التركة";
inline constexpr std::string_view grandmotherSixth = "السدس لعدم وجود الأم";

// The father and the grandfather.
inline constexpr std::string_view fatherSixth = "السدس لوجود الفرع الوارث الذكر";
inline constexpr std::string_view fatherSixthAndTheRest =
    "السدس فرضا، والباقي تعصيبا لوجود الفرع الوارث الأنثى دون الذكر";
inline constexpr std::string_view fatherTheRest = "الباقي تعصيبا لعدم وجود الفرع الوارث";
inline constexpr std::string_view grandfatherSixth = "السدس لوجود الفرع الوارث الذكر وعدم وجود الأب";
inline constexpr std::string_view grandfatherSixthAndTheRest =
    "السدس فرضا، والباقي تعصيبا لوجود الفرع الوارث الأنثى دون الذكر وعدم وجود الأب";
inline constexpr std::string_view grandfatherTheRest = "الباقي تعصيبا لعدم وجود الفرع الوارث والأب";

// Daughters and agnatic granddaughters.
inline constexpr std::string_view daughterHalf = "النصف لانفرادها وعدم وجود من يعصبها";
inline constexpr std::string_view daughtersTwoThirds = "الثلثان لتعددهن وعدم وجود من يعصبهن";
inline constexpr std::string_view sonsDaughterHalf = "النصف لانفرادها وعدم وجود البنت ومن يعصبها";
inline constexpr std::string_view sonsDaughtersTwoThirds = "الثلثان لتعددهن وعدم وجود البنت ومن يعصبهن";
inline constexpr std::string_view sonsDaughtersSixth = "السدس تكملة للثلثين مع البنت الواحدة";
inline constexpr std::string_view grandsonsDaughterHalf =
    "النصف لانفرادها وعدم وجود البنت وبنت الابن ومن يعصبها";
inline constexpr std::string_view grandsonsDaughtersTwoThirds =
    "الثلثان لتعددهن وعدم وجود البنت وبنت الابن ومن يعصبهن";
inline constexpr std::string_view grandsonsDaughtersSixth =
    "السدس تكملة للثلثين مع البنت الواحدة أو بنت الابن الواحدة";

// Sisters.
inline constexpr std::string_view fullSisterHalf =
    "النصف لانفرادها وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبها";
inline constexpr std::string_view fullSistersTwoThirds =
    "الثلثان لتعددهن وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبهن";
inline constexpr std::string_view halfSisterHalf =
    "النصف لانفرادها وعدم وجود الفرع الوارث والأصل الوارث الذكر والأشقاء ومن يعصبها";
inline constexpr std::string_view halfSistersTwoThirds =
    "الثلثان لتعددهن وعدم وجود الفرع الوارث والأصل الوارث الذكر والأشقاء ومن يعصبهن";
inline constexpr std::string_view halfSistersSixth = "السدس تكملة للثلثين مع الأخت الشقيقة الواحدة";

// Maternal half-siblings.
inline constexpr std::string_view maternalSiblingSixth =
    "السدس لانفراده وعدم وجود الفرع الوارث والأصل الوارث الذكر";
inline constexpr std::string_view maternalSiblingsThird =
    "الثلث لتعددهم وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمونه بالتساوي ذكورهم وإناثهم";

// Residuaries.
inline constexpr std::string_view residuaryAlone = "عصبة بالنفس، يأخذ الباقي بعد الفروض";
inline constexpr std::string_view residuaryWithFemales =
    "عصبة بالنفس، يأخذ الباقي مع من يعصبهن من الإناث، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view daughterWithSon = "عصبة بالغير مع الابن، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view sonsDaughterWithGrandson =
    "عصبة بالغير مع ابن الابن، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view sonsDaughterWithGreatGrandson =
    "عصبة بالغير مع ابن ابن الابن إذ لم يبق لها فرض، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view grandsonsDaughterWithGreatGrandson =
    "عصبة بالغير مع ابن ابن الابن، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view fullSisterWithBrother = "عصبة بالغير مع الأخ الشقيق، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view halfSisterWithBrother = "عصبة بالغير مع الأخ لأب، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view sisterWithDaughters =
    "عصبة مع الغير مع البنت أو بنت الابن، تأخذ الباقي بعد الفروض";
inline constexpr std::string_view sisterWithDaughtersNothingLeft =
    "عصبة مع الغير مع البنت أو بنت الابن، ولم يبق بعد الفروض شيء";
inline constexpr std::string_view residuaryNothingLeft = "عصبة، ولم يبق بعد الفروض شيء";
inline constexpr std::string_view fullBrotherInTheSharedCase =
    "عصبة، ولم يبق بعد الفروض شيء، ولا يشارك الإخوة لأم في ثلثهم";

// The grandfather sharing with the brothers and sisters, by Zayd's method.
inline constexpr std::string_view grandfatherSharing = "يقاسم الإخوة كأخ منهم لأنه الأحظ له، على مذهب زيد";
inline constexpr std::string_view grandfatherThirdOfTheWhole =
    "ثلث المال لأنه أحظ له من مقاسمة الإخوة، على مذهب زيد";
inline constexpr std::string_view grandfatherThirdOfTheRest =
    "ثلث الباقي بعد الفروض لأنه أحظ له من المقاسمة ومن السدس، على مذهب زيد";
inline constexpr std::string_view grandfatherSixthOfTheWhole =
    "سدس المال لأنه أحظ له من المقاسمة ومن ثلث الباقي، على مذهب زيد";
inline constexpr std::string_view grandfatherSixthAlone =
    "السدس فرضا، إذ لم يبق بعد الفروض أكثر من السدس، فيسقط الإخوة";
inline constexpr std::string_view grandfatherInTheAkdariyya =
    "السدس فرضا، ثم يقاسم الأخت مجموع نصيبيهما للذكر مثل حظ الأنثيين";
inline constexpr std::string_view brotherSharingWithGrandfather =
    "عصبة يقاسم الجد الباقي على مذهب زيد، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view sisterSharingWithGrandfather =
    "عصبة مع الجد تقاسمه الباقي على مذهب زيد، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view fullSisterBesidePaternalAndGrandfather =
    "تأخذ من نصيب الإخوة تمام فرضها بعد أن عُدّ عليها الإخوة لأب على الجد (المعادّة)";
inline constexpr std::string_view paternalAfterTheFullSister =
    "يأخذ ما فضل عن فرض الأخت الشقيقة بعد المعادّة، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view paternalAfterTheFullSisterFeminine =
    "تأخذ ما فضل عن فرض الأخت الشقيقة بعد المعادّة، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view siblingNothingBesideGrandfather = "لم يبق بعد سدس الجد شيء";
inline constexpr std::string_view sisterInTheAkdariyya =
    "النصف فرضا، ثم تقاسم الجد مجموع نصيبيهما للذكر مثل حظ الأنثيين";
inline constexpr std::string_view fullSiblingSharesTheThird =
    "يشارك الإخوة لأم في ثلثهم، ذكورهم وإناثهم فيه سواء";
inline constexpr std::string_view spouseTakesTheRest = "، ويرد عليه الباقي إذ لا وارث غيره";
inline constexpr std::string_view wivesTakeTheRest = "، ويرد عليهن الباقي إذ لا وارث غيرهن";
inline constexpr std::string_view wifeTakesTheRest = "، ويرد عليها الباقي إذ لا وارث غيرها";

// Exclusion: "محجوب" or "محجوبة", then "ب" and the excluding heir's label.
inline constexpr std::string_view excludedMasculine = "محجوب ب";
inline constexpr std::string_view excludedFeminine = "محجوبة ب";
inline constexpr std::string_view excludedByDaughtersTwoThirds = "محجوبة باستكمال البنات الثلثين";
inline constexpr std::string_view excludedByGirlsTwoThirds = "محجوبة باستكمال البنات وبنات الابن الثلثين";
inline constexpr std::string_view excludedByFullSistersTwoThirds = "محجوبة باستكمال الأخوات الشقيقات الثلثين";
inline constexpr std::string_view becauseFullSisterIsResiduary =
    " لأنها عصبة مع البنت أو بنت الابن، فهي بمنزلة الأخ الشقيق";
inline constexpr std::string_view becauseHalfSisterIsResiduary =
    " لأنها عصبة مع البنت أو بنت الابن، فهي بمنزلة الأخ لأب";
inline constexpr std::string_view countedAgainstTheGrandfather = " بعد أن عُدّ على الجد في المقاسمة (المعادّة)";
inline constexpr std::string_view countedAgainstTheGrandfatherFeminine =
    " بعد أن عُدّت على الجد في المقاسمة (المعادّة)";

// A sibling whose count was entered but who was not chosen to inherit.
inline constexpr std::string_view notChosenMasculine = "لم يُختر وارثا";
inline constexpr std::string_view notChosenFeminine = "لم تُختر وارثة";
// After the reason of a sibling who does not inherit, when the siblings bring
// the mother from a third to a sixth.
inline constexpr std::string_view countedForTheMotherMasculine = "، ويحسب في حجب الأم من الثلث إلى السدس";
inline constexpr std::string_view countedForTheMotherFeminine = "، وتحسب في حجب الأم من الثلث إلى السدس";

// The steps.
inline constexpr std::string_view heading = "الحل";
inline constexpr std::string_view aslOfFixedShares = "أصل المسألة %1، وهو أصغر عدد تنقسم عليه مقامات الفروض";
inline constexpr std::string_view aslOfHeads = "أصل المسألة %1، وهو عدد رؤوس العصبة";
inline constexpr std::string_view aslOfNobody = "أصل المسألة %1";
inline constexpr std::string_view awl = "عالت المسألة من %1 إلى %2، لأن مجموع السهام أكثر من أصلها";
inline constexpr std::string_view radd =
    "بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض غير الزوجين بنسبة فروضهم: %1؛ فصارت المسألة من %2";
inline constexpr std::string_view raddToTheSpouse =
    "بقي بعد الفروض شيء ولا وارث غير %1، فيرد عليه على القول بالرد على الزوجين؛ فصارت المسألة من %2";
inline constexpr std::string_view restToDistantKindred =
    "بقي بعد فرض الزوج أو الزوجة ما لا يستحقه أحد من الورثة المذكورين، فيصرف إلى ذوي الأرحام، ولا يرد على "
    "أحد الزوجين";
inline constexpr std::string_view nobodyInherits =
    "لا وارث من أصحاب الفروض ولا من العصبة، فتصرف التركة إلى ذوي الأرحام";
inline constexpr std::string_view brokenParts = "انكسرت سهام %1 (%2) على عدد رؤوسهم (%3)";
inline constexpr std::string_view brokenPartsFeminine = "انكسرت سهام %1 (%2) على عدد رؤوسهن (%3)";
inline constexpr std::string_view correctedBy = "فتضرب المسألة في %1 فتصح من %2";
inline constexpr std::string_view noCorrection = "لا تحتاج المسألة إلى تصحيح، فتصح من %1";
inline constexpr std::string_view heirsHeading = "الورثة:";
inline constexpr std::string_view partsHeading = "السهام:";
inline constexpr std::string_view heirWithCount = "%1 (%2)";
inline constexpr std::string_view heirReason = "%1: %2";
inline constexpr std::string_view lineParts = "%1: %2 من %3";
inline constexpr std::string_view perHeadMasculine = "، لكل واحد %1";
inline constexpr std::string_view perHeadFeminine = "، لكل واحدة %1";
inline constexpr std::string_view moneyOfOneMasculine = "، ونصيبه من التركة %1";
inline constexpr std::string_view moneyOfOneFeminine = "، ونصيبها من التركة %1";
inline constexpr std::string_view moneyOfEachMasculine = "، ونصيب كل واحد من التركة %1";
inline constexpr std::string_view moneyOfEachFeminine = "، ونصيب كل واحدة من التركة %1";
inline constexpr std::string_view moneyOfOneMasculineOfTheDivided = "، ونصيبه من المقسوم بين الورثة %1";
inline constexpr std::string_view moneyOfOneFeminineOfTheDivided = "، ونصيبها من المقسوم بين الورثة %1";
inline constexpr std::string_view moneyOfEachMasculineOfTheDivided =
    "، ونصيب كل واحد من المقسوم بين الورثة %1";
inline constexpr std::string_view moneyOfEachFeminineOfTheDivided =
    "، ونصيب كل واحدة من المقسوم بين الورثة %1";
inline constexpr std::string_view dividedAfterDebts = "المقسوم بين الورثة بعد الديون ونفقات التجهيز: %1";
inline constexpr std::string_view dividedAfterBequest = "المقسوم بين الورثة بعد الوصية: %1";
inline constexpr std::string_view dividedAfterDebtsAndBequest =
    "المقسوم بين الورثة بعد الديون ونفقات التجهيز والوصية: %1";
inline constexpr std::string_view nothingReceived = "%1: لا شيء";
inline constexpr std::string_view listSeparator = "، ";

// The named cases.
inline constexpr std::string_view umariyyaWithHusband = "العمرية الأولى";
inline constexpr std::string_view umariyyaWithWife = "العمرية الثانية";
inline constexpr std::string_view minbariyya = "المنبرية";
inline constexpr std::string_view mushtaraka = "المشتركة";
inline constexpr std::string_view umariyyaNote =
    "وهذه إحدى العمريتين: قضى فيها عمر رضي الله عنه للأم بثلث الباقي بعد فرض أحد الزوجين، وعليه الجمهور";
inline constexpr std::string_view minbariyyaNote =
    "وهذه المنبرية: سئل عنها علي رضي الله عنه وهو على المنبر فقال: صار ثمنها تسعا";
inline constexpr std::string_view akdariyya = "الأكدرية";
inline constexpr std::string_view akdariyyaNote =
    "وهذه الأكدرية: فرض للأخت مع الجد فيها وحدها، ثم جمع نصيباهما فاقتسماه للذكر مثل حظ الأنثيين، على "
    "مذهب زيد رضي الله عنه";
inline constexpr std::string_view mushtarakaSharedNote =
    "وهذه المشتركة: والقول المعمول به هنا أن الإخوة الأشقاء يشاركون الإخوة لأم في ثلثهم، ذكورهم وإناثهم فيه "
    "سواء";
inline constexpr std::string_view mushtarakaNote =
    "وهذه المشتركة: والقول الذي اختاره البرنامج أن الإخوة الأشقاء لا يشاركون الإخوة لأم في ثلثهم إذا لم يبق "
    "لهم شيء";

}  // namespace qismator::solution_texts
