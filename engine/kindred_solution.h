// The distant kindred in the worked solution, after the heirs' own problem:
// what they divide, by which method; under tanzil whom each takes the place
// of, under qaraba the class and degree that came first; then each person's
// parts of the base that holds them all.
//
//   ذوو الأرحام: يقسم بينهم ما بقي بعد فرض الزوجية 1/2 من التركة، على التنزيل
//   بنت البنت: بمنزلة البنت، فلها 1/4 من التركة
//   تصح المسألة مع ذوي الأرحام من 4
//   الزوج: 2 من 4
//   بنت البنت: 1 من 4
#pragma once

#include <string>
#include <vector>

#include "calculation.h"

namespace qismator {

// Empty when no kinsman is given.
std::vector<std::string> kindredSolutionLines(const Calculation& calculation);

}  // namespace qismator
