// The ruling on a selection: each kind's fixed share, whether it takes the
// rest, and who excludes it and why, under the default positions and under
// the grandfather's sharing.
#include "rulings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "case_text.h"

namespace qismator {
namespace {

using enum HeirKind;
using R = ExclusionReason;

// One kind's expected ruling. The defaults let a row stop after the status: a residuary has no
// fraction, and a kind that is not excluded has no excluder and no reason, so those fields must
// also be empty in the ruling.
struct Expected {
    HeirKind kind;
    HeirStatus status;
    std::optional<ShareFraction> fraction = std::nullopt;
    HeirKind by = none;
    ExclusionReason why = R::none;
};

// Only the kinds listed in a row are checked; the rest of the ruling is left alone. A row may name
// the kind the ruling is stored under rather than the token typed: jad2 in the selection is
// checked as jad, ab2 as ab.
TEST(Rulings, EachKindItsShareAndWhoExcludesIt) {
    // Used by the one row that shows the maternal siblings still excluded by the grandfather under
    // these positions; every other row passes default-constructed positions.
    const Positions sharing = positionsOf(School::maliki);
    const struct {
        const char* name;
        const char* heirs;
        Positions positions;
        std::vector<Expected> kinds;
        // clang-format off
    } kCases[] = {
        {"the grandfather excludes the siblings by the default position", "om jad2 akh1 okht2", {},
         {{om, HeirStatus::fixed, ShareFraction{1, 6}},
          {jad, HeirStatus::residuary},
          {akh1, HeirStatus::excluded, {}, jad, R::grandfatherPosition},
          {okht2, HeirStatus::excluded, {}, jad, R::grandfatherPosition}}},
        {"under sharing he still excludes the maternal siblings", "jad akh3", sharing,
         {{jad, HeirStatus::residuary},
          {akh3, HeirStatus::excluded, {}, jad, R::nearerHeir}}},
        {"the father in his sixth's box beside a daughter", "bint ab2 akh1", {},
         {{bint, HeirStatus::fixed, ShareFraction{1, 2}},
          {ab, HeirStatus::fixed, ShareFraction{1, 6}},
          {akh1, HeirStatus::excluded, {}, ab, R::nearerHeir}}},
        {"two daughters leave the son's daughter nothing", "bint nbint=2 bintibn f3.bintibn1", {},
         {{bint, HeirStatus::fixed, ShareFraction{2, 3}},
          {bintibn1, HeirStatus::excluded, {}, bint, R::daughtersTookTwoThirds}}},
        {"a full sister residuary beside a daughter excludes the paternal brother", "bint okht1 akh2", {},
         {{okht1, HeirStatus::residuary},
          {akh2, HeirStatus::excluded, {}, okht1, R::fullSisterResiduary}}},
        {"two full sisters leave the paternal sister nothing", "okht1 nokht1=2 okht2", {},
         {{okht1, HeirStatus::fixed, ShareFraction{2, 3}},
          {okht2, HeirStatus::excluded, {}, okht1, R::fullSistersTookTwoThirds}}},
        {"the mother excludes the grandmother", "om jada", {},
         {{om, HeirStatus::fixed, ShareFraction{1, 3}},
          {jada, HeirStatus::excluded, {}, om, R::nearerHeir}}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Rulings r = rule(testing::heirs(c.heirs), c.positions);
        for (const Expected& e : c.kinds) {
            SCOPED_TRACE(std::string(keyOf(e.kind)));
            EXPECT_EQ(r[e.kind].status(), e.status);
            // fraction() is compared with an optional, so a kind without a fixed share must report
            // no fraction at all, not a zero one.
            EXPECT_EQ(r[e.kind].fraction(), e.fraction);
            EXPECT_EQ(r[e.kind].excludedBy, e.by);
            EXPECT_EQ(r[e.kind].why, e.why);
        }
    }
}

// The window's table of who excludes whom, whoever else is there.
TEST(Rulings, WhoAlwaysExcludesWhom) {
    // alwaysExcludes takes the excluder first, then the excluded kind, and answers for the pair
    // alone. The grandfather excludes the full sister under default positions but not under these,
    // though he still excludes the maternal brother; the full brother excludes the paternal sister
    // but not his full sister.
    const Positions notes, sharing = positionsOf(School::hanbali);
    EXPECT_TRUE(alwaysExcludes(jad, okht1, notes));
    EXPECT_FALSE(alwaysExcludes(jad, okht1, sharing));
    EXPECT_TRUE(alwaysExcludes(jad, akh3, sharing));
    EXPECT_TRUE(alwaysExcludes(ab, jad, sharing));
    EXPECT_TRUE(alwaysExcludes(akh1, okht2, notes));
    EXPECT_FALSE(alwaysExcludes(akh1, okht1, notes));
    EXPECT_FALSE(alwaysExcludes(ibn, jad, notes));
    EXPECT_TRUE(alwaysExcludes(om, jada, notes));
}

}  // namespace
}  // namespace qismator
