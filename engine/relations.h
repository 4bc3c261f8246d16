// How two whole numbers stand to each other, as the books compare them: a
// deceased's parts with his own problem in successive deaths, and the heads
// that two broken groups keep in the correction.
//
//   relationOf(6, 6)  equal (تماثل)     relationOf(2, 6)  within (تداخل)
//   relationOf(4, 6)  sharing (توافق)   relationOf(5, 6)  prime (تباين)
#pragma once

#include <string>
#include <string_view>

#include "share_state.h"

namespace qismator {

enum class Relation {
    equal,    // تماثل: the same number
    within,   // تداخل: the smaller, above 1, divides the larger
    sharing,  // توافق: they share a factor
    prime,    // تباين: they share none
};

Relation relationOf(Parts a, Parts b);
std::string_view relationName(Relation relation);  // "tamathul", "tadakhul", "tawafuq", "tabayun"

// The fraction by which two numbers agree, named by their greatest common
// divisor: "بالنصف" for 2, "بالثلث" for 3, ... "بالعشر" for 10, and
// "بجزء من 11" beyond.
std::string agreementName(Parts divisor);

}  // namespace qismator
