// Every refusal reads in both languages, naming everyone it names, and the
// Arabic keeps each name left to right inside the sentence.
#include "refusals.h"

#include <gtest/gtest.h>

namespace qismator {
namespace {

TEST(Refusals, EveryCodeIsWordedInBothLanguages) {
    const std::string isolated = "\xE2\x81\xA6\"2:ibn#1\"\xE2\x81\xA9";
    for (int c = 0; c <= static_cast<int>(RefusalCode::sameTwice); ++c) {
        const Refusal refusal{static_cast<RefusalCode>(c), {"\"2:ibn#1\"", "\"1:om\""}};
        const std::string english = refusalText(refusal, Language::english);
        const std::string arabic = refusalText(refusal, Language::arabic);
        SCOPED_TRACE(english);
        EXPECT_NE(english.find("\"2:ibn#1\""), std::string::npos);
        EXPECT_NE(arabic.find(isolated), std::string::npos);
        EXPECT_EQ(english.find('%'), std::string::npos);
        EXPECT_EQ(arabic.find('%'), std::string::npos);
        // A sentence that names the second person names him in both.
        EXPECT_EQ(english.find("1:om") != std::string::npos, arabic.find("1:om") != std::string::npos);
    }
    EXPECT_EQ(refusalText({RefusalCode::diedAlready, {"\"1:akh3\""}}, Language::english),
              "\"1:akh3\" has died already");
}

}  // namespace
}  // namespace qismator
