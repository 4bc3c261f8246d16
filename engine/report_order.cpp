/*
 * Holds the fixed table of report kinds and the lookups on it. An entry's position equals its
 * HeirKind value. heirKindOf therefore subtracts the table's start from the entry's address, and
 * reportKindOf indexes back. Both rely on the two orders staying aligned and on the kind passed in
 * being an element of this table.
 */
#include "report_order.h"

#include <array>

namespace qismator {
namespace {

using namespace slot;
using H = HeirSelection;

constexpr std::string_view kGreatGrandsonLabel = "ابن ابن الابن";

// clang-format off
constexpr std::array<ReportKind, 22> kKinds = {{
    {"ibn",     ibn,      ibn,      &H::Nibn},
    {"bint",    bint,     bint,     &H::nbint},
    {"ab",      ab,       ab2,      nullptr},
    {"jad",     jad,      jad2,     nullptr},
    {"om",      om,       om,       nullptr},
    {"jada",    jada,     jada,     &H::njada},
    {"ibnibn",  ibnibn,   ibnibn,   &H::nibnibn},
    {"bintibn1", bintibn1, bintibn1, &H::f3_nbintibn1},
    {"bintibn2", bintibn2, bintibn2, &H::f3_nbintibn2},
    {"akh1",    akh1,     akh1,     &H::nakh1},
    {"okht1",   okht1,    okht1,    &H::nokht1},
    {"akh2",    akh2,     akh2,     &H::nakh2},
    {"okht2",   okht2,    okht2,    &H::nokht2},
    {"zawj",    zawj,     zawj,     nullptr},
    {"zawja",   zawja,    zawja,    &H::nzawja},
    {"akh3",    akh3,     akh3,     &H::nakh3},
    {"ibnakh1", ibnakh1,  ibnakh1,  &H::nibnakh1},
    {"ibnakh2", ibnakh2,  ibnakh2,  &H::nibnakh2},
    {"am1",     am1,      am1,      &H::nam1},
    {"ibnam1",  ibnam1,   ibnam1,   &H::nibnam1},
    {"am2",     am2,      am2,      &H::nam2},
    {"ibnam2",  ibnam2, ibnam2,   &H::nibnam2},
}};
// clang-format on

}  // namespace

std::span<const ReportKind> reportKinds() { return kKinds; }

HeirKind heirKindOf(const ReportKind& kind) { return static_cast<HeirKind>(&kind - kKinds.data()); }

const ReportKind& reportKindOf(HeirKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::string_view reportLabel(const ReportKind& kind, const HeirSelection& heirs) {
    // The son's son row takes the great-grandson label when the selection's f1_ibnibn2 is set.
    // Every other case uses the caption from rowOf.
    if (kind.slot == ibnibn && heirs.f1_ibnibn2) return kGreatGrandsonLabel;
    return rowOf(heirKindOf(kind)).caption;
}

Parts partsOf(const ReportKind& kind, const ShareState& state) {
    // When alsoSlot equals slot, the parts are read once so they are not counted twice. For the
    // father, ab plus ab2 gives his residue and his sixth together.
    if (kind.alsoSlot == kind.slot) return state[kind.slot];
    return checkedAdd(state[kind.alsoSlot], state[kind.slot]);
}

// A null count pointer means one person. Otherwise the count is read from the selection through
// the member pointer.
int countOf(const ReportKind& kind, const HeirSelection& heirs) { return kind.count ? heirs.*kind.count : 1; }

}  // namespace qismator
