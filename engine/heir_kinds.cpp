#include "heir_kinds.h"

#include <algorithm>
#include <tuple>

namespace qismator {
namespace {

using H = HeirSelection;
using enum HeirKind;
using enum Sex;
using enum Side;
using enum Strength;

// clang-format off
constexpr std::array<HeirKindRow, kHeirKindCount> kRows = {{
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

constexpr std::size_t at(HeirKind k) { return static_cast<std::size_t>(k); }

}  // namespace

std::span<const HeirKindRow> heirKinds() { return kRows; }

const HeirKindRow& rowOf(HeirKind kind) { return kRows[at(kind)]; }

std::string_view keyOf(HeirKind kind) { return kind == none ? std::string_view{} : kRows[at(kind)].key; }

HeirKind kindOfKey(std::string_view key) {
    for (const HeirKindRow& row : kRows)
        if (row.key == key) return row.kind;
    return none;
}

std::span<const HeirKind> residuariesNearestFirst() {
    static const auto order = [] {
        std::array<HeirKind, 12> kinds{};
        std::size_t n = 0;
        for (const HeirKindRow& row : kRows)
            if (row.maleResiduary) kinds[n++] = row.kind;
        std::stable_sort(kinds.begin(), kinds.end(), [](HeirKind a, HeirKind b) {
            const HeirKindRow &x = rowOf(a), &y = rowOf(b);
            return std::tuple(x.side, x.degree, x.strength) < std::tuple(y.side, y.degree, y.strength);
        });
        return kinds;
    }();
    return order;
}

}  // namespace qismator
