// Dividing among the distant kindred (ذوو الأرحام), who inherit only when no
// residuary and no holder of a fixed share but a spouse is there: the spouse
// takes his full share, and they divide the rest, by one of two methods.
//
//   Tanzil (أهل التنزيل): each takes the place of the heir through whom he is
//   linked; those heirs divide as a problem of their own, and each heir's
//   share goes down his line, shared as his own heirs would share it.
//     a daughter's daughter, a sister's daughter:  1/2, 1/2
//     a daughter's daughter, a son's daughter's daughter:  3/4, 1/4
//
//   Qaraba (أهل القرابة): the nearest class (the deceased's descendants, his
//   forebears, his parents' descendants, his grandparents'), then degree,
//   then strength; on two sides two thirds to the father's and a third to
//   the mother's; the male twice the female at the first generation where
//   their lines differ, each line counted as often as the persons at its end.
//     a daughter's daughter, a son's daughter's daughter:  1, 0
//     a paternal aunt, a maternal uncle:  2/3, 1/3
#pragma once

#include <span>
#include <vector>

#include "fraction.h"
#include "heirs.h"
#include "kin_lines.h"
#include "positions.h"
#include "share_state.h"

namespace qismator {

// One person's share of what the kindred divide, for each line in its order;
// each line's persons share alike, and all the persons' shares make 1. The
// lines are well formed and name no heir.
std::vector<Fraction> divideAmongKindred(std::span<const KinLine> lines, KindredMethod method);

// The same as fractions of the estate, of what the heirs leave in their final
// state: nothing where they take it all.
std::vector<Fraction> kindredShares(const ShareState& heirsState, const HeirSelection& heirs,
                                    std::span<const KinLine> lines, KindredMethod method);

}  // namespace qismator
