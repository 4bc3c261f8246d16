// The words of a ruling: heir kinds and the law's reasons turned into Arabic
// in one place, number and gender chosen here, so that another language is
// another table. The ruling says who holds what and who excludes whom; the
// wording says why, in the sentences of the worked solution:
//
//   exclusionText(HeirKind::akh2, ruling, heirs)   "محجوب بالأخ الشقيق"
//     two paternal brothers, two full sisters     "محجوبان بالأختين الشقيقتين لأنهما عصبة مع البنت، ..."
//   exclusionText(HeirKind::okht2, ...)             "محجوبة باستكمال الأختين الشقيقتين الثلثين"
//   reasonText(HeirKind::zawj, rulings, received)   "النصف لعدم وجود الفرع الوارث"
//   reasonText(HeirKind::okht1, ...) beside a daughter  "عصبة مع البنت، تأخذ الباقي بعد الفروض"
//
// The words themselves, in each number and gender, are in solution_texts.h;
// this file chooses among them by what the ruling and the division say.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "heirs.h"
#include "rulings.h"
#include "solution_texts.h"

namespace qismator::wording {

// Whether the kind is female, for the grammar of the sentences.
bool feminine(HeirKind kind);

// The report's label of the kind; the son's sons by their generation.
std::string_view label(HeirKind kind, const HeirSelection& heirs);

// The kind's name as a sentence gives it beside another heir, for so many
// persons: "الأخت الشقيقة"، "الأختين الشقيقتين"، "الأخوات الشقيقات".
std::string_view named(HeirKind kind, int count, const HeirSelection& heirs);

// The form of a word that agrees with so many persons of the kind: "عليهما".
std::string_view agreeing(const solution_texts::Forms& forms, HeirKind kind, int count);

// Why the kind is excluded, in one short sentence; empty when nobody excludes it.
std::string exclusionText(HeirKind kind, const Ruling& ruling, const HeirSelection& heirs);

// Whether each kind's persons receive any parts once the estate is divided:
// the ruling says who takes the rest, the division whether anything is left.
using Received = std::array<bool, kHeirKindCount>;

// The reason on the kind's line of the worked solution: its fixed share and
// why, its part of the rest, the position of law that decided it, or why it
// takes nothing.
std::string reasonText(HeirKind kind, const Rulings& rulings, const Received& received);

}  // namespace qismator::wording
