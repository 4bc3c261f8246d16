/*
 * Turns a Refusal into a sentence and shapes the pieces around it. refusalText looks the code up
 * in kWordings, picks the English or Arabic wording, wraps each name for Arabic, and hands the
 * wording with the names to fill. placedText puts a place before that sentence: a death from
 * deathPlaceText, then the keys. quotedShort, with characterLength, prepares a value given by the
 * user so that it can stand among the names: a bounded count of whole UTF-8 characters, with
 * anything unprintable replaced.
 */
#include "refusals.h"

#include <array>
#include <string_view>

#include "text_template.h"

namespace qismator {
namespace {

// One row of the table: a code and its two sentences, in which %1, %2 and %3 mark where the
// refusal's names go. Both sentences of a row are filled from the same list of names, so a refusal
// built once reads in either language.
struct Wording {
    RefusalCode code;
    std::string_view english, arabic;
};

// clang-format off
constexpr auto kWordings = std::to_array<Wording>({
    {RefusalCode::namesNobody,    "%1 names nobody met before", "%1 لا يدل على أحد ممن سبق ذكره"},
    {RefusalCode::diedAlready,    "%1 has died already", "%1 قد مات من قبل"},
    {RefusalCode::holdsNoParts,   "%1 holds no parts of the estate, so his death does not change it",
                                  "%1 لا سهام له في التركة، فموته لا يغيرها"},
    {RefusalCode::womanWithWife,  "%1 is a woman, and leaves a husband, not a wife", "%1 امرأة، فتترك زوجا لا زوجة"},
    {RefusalCode::manWithHusband, "%1 is a man, and leaves a wife, not a husband", "%1 رجل، فيترك زوجة لا زوجا"},
    {RefusalCode::sameIsNoHeir,   "\"same\": %1 is none of the deceased's heirs", "\"same\": %1 ليس من ورثة الميت"},
    {RefusalCode::sameIsNobody,   "\"same\": %1 is made the same as %2, who names nobody met before",
                                  "\"same\": جعل %1 هو %2، و%2 لا يدل على أحد ممن سبق ذكره"},
    {RefusalCode::sameHasDied,    "\"same\": %1 is made the same as %2, who has died",
                                  "\"same\": جعل %1 هو %2، وقد مات"},
    {RefusalCode::sameOtherSex,   "\"same\": %1 is made the same as %2, who is of the other sex",
                                  "\"same\": جعل %1 هو %2، وهما رجل وامرأة"},
    {RefusalCode::sameTwice,      "\"same\": %1 is made the same as two of the heirs",
                                  "\"same\": جعل %1 هو اثنين من الورثة"},
    {RefusalCode::unknownKey,     "unknown heir key %1 (see --help)", "%1 ليس من أسماء الورثة (انظر --help)"},
    {RefusalCode::keyTwice,       "%1 is given twice", "%1 مذكور مرتين"},
    {RefusalCode::oneHasNoCount,  "%1: %2 is one person and has no count", "%1: %2 شخص واحد لا عدد له"},
    {RefusalCode::noneAliveBelied, "%1: %2 is given already, and null1 says that no male residuary is alive",
                                  "%1: ذكر %2، وnull1 يقول إنه لا عاصب من الذكور حي"},
    {RefusalCode::oneGeneration,  "%1: the son's sons are of one generation, and %2 is given already",
                                  "%1: أبناء الابن من طبقة واحدة، وقد ذكر %2"},
    {RefusalCode::countExpected,  "%1: expected NAME=N", "%1: المتوقع الاسم=العدد"},
    {RefusalCode::unknownCount,   "%1: unknown count name %2 (see --help)", "%1: %2 ليس من أسماء الأعداد (انظر --help)"},
    {RefusalCode::countOutOfRange, "%1: a count is a whole number from 1 to 100", "%1: العدد عدد صحيح من 1 إلى 100"},
    {RefusalCode::countTwice,     "%1: the count %2 is given twice", "%1: العدد %2 مذكور مرتين"},
    {RefusalCode::granddaughterGeneration,
     "\"bintibn\": the son's daughter needs her generation, f3.bintibn1 (the son's daughter) or f3.bintibn2 "
     "(the son's son's daughter), or both",
     "\"bintibn\": بنت الابن تحتاج إلى طبقتها: f3.bintibn1 (بنت الابن) أو f3.bintibn2 (بنت ابن الابن) أو كلتاهما"},
    {RefusalCode::husbandAndWife, "\"zawj\" and \"zawja\": a husband and a wife cannot both survive the deceased",
                                  "\"zawj\" و\"zawja\": لا يرث زوج وزوجة ميتا واحدا"},
    {RefusalCode::tooManyWives,   "\"zawja\": %1 wives, but a man leaves at most %2",
                                  "\"zawja\": %1 زوجات، ولا يترك الرجل أكثر من %2"},
    {RefusalCode::notAnHeirWord,  "%1 is not an heir (only heir keys and --count)",
                                  "%1 ليس وارثا (لا يكون فيها إلا أسماء الورثة و--count)"},
    {RefusalCode::countNeedsValue, "--count needs a value", "--count يحتاج إلى قيمة"},
    {RefusalCode::notJson,        "not a JSON case: %1", "ليس مسألة بصيغة JSON: %1"},
    {RefusalCode::keyTwiceInObject, "the key %1 is given twice in one object", "المفتاح %1 مذكور مرتين في كائن واحد"},
    {RefusalCode::notACase,       "not a case: expected an object with \"deaths\"",
                                  "ليس مسألة: المتوقع كائن فيه \"deaths\""},
    {RefusalCode::amountNotText,  "an amount is a text such as \"4800\"", "المقدار نص مثل \"4800\""},
    {RefusalCode::expectedText,   "expected a text", "المتوقع نص"},
    {RefusalCode::badDecimals,    "%1: a currency has 0, 2 or 3 decimals", "%1: منازل العملة العشرية 0 أو 2 أو 3"},
    {RefusalCode::badChoice,      "%1: expected %2 or %3", "%1: المتوقع %2 أو %3"},
    {RefusalCode::badYesNo,       "%1: expected no or yes", "%1: المتوقع no أو yes"},
    {RefusalCode::badSchool,      "%1: expected notes, hanafi, maliki, shafii or hanbali",
                                  "%1: المتوقع notes أو hanafi أو maliki أو shafii أو hanbali"},
    {RefusalCode::badConsent,     "expected true or false", "المتوقع true أو false"},
    {RefusalCode::deathNotObject, "expected an object with \"heirs\"", "المتوقع كائن فيه \"heirs\""},
    {RefusalCode::heirsNotList,   "expected a list of the calculator's arguments", "المتوقع قائمة بأسماء الورثة"},
    {RefusalCode::sameNotObject,  "expected an object of heir: person", "المتوقع كائن من وارث: شخص"},
    {RefusalCode::amountOfTheWholeCase,
     "%1 belongs to the whole case: only the first estate's amounts are divided, and a later death's own debts "
     "or bequest are not taken from his share",
     "%1 للمسألة كلها: لا تقسم إلا مقادير التركة الأولى، ولا تؤخذ ديون وفاة لاحقة ولا وصيته من نصيبه"},
    {RefusalCode::settingOfTheWholeCase, "%1 belongs to the whole case, and every death is divided by it",
                                  "%1 للمسألة كلها، وبه تقسم كل وفاة"},
    {RefusalCode::unknownCaseKey, "unknown key %1", "مفتاح غير معروف %1"},
    {RefusalCode::deceasedInFirstDeath, "unknown key %1 (the first death has no deceased heir)",
                                  "مفتاح غير معروف %1 (ليس في الوفاة الأولى وارث ميت)"},
    {RefusalCode::deathsNotList,  "expected a list of one death or more", "المتوقع قائمة بوفاة واحدة أو أكثر"},
    {RefusalCode::noDeaths,       "no \"deaths\"", "لا \"deaths\" فيها"},
    {RefusalCode::noHeirs,        "no \"heirs\"", "لا \"heirs\" فيها"},
    {RefusalCode::noDeceased,     "no \"deceased\"", "لا \"deceased\" فيها"},
    {RefusalCode::tooManyDeaths,  "%1 deaths, more than the %2 a case may hold", "%1 وفاة، وأكثر ما تحمله مسألة %2"},
    {RefusalCode::badLaw,         "%1: expected egypt", "%1: المتوقع egypt"},
    {RefusalCode::schoolBesideLaw, "%1 beside \"law\": the law sets every position",
                                  "%1 مع \"law\": القانون يحدد الأقوال كلها"},
    {RefusalCode::predeceasedUnderSchool,
     "a child who died before the deceased is owed an obligatory bequest by Egypt's law only (--law egypt)",
     "الوصية الواجبة لأولاد من مات قبل المورث في القانون المصري وحده، ولا يعطيها مذهب"},
    {RefusalCode::predeceasedChild, "%1: the child who died before is a son (ibn) or a daughter (bint)",
                                  "%1: الولد المتوفى قبل المورث ابن (ibn) أو بنت (bint)"},
    {RefusalCode::predeceasedChildless, "%1: no son or daughter of the child is given, so no bequest is owed",
                                  "%1: لم يذكر لهذا الولد ابن ولا بنت، فلا وصية لأحد"},
    {RefusalCode::predeceasedDeeper,
     "%1: the bequest is reckoned here for the child's own sons and daughters (ibn, bint) only; a deeper line "
     "is beyond this program",
     "%1: تحسب الوصية هنا لأبناء الولد وبناته (ibn وbint) وحدهم، وما نزل عنهم لا يحسبه البرنامج"},
    {RefusalCode::predeceasedTooMany, "%1 children who died before, more than the %2 a family may hold",
                                  "%1 من الأولاد المتوفين قبل المورث، وأكثر ما تحمله المسألة %2"},
    {RefusalCode::predeceasedOverCount,
     "%1 with the children of the sons who died before comes to %2, more than 100",
     "%1 مع أولاد الأبناء المتوفين قبل المورث %2، وهذا أكثر من 100"},
    {RefusalCode::predeceasedGeneration,
     "a son who died before leaves son's sons, and the heirs hold son's son's sons (f1.ibnibn2): the son's sons "
     "are of one generation",
     "للابن المتوفى قبل المورث أبناء هم أبناء ابن، وفي الورثة أبناء ابن ابن (f1.ibnibn2): وأبناء الابن جيل واحد"},
    {RefusalCode::predeceasedInChain,
     "the obligatory bequest is divided for one death, and a case of successive deaths cannot hold it",
     "تقسم الوصية الواجبة في مسألة ميت واحد، ولا تحملها مسألة مناسخات"},
    {RefusalCode::kinUnknownStep,
     "%1: a line's steps are ibn, bint, ab, om, akh1, okht1, akh2, okht2, akh3 and okht3, joined by dots",
     "%1: خطوات النسب ibn وbint وab وom وakh1 وokht1 وakh2 وokht2 وakh3 وokht3، بينها نقاط"},
    {RefusalCode::kinIllFormed,
     "%1: a line goes up through ab and om, across once to a brother or sister, and down through ibn and bint",
     "%1: يصعد النسب بالأب والأم، ثم إلى أخ أو أخت مرة، ثم ينزل بالابن والبنت"},
    {RefusalCode::kinNamesAnHeir, "%1 is an heir, not of the distant kindred: give it as %2",
                                  "%1 وارث وليس من ذوي الأرحام: اختره باسم %2"},
    {RefusalCode::kinResiduary, "%1 is a residuary beyond those this program lists",
                                  "%1 عاصب أبعد ممن يذكرهم البرنامج"},
    {RefusalCode::kinTooLong, "%1: a line of more than %2 steps", "%1: نسب أطول من %2 خطوة"},
    {RefusalCode::kinTooMany, "%1 lines of the distant kindred, more than the %2 a family may hold",
                                  "%1 من ذوي الأرحام، وأكثر ما تحمله المسألة %2"},
    {RefusalCode::kinBesideBequest,
     "the distant kindred and the obligatory bequest are not divided together yet",
     "لا يقسم البرنامج بعد لذوي الأرحام مع الوصية الواجبة"},
    {RefusalCode::kinInChain,
     "the distant kindred are divided for one death, and a case of successive deaths cannot hold them yet",
     "يقسم لذوي الأرحام في مسألة ميت واحد، ولا تحملهم مسألة مناسخات بعد"},
    {RefusalCode::tooDeep,        "values nested deeper than %1 levels, which no case needs",
                                  "قيم متداخلة أعمق من %1 مستويات، ولا تحتاج إليها مسألة"},
});
// clang-format on

}  // namespace

// Walks the table from the start and uses the first row whose code matches, so each code needs
// exactly one row. A code with no row gives back an empty string rather than raising.
std::string refusalText(const Refusal& refusal, Language language) {
    for (const Wording& w : kWordings)
        if (w.code == refusal.code) {
            // In an Arabic sentence a name such as "1:akh3" is isolated left
            // to right (U+2066 ... U+2069), so that it reads as written.
            std::vector<std::string> names = refusal.names;
            // The names were copied first so that the wrapping touches only this sentence; the
            // Refusal passed in keeps its names bare for any English text made from it later.
            if (language == Language::arabic)
                for (std::string& name : names) name = "\xE2\x81\xA6" + name + "\xE2\x81\xA9";
            return fill(language == Language::arabic ? w.arabic : w.english, names);
        }
    // Reached only for a code that has no row in kWordings.
    return {};
}

// The length of the well-formed UTF-8 character at text[i], or 0 when the
// bytes there are no character.
static std::size_t characterLength(std::string_view text, std::size_t i) {
    // Bytes are read as unsigned so that lead and continuation bytes compare against 0x80 and
    // above, instead of going negative where char is signed.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte alone fixes the length: below 0x80 one byte, 0xC2 to 0xDF two, 0xE0 to 0xEF
    // three, 0xF0 to 0xF4 four. A continuation byte (0x80 to 0xBF), 0xC0, 0xC1 or anything from
    // 0xF5 up can start no character and gives 0.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence that its lead byte says runs past the end of the text counts as no character. For
    // example, a lone 0xE2 as the last byte gives 0 rather than reading beyond the view.
    if (length == 0 || i + length > text.size()) return 0;
    // Every byte after the lead must have the form 10xxxxxx. A lead 0xC3 followed by 0x41 gives 0,
    // and the caller then reads the 0x41 as a character of its own.
    for (std::size_t k = i + 1; k < i + length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
}

// Counts characters, not bytes, so a limit of 40 shows 40 Arabic letters even though each takes
// two bytes. Every replaced control character or stray byte also counts as one character.
std::string quotedShort(std::string_view text, std::size_t shownCharacters) {
    std::string out = "\"";
    std::size_t characters = 0, i = 0;
    // The loop stops when the limit is reached or the text ends. With shownCharacters 0, nothing
    // is shown, and a non-empty text becomes only the quotes around the ellipsis.
    for (; i < text.size() && characters < shownCharacters; ++characters) {
        // A control character, or bytes that are no UTF-8, as "?".
        const std::size_t length = characterLength(text, i);
        // Only the lead byte is tested, so this catches the one-byte controls 0x00 to 0x1F and
        // 0x7F; a multibyte character is never taken for one.
        const bool control = static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F;
        out += length == 0 || control ? std::string("?") : std::string(text.substr(i, length));
        // An undecodable byte is stepped over alone rather than by a guessed length, so the next
        // byte gets its own chance to start a character. A control is stepped over by its length,
        // which is 1.
        i += length == 0 ? 1 : length;
    }
    // The ellipsis marks only bytes left unread. "abc" with a limit of 2 gives ab… between quotes,
    // while with a limit of 3 it gives abc and no ellipsis.
    if (i < text.size()) out += "\xE2\x80\xA6";  // …
    return out + "\"";
}

// Builds the place from the death and the keys, joined by the language's comma, then adds a colon
// and the sentence. Death 2 with keys a and b gives "death 2, a, b: " before the text.
std::string placedText(std::size_t death, const std::vector<std::string>& keys, const Refusal& refusal,
                       Language language) {
    // In Arabic the place's pieces are separated by the Arabic comma and a space.
    const std::string comma = language == Language::arabic ? "، " : ", ";
    // Death 0 stands for no death, so a refusal met among the whole case's keys begins straight
    // with its first key.
    std::string place = death > 0 ? deathPlaceText(death, language) : std::string();
    // The first piece takes no comma before it, whether it is the death or, with no death, the
    // first key. The keys are written exactly as the caller passes them, quoting included.
    for (const std::string& key : keys) place += (place.empty() ? "" : comma) + key;
    const std::string text = refusalText(refusal, language);
    // With no death and no keys, the sentence stands alone, without a leading colon.
    return place.empty() ? text : place + ": " + text;
}

// The number is written by std::to_string in Western digits in both languages, so "death 3" and
// its Arabic form carry the same figure.
std::string deathPlaceText(std::size_t death, Language language) {
    return (language == Language::arabic ? "الوفاة " : "death ") + std::to_string(death);
}

}  // namespace qismator
