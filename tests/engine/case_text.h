// Selections and expected shares written compactly, for the tables of cases.
//
//   heirs("zawj okht1 nokht1=2")   a husband and two full sisters
//   heirs("bint ibnibn f1.ibnibn2") a daughter and a son's son's son
//
// Keys are the heir controls' names; a residuary key turns the other
// residuaries off, as the radio buttons do, and so does a generation key of
// f1. "name=N" sets a count control, and "entered.akh2" marks a sibling kind
// the user entered (its count control showing) though it is not ticked now.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calcule.h"
#include "heirs.h"
#include "share_state.h"

namespace qismator::testing {

HeirSelection heirs(std::string_view text);

// A whole family: the same words, but any number of male residuaries stand
// beside one another, as the calculator takes them.
HeirSelection family(std::string_view text);

// The text heirs() reads back into the same selection.
std::string selectionText(const HeirSelection& h);

std::string_view slotName(Slot s);

// The state and flags as the first two phases leave them, from a fresh state.
struct AfterResiduaries {
    ShareState state;
    RunFlags flags;
};
AfterResiduaries runFirstTwoPhases(const Rulings& rulings);

// The slots a case names, with their values; every other slot must hold 0.
using SlotValues = std::vector<std::pair<Slot, Parts>>;

// Checks all 24 share slots of the state against the named values.
void expectShares(const ShareState& state, const SlotValues& expected);

}  // namespace qismator::testing
