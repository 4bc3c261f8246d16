// The obligatory bequest's solution in words, as the books of Egypt's law
// work it: the children who died before brought back to life, each one's
// share, the bequest and its cut to a third, each branch divided among its
// children; then the heirs' new problem (the ordinary solution, between the
// two); then the common base of all and each person's parts of it.
//
//   الوصية الواجبة
//   المرحلة الأولى: يفرض الأولاد المتوفون قبل المورث أحياء عند موته
//   لو كان الابن المتوفى قبل المورث حيا لكان نصيبه 7/36 من التركة
//   فالوصية الواجبة 7/36 من التركة، وهي لا تزيد على الثلث
//   يقسم نصيب فرع الابن المتوفى قبل المورث بين أولاده للذكر مثل حظ الأنثيين: لكل ابن 7/144، ولكل بنت 7/288
//   المرحلة الثانية: يقسم الباقي 29/36 من التركة بين الورثة الأحياء مسألة جديدة
#pragma once

#include <string>
#include <vector>

#include "bequest_report.h"
#include "report.h"

namespace qismator {

// Before the heirs' own solution: the first stage, and the heading of the second.
std::vector<std::string> bequestStageLines(const BequestBlock& block);

// After it: the common base, and each person's parts of it, the bequest's
// persons first.
std::vector<std::string> commonBaseLines(const BequestBlock& block, const std::vector<ReportRow>& heirsRows);

}  // namespace qismator
