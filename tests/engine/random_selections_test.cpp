// Properties that every calculation must keep, checked over many random
// selections: a share of one member never goes negative, the result is in
// lowest terms, and where anyone takes the rest of the estate the parts of
// all heirs fill the base; the worked solution ends on the same numbers, and
// names as excluding only the heir the law names; the payments add up to the
// estate.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

#include "calcule.h"
#include "case_text.h"
#include "lawful_selection.h"
#include "money.h"
#include "payments.h"
#include "positions.h"
#include "report.h"
#include "report_order.h"
#include "solution.h"
#include "solution_text.h"

namespace qismator {
namespace {

using namespace slot;

// The same sequence with every standard library: mt19937's output is fixed,
// and the distributions below are our own.
class Draw {
public:
    Draw() {
        for (const HeirKeyInfo& k : kHeirKeys) {
            if (k.column == HeirColumn::residuary && k.key != "null1") residuaries_.push_back(k.flag);
            if (k.column == HeirColumn::fixedShare) fixedShares_.push_back(k.flag);
        }
    }

    unsigned below(unsigned n) { return rng_() % n; }
    std::uint64_t below64(std::uint64_t n) { return ((std::uint64_t{rng_()} << 32) | rng_()) % n; }
    bool oneIn(unsigned n) { return below(n) == 0; }

    // Mostly 1, often a few, sometimes anything the count controls allow.
    int count() {
        const unsigned k = below(10);
        if (k < 6) return 1;
        if (k < 9) return 2 + static_cast<int>(below(4));
        return kMinCount + static_cast<int>(below(kMaxCount - kMinCount + 1));
    }

    HeirSelection selection() {
        HeirSelection h;
        // A quarter without a male residuary, so the return is well covered.
        if (!oneIn(4)) {
            h.null1 = false;
            h.*residuaries_[below(static_cast<unsigned>(residuaries_.size()))] = true;
        }
        for (auto flag : fixedShares_) h.*flag = oneIn(3);
        h.f1_ibnibn2 = oneIn(2);
        h.f1_ibnibn = !h.f1_ibnibn2;
        h.f3_bintibn1 = oneIn(2);
        h.f3_bintibn2 = oneIn(2);
        for (const CountInfo& c : kCounts) h.*c.count = count();
        // Now and then a sibling kind entered and cleared again.
        for (bool HeirSelection::EnteredSiblings::*kind :
             {&HeirSelection::EnteredSiblings::akh1, &HeirSelection::EnteredSiblings::akh2,
              &HeirSelection::EnteredSiblings::okht1, &HeirSelection::EnteredSiblings::okht2,
              &HeirSelection::EnteredSiblings::akh3})
            h.entered.*kind = oneIn(8);
        return h;
    }

private:
    std::mt19937 rng_{20240611u};
    std::vector<bool HeirSelection::*> residuaries_, fixedShares_;
};

// How many heirs each slot's parts go to, once every slot holds the parts
// of one member: the count of its class, 1 for a single person.
// clang-format off
constexpr std::array<int HeirSelection::*, kSlotCount> kHeads = {
    &HeirSelection::nbint,    &HeirSelection::f3_nbintibn1, nullptr, nullptr, nullptr, &HeirSelection::njada,
    &HeirSelection::nokht1,   &HeirSelection::nokht2,       nullptr, &HeirSelection::nzawja,
    &HeirSelection::nakh3,    &HeirSelection::f3_nbintibn2, &HeirSelection::Nibn, &HeirSelection::nibnibn,
    nullptr,                  nullptr,                      &HeirSelection::nakh1, &HeirSelection::nakh2,
    &HeirSelection::nibnakh1, &HeirSelection::nibnakh2,     &HeirSelection::nam1, &HeirSelection::nibnam1,
    &HeirSelection::nam2,     &HeirSelection::nibnam2};
// clang-format on

Parts headsOf(const HeirSelection& h, int k) { return kHeads[k] ? h.*kHeads[k] : 1; }

TEST(RandomSelections, SharesFillTheBaseInLowestTerms) {
    Draw draw;
    for (int i = 0; i < 200000; ++i) {
        const Rulings rulings = rule(draw.selection());
        const HeirSelection& h = rulings.heirs;
        auto [state, flags] = testing::runFirstTwoPhases(rulings);
        const Parts nonSpouseTotal = state.fixedTotal - state[zawj] - state[zawja];
        // Counts within the controls' range never take a number past 64 bits.
        ASSERT_NO_THROW(returnIncreaseAndReduce(rulings, state, flags)) << testing::selectionText(h);

        bool ok = state.base >= 1;
        for (Parts s : state.share)
            if (s < 0) ok = false;
        Parts common = state.base;
        for (Parts s : state.share) common = std::gcd(common, s);
        if (common != 1) ok = false;
        Parts filled = 0;
        for (int k = 0; k < kSlotCount; ++k)
            if (state.share[k] > 0) filled += state.share[k] * headsOf(h, k);
        // The rest of the estate goes to a residuary, to the sisters, or back
        // to the holders of fixed shares; only a spouse alone leaves it to nobody.
        const bool restTaken = !h.null1 || flags.sisterTookRemainder || nonSpouseTotal > 0;
        if (restTaken)
            ok = ok && filled == state.base;
        else
            ok = ok && filled == state[zawj] + state[zawja] * h.nzawja && filled < state.base;

        // The report shows every heir with parts, each row with its class's count.
        if (i % 8 == 0) {
            Parts reported = 0;
            for (const ReportRow& row : reportRows(h, state, 1000)) reported += row.share * row.count;
            ok = ok && reported == filled;
        }
        if (!ok) {
            ADD_FAILURE() << "selection " << i << " \"" << testing::selectionText(h) << "\": base "
                          << state.base << ", filled " << filled;
            for (int k = 0; k < kSlotCount; ++k)
                if (state.share[k] != 0)
                    ADD_FAILURE() << "  share[" << testing::slotName(Slot(k)) << "] " << state.share[k]
                                  << " x " << headsOf(h, k);
            return;
        }
    }
}

// Under every other set of positions too, the parts are whole, in lowest
// terms, and fill the base wherever someone takes the rest; the default
// positions give what calcule gives without them.
TEST(RandomSelections, EveryPositionFillsTheBaseInLowestTerms) {
    const Positions all[] = {positionsOf(School::maliki),
                             positionsOf(School::hanbali),
                             {GrandfatherPosition::excludes, SharedCasePosition::shares, true},
                             {GrandfatherPosition::shares, SharedCasePosition::shares, true}};
    for (const Positions& positions : all) {
        Draw draw;
        for (int i = 0; i < 30000; ++i) {
            const HeirSelection given = draw.selection();
            const Rulings r = rule(given, positions);
            const ShareState state = calcule(r);
            const HeirSelection& h = r.heirs;
            Parts filled = 0, common = state.base;
            bool ok = state.base >= 1;
            for (int k = 0; k < kSlotCount; ++k) {
                ok = ok && state.share[k] >= 0;
                common = std::gcd(common, state.share[k]);
                Parts heads = headsOf(h, k);
                // Siblings sharing with the grandfather are counted as the user gave them.
                if (r.grandfatherShares && (k == akh1 || k == akh2)) heads = k == akh1 ? h.nakh1 : h.nakh2;
                filled += state.share[k] * heads;
            }
            const bool restToNobody = r.residuary == HeirKind::none && !r.sistersTakeTheRest &&
                                      !r.spouseTakesTheRest && filled < state.base;
            ok = ok && common == 1 && (filled == state.base || restToNobody);
            ASSERT_TRUE(ok) << testing::selectionText(given) << ": base " << state.base << ", filled "
                            << filled;
        }
    }
}

// The worked solution ends on the engine's own answer: every heir's parts
// per person over the corrected base are the report's parts over its base,
// the base of the problem is a multiple of every fixed share's denominator,
// and the lines' parts with what goes to nobody fill the corrected base.
TEST(RandomSelections, TheSolutionEndsOnTheEnginesFractions) {
    Draw draw;
    for (int i = 0; i < 50000; ++i) {
        const HeirSelection given = draw.selection();
        const ShareState state = calcule(given);
        const Solution solution = solve(given);
        const std::string shown = testing::selectionText(given);

        Parts filled = solution.unassigned;
        std::vector<std::string_view> listed;
        for (const SolutionLine& line : solution.heirs) {
            SCOPED_TRACE(shown + ": " + std::string(line.key));
            const auto& kind = *std::find_if(reportKinds().begin(), reportKinds().end(),
                                             [&](const ReportKind& k) { return k.key == line.key; });
            const Parts engine = partsOf(kind, state);
            if (line.perHead > 0) {
                ASSERT_EQ(line.perHead * state.base, engine * solution.corrected);
            } else {
                ASSERT_LE(engine, 0);
            }
            if (line.fraction) {
                ASSERT_EQ(solution.asl % line.fraction->denominator, 0);
            }
            ASSERT_EQ(line.status == HeirStatus::excluded, !line.excludedBy.empty());
            ASSERT_FALSE(line.reason.empty());
            filled += line.parts;
            listed.push_back(line.key);
        }
        // Everyone with a share has a line.
        for (const ReportKind& kind : reportKinds()) {
            if (partsOf(kind, state) > 0) {
                ASSERT_NE(std::find(listed.begin(), listed.end(), kind.key), listed.end())
                    << shown << ": " << kind.key;
            }
        }
        ASSERT_EQ(filled, solution.corrected) << shown;
    }
}

// Under the other positions too the solution ends on the engine's answer.
TEST(RandomSelections, TheSolutionEndsOnTheEnginesFractionsUnderEveryPosition) {
    for (const Positions& positions :
         {positionsOf(School::maliki), positionsOf(School::hanbali),
          Positions{GrandfatherPosition::shares, SharedCasePosition::shares, true}}) {
        Draw draw;
        for (int i = 0; i < 15000; ++i) {
            const HeirSelection given = draw.selection();
            const ShareState state = calcule(given, positions);
            const Solution solution = solve(given, positions);
            Parts filled = solution.unassigned;
            for (const SolutionLine& line : solution.heirs) {
                const auto& kind = *std::find_if(reportKinds().begin(), reportKinds().end(),
                                                 [&](const ReportKind& k) { return k.key == line.key; });
                ASSERT_EQ(line.perHead * state.base, partsOf(kind, state) * solution.corrected)
                    << testing::selectionText(given) << ": " << line.key;
                ASSERT_FALSE(line.reason.empty()) << testing::selectionText(given) << ": " << line.key;
                filled += line.parts;
            }
            ASSERT_EQ(filled, solution.corrected) << testing::selectionText(given);
        }
    }
}

// Brackets in the worked solution hold only a number of heads, after a name
// that a colon, a comma or the end of the line closes ("الأخت الشقيقة (2):"),
// and no sentence goes on after a colon with "و" as though something came
// before.
TEST(RandomSelections, TheSolutionsBracketsCountHeads) {
    const auto bracketsHoldANumber = [](std::string_view line) {
        for (std::size_t open = line.find('('); open != std::string_view::npos;
             open = line.find('(', open + 1)) {
            std::size_t end = open + 1;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            if (end == open + 1 || end >= line.size() || line[end] != ')') return false;
            const std::string_view after = line.substr(end + 1);
            if (!after.empty() && !after.starts_with(":") && !after.starts_with("،")) return false;
        }
        return true;
    };
    for (const Positions& positions : {Positions{}, positionsOf(School::maliki)}) {
        Draw draw;
        for (int i = 0; i < 5000; ++i) {
            const HeirSelection given = draw.selection();
            for (const std::string& line : solutionLines(solve(given, positions), 1000)) {
                ASSERT_TRUE(bracketsHoldANumber(line)) << testing::selectionText(given) << ": " << line;
                ASSERT_EQ(line.find(": و"), std::string::npos)
                    << testing::selectionText(given) << ": " << line;
            }
        }
    }
}

// The whole numbers written in a line, in order ("5/18" gives 5 and 18).
std::vector<Parts> numbersIn(std::string_view line) {
    std::vector<Parts> out;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] < '0' || line[at] > '9') {
            ++at;
            continue;
        }
        Parts n = 0;
        for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) n = n * 10 + (line[at] - '0');
        out.push_back(n);
    }
    return out;
}

// Every number the worked solution's sentences say is one of its own: the
// base, the increase, the return's bases, each broken group's parts, heads
// and what it keeps, the kept numbers compared, the corrected base and each
// heir's parts; and the steps that multiply say products that hold.
TEST(RandomSelections, TheSolutionsNumbersAreItsData) {
    for (const Positions& positions : {Positions{}, positionsOf(School::maliki)}) {
        Draw draw;
        for (int i = 0; i < 20000; ++i) {
            const HeirSelection given = draw.selection();
            const Solution s = solve(given, positions);
            std::vector<Parts> known = {1,           s.asl,        s.awl.value_or(s.asl),     s.raddBase,
                                        s.corrected, s.multiplier, s.corrected / s.multiplier};
            // The mother's reason counts the siblings who reduce her, whether they inherit or not.
            known.insert(known.end(), {given.nakh1, given.nokht1, given.nakh2, given.nokht2, given.nakh3});
            for (const SolutionLine& line : s.heirs)
                known.insert(known.end(), {line.count, line.parts, line.perHead});
            for (const Correction& c : s.corrections)
                known.insert(known.end(), {c.parts, c.heads, c.multiplier, c.agreement});
            for (const MultiplierComparison& m : s.comparisons) {
                const Parts g = std::gcd(m.first, m.second);
                known.insert(known.end(), {m.first, m.second, m.result, g, m.first / g});
            }
            if (const auto& r = s.returnBases) {
                const Parts each = r->left / r->agreement;
                known.insert(known.end(),
                             {r->spouseBase, r->spouseParts, r->left, r->returnBase, r->times, r->agreement,
                              r->spouseBase * r->times, r->spouseParts * r->times, each});
                for (const auto& [key, parts] : r->returnParts)
                    known.insert(known.end(), {parts, parts * each});
            }
            if (const auto& g = s.grandfather)
                for (const Fraction& f : {g->sharing, g->thirdOfTheRest, g->sixth, g->thirdOfTheWhole})
                    known.insert(known.end(),
                                 {static_cast<Parts>(f.numerator()), static_cast<Parts>(f.denominator())});
            // The grandfather's chapter: the rest and its third, the groups
            // counted against him, the sisters' share, the portions, the
            // derived base and what it is reduced by.
            const GrandfatherSteps* steps = s.grandfatherSteps ? &*s.grandfatherSteps : nullptr;
            if (steps) {
                known.insert(known.end(),
                             {3, steps->rest, steps->thirdTimes, steps->shareTimes, steps->beforeShare,
                              steps->base, steps->grandfather, steps->siblings, steps->full, steps->paternal,
                              steps->derived, steps->reduction, steps->derived / s.multiplier,
                              steps->beforeCounted, s.asl * steps->thirdTimes});
                if (const auto& c = steps->counted)
                    known.insert(known.end(), {c->parts, c->heads, c->multiplier, c->agreement,
                                               steps->beforeCounted * c->multiplier});
            }
            const Parts derived = steps ? steps->derived : s.corrected;
            const std::string shown = testing::selectionText(given);
            std::size_t correctionsSaid = 0;
            for (const std::string& line : solutionLines(s, std::nullopt)) {
                const std::vector<Parts> numbers = numbersIn(line);
                for (Parts n : numbers)
                    ASSERT_NE(std::find(known.begin(), known.end(), n), known.end()) << shown << ": " << line;
                if (line.starts_with("انكسرت سهام") && line.find(" × ") != std::string::npos) {
                    // The grandfather and the siblings counted against him.
                    ASSERT_TRUE(steps && steps->counted) << shown << ": " << line;
                    EXPECT_EQ(numbers[0], steps->counted->parts) << shown << ": " << line;
                    EXPECT_EQ(numbers[1], steps->counted->heads) << shown << ": " << line;
                } else if (line.starts_with("انكسرت سهام")) {
                    // Its parts and heads, then what it keeps.
                    ASSERT_LT(correctionsSaid, s.corrections.size()) << shown << ": " << line;
                    const Correction& c = s.corrections[correctionsSaid++];
                    ASSERT_GE(numbers.size(), 3u) << shown << ": " << line;
                    EXPECT_EQ(numbers[0], c.parts) << shown << ": " << line;
                    EXPECT_EQ(numbers[1], c.heads) << shown << ": " << line;
                    EXPECT_EQ(numbers.back(), c.heads / std::gcd(c.parts, c.heads)) << shown << ": " << line;
                }
                if (line.starts_with("فتضرب المسألة") || line.starts_with("ولا تنقسم حصة الجد")) {
                    ASSERT_EQ(numbers.size(), 3u) << shown << ": " << line;
                    EXPECT_EQ(numbers[0] * numbers[1], numbers[2]) << shown << ": " << line;
                    EXPECT_EQ(numbers[2], derived) << shown << ": " << line;
                }
                // The grandfather's correction is derived, never only asserted.
                EXPECT_FALSE(line.starts_with("ولا تنقسم حصة الجد")) << shown << ": " << line;
                if (line.starts_with("فتضرب المسألة")) {
                    EXPECT_FALSE(s.corrections.empty()) << shown << ": " << line;
                }
                if (line.starts_with("وسهام الورثة كلها تتفق")) {
                    ASSERT_TRUE(steps) << shown << ": " << line;
                    // "بجزء من 11" names a number of its own before the two bases.
                    ASSERT_GE(numbers.size(), 2u) << shown << ": " << line;
                    EXPECT_EQ(numbers[numbers.size() - 2], derived) << shown << ": " << line;
                    EXPECT_EQ(numbers.back(), s.corrected) << shown << ": " << line;
                    EXPECT_EQ(derived, s.corrected * steps->reduction) << shown << ": " << line;
                }
                if (line.find(" × ") != std::string::npos && line.find(" = ") != std::string::npos) {
                    // "a × b = c", once or more in the line.
                    for (std::size_t at = line.find(" × "); at != std::string::npos;
                         at = line.find(" × ", at + 1)) {
                        const std::vector<Parts> left = numbersIn(std::string_view(line).substr(0, at));
                        const std::vector<Parts> right = numbersIn(std::string_view(line).substr(at));
                        ASSERT_FALSE(left.empty());
                        ASSERT_GE(right.size(), 2u);
                        EXPECT_EQ(left.back() * right[0], right[1]) << shown << ": " << line;
                    }
                }
            }
            EXPECT_EQ(correctionsSaid, s.corrections.size()) << shown;
            // Beside the grandfather the steps end on the calculation's own
            // base: the derived one, or reduced to it, and said so.
            if (steps) {
                EXPECT_EQ(steps->derived, s.corrected * steps->reduction) << shown;
                const auto said = solutionLines(s, std::nullopt);
                const bool reductionSaid = std::any_of(said.begin(), said.end(), [](const std::string& line) {
                    return line.starts_with("وسهام الورثة كلها تتفق");
                });
                EXPECT_EQ(reductionSaid, steps->reduction > 1) << shown;
            }
        }
    }
}

// Whether the heir is alive in the family as the user gave it: the father
// and the grandfather in either of their boxes, the son's daughters by their
// generation. A sibling whose count alone was entered is not.
bool present(const HeirSelection& g, std::string_view key) {
    if (key == "ab") return g.ab || g.ab2;
    if (key == "jad") return g.jad || g.jad2;
    if (key == "bintibn1") return g.bintibn && g.f3_bintibn1;
    if (key == "bintibn2") return g.bintibn && g.f3_bintibn2;
    const HeirKeyInfo* info = findHeirKey(key);
    return info && g.*info->flag;
}

// The classical rules of exclusion, written here apart from the solution's
// own reasoning: who excludes each kind in this family, nearest first, or
// empty when nobody does. The grandfather excludes the siblings as the father
// does, the position the program follows; "jada" is the grandmother of either
// side, whom the mother excludes.
std::string_view excluderByLaw(std::string_view heir, const HeirSelection& g) {
    const auto has = [&](std::string_view key) { return present(g, key); };
    const bool femaleDescendant = has("bint") || has("bintibn1") || has("bintibn2");
    // Beside a female descendant a sister with no brother of her own takes
    // the rest, and excludes whom the brother of her kind would exclude.
    const bool fullSisterTakesTheRest = has("okht1") && !has("akh1") && femaleDescendant;
    const bool halfSisterTakesTheRest = has("okht2") && !has("akh2") && !has("okht1") && femaleDescendant;
    // The girls above the son's son's daughter take their two thirds.
    const bool girlsTakeTwoThirds =
        (has("bint") && (g.nbint >= 2 || has("bintibn1"))) || (has("bintibn1") && g.f3_nbintibn1 >= 2);
    const bool remote = heir == "ibnakh1" || heir == "ibnakh2" || heir == "am1" || heir == "ibnam1" ||
                        heir == "am2" || heir == "ibnam2";
    const bool sibling =
        heir == "akh1" || heir == "okht1" || heir == "akh2" || heir == "okht2" || heir == "akh3";

    struct Rule {
        bool applies;  // the rule is about this heir, in this family
        std::string_view by;
    };
    const Rule rules[] = {
        {heir == "ibnibn", "ibn"},
        {heir == "jad", "ab"},
        {heir == "jada", "om"},
        {heir == "bintibn1", "ibn"},
        {heir == "bintibn1" && g.nbint >= 2 && !has("ibnibn"), "bint"},
        {heir == "bintibn2", "ibn"},
        {heir == "bintibn2" && g.f1_ibnibn, "ibnibn"},
        {heir == "bintibn2" && girlsTakeTwoThirds && !(has("ibnibn") && g.f1_ibnibn2),
         has("bint") ? "bint" : "bintibn1"},
        {sibling || remote, "ibn"},
        {sibling || remote, "ibnibn"},
        {sibling || remote, "ab"},
        {sibling || remote, "jad"},
        {heir == "akh3", "bint"},
        {heir == "akh3", "bintibn1"},
        {heir == "akh3", "bintibn2"},
        {heir == "akh2" || heir == "okht2" || remote, "akh1"},
        {(heir == "akh2" || heir == "okht2" || remote) && fullSisterTakesTheRest, "okht1"},
        {heir == "okht2" && g.nokht1 >= 2 && !has("akh2"), "okht1"},
        {remote, "akh2"},
        {remote && halfSisterTakesTheRest, "okht2"},
    };
    for (const Rule& rule : rules)
        if (rule.applies && has(rule.by)) return rule.by;
    return {};
}

// Every heir the solution calls excluded is excluded by the law, by the
// nearest heir the law names, and that heir is in the family and not himself
// excluded; every heir the law excludes is called excluded, and nobody the
// law excludes inherits.
TEST(RandomSelections, TheSolutionNamesWhomTheLawExcludes) {
    Draw draw;
    for (int i = 0; i < 50000; ++i) {
        const HeirSelection given = draw.selection();
        // A son's daughter with no generation chosen is no heir the law knows.
        if (given.bintibn && !given.f3_bintibn1 && !given.f3_bintibn2) continue;
        const Solution solution = solve(given);
        const std::string shown = testing::selectionText(given);
        for (const SolutionLine& line : solution.heirs) {
            SCOPED_TRACE(shown + ": " + std::string(line.key) + " " + line.reason);
            const std::string_view byLaw = excluderByLaw(line.key, given);
            if (line.perHead > 0) {
                ASSERT_EQ(byLaw, "");
                continue;
            }
            ASSERT_EQ(line.excludedBy, byLaw);
            if (byLaw.empty()) continue;
            const auto excluder = std::find_if(solution.heirs.begin(), solution.heirs.end(),
                                               [&](const SolutionLine& l) { return l.key == byLaw; });
            ASSERT_NE(excluder, solution.heirs.end());
            ASSERT_NE(excluder->status, HeirStatus::excluded);
            ASSERT_NE(excluder->status, HeirStatus::notChosen);
        }
    }
}

// Any amount that may be typed, in a currency of 0, 2 or 3 decimals: often
// small, sometimes as large as allowed.
EstateAmounts drawAmounts(Draw& draw) {
    EstateAmounts a;
    a.decimals = std::array{0, 2, 3}[draw.below(3)];
    const std::uint64_t largest = (kLargestWholeAmount + 1) * unitsPerWhole(a.decimals) - 1;
    const std::uint64_t limit =
        std::array<std::uint64_t, 4>{1001, 1000000, largest, largest + 1}[draw.below(4)];
    a.estate = static_cast<std::int64_t>(draw.oneIn(20) ? largest : draw.below64(limit));
    if (draw.oneIn(3)) a.debts = static_cast<std::int64_t>(draw.below64(a.estate + 2));
    if (draw.oneIn(2)) a.bequest = static_cast<std::int64_t>(draw.below64(a.estate + 1));
    return a;
}

// One who is paid out of the net, with his exact money and his payment.
struct Paid {
    Fraction exact;
    std::int64_t payment;
};

// The payments add up to the estate exactly; each is its exact money rounded
// down or, for some, up by one unit; and those rounded up have remainders no
// smaller than any rounded down, ties going to the first in the report's order.
TEST(RandomSelections, PaymentsAddUpToTheEstate) {
    Draw draw;
    for (int i = 0; i < 20000; ++i) {
        const HeirSelection h = lawfulSelection(draw.selection());
        const EstateAmounts given = drawAmounts(draw);
        const Settlement settlement = settle(given, draw.oneIn(2));
        const std::vector<ReportRow> rows = reportRows(h, calcule(h), settlement);
        const Payments p = payOut(settlement, rows);
        const std::string shown = testing::selectionText(h) + ", estate " + std::to_string(given.estate) +
                                  ", debts " + std::to_string(given.debts) + ", bequest " +
                                  std::to_string(given.bequest) + ", decimals " +
                                  std::to_string(given.decimals);
        SCOPED_TRACE(shown);
        ASSERT_EQ(p.debts + p.bequest + p.heirs + p.unassigned, given.estate);
        ASSERT_EQ(p.rows.size(), rows.size());
        if (!settlement.debtsCovered) continue;
        ASSERT_EQ(p.bequest, settlement.bequestPaid);
        ASSERT_LE(p.bequest, given.bequest);

        std::vector<Paid> paid;
        Parts assigned = 0, heirs = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(p.rows[r].size(), static_cast<std::size_t>(rows[r].count));
            for (std::int64_t payment : p.rows[r]) {
                paid.push_back(
                    {Fraction(rows[r].share) * Fraction(settlement.net) / Fraction(rows[r].base), payment});
                heirs += payment;
            }
            assigned += rows[r].share * rows[r].count;
        }
        const Parts base = rows.empty() ? 1 : rows.front().base;
        paid.push_back({Fraction(settlement.net) * Fraction(base - assigned) / Fraction(base), p.unassigned});
        ASSERT_EQ(heirs, p.heirs);

        // The last rounded up and the first rounded down, by remainder.
        const auto remainder = [](const Fraction& x) {
            return x - Fraction(x.numerator() / x.denominator(), 1);
        };
        std::optional<std::size_t> lastUp, firstDown;
        for (std::size_t k = 0; k < paid.size(); ++k) {
            const Fraction down(paid[k].exact.numerator() / paid[k].exact.denominator(), 1);
            const bool up = Fraction(paid[k].payment) != down;
            ASSERT_TRUE(!up || (Fraction(paid[k].payment) == down + 1 && !paid[k].exact.isWhole()))
                << "payee " << k;
            const Fraction rest = remainder(paid[k].exact);
            if (up && (!lastUp || rest <= remainder(paid[*lastUp].exact))) lastUp = k;
            if (!up && (!firstDown || rest > remainder(paid[*firstDown].exact))) firstDown = k;
        }
        if (lastUp && firstDown) {
            const Fraction upRest = remainder(paid[*lastUp].exact),
                           downRest = remainder(paid[*firstDown].exact);
            ASSERT_TRUE(upRest > downRest || (upRest == downRest && *lastUp < *firstDown))
                << "payee " << *lastUp << " rounded up before payee " << *firstDown;
        }
    }
}

}  // namespace
}  // namespace qismator
