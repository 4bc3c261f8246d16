// The worked solution of a calculation, in the classical steps a textbook
// shows: each heir with his share and its reason, the base of the problem,
// the increase or the return, the correction, and each heir's parts.
//
// A husband and two full sisters:
//
//   heirs   zawj   fixed  1/2  "النصف لعدم وجود الفرع الوارث"          parts 3  per head 3
//           okht1  fixed  2/3  "الثلثان لتعددهما وعدم وجود من ..."    parts 4  per head 2
//   asl 6, awl 7 (the shares add up to 7 sixths), no return, corrected 7
//
// The steps are the classical ones; the numbers they end with are the
// engine's: every heir's per-head parts over the corrected base equal the
// report's parts over its base. The solution is worked out apart from
// calcule, so that the engine's own speed does not depend on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calcule.h"
#include "heirs.h"
#include "rulings.h"
#include "share_state.h"

namespace qismator {

// "fixed", "residuary", "excluded", "nothing", "not_chosen"
std::string_view statusName(HeirStatus status);

// Whether an heir kind is female, for the grammar of the Arabic texts.
bool femaleKind(std::string_view key);

// One heir kind the user entered, in the report's order.
struct SolutionLine {
    std::string_view key;    // the calculator's key; the father is "ab", the grandfather "jad"
    std::string_view label;  // the report's label, e.g. "الأخت الشقيقة"
    int count = 1;           // how many persons of this kind
    HeirStatus status = HeirStatus::nothing;
    std::optional<ShareFraction> fraction;  // the class's fixed share, for a holder of one
    std::string_view excludedBy;            // the key of the heir who excludes this one
    std::string reason;                     // why, in one short Arabic sentence
    Parts parts = 0;                        // the whole line's parts of the corrected base
    Parts perHead = 0;                      // one person's parts (a male residuary beside females: his)
};

// A line whose parts did not divide among its persons, and what it took.
struct Correction {
    std::string_view key;  // the line, or the first line of a residuary group
    Parts parts = 0;       // its parts before the correction
    Parts heads = 0;       // the persons it is divided among (two for each male beside females)
    Parts multiplier = 1;  // what this line alone would need
};

// Named cases of the classical books.
enum class NamedCase { none, umariyyaWithHusband, umariyyaWithWife, minbariyya, mushtaraka, akdariyya };

struct Solution {
    std::vector<SolutionLine> heirs;
    Parts asl = 1;                         // the base before any increase, return or correction
    std::optional<Parts> awl;              // the raised base, when the shares add up to more than the whole
    bool radd = false;                     // a surplus was returned to the holders of fixed shares
    Parts raddBase = 0;                    // the base after the return, when there was one
    std::vector<std::string_view> raddTo;  // the keys the surplus was returned to
    std::vector<Correction> corrections;   // the lines that needed the base multiplied
    Parts multiplier = 1;                  // the correction: the base times this
    Parts corrected = 1;                   // the base after the correction
    Parts unassigned = 0;                  // parts of the corrected base that go to no listed heir
    NamedCase namedCase = NamedCase::none;
    Positions positions;  // the positions of law it was worked under
};

// Works the solution of a selection out. Throws TooLargeError where the
// calculation itself would.
Solution solve(const HeirSelection& selection, const Positions& positions = {});

// The same from the ruling on that selection and the phases run on it
// (calcule.h), when the report has them already.
Solution solve(const HeirSelection& selection, const Rulings& rulings, const PhaseResults& phases);

}  // namespace qismator
