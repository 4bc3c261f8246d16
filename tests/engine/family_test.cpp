// A whole family given at once: every surviving relative, any number of male
// residuaries among them. The law's first step is the engine's: the nearest
// residuary takes the rest, and each relative who takes nothing is named with
// the one who excludes him, as the books name him.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calcule.h"
#include "case_text.h"
#include "lawful_selection.h"
#include "rulings.h"

namespace qismator {
namespace {

using enum HeirKind;
using R = ExclusionReason;

// The order in which the male residuaries are called to the rest follows
// from each kind's side, degree and strength in the table of kinds.
TEST(Family, ResiduariesAreCalledBySideThenDegreeThenStrength) {
    const std::vector<HeirKind> books = {ibn,     ibnibn,  ab,  jad,    akh1, akh2,
                                         ibnakh1, ibnakh2, am1, ibnam1, am2,  ibnam2};
    const auto order = residuariesNearestFirst();
    EXPECT_EQ(std::vector<HeirKind>(order.begin(), order.end()), books);
}

struct Excluded {
    HeirKind kind;
    HeirKind by;
    ExclusionReason why = R::nearerHeir;
};

TEST(Family, TheExcludedAreNamedWithWhoExcludesThem) {
    const Positions sharing = positionsOf(School::maliki);
    const struct {
        const char* name;
        const char* family;
        Positions positions;
        std::vector<HeirKind> inherit;
        std::vector<Excluded> excluded;
        // clang-format off
    } kCases[] = {
        {"the sons exclude brothers, sisters, nephews, the uncle and the cousins",
         "zawja om ibn=4 bint akh1 okht1=6 ibnakh1=3 am1 ibnam1=3", {},
         {zawja, om, ibn, bint},
         {{akh1, ibn}, {okht1, ibn}, {ibnakh1, ibn}, {am1, ibn}, {ibnam1, ibn}}},
        {"the paternal brother excludes the full brother's son", "akh2 ibnakh1", {},
         {akh2}, {{ibnakh1, akh2}}},
        {"the father excludes the grandfather and the brothers", "ab jad akh1=2 om", {},
         {ab, om}, {{jad, ab}, {akh1, ab}}},
        {"the son excludes the son's son and the son's daughter", "ibn ibnibn bintibn f3.bintibn1 zawj", {},
         {ibn, zawj}, {{ibnibn, ibn}, {bintibn1, ibn}}},
        {"the nearest remote residuary excludes the remoter ones",
         "ibnakh2 am1 ibnam1 am2 ibnam2 ibnakh1=2", {},
         {ibnakh1}, {{ibnakh2, ibnakh1}, {am1, ibnakh1}, {ibnam1, ibnakh1}, {am2, ibnakh1}, {ibnam2, ibnakh1}}},
        {"the uncle excludes his own son", "am1 ibnam1=3 ibnam2", {},
         {am1}, {{ibnam1, am1}, {ibnam2, am1}}},
        {"a full sister beside a daughter excludes the paternal brother and the nephew",
         "bint okht1 akh2 ibnakh1", {},
         {bint, okht1}, {{akh2, okht1, R::fullSisterResiduary}, {ibnakh1, okht1, R::fullSisterResiduary}}},
        {"a paternal sister beside a daughter excludes the paternal brother's son", "bint okht2 ibnakh2 am1", {},
         {bint, okht2}, {{ibnakh2, okht2, R::halfSisterResiduary}, {am1, okht2, R::halfSisterResiduary}}},
        {"the grandfather excludes the brothers by the default position", "jad akh1 okht1 ibnakh1", {},
         {jad}, {{akh1, jad, R::grandfatherPosition}, {okht1, jad, R::grandfatherPosition}, {ibnakh1, jad}}},
        {"under sharing he takes the rest with them, and excludes their sons", "jad akh1 okht1 ibnakh1", sharing,
         {jad, akh1, okht1}, {{ibnakh1, jad}}},
        {"beside the sharing grandfather the paternal brother is counted, then excluded", "jad akh1 akh2", sharing,
         {jad, akh1}, {{akh2, akh1, R::countedAgainstTheGrandfather}}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Rulings r = rule(testing::family(c.family), c.positions);
        for (HeirKind k : c.inherit) {
            SCOPED_TRACE(std::string(keyOf(k)));
            EXPECT_NE(r[k].status(), HeirStatus::excluded);
            EXPECT_EQ(r[k].excludedBy, none);
        }
        for (const Excluded& e : c.excluded) {
            SCOPED_TRACE(std::string(keyOf(e.kind)));
            EXPECT_EQ(r[e.kind].status(), HeirStatus::excluded);
            EXPECT_EQ(r[e.kind].excludedBy, e.by);
            EXPECT_EQ(r[e.kind].why, e.why);
        }
    }
}

// The shares of a family with several male residuaries are those of the
// family the radio buttons allow: its nearest residuary, and the siblings
// whom he excludes still counted against the mother.
TEST(Family, DividedAsItsNearestResiduaryAlone) {
    const struct {
        const char* family;
        const char* nearestAlone;
    } kCases[] = {
        {"zawja om ibn=4 bint akh1 okht1=6 ibnakh1=3 am1 ibnam1=3", "zawja om ibn=4 bint"},
        {"akh1=2 om ab", "om ab entered.akh1 nakh1=2"},
        {"akh2 ibnakh1", "akh2"},
        {"ab jad om zawj", "ab om zawj"},
        {"bint okht1 akh2 ibnakh1", "bint okht1 entered.akh2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        const ShareState family = calcule(testing::family(c.family));
        const ShareState alone = calcule(testing::heirs(c.nearestAlone));
        EXPECT_EQ(family.base, alone.base);
        EXPECT_EQ(family.share, alone.share);
    }
}

// Random families for the properties below, with no male residuary yet:
// each holder of a fixed share there one time in three (a husband or wives,
// as asked), the generations and counts at random, under a random position.
class Families {
public:
    explicit Families(unsigned seed) : rng_(seed) {}

    bool oneIn(unsigned n) { return rng_() % n == 0; }
    std::size_t below(std::size_t n) { return rng_() % n; }

    HeirSelection draw(bool HeirSelection::*spouse) {
        HeirSelection h;
        for (auto flag : {&HeirSelection::bint, &HeirSelection::bintibn, &HeirSelection::ab2,
                          &HeirSelection::jad2, &HeirSelection::om, &HeirSelection::jada,
                          &HeirSelection::okht1, &HeirSelection::okht2, spouse, &HeirSelection::akh3})
            h.*flag = oneIn(3);
        h.f3_bintibn1 = oneIn(2);
        h.f3_bintibn2 = oneIn(2);
        h.f1_ibnibn2 = oneIn(2);
        h.f1_ibnibn = !h.f1_ibnibn2;
        for (const CountInfo& c : kCounts) h.*c.count = 1 + static_cast<int>(below(3));
        return h;
    }

    const Positions& position() {
        static const Positions positions[] = {
            {}, positionsOf(School::hanafi), positionsOf(School::maliki), positionsOf(School::shafii)};
        return positions[below(4)];
    }

private:
    std::mt19937 rng_;
};

// Adding relatives whom the chosen residuary excludes changes nothing for
// those who inherit, whatever else is there and under every position. Only
// relatives who do not count against the mother are added: the remoter
// residuaries, the son's son beside the son, the grandfather beside the father.
TEST(Family, RemoterRelativesChangeNothing) {
    const auto order = residuariesNearestFirst();
    Families families(20261217u);
    for (int i = 0; i < 20000; ++i) {
        HeirSelection h = families.draw(&HeirSelection::zawj);
        const std::size_t chosen = families.below(order.size());
        h.null1 = false;
        h.*rowOf(order[chosen]).box = true;
        const Positions& p = families.position();

        HeirSelection more = h;
        for (std::size_t k = chosen + 1; k < order.size(); ++k) {
            const HeirKind kind = order[k];
            const bool addable = (kind >= ibnakh1) || (kind == ibnibn && order[chosen] == ibn) ||
                                 (kind == jad && order[chosen] == ab);
            if (addable && families.oneIn(2)) more.*rowOf(kind).box = true;
        }
        SCOPED_TRACE(testing::selectionText(h) + " + " + testing::selectionText(more));
        const ShareState alone = calcule(h, p);
        const ShareState family = calcule(more, p);
        ASSERT_EQ(family.base, alone.base);
        ASSERT_EQ(family.share, alone.share);
    }
}

// A family with any number of male residuaries, kept to what one residuary's
// radio buttons hold, is divided exactly as the family: the window's two ways
// in give one answer.
TEST(Family, TheNearestResiduaryAloneIsDividedAsTheFamily) {
    Families families(17122026u);
    for (int i = 0; i < 20000; ++i) {
        HeirSelection h = families.draw(&HeirSelection::zawja);
        for (HeirKind k : residuariesNearestFirst()) h.*rowOf(k).box = families.oneIn(4);
        h.null1 = true;
        for (HeirKind k : residuariesNearestFirst()) h.null1 = h.null1 && !(h.*rowOf(k).box);
        const Positions& p = families.position();

        const HeirSelection alone = nearestResiduaryAlone(h, p);
        int buttons = 0;
        for (HeirKind k : residuariesNearestFirst()) buttons += alone.*rowOf(k).box ? 1 : 0;
        SCOPED_TRACE(testing::selectionText(h));
        ASSERT_LE(buttons, alone.akh1 && alone.akh2 ? 2 : 1);
        const ShareState family = calcule(h, p), radio = calcule(alone, p);
        ASSERT_EQ(family.base, radio.base);
        ASSERT_EQ(family.share, radio.share);
    }
}

}  // namespace
}  // namespace qismator
