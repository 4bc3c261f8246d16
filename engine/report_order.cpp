#include "report_order.h"

#include <array>

namespace qismator {
namespace {

using namespace slot;
using H = HeirSelection;

constexpr std::string_view kGreatGrandsonLabel = "ابن ابن الابن";

// clang-format off
constexpr std::array<ReportKind, 22> kKinds = {{
    {"ibn",     "الابن",                                  ibn,      ibn,      &H::Nibn},
    {"bint",    "البنت",                                  bint,     bint,     &H::nbint},
    {"ab",      "الأب",                                   ab,       ab2,      nullptr},
    {"jad",     "الجد",                                   jad,      jad2,     nullptr},
    {"om",      "الأم",                                   om,       om,       nullptr},
    {"jada",    "الجدة",                                  jada,     jada,     &H::njada},
    {"ibnibn",  "ابن الابن",                              ibnibn,   ibnibn,   &H::nibnibn},
    {"bintibn1", "بنت الابن",                             bintibn1, bintibn1, &H::f3_nbintibn1},
    {"bintibn2", "بنت ابن الابن",                         bintibn2, bintibn2, &H::f3_nbintibn2},
    {"akh1",    "الأخ الشقيق",                            akh1,     akh1,     &H::nakh1},
    {"okht1",   "الأخت الشقيقة",                          okht1,    okht1,    &H::nokht1},
    {"akh2",    "الأخ لأب",                               akh2,     akh2,     &H::nakh2},
    {"okht2",   "الأخت لأب",                              okht2,    okht2,    &H::nokht2},
    {"zawj",    "الزوج",                                  zawj,     zawj,     nullptr},
    {"zawja",   "الزوجة",                                 zawja,    zawja,    &H::nzawja},
    {"akh3",    "الأخ لأم أو الأخت",                      akh3,     akh3,     &H::nakh3},
    {"ibnakh1", "ابن الأخ الشقيق",                        ibnakh1,  ibnakh1,  &H::nibnakh1},
    {"ibnakh2", "ابن الأخ لأب",                           ibnakh2,  ibnakh2,  &H::nibnakh2},
    {"am1",     "العم الشقيق وإلا فالعم لأب",             am1,      am1,      &H::nam1},
    {"ibnam1",  "ابن العم الشقيق وإلا فابن العم لأب",     ibnam1,   ibnam1,   &H::nibnam1},
    {"am2",     "عم الأب الشقيق وإلا فعم الأب لأب",       am2,      am2,      &H::nam2},
    {"ibnam2",  "ابن عم الأب الشقيق وإلا فابن عم الأب لأب", ibnam2, ibnam2,   &H::nibnam2},
}};
// clang-format on

}  // namespace

std::span<const ReportKind> reportKinds() { return kKinds; }

std::string_view reportLabel(const ReportKind& kind, const HeirSelection& heirs) {
    if (kind.slot == ibnibn && heirs.f1_ibnibn2) return kGreatGrandsonLabel;
    return kind.label;
}

Parts partsOf(const ReportKind& kind, const ShareState& state) {
    if (kind.alsoSlot == kind.slot) return state[kind.slot];
    return checkedAdd(state[kind.alsoSlot], state[kind.slot]);
}

int countOf(const ReportKind& kind, const HeirSelection& heirs) { return kind.count ? heirs.*kind.count : 1; }

}  // namespace qismator
