// The obligatory bequest in the report: a block before the heirs' rows, and
// every row, the heirs' too, over one common base of the whole estate, so
// that every person's parts add up to it.
//
// A son and a daughter, and a daughter who died before with a son, estate
// 400: as if alive she takes 1/4, which her son takes as a bequest; the son
// and the daughter divide the 3/4 left:
//
//   الوصية الواجبة
//   فرع البنت المتوفاة قبل المورث    4\1   100
//   ابن البنت                 1     4\1   100
//   الورثة
//   الابن                     1     4\2   200
//   البنت                     1     4\1   100
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "obligatory_bequest.h"
#include "report.h"
#include "settlement.h"
#include "share_state.h"

namespace qismator {

struct BequestBlockBranch {
    BequestBranch branch;
    int number = 0;                     // among the children of its kind, from 1; 0 when it is the only one
    Parts parts = 0;                    // the branch's parts of the common base
    std::optional<std::int64_t> money;  // the branch's money together, rounded
    std::vector<ReportRow> persons;     // its sons, then its daughters; none when not owed
    std::vector<std::vector<std::int64_t>> paid;  // for each person row, what each one is paid
};

struct BequestBlock {
    Parts base = 1;  // the common base of the whole estate
    std::vector<BequestBlockBranch> branches;
    Fraction asIfAliveTotal, total;
};

// Puts the heirs' state and rows, reckoned over their own base, over the
// common base of the whole estate (their money stays that of the net, which
// the settlement leaves them), and makes the block of the bequest with the
// money of what the debts leave; settlement none when nothing is divided.
BequestBlock bequestBlock(const ObligatoryBequest& bequest, ShareState& heirsState,
                          std::vector<ReportRow>& heirsRows, const std::optional<Settlement>& settlement);

// The block's lines, each as the report's four cells: its title, each
// branch and its persons, the cut to the third where there is one, and the
// heading of the heirs that follow.
std::vector<ReportCells> bequestCells(const BequestBlock& block);

// Labels.
inline constexpr std::string_view kBequestTitle = "الوصية الواجبة";
inline constexpr std::string_view kHeirsTitle = "الورثة";

}  // namespace qismator
