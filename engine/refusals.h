// Why the program refuses what it is given, as a code with the names the
// refusal mentions. The words are chosen from one table, in English for the
// calculator and in Arabic for the window, so that both say the same thing:
//
//   Refusal{RefusalCode::diedAlready, {"\"1:akh3\""}}
//     english  "\"1:akh3\" has died already"
//     arabic   "\"1:akh3\" قد مات من قبل"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qismator {

enum class RefusalCode : std::uint8_t {
    // A later death's deceased (%1):
    namesNobody,     // is nobody met before
    diedAlready,     // has died already
    holdsNoParts,    // holds no parts, so his death changes nothing
    womanWithWife,   // is a woman, and a wife is given among her heirs
    manWithHusband,  // is a man, and a husband is given among his heirs
    // His heir %1 made the same as the person %2:
    sameIsNoHeir,  // %1 is none of his heirs
    sameIsNobody,  // %2 is nobody met before
    sameHasDied,   // %2 has died
    sameOtherSex,  // %2 is of the other sex
    sameTwice,     // %1 (a person) is made the same as two heirs

    // A family's words (%1 the word as given):
    unknownKey,               // %1 names no heir
    keyTwice,                 // %1 is given twice
    oneHasNoCount,            // %2 is one person, and %1 gives him a count
    noneAliveBelied,          // %1 beside %2, and null1 says no male residuary is alive
    oneGeneration,            // %1 beside %2: the son's sons are of one generation
    countExpected,            // %1 is no NAME=N
    unknownCount,             // %2 names no count
    countOutOfRange,          // %1's count is not a whole number from 1 to 100
    countTwice,               // %1 gives the count %2 a second time
    granddaughterGeneration,  // the son's daughter without her generation
    husbandAndWife,           // a husband beside a wife
    tooManyWives,             // %1 wives, more than %2
    notAnHeirWord,            // %1 in a case's heirs is an option, not an heir
    countNeedsValue,          // "--count" ends a case's heirs

    // A case file's form:
    notJson,                // %1 the parser's own words
    keyTwiceInObject,       // %1
    notACase,               // no object with "deaths"
    amountNotText,          // an amount that is neither text nor a whole number
    expectedText,           // a value that should be a text
    badDecimals,            // %1 the value given
    badChoice,              // %1 given, %2 or %3 expected
    badYesNo,               // %1 given
    badSchool,              // %1 given
    badConsent,             // not true or false
    deathNotObject,         // a death that is no object
    heirsNotList,           // "heirs" that is no list
    sameNotObject,          // "same" that is no object
    amountOfTheWholeCase,   // %1, an amount, in a later death
    settingOfTheWholeCase,  // %1, a position or the decimals, in a death
    unknownCaseKey,         // %1
    deceasedInFirstDeath,   // %1 ("deceased" or "same") in the first death
    deathsNotList,          // "deaths" that is no list of one or more
    noDeaths,               // no "deaths"
    noHeirs,                // a death without "heirs"
    noDeceased,             // a later death without "deceased"
    tooDeep,                // %1 levels of nested values, more than a case has
    tooManyDeaths,          // %1 deaths, more than the %2 a case may hold
    badLaw,                 // %1 given
    schoolBesideLaw,        // %1 the school named beside the law

    // The children who died before the deceased (%1 the child as given):
    predeceasedUnderSchool,  // an obligatory bequest asked under a school
    predeceasedChild,        // %1 is no son or daughter
    predeceasedChildless,    // %1 has no son or daughter of his own
    predeceasedDeeper,       // %1 names a grandchild's children
    predeceasedTooMany,      // %1 children, more than %2
    predeceasedOverCount,    // %1 the son's sons or daughters, %2 in all with the heirs'
    predeceasedGeneration,   // a predeceased son's sons beside son's son's sons
    predeceasedInChain,      // a bequest in a case of successive deaths

    // The distant kindred's lines (%1 the line as given):
    kinUnknownStep,    // a word of it is no step
    kinIllFormed,      // its steps do not follow one another as a line can
    kinNamesAnHeir,    // it names an heir, whose key is %2
    kinResiduary,      // it names a residuary the program does not list
    kinTooLong,        // more than %2 steps
    kinTooMany,        // %1 lines, more than %2
    kinBesideBequest,  // beside an obligatory bequest
    kinInChain,        // in a case of successive deaths; the last code
};

enum class Language : std::uint8_t { english, arabic };

struct Refusal {
    RefusalCode code;
    std::vector<std::string> names;  // in the order the sentence names them
};

// The refusal in words; the names stand as given.
std::string refusalText(const Refusal& refusal, Language language);

// A name or value as a refusal quotes it: between double quotes, at most
// so many characters of it (then "…"), each control character and each
// byte that is no UTF-8 as "?", so that a refusal stays one short,
// printable line whatever it was given.
std::string quotedShort(std::string_view text, std::size_t characters = 40);

// Where in a case the refusal was met: "death 3", "الوفاة 3".
std::string deathPlaceText(std::size_t death, Language language);

// The refusal after its place in a case: the death (0 for none) and the
// keys that lead to the value, each as written in the file:
//   death 2, "heirs": "okht1=0": a count is a whole number from 1 to 100
std::string placedText(std::size_t death, const std::vector<std::string>& keys, const Refusal& refusal,
                       Language language);

}  // namespace qismator
