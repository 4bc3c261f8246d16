// A case of successive deaths as a file (UTF-8 JSON), as the window saves it
// and the calculator reads it:
//
//   {"estate": "4800", "deaths": [
//      {"heirs": ["zawja", "ibn=2", "bint"]},
//      {"deceased": "1:zawja", "heirs": ["ab", "ibn=2", "bint"],
//       "same": {"ibn#1": "1:ibn#1", "ibn#2": "1:ibn#2", "bint": "1:bint"}}]}
//
// The amounts are texts as the user typed them ("estate", "debts",
// "bequest"), and "bequest_consent" true or false; "decimals" the
// currency's, 0, 2 or 3; the positions by the calculator's names, "school"
// and the switches that change it whatever their order ("grandfather",
// "shared_case", "spouse_return" as "no" or "yes", or true or false). Each
// is optional, and each death is divided under the same positions. Each
// death holds its deceased's whole family as words (heir_words.h), any
// number of male residuaries among them; each later one names its "deceased", a living person ("D:KEY"
// or "D:KEY#i"), and in "same" which of its heirs are persons already met.
// The amounts are the first estate's: a later death has none of its own.
//
// The father is "ab" or "ab2" whatever his share, the grandfather "jad" or
// "jad2": either key brings him in with all the law gives him.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "amounts.h"
#include "heirs.h"
#include "kin_lines.h"
#include "obligatory_bequest.h"
#include "positions.h"
#include "refusals.h"
#include "solution.h"
#include "successive_deaths.h"

namespace qismator::cases {

// Why a case was refused, naming the place: "death 2, \"same\": ...". A
// refusal with a code also has its place apart, the death it was met in (1
// for the first) and the keys, so that the window words it in Arabic
// (placedText); the amounts' refusals are in the user's words already.
struct CaseError {
    std::string message;
    std::optional<Refusal> coded = std::nullopt;
    std::size_t death = 0;          // 0 for the case itself
    std::vector<std::string> keys;  // the keys that lead to the value, as written
};

struct CaseDeath {
    std::vector<std::string> heirs;                         // the family's words (heir_words.h)
    std::string deceased;                                   // empty for the first death
    std::vector<std::pair<std::string, std::string>> same;  // his heir's name, the person met
    std::vector<KinLine> kin = {};  // the distant kindred: "kin": [{"path": "bint.bint", "count": 1}]
};

struct CaseFile {
    std::string estate = "0", debts = "0", bequest = "0";  // as typed
    bool bequestConsent = false;
    int decimals = 0;               // the currency's: 0, 2 or 3
    School school = School::notes;  // the school named
    Positions positions;            // its positions, as the file's switches change them
    std::vector<CaseDeath> deaths;  // at least one
    // The first deceased's children who died before him, under Egypt's law
    // (obligatory_bequest.h): "predeceased": [{"child": "ibn", "children":
    // {"ibn": 3, "bint": 2}}]. Only a case of one death holds them.
    std::vector<PredeceasedChild> predeceased;
};

// The case a file's text holds, or why not, naming the place: "death 2,
// \"same\": ...". Checks the form only; who may die and who is the same as
// whom is the chain's to refuse.
std::variant<CaseFile, CaseError> readCaseFile(std::string_view text);

// The file's text of a case, which readCaseFile reads back as it was.
std::string caseFileText(const CaseFile& file);

// A selection of heirs as the family's words, which HeirWords reads back to
// the same selection: every heir turned on with his count when
// it is above one, and the sibling kinds entered and then cleared by their
// counts alone ("--count nakh1=2"), since they still reduce the mother.
std::vector<std::string> heirArguments(const HeirSelection& heirs);

// A case solved: each death's heirs, the first estate's amounts, and the
// chain of its deaths combined.
struct SolvedCase {
    std::vector<HeirSelection> heirs;  // one per death
    std::vector<Solution> solutions;   // each death's problem worked out, once
    EstateAmounts amounts;
    Chain chain;
};

// Reads each death's heirs and the amounts, and combines the deaths; or
// says why not, naming the place ("death 2, \"heirs\": ...", "death 3:
// \"1:ibn\" has died already", "\"estate\": ...").
std::variant<SolvedCase, CaseError> solveCase(const CaseFile& file);

}  // namespace qismator::cases
