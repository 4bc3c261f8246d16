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

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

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

namespace kinds_table {
using H = HeirSelection;
using enum HeirKind;
using enum Sex;
using enum Side;
using enum Strength;

// The 22 kinds, in HeirKind's order.
// clang-format off
inline constexpr std::array<HeirKindRow, kHeirKindCount> kHeirKindRows = {{
    {ibn,      "ibn",      "الابن",                                     male,   descendants, 1, direct,   true,  &H::ibn},
    {bint,     "bint",     "البنت",                                     female, descendants, 1, direct,   false, &H::bint},
    {ab,       "ab",       "الأب",                                      male,   ascendants,  1, direct,   true,  &H::ab},
    {jad,      "jad",      "الجد",                                      male,   ascendants,  2, direct,   true,  &H::jad},
    {om,       "om",       "الأم",                                      female, ascendants,  1, direct,   false, &H::om},
    {jada,     "jada",     "الجدة",                                     female, ascendants,  2, direct,   false, &H::jada},
    {ibnibn,   "ibnibn",   "ابن الابن",                                 male,   descendants, 2, direct,   true,  &H::ibnibn},
    {bintibn1, "bintibn1", "بنت الابن",                                 female, descendants, 2, direct,   false, &H::bintibn},
    {bintibn2, "bintibn2", "بنت ابن الابن",                             female, descendants, 3, direct,   false, &H::bintibn},
    {akh1,     "akh1",     "الأخ الشقيق",                               male,   brothers,    1, full,     true,  &H::akh1},
    {okht1,    "okht1",    "الأخت الشقيقة",                             female, brothers,    1, full,     false, &H::okht1},
    {akh2,     "akh2",     "الأخ لأب",                                  male,   brothers,    1, paternal, true,  &H::akh2},
    {okht2,    "okht2",    "الأخت لأب",                                 female, brothers,    1, paternal, false, &H::okht2},
    {zawj,     "zawj",     "الزوج",                                     male,   marriage,    0, direct,   false, &H::zawj},
    {zawja,    "zawja",    "الزوجة",                                    female, marriage,    0, direct,   false, &H::zawja},
    {akh3,     "akh3",     "الأخ لأم أو الأخت",                         either, brothers,    1, maternal, false, &H::akh3},
    {ibnakh1,  "ibnakh1",  "ابن الأخ الشقيق",                           male,   brothers,    2, full,     true,  &H::ibnakh1},
    {ibnakh2,  "ibnakh2",  "ابن الأخ لأب",                              male,   brothers,    2, paternal, true,  &H::ibnakh2},
    {am1,      "am1",      "العم الشقيق وإلا فالعم لأب",                male,   uncles,      1, full,     true,  &H::am1},
    {ibnam1,   "ibnam1",   "ابن العم الشقيق وإلا فابن العم لأب",        male,   uncles,      2, full,     true,  &H::ibnam1},
    {am2,      "am2",      "عم الأب الشقيق وإلا فعم الأب لأب",          male,   uncles,      3, full,     true,  &H::am2},
    {ibnam2,   "ibnam2",   "ابن عم الأب الشقيق وإلا فابن عم الأب لأب",  male,   uncles,      4, full,     true,  &H::ibnam2},
}};
// clang-format on
}  // namespace kinds_table

// The table of kinds, each row read as often as the ruling needs it, at no
// cost beyond the read.
constexpr std::span<const HeirKindRow> heirKinds() { return kinds_table::kHeirKindRows; }
constexpr const HeirKindRow& rowOf(HeirKind kind) {
    return kinds_table::kHeirKindRows[static_cast<std::size_t>(kind)];
}

// The calculator's key of a kind; the kind of such a key, or HeirKind::none.
std::string_view keyOf(HeirKind kind);
HeirKind kindOfKey(std::string_view key);

// The male residuaries, the nearest first: by side, then degree, then
// strength, sorted from the table when the program is compiled.
inline constexpr std::array<HeirKind, 12> kResiduariesNearestFirst = [] {
    std::array<HeirKind, 12> order{};
    std::size_t n = 0;
    for (const HeirKindRow& row : kinds_table::kHeirKindRows)
        if (row.maleResiduary) order[n++] = row.kind;
    std::sort(order.begin(), order.end(), [](HeirKind a, HeirKind b) {
        const HeirKindRow &x = rowOf(a), &y = rowOf(b);
        return std::tuple(x.side, x.degree, x.strength, x.kind) <
               std::tuple(y.side, y.degree, y.strength, y.kind);
    });
    return order;
}();
constexpr std::span<const HeirKind> residuariesNearestFirst() { return kResiduariesNearestFirst; }

}  // namespace qismator
