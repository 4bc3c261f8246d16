// The selection as the law reads it, before any share is given.
//
// The window and the calculator let the user tick a family in ways that the
// rules of the three phases would read wrongly. This reading settles them
// first, so that the phases see the family the law sees:
//
//   of several male residuaries given together, the nearest (by class,
//   then degree, then strength) takes the rest and the others are cleared:
//   the ruling names them as excluded by whoever is nearer (rulings.h);
//
//   the father, ticked in either box (as residuary "ab" or as holder of a
//   sixth "ab2"), is one person who inherits both ways: his sixth beside a
//   descendant, and the rest whenever no son or son's son is there; he
//   excludes the grandfather, the brothers, their sons and the uncles;
//
//   the grandfather likewise, when there is no father (whom he excludes
//   beside him is the ruling's, rulings.h, under the positions in force);
//
//   full sisters beside a daughter or son's daughter, with no son, son's son,
//   father or grandfather, are residuaries with her and rank as a full
//   brother: they exclude the paternal half-brothers and every remoter
//   residuary; paternal half-sisters, when no full sister or full brother is
//   there, rank as a paternal half-brother and exclude the remoter ones;
//
//   the son's daughters' generations chosen in f3 count only while the main
//   window's box for the son's daughter is ticked;
//
//   every sibling kind that is ticked counts as entered, so that it still
//   reduces the mother when a nearer heir excludes it.
//
// For example "ab2 om" (the father left in his fixed-share box with no
// residuary chosen) reads as "ab ab2 om": the mother a third, the father the
// rest. Every selection the rules already read soundly comes out unchanged.
#pragma once

#include "heirs.h"
#include "positions.h"

namespace qismator {

HeirSelection lawfulSelection(HeirSelection heirs);

// The family as one male residuary's radio buttons hold it: the nearest
// alone, or the grandfather with the brothers he shares with under the
// positions; the brothers cleared stay entered, as they still count among
// the siblings who reduce the mother. It is divided exactly as the family.
HeirSelection nearestResiduaryAlone(HeirSelection heirs, const Positions& positions);

}  // namespace qismator
