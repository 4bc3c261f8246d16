// Solved cases from published books on the law of inheritance, each with
// the book and page where it is worked out. Every case follows the positions
// the notes window states (the grandfather excludes the brothers; no sharing
// in the maternal siblings' third; the mother a third of what the spouse
// leaves beside the father; two or more siblings reduce the mother even when
// they do not inherit; no return to a spouse).
//
// The heirs are written as the calculator's arguments, ticked as the main
// window leaves them: "--count nakh1=1" is a brother whom a nearer heir
// excludes but who still counts for the mother. The expected fractions are
// of the whole estate, for ONE person of each kind; "ab" is the father's two
// roles together and "jad" the grandfather's, "0/1" an heir who takes nothing.
#pragma once

#include <span>
#include <string_view>

namespace qismator::testing {

struct TextbookCase {
    std::string_view id;
    std::string_view family;    // the heirs, in words
    std::string_view source;    // the book and the place where it is solved
    std::string_view args;      // as given to qismator-calc, blank-separated
    std::string_view expected;  // "key=n/d ..." per person
};

std::span<const TextbookCase> textbookCases();

}  // namespace qismator::testing
