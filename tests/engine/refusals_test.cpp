// Every refusal reads in both languages, naming the same names, and the
// Arabic keeps each name left to right inside the sentence; its place in a
// case file comes first in either language.
#include "refusals.h"

#include <gtest/gtest.h>

namespace qismator {
namespace {

TEST(Refusals, EveryCodeIsWordedInBothLanguages) {
    const std::vector<std::string> names = {"\"2:ibn#1\"", "\"1:om\"", "\"shares\""};
    for (int c = 0; c <= static_cast<int>(RefusalCode::kinInChain); ++c) {
        const Refusal refusal{static_cast<RefusalCode>(c), names};
        const std::string english = refusalText(refusal, Language::english);
        const std::string arabic = refusalText(refusal, Language::arabic);
        SCOPED_TRACE(english);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(arabic.empty());
        EXPECT_EQ(english.find('%'), std::string::npos);
        EXPECT_EQ(arabic.find('%'), std::string::npos);
        for (const std::string& name : names) {
            const bool named = english.find(name) != std::string::npos;
            EXPECT_EQ(arabic.find("\xE2\x81\xA6" + name + "\xE2\x81\xA9") != std::string::npos, named)
                << name;
        }
    }
}

TEST(Refusals, ThePlaceComesFirst) {
    const Refusal count{RefusalCode::countOutOfRange, {"\"okht1=0\""}};
    EXPECT_EQ(placedText(2, {"\"heirs\""}, count, Language::english),
              "death 2, \"heirs\": \"okht1=0\": a count is a whole number from 1 to 100");
    EXPECT_EQ(placedText(2, {"\"heirs\""}, count, Language::arabic),
              "الوفاة 2، \"heirs\": \xE2\x81\xA6\"okht1=0\"\xE2\x81\xA9: العدد عدد صحيح من 1 إلى 100");
    EXPECT_EQ(placedText(0, {}, {RefusalCode::noDeaths, {}}, Language::english), "no \"deaths\"");
    // A name that holds a mark of the sentence is quoted as it is, not filled.
    EXPECT_EQ(refusalText({RefusalCode::sameIsNobody, {"\"om\"", "\"%1\""}}, Language::english),
              "\"same\": \"om\" is made the same as \"%1\", who names nobody met before");
}

// What a refusal quotes is one short printable line whatever it is given.
TEST(Refusals, QuoteShortAndPrintable) {
    EXPECT_EQ(quotedShort("okht1=0"), "\"okht1=0\"");
    EXPECT_EQ(quotedShort("\xff\xfeibn"), "\"??ibn\"");
    EXPECT_EQ(quotedShort("x\ny\t"), "\"x?y?\"");
    EXPECT_EQ(quotedShort("\xD8\xA7\xD9"), "\"\xD8\xA7?\"");  // a cut character is no character
    EXPECT_EQ(quotedShort(std::string(50, 'k')), "\"" + std::string(40, 'k') + "\xE2\x80\xA6\"");
    EXPECT_EQ(quotedShort("\xD8\xA7\xD8\xA8", 1), "\"\xD8\xA7\xE2\x80\xA6\"");
}

}  // namespace
}  // namespace qismator
