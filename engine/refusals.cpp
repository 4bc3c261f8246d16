#include "refusals.h"

#include <array>
#include <string_view>

namespace qismator {
namespace {

struct Wording {
    RefusalCode code;
    std::string_view english, arabic;
};

// clang-format off
constexpr std::array<Wording, 10> kWordings = {{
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
}};
// clang-format on

}  // namespace

std::string refusalText(const Refusal& refusal, Language language) {
    for (const Wording& w : kWordings)
        if (w.code == refusal.code) {
            std::string out(language == Language::arabic ? w.arabic : w.english);
            // Every %n, however often it stands, by its name; in an Arabic
            // sentence a name such as "1:akh3" is isolated left to right
            // (U+2066 ... U+2069), so that it reads as written.
            for (std::size_t n = refusal.names.size(); n > 0; --n) {
                const std::string mark = "%" + std::to_string(n);
                const std::string name = language == Language::arabic
                                             ? "\xE2\x81\xA6" + refusal.names[n - 1] + "\xE2\x81\xA9"
                                             : refusal.names[n - 1];
                for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
                    out.replace(at, mark.size(), name);
                    at += name.size();
                }
            }
            return out;
        }
    return {};
}

std::string deathPlaceText(std::size_t death, Language language) {
    return (language == Language::arabic ? "الوفاة " : "death ") + std::to_string(death);
}

}  // namespace qismator
