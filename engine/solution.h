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
#include <utility>
#include <vector>

#include "calcule.h"
#include "heirs.h"
#include "relations.h"
#include "rulings.h"
#include "share_state.h"

namespace qismator {

// "fixed", "residuary", "excluded", "nothing", "not_chosen"
std::string_view statusName(HeirStatus status);

// Whether an heir kind is female, for the grammar of the Arabic texts.
bool femaleKind(std::string_view key);

// Whether a key is the husband or a wife, who take no part of the return.
bool isSpouse(std::string_view key);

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

// A group whose parts did not divide among its heads: one line, or the
// residuary group of males and females as one. The books look at the parts
// and the heads for agreement only: when they share a factor the group keeps
// the heads divided by it (their وفق), else the heads whole.
//
//   a husband and six sons: the sons' 3 parts on 6 heads agree by a third,
//   and the group keeps 2
struct Correction {
    std::string_view key;                // the group's first line
    std::vector<std::string_view> keys;  // every line of the group, in the report's order
    Parts parts = 0;                     // its parts before the correction
    Parts heads = 0;                     // the heads it is divided among (two for each male beside females)
    Parts persons = 0;                   // the persons it is divided among
    Parts agreement = 1;                 // the greatest common divisor of parts and heads; 1: they share none
    Parts multiplier = 1;  // heads ÷ agreement: what this group keeps, its own جزء السهم
};

// Two kept numbers compared, where two or more groups are broken: the first
// is what the comparisons before gave, the second the next group's. Equal:
// one of them; within: the larger; sharing: one times the other's وفق;
// prime: one times the other. Their last result is the problem's جزء السهم.
struct MultiplierComparison {
    Parts first = 1;
    Parts second = 1;
    Relation relation = Relation::equal;
    Parts result = 1;
};

// The return, as the books work it. With no spouse the return base is the
// sum of the parts of those returned to, or their heads when they are of one
// kind. Beside a spouse, the spouse's own problem gives his share and what
// it leaves, and the others' problem their ratio; when what is left does not
// divide by the return base, the spouse's problem is multiplied by it, or by
// its وفق:
//
//   husband, daughter, mother: the husband's problem 4, he takes 1 and 3 are
//   left; the daughter's and the mother's problem 4 (3 and 1); 3 and 4 share
//   nothing: 4 × 4 = 16, the husband 1 × 4, the daughter 3 × 3, the mother 1 × 3
struct ReturnBases {
    std::string_view spouse;  // the spouse's key, or empty
    Parts spouseBase = 0;     // the spouse's problem, 0 with no spouse
    Parts spouseParts = 0;    // his parts of it
    Parts left = 0;           // what they leave to the others
    Parts returnBase = 0;     // the others' problem: the sum of their parts, or their heads
    bool byHeads = false;     // those returned to are of one kind, and the base is their heads
    Parts agreement = 1;      // the greatest common divisor of what is left and the return base
    Parts times = 1;          // the spouse's problem is multiplied by this: the return base ÷ agreement
    std::vector<std::pair<std::string_view, Parts>>
        returnParts;  // each line returned to, its parts of the return base

    // Beside a spouse, what is left against the return base: it divides by
    // it, agrees with it by a fraction, or shares nothing with it.
    enum class LeftAndBase { divides, agree, prime };
    LeftAndBase leftAndBase() const {
        if (left % returnBase == 0) return LeftAndBase::divides;
        return agreement > 1 ? LeftAndBase::agree : LeftAndBase::prime;
    }
};
// The grandfather beside the siblings, worked as the chapter of the
// grandfather and the siblings works it: the base of the fixed shares, made
// to hold his third of what they leave, his portion and the siblings' taken
// out, and where the siblings of two kinds are counted against him
// (المعادّة), the full siblings' part of theirs and what the paternal ones
// keep. Each multiplication comes before the portions are said; the broken
// groups that remain are the ordinary correction.
//
//   a mother, the grandfather, three brothers: 6, the mother 1, the rest 5
//   has no whole third: 6 × 3 = 18; the grandfather 5, the brothers 10 on 3
//   heads, prime: 54
//
//   the grandfather, a full sister, a paternal brother: 5 heads, the
//   grandfather 2; 5 has no whole half for the sister: 5 × 2 = 10; the
//   grandfather 4, the sister 5, the brother what she leaves, 1
struct GrandfatherSteps {
    Parts rest = 0;        // what the fixed shares leave of the base, before any step
    Parts thirdTimes = 1;  // 3 where he takes a third of that rest and it has none whole
    // Counted against him: the grandfather and all the siblings, sharing as
    // brothers, when their part does not divide on their heads.
    std::optional<Correction> counted;
    Parts beforeCounted = 0;  // the base that group's number multiplies
    // The full sisters' half or two thirds, when they take it and the base
    // has none whole: its denominator, and the base it multiplies.
    Parts shareTimes = 1;
    Parts beforeShare = 0;
    Parts base = 0;                              // the base the portions are said in
    Parts grandfather = 0;                       // his parts of it
    Parts siblings = 0;                          // what is left to the siblings
    std::vector<std::string_view> fullKeys;      // the full siblings who take beside him
    std::vector<std::string_view> paternalKeys;  // the paternal ones
    bool countedAgainstHim = false;              // the paternal siblings were counted beside the full ones
    bool fullBrothers = false;                   // full brothers among them, who take all the siblings' part
    int fullSisters = 0;  // else the full sisters, who take up to their half or two thirds
    Parts full = 0;       // of the siblings' part, the full siblings'
    Parts paternal = 0;   // and what the paternal ones keep
    Parts derived = 0;    // the base after the correction: the engine's, or a multiple of it
    Parts reduction = 1;  // what every heir's parts share: the derived base ÷ the engine's
};

// Named cases of the classical books.
enum class NamedCase { none, umariyyaWithHusband, umariyyaWithWife, minbariyya, mushtaraka, akdariyya };

struct Solution {
    std::vector<SolutionLine> heirs;
    Parts asl = 1;                           // the base before any increase, return or correction
    std::optional<Parts> awl;                // the raised base, when the shares add up to more than the whole
    bool radd = false;                       // a surplus was returned to the holders of fixed shares
    Parts raddBase = 0;                      // the base after the return, when there was one
    std::vector<std::string_view> raddTo;    // the keys the surplus was returned to
    std::optional<ReturnBases> returnBases;  // how the return was worked, beside the holders returned to
    std::vector<Correction> corrections;     // the groups that needed the base multiplied
    std::vector<MultiplierComparison> comparisons;  // their kept numbers compared, two groups or more
    Parts multiplier = 1;                           // the correction, جزء السهم: the base times this
    Parts corrected = 1;                            // the base after the correction
    Parts unassigned = 0;                           // parts of the corrected base that go to no listed heir
    NamedCase namedCase = NamedCase::none;
    Positions positions;  // the positions of law it was worked under
    // Where the grandfather is beside brothers or sisters: whether he
    // excluded them, by the position in force, or what he was offered when
    // he shares with them.
    bool grandfatherExcludesSiblings = false;
    bool grandfatherByArticle22 = false;  // beside them by Egypt's article 22
    std::optional<GrandfatherOptions> grandfather;
    std::optional<GrandfatherSteps>
        grandfatherSteps;  // how his portion was taken out, beside fixed heirs or counted siblings
};

// Works the solution of a selection out. Throws TooLargeError where the
// calculation itself would.
Solution solve(const HeirSelection& selection, const Positions& positions = {});

// The same from the ruling on that selection and the phases run on it
// (calcule.h), when the report has them already.
Solution solve(const HeirSelection& selection, const Rulings& rulings, const PhaseResults& phases);

}  // namespace qismator
