// The words of a ruling: heir kinds and reason codes turned into Arabic in
// one place, number and gender chosen here, so that another language is
// another table. The sentences are those of the worked solution:
//
//   exclusionText(HeirKind::akh2, ruling, heirs)   "محجوب بالأخ الشقيق"
//   exclusionText(HeirKind::okht2, ...)             "محجوبة باستكمال الأخوات الشقيقات الثلثين"
#pragma once

#include <string>
#include <string_view>

#include "heirs.h"
#include "rulings.h"

namespace qismator::wording {

// Whether the kind is female, for the grammar of the sentences.
bool feminine(HeirKind kind);

// The report's label of the kind; the son's sons by their generation.
std::string_view label(HeirKind kind, const HeirSelection& heirs);

// Why the kind is excluded, in one short sentence; empty when nobody excludes it.
std::string exclusionText(HeirKind kind, const Ruling& ruling, const HeirSelection& heirs);

}  // namespace qismator::wording
