// The heir kinds in the report's fixed order, each with the slots
// that hold its parts and the count of its persons. The report's rows and the
// worked solution's lines follow this order.
#pragma once

#include <span>
#include <string_view>

#include "heir_kinds.h"
#include "heirs.h"
#include "share_state.h"

namespace qismator {

struct ReportKind {
    std::string_view key;  // the calculator's key; "ab" is the father in both roles, "jad" the grandfather
    Slot slot;             // the slot of his parts
    Slot alsoSlot;         // the father's sixth (ab2), the grandfather's (jad2); else slot again
    int HeirSelection::*count;  // null for one person (the father, grandfather, mother, husband)
};

// The kind of the table of kinds (heir_kinds.h) that a report's kind stands
// for, and back: the two share one order. The report's kind is one of
// reportKinds(), not a copy.
HeirKind heirKindOf(const ReportKind& kind);
const ReportKind& reportKindOf(HeirKind kind);

// The 22 kinds; the son's son stands once (reportLabel gives his
// generation's caption).
std::span<const ReportKind> reportKinds();

// The label the report gives the kind, its caption in the table of kinds
// (heir_kinds.h); the son's sons are "ابن ابن الابن"
// when f1 names the third generation.
std::string_view reportLabel(const ReportKind& kind, const HeirSelection& heirs);

// One person's parts of the kind: the father's two roles together.
Parts partsOf(const ReportKind& kind, const ShareState& state);

// How many persons the kind's parts go to.
int countOf(const ReportKind& kind, const HeirSelection& heirs);

}  // namespace qismator
