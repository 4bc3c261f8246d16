// The distribution engine: a selection of heirs in, each heir's parts of one
// common base out, in lowest terms.
//
// It first rules on the selection (rulings.h): who holds which fixed share,
// who takes the rest, who is excluded. Then it runs three phases on that
// ruling, each of which can be run and inspected alone:
//   fixedShares               each holder of a fixed share gets its fraction
//                             share[K] / den[K] of the estate;
//   commonBaseAndResiduaries  the fractions are put over one base, and what
//                             they leave goes to the chosen male residuary;
//   returnIncreaseAndReduce   sisters beside daughters, the return, the
//                             increase, the split per head and the reduction.
//
// All arithmetic is on whole numbers; a number that would leave the 64-bit
// range raises TooLargeError instead of wrapping. The routines below check
// what they are given: a count below 1, a base below 1 or a factor below 2
// raises BadCallError instead of dividing by zero or never ending.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "fraction.h"
#include "heirs.h"
#include "positions.h"
#include "rulings.h"
#include "share_state.h"

namespace qismator {

// Facts that one phase of a run passes to a later one.
struct RunFlags {
    bool bintibn1PerHead = false;      // share[bintibn1] already holds one son's daughter's part
    bool sisterTookRemainder = false;  // a sister took the remainder beside a female descendant
};

// Divides a selection, ruled on under the positions, from a fresh state and
// returns the final state.
ShareState calcule(const HeirSelection& heirs, const Positions& positions = {});

// The same from a ruling already made.
ShareState calcule(const Rulings& rulings);

// The phases run once for the report and its worked solution, which reads
// the fixed shares as the first phase left them as well as the final state.
struct PhaseResults {
    ShareState fixed;  // after the fixed shares: share[K] / den[K]
    ShareState final;  // what calcule returns
    RunFlags flags;
};
PhaseResults runPhases(const Rulings& rulings);

// The three phases, in the order calcule runs them on one state. The last
// needs the base that the middle one sets: a base below 1 is refused.
void fixedShares(const Rulings& rulings, ShareState& state, RunFlags& flags);
void commonBaseAndResiduaries(const Rulings& rulings, ShareState& state, RunFlags& flags);
void returnIncreaseAndReduce(const Rulings& rulings, ShareState& state, RunFlags& flags);

// In place of the last two phases, when the grandfather shares with the
// brothers and sisters: his share by Zayd's method, theirs, and the base.
void shareWithTheSiblings(const Rulings& rulings, ShareState& state);

// Which share the grandfather takes beside the siblings, for the worked solution.
enum class GrandfatherChoice {
    none,             // he does not share with them
    sharing,          // he shares the rest with them as a brother
    thirdOfTheWhole,  // a third of the estate, with no fixed heir
    thirdOfTheRest,   // a third of what the fixed shares leave
    sixth,            // a sixth of the estate
    sixthAlone,       // no more than a sixth remains: he takes a sixth, they nothing
    akdariyya,        // his sixth, pooled with the sister's half
};
GrandfatherChoice grandfatherChoice(const Rulings& rulings);

// What the grandfather is offered beside the siblings, as fractions of the
// estate, and which he takes: with no fixed heir sharing or a third of the
// whole; beside fixed heirs sharing, a third of what they leave or a sixth.
// What he leaves is the brothers' and sisters' portion, out of which the full
// sisters counted beside paternal siblings take up to their own share.
struct GrandfatherOptions {
    GrandfatherChoice choice = GrandfatherChoice::none;
    bool besideFixedHeirs = false;
    bool byArticle22 = false;  // sharing or a sixth only, by Egypt's law
    Fraction sharing, thirdOfTheRest, sixth{1, 6}, thirdOfTheWhole{1, 3};
    Fraction siblings;  // what he leaves them; nothing when he takes the sixth alone
};
GrandfatherOptions grandfatherOptions(const Rulings& rulings);

// The five steps of returnIncreaseAndReduce, which runs them in this order.
//   1. With no male residuary, sisters beside a female descendant take the remainder.
void sistersTakeRemainder(const Rulings& rulings, ShareState& state, RunFlags& flags);
//   2. With no residuary, the surplus goes back to the holders of fixed shares.
void returnSurplus(const Rulings& rulings, ShareState& state, const RunFlags& flags);
//   3. Fixed shares above the whole raise the base to their sum.
void applyIncrease(ShareState& state);
//   4. Each class share becomes the share of one member of the class.
void splitClassesPerHead(const Rulings& rulings, ShareState& state, const RunFlags& flags);
//   5. Base and shares are divided by their greatest common divisor (base at least 1).
void reduceToLowestTerms(ShareState& state);

// Gives the remainder to a residuary class, two units to each male and one to
// each female; males at least 1, females = 0 when no females share. Scales by
// the divisor with scaleSet first where the remainder does not divide evenly.
void divideRemainder(ShareState& state, int males, int females, std::span<const ScaleMember> scaleSet,
                     Slot maleSlot, std::initializer_list<Slot> femaleSlots);

// Gives the remainder to count equal members of one of the remote classes;
// count at least 1.
void giveRemainder(ShareState& state, int count, Slot target);

// Turns a class share into the share of one of its count members; count at
// least 1, as for every class, chosen or not.
void splitPerHead(ShareState& state, int count, Slot target);

// Divides base and every share by p for as long as p divides them all; p at
// least 2 and base at least 1, or the division would never end.
void reduceByFactor(ShareState& state, std::uint8_t p);

}  // namespace qismator
