// The heir kinds the program knows, one row each, and the facts of the law
// that every part of the program reads from the row rather than keeping its
// own list: the key, the sex, the side through which he is related, his
// degree on it, the strength of his tie, and his box in the selection.
//
//   kind     key      caption            sex   side      degree  strength  box
//   ibnakh1  ibnakh1  "ابن الأخ الشقيق"  male  brothers  2       full      &HeirSelection::ibnakh1
//
// The male residuaries are called to the rest by side (the sons' line, the
// father's, the brothers', the uncles'), then by degree, then by strength:
// residuariesNearestFirst() gives that order, from the table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "heirs.h"

namespace qismator {

// The heir kinds in the report's order; the father and the grandfather are
// one kind each, in either of their boxes.
enum class HeirKind : std::uint8_t {
    ibn,
    bint,
    ab,
    jad,
    om,
    jada,
    ibnibn,
    bintibn1,
    bintibn2,
    akh1,
    okht1,
    akh2,
    okht2,
    zawj,
    zawja,
    akh3,
    ibnakh1,
    ibnakh2,
    am1,
    ibnam1,
    am2,
    ibnam2,
    none,
};
inline constexpr int kHeirKindCount = 22;

// The maternal siblings are one kind, brothers and sisters alike.
enum class Sex : std::uint8_t { male, female, either };

// The line through which the relative is tied to the deceased, in the order
// the male residuaries are called: his descendants (البنوة), his ascendants
// (الأبوة), his father's descendants (الأخوة), his grandfather's (العمومة);
// the spouses by marriage.
enum class Side : std::uint8_t { descendants, ascendants, brothers, uncles, marriage };

// The tie of a sibling's line: through both parents, the father, or the mother.
enum class Strength : std::uint8_t { full, paternal, maternal, direct };

struct HeirKindRow {
    HeirKind kind;
    std::string_view key;      // the calculator's key ("ab" for the father in both roles)
    std::string_view caption;  // his name in the report and the solution: "الأخت الشقيقة"
    Sex sex;
    Side side;
    std::uint8_t
        degree;  // generations from the deceased or from the common ancestor's child: the son 1, his son 2
    Strength strength;
    bool maleResiduary;        // a residuary in his own right (عصبة بالنفس)
    bool HeirSelection::*box;  // his box in the selection (the father's and grandfather's residuary one)
};

// The 22 kinds, in HeirKind's order.
std::span<const HeirKindRow> heirKinds();
const HeirKindRow& rowOf(HeirKind kind);

// The calculator's key of a kind; the kind of such a key, or HeirKind::none.
std::string_view keyOf(HeirKind kind);
HeirKind kindOfKey(std::string_view key);

// The male residuaries, the nearest first: by side, then degree, then strength.
std::span<const HeirKind> residuariesNearestFirst();

}  // namespace qismator
