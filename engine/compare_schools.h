// The schools side by side: each heir's fraction of the estate under each
// preset, and whether they differ. A grandmother, a grandfather and a full
// brother:
//
//                 notes  hanafi  maliki  shafii  hanbali  egypt
//   الجدة           1/6    1/6     1/6     1/6     1/6      1/6
//   الجد            5/6    5/6     5/12    5/12    5/12     5/12   differs
//   الأخ الشقيق     0      0       5/12    5/12    5/12     5/12   differs
//
// With an estate of 1200 each fraction has its money beside it: the
// grandfather 1000 in the first two columns and 500 in the others.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fraction.h"
#include "heirs.h"
#include "kin_lines.h"
#include "positions.h"
#include "rulings.h"

namespace qismator {

struct ComparedHeir {
    HeirKind kind = HeirKind::none;
    std::string_view label;  // the report's label
    int count = 1;
    std::string kinPath = {};  // one of the distant kindred: his line, "bint.bint"
    std::array<ShareFraction, kSchools.size()> perPerson{};  // in kSchools' order; 0/1 for nothing
    bool differs = false;                                    // not the same under every school
    // Each person's money under each school, in the currency's minor unit,
    // rounded as the report rounds it; none when no amount is divided.
    std::array<std::optional<std::int64_t>, kSchools.size()> money{};
};

// The heirs the user gave, in the report's order, and after them the
// distant kindred, who divide by each preset's method, under each preset; the
// return to a spouse is the same switch in every school's column, and the
// law's own in the law's. net: what the heirs
// divide, in minor units, for the money; none for the fractions alone.
std::vector<ComparedHeir> compareSchools(const HeirSelection& selection, bool spouseReturn,
                                         const std::optional<Fraction>& net = std::nullopt,
                                         std::span<const KinLine> kin = {});

}  // namespace qismator
