// Every Arabic text of the worked solution: the reasons of the heirs' shares
// and the words of its steps. Kept in one place so that they read alike
// wherever the solution is shown, printed or exported.
#pragma once

#include <array>
#include <string_view>

namespace qismator::solution_texts {

// A word or phrase in each number and gender, chosen by the heirs it
// speaks of: one man, one woman, two men, two women, three or more men,
// three or more women (a group of men and women speaks as men).
struct Forms {
    std::string_view one, oneFeminine, two, twoFeminine, many, manyFeminine;
};

// An heir's name in each number, as it reads after "ب" or "مع".
struct Named {
    std::string_view one, two, many;
};

// The names of the kinds in the report's order (rulings.h).
inline constexpr Named kindNames[] = {
    {"الابن", "الابنين", "الأبناء"},
    {"البنت", "البنتين", "البنات"},
    {"الأب", "الأب", "الأب"},
    {"الجد", "الجد", "الجد"},
    {"الأم", "الأم", "الأم"},
    {"الجدة", "الجدتين", "الجدات"},
    {"ابن الابن", "ابني الابن", "أبناء الابن"},
    {"بنت الابن", "بنتي الابن", "بنات الابن"},
    {"بنت ابن الابن", "بنتي ابن الابن", "بنات ابن الابن"},
    {"الأخ الشقيق", "الأخوين الشقيقين", "الإخوة الأشقاء"},
    {"الأخت الشقيقة", "الأختين الشقيقتين", "الأخوات الشقيقات"},
    {"الأخ لأب", "الأخوين لأب", "الإخوة لأب"},
    {"الأخت لأب", "الأختين لأب", "الأخوات لأب"},
    {"الزوج", "الزوج", "الزوج"},
    {"الزوجة", "الزوجتين", "الزوجات"},
    {"الأخ لأم أو الأخت", "الاثنين من الإخوة لأم", "الإخوة لأم"},
    {"ابن الأخ الشقيق", "ابني الأخ الشقيق", "أبناء الأخ الشقيق"},
    {"ابن الأخ لأب", "ابني الأخ لأب", "أبناء الأخ لأب"},
    {"العم الشقيق وإلا فالعم لأب", "العمين الشقيقين وإلا فالعمين لأب", "الأعمام الأشقاء وإلا فالأعمام لأب"},
    {"ابن العم الشقيق وإلا فابن العم لأب", "ابني العم الشقيق وإلا فابني العم لأب",
     "أبناء العم الشقيق وإلا فأبناء العم لأب"},
    {"عم الأب الشقيق وإلا فعم الأب لأب", "عمي الأب الشقيقين وإلا فعمي الأب لأب",
     "أعمام الأب الأشقاء وإلا فأعمام الأب لأب"},
    {"ابن عم الأب الشقيق وإلا فابن عم الأب لأب", "ابني عم الأب الشقيق وإلا فابني عم الأب لأب",
     "أبناء عم الأب الشقيق وإلا فأبناء عم الأب لأب"},
};
// The son's sons when they are the third generation.
inline constexpr Named greatGrandsonNames = {"ابن ابن الابن", "ابني ابن الابن", "أبناء ابن الابن"};
// Between two names: "البنت وبنت الابن".
inline constexpr std::string_view nameJoin = " و";

// Words that agree with the heirs of the line.
inline constexpr Forms takes = {"يأخذ", "تأخذ", "يأخذان", "تأخذان", "يأخذون", "يأخذن"};
inline constexpr Forms sharesIn = {"يشارك", "تشارك", "يشاركان", "تشاركان", "يشاركون", "يشاركن"};
inline constexpr Forms forThem = {"له", "لها", "لهما", "لهما", "لهم", "لهن"};
inline constexpr Forms onThem = {"عليه", "عليها", "عليهما", "عليهما", "عليهم", "عليهن"};
inline constexpr Forms theirShare = {"فرضه", "فرضها", "فرضهما", "فرضهما", "فرضهم", "فرضهن"};
inline constexpr Forms counted = {"عُدّ", "عُدّت", "عُدّا", "عُدّتا", "عُدّوا", "عُدِدن"};
inline constexpr Forms countedThem = {"عدّ", "عدّت", "عدّا", "عدّتا", "عدّوا", "عددن"};

// Spouses.
inline constexpr std::string_view husbandHalf = "النصف لعدم وجود الفرع الوارث";
inline constexpr std::string_view husbandQuarter = "الربع لوجود الفرع الوارث";
inline constexpr std::string_view wifeQuarter = "الربع لعدم وجود الفرع الوارث";
inline constexpr std::string_view wifeEighth = "الثمن لوجود الفرع الوارث";
inline constexpr Forms sharedEqually = {
    "", "", "، يقتسمانه بالتساوي", "، يقتسمانه بالتساوي", "، يقتسمونه بالتساوي", "، يقتسمنه بالتساوي"};

// The mother and the grandmothers. The siblings who bring the mother to a
// sixth do so whether or not they inherit, and her reason says which.
inline constexpr std::string_view motherSixthBesideDescendant = "السدس لوجود الفرع الوارث";
inline constexpr std::string_view motherSixthBesideSiblings = "السدس لوجود اثنين فأكثر من الإخوة%1: %2";
inline constexpr Forms siblingsInheritNot = {
    "", "", "، ولو لم يرثا", "، ولو لم ترثا", "، ولو لم يرثوا", "، ولو لم يرثن"};
inline constexpr Forms someSiblingsInheritNot = {"، ولو لم يرث أحدهما", "، ولو لم ترث إحداهما", "", "",
                                                 "، ولو لم يرث بعضهم",  "، ولو لم يرث بعضهن"};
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
inline constexpr std::string_view fatherSixthNothingLeft =
    "السدس فرضا لوجود الفرع الوارث الأنثى دون الذكر، ولم يبق بعد الفروض شيء يأخذه تعصيبا";
inline constexpr std::string_view fatherTheRest = "الباقي تعصيبا لعدم وجود الفرع الوارث";
inline constexpr std::string_view grandfatherSixth = "السدس لوجود الفرع الوارث الذكر وعدم وجود الأب";
inline constexpr std::string_view grandfatherSixthAndTheRest =
    "السدس فرضا، والباقي تعصيبا لوجود الفرع الوارث الأنثى دون الذكر وعدم وجود الأب";
inline constexpr std::string_view grandfatherSixthNothingLeft =
    "السدس فرضا لوجود الفرع الوارث الأنثى دون الذكر وعدم وجود الأب، ولم يبق بعد الفروض شيء يأخذه تعصيبا";
inline constexpr std::string_view grandfatherTheRest = "الباقي تعصيبا لعدم وجود الفرع الوارث والأب";
// With no holder of a fixed share there is no rest: the residuaries take all.
inline constexpr std::string_view fatherAll = "المال كله تعصيبا لعدم وجود الفرع الوارث";
inline constexpr std::string_view grandfatherAll = "المال كله تعصيبا لعدم وجود الفرع الوارث والأب";

// Daughters, agnatic granddaughters and sisters: a half for one, two thirds
// for two (their own words) or more, and the sixth that completes two thirds.
inline constexpr std::string_view daughterHalf = "النصف لانفرادها وعدم وجود من يعصبها";
inline constexpr std::string_view twoDaughtersTwoThirds = "الثلثان لتعددهما وعدم وجود من يعصبهما";
inline constexpr std::string_view daughtersTwoThirds = "الثلثان لتعددهن وعدم وجود من يعصبهن";
inline constexpr std::string_view sonsDaughterHalf = "النصف لانفرادها وعدم وجود البنت ومن يعصبها";
inline constexpr std::string_view twoSonsDaughtersTwoThirds = "الثلثان لتعددهما وعدم وجود البنت ومن يعصبهما";
inline constexpr std::string_view sonsDaughtersTwoThirds = "الثلثان لتعددهن وعدم وجود البنت ومن يعصبهن";
inline constexpr std::string_view grandsonsDaughterHalf =
    "النصف لانفرادها وعدم وجود البنت وبنت الابن ومن يعصبها";
inline constexpr std::string_view twoGrandsonsDaughtersTwoThirds =
    "الثلثان لتعددهما وعدم وجود البنت وبنت الابن ومن يعصبهما";
inline constexpr std::string_view grandsonsDaughtersTwoThirds =
    "الثلثان لتعددهن وعدم وجود البنت وبنت الابن ومن يعصبهن";
inline constexpr std::string_view fullSisterHalf =
    "النصف لانفرادها وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبها";
inline constexpr std::string_view twoFullSistersTwoThirds =
    "الثلثان لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبهما";
inline constexpr std::string_view fullSistersTwoThirds =
    "الثلثان لتعددهن وعدم وجود الفرع الوارث والأصل الوارث الذكر ومن يعصبهن";
inline constexpr std::string_view halfSisterHalf =
    "النصف لانفرادها وعدم وجود الفرع الوارث والأصل الوارث الذكر والأشقاء ومن يعصبها";
inline constexpr std::string_view twoHalfSistersTwoThirds =
    "الثلثان لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر والأشقاء ومن يعصبهما";
inline constexpr std::string_view halfSistersTwoThirds =
    "الثلثان لتعددهن وعدم وجود الفرع الوارث والأصل الوارث الذكر والأشقاء ومن يعصبهن";
// The one who holds the half beside them: "مع البنت".
inline constexpr std::string_view completesTwoThirds = "السدس تكملة للثلثين مع %1";

// Maternal half-siblings.
inline constexpr std::string_view maternalSiblingSixth =
    "السدس لانفراده وعدم وجود الفرع الوارث والأصل الوارث الذكر";
inline constexpr std::string_view twoMaternalSiblingsThird =
    "الثلث لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمانه بالتساوي";
inline constexpr std::string_view maternalSiblingsThird =
    "الثلث لتعددهم وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمونه بالتساوي ذكورهم وإناثهم";
// In the shared case, where the full siblings share their third: %1 the full siblings.
inline constexpr std::string_view twoMaternalSiblingsThirdShared =
    "الثلث لتعددهما وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمانه مع %1 بالتساوي";
inline constexpr std::string_view maternalSiblingsThirdShared =
    "الثلث لتعددهم وعدم وجود الفرع الوارث والأصل الوارث الذكر، يقتسمونه مع %1 بالتساوي ذكورهم وإناثهم";

// Residuaries: %1 a word of takes, %2 the heirs named beside them.
inline constexpr std::string_view residuaryAlone = "عصبة بالنفس، %1 الباقي بعد الفروض";
inline constexpr std::string_view residuaryWithFemales =
    "عصبة بالنفس، %1 الباقي مع %2، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view residuaryAloneAll = "عصبة بالنفس، %1 المال كله";
inline constexpr std::string_view residuaryWithFemalesAll =
    "عصبة بالنفس، %1 المال مع %2، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view residuaryWithMale = "عصبة بالغير مع %1، للذكر مثل حظ الأنثيين";
// Son's daughters whom a son's son a generation below them makes residuaries.
inline constexpr std::string_view residuaryWithLowerMale =
    "عصبة بالغير مع %1 إذ لم يبق %2 فرض، للذكر مثل حظ الأنثيين";
// Sisters beside the daughters, named: "عصبة مع البنت".
inline constexpr std::string_view sisterWithDaughters = "عصبة مع %1، %2 الباقي بعد الفروض";
inline constexpr std::string_view sisterWithDaughtersNothingLeft = "عصبة مع %1، ولم يبق بعد الفروض شيء";
inline constexpr std::string_view residuaryNothingLeft = "عصبة، ولم يبق بعد الفروض شيء";
inline constexpr std::string_view nothingInTheSharedCase =
    "عصبة، ولم يبق بعد الفروض شيء، ولا %1 الإخوة لأم في ثلثهم";

// The grandfather sharing with the brothers and sisters, by Zayd's method.
// Beside sisters alone he is one brother among them: %1 the sisters, %2 to them.
inline constexpr std::string_view grandfatherSharing = "يقاسم %1 كأخ %2 لأنه الأحظ له، على مذهب زيد";
inline constexpr Forms siblingsBesideHim = {"الإخوة", "الأخت", "الإخوة", "الأختين", "الإخوة", "الأخوات"};
inline constexpr Forms amongThem = {"منهم", "لها", "منهم", "لهما", "منهم", "لهن"};
inline constexpr std::string_view grandfatherThirdOfTheWhole =
    "ثلث المال لأنه أحظ له من مقاسمة %1، على مذهب زيد";
inline constexpr std::string_view grandfatherThirdOfTheRest =
    "ثلث الباقي بعد الفروض لأنه أحظ له من المقاسمة ومن السدس، على مذهب زيد";
inline constexpr std::string_view grandfatherSixthOfTheWhole =
    "سدس المال لأنه أحظ له من المقاسمة ومن ثلث الباقي، على مذهب زيد";
// %1 the siblings who fall, in their number and sex.
inline constexpr std::string_view grandfatherSixthAlone =
    "السدس فرضا، إذ لم يبق بعد الفروض أكثر من السدس، %1";
inline constexpr Forms siblingsFall = {"فيسقط الأخ",    "فتسقط الأخت",  "فيسقط الأخوان",
                                       "فتسقط الأختان", "فيسقط الإخوة", "فتسقط الأخوات"};
inline constexpr std::string_view grandfatherInTheAkdariyya =
    "السدس فرضا، ثم يقاسم الأخت مجموع نصيبيهما للذكر مثل حظ الأنثيين";

// The same by article 22 of Egypt's law of inheritance: he shares as a
// brother, or takes a sixth where sharing gives him less.
inline constexpr std::string_view grandfatherSharingByArticle22 =
    "يقاسم %1 كأخ %2، بالمادة 22 من قانون المواريث";
inline constexpr std::string_view grandfatherSixthByArticle22 =
    "السدس فرضا لأن المقاسمة تنقصه عنه، بالمادة 22 من قانون المواريث";
// Beside sisters who take their fixed shares, where they and the others
// leave him less than a sixth.
inline constexpr std::string_view grandfatherSixthBesideSisters =
    "السدس فرضا، إذ لم يبق له بعد الفروض السدس، بالمادة 22 من قانون المواريث";

// The brothers and sisters beside him. Said only where males and females
// share one portion; the grandfather counts as a brother beside sisters.
inline constexpr std::string_view maleTwiceTheFemale = "، للذكر مثل حظ الأنثيين";
inline constexpr Forms sharesWith = {"يقاسم", "تقاسم", "يقاسمان", "تقاسمان", "يقاسمون", "يقاسمن"};
// %2 what they share: the rest after the fixed shares, or the estate.
inline constexpr std::string_view brotherSharingWithGrandfather = "عصبة %1 الجد %2 على مذهب زيد";
inline constexpr Forms sharesWithHim = {"يقاسمه", "تقاسمه", "يقاسمانه", "تقاسمانه", "يقاسمونه", "يقاسمنه"};
inline constexpr std::string_view sisterSharingWithGrandfather =
    "عصبة مع الجد %1 %2 على مذهب زيد، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view brotherSharingWithGrandfatherByArticle22 =
    "عصبة %1 الجد %2 بالمادة 22 من قانون المواريث";
inline constexpr std::string_view sisterSharingWithGrandfatherByArticle22 =
    "عصبة مع الجد %1 %2 بالمادة 22 من قانون المواريث، للذكر مثل حظ الأنثيين";
inline constexpr std::string_view theRest = "الباقي";
inline constexpr std::string_view theEstate = "المال";
// Where he took more than sharing gave him: %1 takes, %2 " مع" those of the
// other sex who share the rest, %3 what he took.
inline constexpr std::string_view siblingsAfterTheGrandfather = "عصبة، %1%2 %3";
inline constexpr std::string_view withThem = " مع %1";
inline constexpr std::string_view restAfterHisThirdOfTheWhole = "الباقي بعد ثلث المال للجد";
inline constexpr std::string_view restAfterHisThirdOfTheRest = "ما بقي بعد الفروض وثلث الباقي للجد";
inline constexpr std::string_view restAfterHisSixth = "ما بقي بعد الفروض وسدس المال للجد";
// The paternal siblings counted against him beside the full ones (المعادّة):
// %1 takes, %2 her share, %3 she counted, %4 the paternal siblings.
inline constexpr std::string_view fullSisterBesidePaternalAndGrandfather =
    "%1 من نصيب الإخوة تمام %2 بعد أن %3 %4 على الجد، وهي المعادّة";
inline constexpr std::string_view fullSisterShortOfHerShare =
    "%1 نصيب الإخوة كله، وهو دون %2، بعد أن %3 %4 على الجد، وهي المعادّة";
// %1 takes, %2 " مع" the full siblings of the other sex, %3 the paternal
// siblings, named after the verbal noun: "بعد عدّ الأختين لأب".
inline constexpr std::string_view fullSiblingsTakeThePortion =
    "عصبة، %1%2 نصيب الإخوة كله بعد عدّ %3 على الجد، وهي المعادّة";
inline constexpr std::string_view paternalAfterTheFullSister = "%1 ما فضل عن فرض %2 بعد المعادّة";
// %1 for them, %2 the full sisters, %3 counted.
inline constexpr std::string_view paternalNothingAfterTheFullSister =
    "لم يبق %1 بعد %2 شيء، وقد %3 على الجد في المعادّة";
inline constexpr std::string_view siblingNothingBesideGrandfather = "لم يبق بعد سدس الجد شيء";
inline constexpr std::string_view sisterInTheAkdariyya =
    "النصف فرضا، ثم تقاسم الجد مجموع نصيبيهما للذكر مثل حظ الأنثيين";
inline constexpr std::string_view fullSiblingSharesTheThird =
    "%1 الإخوة لأم في ثلثهم، ذكورهم وإناثهم فيه سواء";
inline constexpr Forms spouseTakesTheRest = {"، ويرد عليه الباقي إذ لا وارث غيره",
                                             "، ويرد عليها الباقي إذ لا وارث غيرها",
                                             "",
                                             "، ويرد عليهما الباقي إذ لا وارث غيرهما",
                                             "",
                                             "، ويرد عليهن الباقي إذ لا وارث غيرهن"};

// Exclusion: %1 a word of excluded, %2 who excludes.
inline constexpr Forms excluded = {"محجوب", "محجوبة", "محجوبان", "محجوبتان", "محجوبون", "محجوبات"};
inline constexpr std::string_view excludedBy = "%1 ب%2";
inline constexpr std::string_view excludedByTwoThirds = "%1 باستكمال %2 الثلثين";
// After the sister who excludes, as the brother of her kind would: %1
// because, %2 the daughters beside her, %3 so, %4 her brother's name.
inline constexpr Forms because = {"لأنه", "لأنها", "لأنهما", "لأنهما", "لأنهم", "لأنهن"};
inline constexpr Forms so = {"فهو", "فهي", "فهما", "فهما", "فهم", "فهن"};
inline constexpr std::string_view becauseSisterIsResiduary = " %1 عصبة مع %2، %3 بمنزلة %4";
inline constexpr std::string_view countedAgainstTheGrandfather = " بعد أن %1 على الجد، وهي المعادّة";

// A sibling whose count was entered but who was not chosen to inherit.
inline constexpr Forms notChosen = {"لم يُختر وارثا",     "لم تُختر وارثة",     "لم يُختارا وارثين",
                                    "لم تُختارا وارثتين", "لم يُختاروا وارثين", "لم يُخترن وارثات"};
// After the reason of a sibling who does not inherit, when the siblings bring
// the mother from a third to a sixth.
inline constexpr Forms countedForTheMother = {
    "، ويحسب في حجب الأم من الثلث إلى السدس",   "، وتحسب في حجب الأم من الثلث إلى السدس",
    "، ويحسبان في حجب الأم من الثلث إلى السدس", "، وتحسبان في حجب الأم من الثلث إلى السدس",
    "، ويحسبون في حجب الأم من الثلث إلى السدس", "، ويحسبن في حجب الأم من الثلث إلى السدس"};

// The steps.
inline constexpr std::string_view heading = "الحل";
inline constexpr std::string_view aslOfFixedShares = "أصل المسألة %1، وهو أصغر عدد تنقسم عليه مقامات الفروض";
inline constexpr std::string_view aslOfHeads = "أصل المسألة %1، وهو عدد رؤوس العصبة";
inline constexpr std::string_view aslOfNobody = "أصل المسألة %1";
inline constexpr std::string_view aslOfTheGrandfathersThird = "أصل المسألة %1، مخرج ثلث الجد";
inline constexpr std::string_view awl = "عالت المسألة من %1 إلى %2، لأن مجموع السهام أكثر من أصلها";
// The return named to those who are there: %1 the holders returned to, and
// beside a spouse %2 the spouse ("الزوج"، "الزوجتين").
inline constexpr std::string_view radd =
    "بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض بنسبة فروضهم: %1";
inline constexpr std::string_view raddBesideTheSpouse =
    "بقي بعد الفروض شيء ولا عاصب، فيرد على أصحاب الفروض غير %2 بنسبة فروضهم: %1";
inline constexpr std::string_view raddToOneKind = "بقي بعد الفروض شيء ولا عاصب، فيرد الباقي على %1";
inline constexpr std::string_view raddToOneKindBesideTheSpouse =
    "بقي بعد الفروض شيء ولا عاصب، فيرد الباقي على %1 دون %2";
inline constexpr std::string_view raddToTheSpouse =
    "بقي بعد الفروض شيء ولا وارث غير %1، فيرد %3 على القول بالرد على الزوجين؛ فصارت المسألة من %2";
// %1 the spouse who is there: "الزوج"، "الزوجتين".
inline constexpr std::string_view restToDistantKindred =
    "بقي بعد فرض %1 ما لا يستحقه أحد من الورثة المذكورين، فيصرف إلى ذوي الأرحام، ولا يرد على أحد الزوجين";
inline constexpr std::string_view nobodyInherits =
    "لا وارث من أصحاب الفروض ولا من العصبة، فتصرف التركة إلى ذوي الأرحام";

// The return: with no spouse, from the sum of the parts of those returned
// to, or from their heads when they are of one kind; beside a spouse, the
// spouse's problem and the return's, and how they meet.
inline constexpr std::string_view returnFromTheirParts =
    "وتجمع سهامهم من أصل المسألة: %1، فترد المسألة من %2 إلى %3";
inline constexpr std::string_view returnFromTheirHeads = "وأهل الرد صنف واحد، فترد المسألة إلى عدد %1 %2";
inline constexpr std::string_view returnToOne = "وأهل الرد وارث واحد، فترد المسألة إلى 1";
inline constexpr std::string_view spouseProblem = "مسألة الزوجية من %1: %2 %3، والباقي %4";
inline constexpr std::string_view spouseProblemOneKind = "مسألة الزوجية من %1: %2 %3، والباقي %4 يرد على %5";
inline constexpr std::string_view returnProblem = "ومسألة الرد من %1: %2";
inline constexpr std::string_view leftDivides =
    "والباقي %1 ينقسم على مسألة الرد %2، فتصح المسألتان من مسألة الزوجية %3";
inline constexpr std::string_view leftAgrees =
    "وبين الباقي %1 ومسألة الرد %2 توافق %3، فيضرب وفق مسألة الرد %4 في مسألة الزوجية %5، فتصح من %6";
inline constexpr std::string_view leftPrime =
    "وبين الباقي %1 ومسألة الرد %2 تباين، فتضرب مسألة الرد في مسألة الزوجية: %3 × %4 = %5";
inline constexpr std::string_view returnParts = "ف%1";
inline constexpr std::string_view itemsJoin = "، و";
// "ل" before a name: "الزوج" gives "للزوج", "بنت الابن" "لبنت الابن".
inline constexpr std::string_view forName = "ل";
inline constexpr std::string_view definite = "ال";
inline constexpr std::string_view partsTimes = "%1 %2 × %3 = %4";
inline constexpr std::string_view partsAlone = "%1 %2";

// The correction: a group's parts against its heads, what it keeps, and the
// kept numbers of two or more groups compared.
inline constexpr std::string_view brokenGroup = "انكسرت سهام %1 %2 على %3 %4";
inline constexpr std::string_view headsMasculine = "رؤوسهم";
inline constexpr std::string_view headsFeminine = "رؤوسهن";
inline constexpr std::string_view headsOfTwo = "رؤوسهما";
inline constexpr std::string_view maleCountsTwo = "، للذكر مثل حظ الأنثيين فيعد الذكر برأسين";
inline constexpr std::string_view malesCountTwo = "، للذكر مثل حظ الأنثيين فيعد كل ذكر برأسين";
inline constexpr std::string_view partsAgreeWithHeads = "، وبينهما توافق %1";
inline constexpr std::string_view partsPrimeToHeads = "، وبينهما تباين";
inline constexpr std::string_view agreementIsTheMultiplier = "، فوفق الرؤوس %1 هو جزء السهم";
inline constexpr std::string_view headsAreTheMultiplier = "، فعدد الرؤوس %1 هو جزء السهم";
inline constexpr std::string_view agreementKept = "، فيحفظ وفق الرؤوس %1";
inline constexpr std::string_view headsKept = "، فيحفظ عدد الرؤوس %1";
inline constexpr std::string_view firstTwoKept = "وبين المحفوظين %1 و%2 ";
inline constexpr std::string_view resultAndKept = "وبين الحاصل %1 والمحفوظ %2 ";
inline constexpr std::string_view keptEqual = "تماثل، فيكتفى بأحدهما %1";
inline constexpr std::string_view keptWithin = "تداخل، فيكتفى بأكبرهما %1";
inline constexpr std::string_view keptSharing = "توافق %1، فيضرب وفق أحدهما %2 في الآخر %3، فيكون %4";
inline constexpr std::string_view keptPrime = "تباين، فيضرب أحدهما في الآخر، فيكون %1";
inline constexpr std::string_view isTheMultiplier = "، وهو جزء السهم";
inline constexpr std::string_view correctedByTheMultiplier = "فتضرب المسألة %1 في جزء السهم %2 فتصح من %3";
inline constexpr std::string_view correctedBy = "فتضرب المسألة %1 في %2 فتصح من %3";
inline constexpr std::string_view correctedForTheGrandfather =
    "ولا تنقسم حصة الجد والإخوة بينهم على ما ذكر، فتضرب المسألة %1 في %2 فتصح من %3";
inline constexpr std::string_view noCorrection = "لا تحتاج المسألة إلى تصحيح، فتصح من %1";
// Where the grandfather's steps multiplied the base for heads or a share already.
inline constexpr std::string_view correctedInTheSteps = "فتصح المسألة من %1";
// Every heir's parts share a factor: %1 the fraction they agree by, %2 the
// corrected problem, %3 the problem reduced.
inline constexpr std::string_view reducedBy =
    "وسهام الورثة كلها تتفق %1، فترجع المسألة بالاختصار من %2 إلى %3";

// The grandfather beside the siblings: the base made to hold his third of
// the rest, the siblings counted against him, the full sisters' share, and
// each one's portion.
inline constexpr std::string_view restHasNoWholeThird =
    "والباقي بعد الفروض %1 لا ثلث له صحيح، فتضرب المسألة في مخرج الثلث: %2 × 3 = %3";
// After it, where the base becomes 18 or 36.
inline constexpr std::string_view addedBase = "، وهو أحد الأصلين المزيدين في باب الجد والإخوة";
inline constexpr std::string_view countedTimesHeads = "، فتضرب المسألة في عدد الرؤوس: %1 × %2 = %3";
inline constexpr std::string_view countedTimesAgreement = "، فتضرب المسألة في وفق الرؤوس: %1 × %2 = %3";
// %1 the full sisters with ل, %2 and %3 the problem before, %4 after.
inline constexpr std::string_view halfNotWhole =
    "و%1 من نصيب الإخوة نصف المال، وليس للمسألة %2 نصف صحيح، فتضرب في مخرج النصف: %3 × 2 = %4";
inline constexpr std::string_view twoThirdsNotWhole =
    "و%1 من نصيب الإخوة ثلثا المال، وليس للمسألة %2 ثلثان صحيحان، فتضرب في مخرج الثلثين: %3 × 3 = %4";
// %1 his portion by name, %2 its parts, %3 the siblings with ل, %4 theirs.
inline constexpr std::string_view portions = "فللجد %1 %2، ويبقى %3 %4";
inline constexpr std::string_view portionBySharing = "بالمقاسمة";
inline constexpr std::string_view portionThirdOfTheRest = "ثلث الباقي";
inline constexpr std::string_view portionSixth = "السدس";
inline constexpr std::string_view portionThirdOfTheWhole = "ثلث المال";
// Counted against him: %1 the full siblings with ل, %2 the paternal ones.
inline constexpr std::string_view allToTheFull = "وهو كله %1، ولا شيء %2";
// %1 the full sisters with ل, %2 "نصف المال" or "ثلثي المال", %3 the paternal ones.
inline constexpr std::string_view allToTheFullSisters = "وهو كله %1 إذ لا يزيد على %2، ولا شيء %3";
inline constexpr std::string_view halfName = "نصف المال";
inline constexpr std::string_view twoThirdsName = "ثلثي المال";
// %1 the full sisters with ل, %2 their share, %3 its parts, %4 the paternal
// ones with ل, %5 what they keep.
inline constexpr std::string_view fullSistersShare = "ف%1 منه %2 %3، ويبقى %4 %5";
inline constexpr std::string_view halfNominative = "نصف المال";
inline constexpr std::string_view twoThirdsNominative = "ثلثا المال";
inline constexpr std::string_view heirsHeading = "الورثة:";
inline constexpr std::string_view partsHeading = "السهام:";
inline constexpr std::string_view heirWithCount = "%1 (%2)";
inline constexpr std::string_view heirReason = "%1: %2";
inline constexpr std::string_view lineParts = "%1: %2 من %3";
// A row of several persons' parts of a base: %1 the label, %2 how many, %3
// each one's parts, %4 the base.
inline constexpr std::string_view linePartsEachMasculine = "%1 (%2): %3 من %4 لكل واحد";
inline constexpr std::string_view linePartsEachFeminine = "%1 (%2): %3 من %4 لكل واحدة";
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
inline constexpr std::string_view dividedAfterObligatory = "المقسوم بين الورثة بعد الوصية الواجبة: %1";
inline constexpr std::string_view dividedAfterAll = "المقسوم بين الورثة بعد ذلك كله: %1";
inline constexpr std::string_view dividedAfterDebtsAndBequest =
    "المقسوم بين الورثة بعد الديون ونفقات التجهيز والوصية: %1";
inline constexpr std::string_view nothingReceived = "%1: لا شيء";
inline constexpr std::string_view listSeparator = "، ";

// The grandfather beside brothers and sisters: the position in force, and
// the best of what he is offered when he shares with them.
inline constexpr std::string_view grandfatherExcludesNote =
    "والقول المعمول به هنا أن الجد يحجب الإخوة والأخوات كما يحجبهم الأب، ومن الفقهاء من يرى أنه يقاسمهم";
inline constexpr std::string_view grandfatherSharesNote =
    "والقول المعمول به هنا أن الجد يقاسم الإخوة والأخوات على مذهب زيد رضي الله عنه، ومن الفقهاء من يرى أنه "
    "يحجبهم كالأب";
inline constexpr std::string_view grandfatherArticle22Note =
    "والقول المعمول به هنا المادة 22 من قانون المواريث المصري (رقم 77 لسنة 1943): يقاسم الجد الإخوة والأخوات "
    "كأخ، أو يأخذ الباقي بعد فروض الأخوات، ولا ينقص عن السدس، ولا يعد عليه من حجب من الإخوة لأب";
inline constexpr std::string_view grandfatherSharingOrSixth = "للجد المقاسمة %1 ما لم تنقصه عن السدس؛ فله %2";
inline constexpr std::string_view grandfatherOfThree =
    "للجد الأحظ من المقاسمة %1، وثلث الباقي %2، وسدس المال %3؛ %4";
inline constexpr std::string_view grandfatherOfTwo = "للجد الأحظ من المقاسمة %1، وثلث المال %2؛ %3";
// The verdict: the best, two alike and better than the third, or all alike.
inline constexpr std::string_view bestForHim = "فالأحظ له %1";
inline constexpr std::string_view alikeForHim = "وقد استوت له %1 و%2";
inline constexpr std::string_view allAlikeForHim = "وقد استوت له الأحوال";
inline constexpr std::string_view choiceSharing = "المقاسمة";
inline constexpr std::string_view choiceThirdOfTheRest = "ثلث الباقي";
inline constexpr std::string_view choiceSixth = "سدس المال";
inline constexpr std::string_view choiceThirdOfTheWhole = "ثلث المال";

// What comes out of the estate before the heirs, in its order.
inline constexpr std::string_view estateTakenFrom = "التركة %1";
inline constexpr std::string_view debtsTakenOut = "، تخرج منها الديون ونفقات التجهيز %1";
inline constexpr std::string_view bequestTakenOut = "، ثم الوصية %1";
inline constexpr std::string_view obligatoryTakenOut = "، ثم الوصية الواجبة %1";
inline constexpr std::string_view bequestThirdTakenOut =
    "، ثم الوصية %1، ثلث ما بقي بعد الديون، إذ أوصى بما قدره %2 ولم يجز الورثة ما زاد على الثلث";
inline constexpr std::string_view bequestConsentedTakenOut =
    "، ثم الوصية %1 كلها بإجازة الورثة ما زاد على الثلث";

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
    "وهذه المشتركة: القول المعمول به هنا أن الإخوة الأشقاء يشاركون الإخوة لأم في ثلثهم، ذكورهم وإناثهم فيه "
    "سواء";
inline constexpr std::string_view mushtarakaNote =
    "وهذه المشتركة: القول الذي اختاره البرنامج أن الإخوة الأشقاء لا يشاركون الإخوة لأم في ثلثهم إذا لم يبق "
    "لهم شيء";

}  // namespace qismator::solution_texts
