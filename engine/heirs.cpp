/*
 * Two lookup tables that tie control names to fields of HeirSelection through member pointers, and
 * linear searches over them. kHeirKeys holds 29 heir controls: thirteen residuary keys, twelve
 * fixed-share keys, then two for each generation dialog; a row for a one-person heir has an empty
 * count name and a null count pointer. kCounts holds the 18 count controls in the same order as
 * the heir rows that carry a count, and each of its names is the countName of exactly one such
 * row. Each search returns a pointer into these static arrays, valid for the whole run, or null.
 */
#include "heirs.h"

namespace qismator {

// clang-format off
const std::array<HeirKeyInfo, 29> kHeirKeys = {{
    {"ibn", &HeirSelection::ibn, "الابن أو الأبناء وعددهم", "Nibn", &HeirSelection::Nibn, HeirColumn::residuary},
    {"ibnibn", &HeirSelection::ibnibn, "ابن الابن أو الأبناء وإن نزلوا وعددهم", "nibnibn", &HeirSelection::nibnibn, HeirColumn::residuary},
    {"ab", &HeirSelection::ab, "الأب", "", nullptr, HeirColumn::residuary},
    {"jad", &HeirSelection::jad, "الجد وإن علا", "", nullptr, HeirColumn::residuary},
    {"akh1", &HeirSelection::akh1, "الأخ الشقيق او الإخوة وعددهم", "nakh1", &HeirSelection::nakh1, HeirColumn::residuary},
    {"akh2", &HeirSelection::akh2, "الأخ لأب أو الإخوة وعددهم", "nakh2", &HeirSelection::nakh2, HeirColumn::residuary},
    {"ibnakh1", &HeirSelection::ibnakh1, "ابن الأخ الشقيق أو الأبناء وإن نزلوا وعددهم", "nibnakh1", &HeirSelection::nibnakh1, HeirColumn::residuary},
    {"ibnakh2", &HeirSelection::ibnakh2, "ابن الأخ لأب أو الأبناء و إن نزلوا وعددهم", "nibnakh2", &HeirSelection::nibnakh2, HeirColumn::residuary},
    {"am1", &HeirSelection::am1, "العم الشقيق وإلا فالعم لأب أو الأعمام وعددهم", "nam1", &HeirSelection::nam1, HeirColumn::residuary},
    {"ibnam1", &HeirSelection::ibnam1, "ابن العم الشقيق وإلا فابن العم لأب أو الأبناء وإن نزلوا وعددهم", "nibnam1", &HeirSelection::nibnam1, HeirColumn::residuary},
    {"am2", &HeirSelection::am2, "عم الأب الشقيق وإلا فعم الأب لأب أو الأعمام وعددهم", "nam2", &HeirSelection::nam2, HeirColumn::residuary},
    {"ibnam2", &HeirSelection::ibnam2, "ابن عم الأب الشقيق وإلا فابن عم الأب لأب أو الأبناء وإن نزلوا ", "nibnam2", &HeirSelection::nibnam2, HeirColumn::residuary},
    {"null1", &HeirSelection::null1, "ما من أحد من هؤلاء حي", "", nullptr, HeirColumn::residuary},
    {"bint", &HeirSelection::bint, "البنت أو البنات وعددهن", "nbint", &HeirSelection::nbint, HeirColumn::fixedShare},
    {"bintibn", &HeirSelection::bintibn, "بنت الابن أو بنات الابن وإن نزل وعددهن", "", nullptr, HeirColumn::fixedShare},
    {"ab2", &HeirSelection::ab2, "الأب", "", nullptr, HeirColumn::fixedShare},
    {"jad2", &HeirSelection::jad2, "الجد وإن علا", "", nullptr, HeirColumn::fixedShare},
    {"om", &HeirSelection::om, "الأم", "", nullptr, HeirColumn::fixedShare},
    {"jada", &HeirSelection::jada, "الجدة أو الجدات", "njada", &HeirSelection::njada, HeirColumn::fixedShare},
    {"okht1", &HeirSelection::okht1, "الأخت الشقيقة أو الأخوات وعددهن", "nokht1", &HeirSelection::nokht1, HeirColumn::fixedShare},
    {"okht2", &HeirSelection::okht2, "الأخت لأب أو الأخوات وعددهن", "nokht2", &HeirSelection::nokht2, HeirColumn::fixedShare},
    {"zawj", &HeirSelection::zawj, "الزوج", "", nullptr, HeirColumn::fixedShare},
    {"zawja", &HeirSelection::zawja, "الزوجة أو الزوجات", "nzawja", &HeirSelection::nzawja, HeirColumn::fixedShare},
    {"akh3", &HeirSelection::akh3, "الأخ أو الأخت لأم أو الإخوة وعددهم", "nakh3", &HeirSelection::nakh3, HeirColumn::fixedShare},
    {"null2", &HeirSelection::null2, "ما من أحد من هؤلاء حي", "", nullptr, HeirColumn::fixedShare},
    {"f1.ibnibn", &HeirSelection::f1_ibnibn, "ابن الابن", "", nullptr, HeirColumn::dialogF1},
    {"f1.ibnibn2", &HeirSelection::f1_ibnibn2, "ابن ابن الابن", "", nullptr, HeirColumn::dialogF1},
    {"f3.bintibn1", &HeirSelection::f3_bintibn1, "بنت الابن", "f3.nbintibn1", &HeirSelection::f3_nbintibn1, HeirColumn::dialogF3},
    {"f3.bintibn2", &HeirSelection::f3_bintibn2, "بنت ابن الابن", "f3.nbintibn2", &HeirSelection::f3_nbintibn2, HeirColumn::dialogF3},
}};
// clang-format on

// clang-format off
const std::array<CountInfo, 18> kCounts = {{
    {"Nibn", &HeirSelection::Nibn},
    {"nibnibn", &HeirSelection::nibnibn},
    {"nakh1", &HeirSelection::nakh1},
    {"nakh2", &HeirSelection::nakh2},
    {"nibnakh1", &HeirSelection::nibnakh1},
    {"nibnakh2", &HeirSelection::nibnakh2},
    {"nam1", &HeirSelection::nam1},
    {"nibnam1", &HeirSelection::nibnam1},
    {"nam2", &HeirSelection::nam2},
    {"nibnam2", &HeirSelection::nibnam2},
    {"nbint", &HeirSelection::nbint},
    {"njada", &HeirSelection::njada},
    {"nokht1", &HeirSelection::nokht1},
    {"nokht2", &HeirSelection::nokht2},
    {"nzawja", &HeirSelection::nzawja},
    {"nakh3", &HeirSelection::nakh3},
    {"f3.nbintibn1", &HeirSelection::f3_nbintibn1},
    {"f3.nbintibn2", &HeirSelection::f3_nbintibn2},
}};
// clang-format on

const HeirKeyInfo* findHeirKey(std::string_view key) {
    // Keys are compared exactly, case included, so "Ibn" finds nothing; the keys are distinct, so
    // the first match is the only one.
    for (const auto& info : kHeirKeys)
        if (info.key == key) return &info;
    // Null for any unknown key; a null result has no flag or count to read.
    return nullptr;
}

// Searches count names such as "nakh1" or "f3.nbintibn1" only, not heir keys: "akh1" finds nothing
// here.
const CountInfo* findCount(std::string_view name) {
    for (const auto& info : kCounts)
        if (info.name == name) return &info;
    return nullptr;
}

// Leads from a count name back to its heir row, so that "nokht1" gives the "okht1" row and its
// flag can be read together with the count.
const HeirKeyInfo* heirOfCount(std::string_view countName) {
    // Without the empty test an empty name would match "ab", the first row that has no count
    // control.
    for (const auto& info : kHeirKeys)
        if (!countName.empty() && info.countName == countName) return &info;
    // Null also for a name that no row carries as its count, such as an heir key.
    return nullptr;
}

}  // namespace qismator
