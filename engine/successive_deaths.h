// Successive deaths (المناسخات): an heir dies before the estate is divided,
// and his parts of it pass to his own heirs. The books solve each death's
// problem alone and combine them into one base, the combined base (الجامعة).
//
// A man leaves his mother, a maternal sister and a full paternal uncle:
//
//   first problem, base 6:  mother 2, sister 1, uncle 3
//
// The sister dies leaving the same mother and a son:
//
//   her problem, base 6:    mother 1, son 5
//
// Her parts (1) and her base (6) have no common factor (تباين), g = 1. The
// combined base is 6 × (6 / g) = 36; every heir of the first problem takes
// his parts × (6 / g), every heir of hers his parts × (1 / g); the mother,
// an heir of both, adds the two:
//
//   combined base 36:  mother 2 × 6 + 1 × 1 = 13, uncle 3 × 6 = 18, son 5 × 1 = 5
//
// A third death repeats the step from the combined problem. A person is
// named "D:KEY", with "#i" (from 1) when his kind counts more than one: D is
// the death in which he first appears, KEY his kind's key ("1:ibn#2",
// "2:om"). A person who is an heir in a later death as well keeps his first
// name.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heirs.h"
#include "positions.h"
#include "refusals.h"
#include "relations.h"
#include "share_state.h"
#include "solution.h"

namespace qismator {

// One person of one death's problem.
struct ProblemHeir {
    std::string_view key;    // the kind's key in the report's order; the father is "ab"
    std::string_view label;  // the report's label
    int index = 0;           // 1, 2, ... when the kind counts more than one person; else 0
    Parts parts = 0;         // his parts of the problem's base; 0 when he takes nothing

    std::string name() const;  // "ibn#2", or "om" for one person
};

// One death solved alone.
struct SolvedProblem {
    Parts base = 1;                  // after the increase, the return and the correction
    std::vector<ProblemHeir> heirs;  // every person entered, in the report's order
    Parts unassigned = 0;            // parts that go to no listed heir (to the distant kindred)
};

// The one place that asks the engine for a death's problem, under the
// positions the whole case is divided by.
SolvedProblem solveProblem(const HeirSelection& heirs, const Positions& positions = {});
// The same from the problem's worked solution, made already.
SolvedProblem solveProblem(const Solution& solution);

// Everyone met in a chain.
struct ChainPerson {
    std::string id;          // "1:ibn#2"
    std::string_view key;    // his kind's key, "ibn"
    std::string_view label;  // his kind's label
    int index = 0;           // as in ProblemHeir
    int death = 1;           // the death in which he first appears
    Parts parts = 0;         // of the combined base
    bool dead = false;       // died before the division
};

// What one person had before a death's step and what that death's problem gave him.
struct StepShare {
    std::size_t person = 0;  // index into Chain::persons
    Parts before = 0;        // his parts of the combined base before this death
    Parts inProblem = 0;     // his parts of the deceased's problem; 0 when not his heir
    Parts after = 0;         // before × multiplier + inProblem × heirsMultiplier
};

// One death's step. For the first death there is no deceased, and the
// multipliers are 1.
struct DeathStep {
    std::size_t deceased = 0;  // index into Chain::persons; unused for the first death
    Parts deceasedParts = 0;   // his parts of the combined base before his death
    Parts base = 1;            // his own problem's base
    Parts gcd = 1;             // of deceasedParts and base
    Relation relation = Relation::equal;
    Parts multiplier = 1;           // the earlier problem's parts: × (base / gcd)
    Parts heirsMultiplier = 1;      // his heirs' parts: × (deceasedParts / gcd)
    Parts combinedBase = 1;         // after this death
    std::vector<StepShare> shares;  // every living person who holds parts after it, in order met
    SolvedProblem problem;
};

struct Chain {
    Parts base = 1;                    // the combined base
    Parts unassigned = 0;              // its parts that go to no listed heir
    std::vector<ChainPerson> persons;  // everyone met, in the order met
    std::vector<DeathStep> steps;      // one per death

    // The living who hold parts at the end, in the order met.
    std::vector<const ChainPerson*> holders() const;
};

// Refuses a chain that cannot be: names the person or heir at fault. what()
// is the refusal in English; the window words it in Arabic from its code.
class ChainError : public std::invalid_argument {
public:
    explicit ChainError(Refusal refusal, std::size_t death = 0)
        : std::invalid_argument(refusalText(refusal, Language::english)),
          refusal(std::move(refusal)),
          death(death) {}
    Refusal refusal;
    std::size_t death;  // the death of the chain it was met in, 1 for the first; 0 when not known
};

// Whether heirs of these two kinds could be one person: not a man and a
// woman; the maternal siblings' kind, men and women alike, could be either.
bool sameSex(std::string_view a, std::string_view b);

// The chain of one death.
Chain startChain(const SolvedProblem& first);

// A later death: deceased names a living person who holds parts; same pairs
// an heir of his problem by name ("ibn#1") with the person already met he
// is ("1:ibn#1"). Raises ChainError, leaving the chain as it was, for a
// deceased who is not a living person holding parts, a "same" that names
// nobody of his heirs or nobody living already met, one person made the same
// as two heirs, a man made the same as a woman, and a deceased man who leaves
// a husband or a woman who leaves a wife. The maternal siblings' kind holds
// men and women alike, and is taken as either.
void addDeath(Chain& chain, std::string_view deceased, const SolvedProblem& problem,
              const std::vector<std::pair<std::string, std::string>>& same);

// One death of a chain: the deceased's whole family, who he is among the
// persons met before ("1:ibn#2"; empty for the first death), and which of
// his heirs are persons met before.
struct Death {
    HeirSelection family;
    std::string deceased;
    std::vector<std::pair<std::string, std::string>> same;
};

// The deaths divided and combined: each death's problem worked out once
// under the positions, for the chain and its steps, and the chain. Raises
// ChainError, with the death where the chain cannot go on.
struct DividedDeaths {
    std::vector<Solution> solutions;  // one per death
    Chain chain;
};
DividedDeaths divideDeaths(const std::vector<Death>& deaths, const Positions& positions);

}  // namespace qismator
