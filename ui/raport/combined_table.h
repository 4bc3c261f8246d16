// The table of successive deaths as the books draw it, right to left: a row
// for each person who held parts, a column for each death's problem headed by
// its base (and, for a later death, the deceased's parts of the combined
// base before it and the multipliers), then the combined base, then the
// money. The woman's case of the husband who dies leaving three brothers:
//
//   الوارث                    المسألة الأولى   المسألة الثانية      الجامعة
//                             تصح من 6         الزوج                6
//                                              سهامه 3، تصح من 3
//                                              ورثته × 1
//                                              وما قبلها × 1
//   الزوج (مات قبل القسمة)    3
//   الأم                      2                                     2
//   العم الشقيق ...           1                                     1
//   الأخ الشقيق 1 (من ورثة الزوج)              1                    1
#pragma once

#include <vector>

#include "report_contents.h"
#include "successive_deaths.h"
#include "successive_deaths_report.h"

ReportTable combinedTable(const qismator::Chain& chain, const std::vector<qismator::ChainRow>& rows);
