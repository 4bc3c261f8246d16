// Successive deaths: chains from the books combined into one base, each
// death's problem the same as a plain calculation, the chains refused, and
// over random chains the combined parts and money adding up.
#include "successive_deaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "calcule.h"
#include "case_text.h"
#include "payments.h"
#include "positions.h"
#include "report_order.h"
#include "settlement.h"
#include "solution.h"
#include "successive_deaths_report.h"

namespace qismator {
namespace {

using testing::heirs;
using Same = std::vector<std::pair<std::string, std::string>>;

// One death after the first: the id of the person who dies, the heirs he leaves as heir text, and
// pairs (heir name in his problem, id of a person already met) that make the two the same person.
struct LaterDeath {
    const char* deceased;
    const char* heirs;
    Same same;
};

// One chain with its expected combined base, the holders' parts and the relation names, checked
// against what chainOf builds.
struct ChainCase {
    const char* name;
    const char* first;
    std::vector<LaterDeath> later;
    Parts base;
    const char* parts;      // each living holder "id=parts", in the order met
    const char* relations;  // each later death's relation
};

// Deaths are added in their listed order, since a later deceased, or a person he is made the same
// as (as "2:am1" in the fifth case), may be someone only an earlier death brought in.
Chain chainOf(const ChainCase& c) {
    Chain chain = startChain(solveProblem(heirs(c.first)));
    for (const LaterDeath& d : c.later) addDeath(chain, d.deceased, solveProblem(heirs(d.heirs)), d.same);
    return chain;
}

// Joins "id=parts" for each holder, space separated, in the order holders() gives. The refusal
// test also uses it to show that a refused death left the parts unchanged.
std::string partsText(const Chain& chain) {
    std::string out;
    for (const ChainPerson* p : chain.holders())
        out += (out.empty() ? "" : " ") + p->id + "=" + std::to_string(p->parts);
    return out;
}

// clang-format off
const std::vector<ChainCase> kChains = {
    {"mother, maternal sister, uncle; the sister leaves the mother and a son",
     "om akh3 am1", {{"1:akh3", "om ibn", {{"om", "1:om"}}}},
     36, "1:om=13 1:am1=18 2:ibn=5", "tabayun"},
    {"husband, mother, uncle; the husband leaves three full brothers",
     "zawj om am1", {{"1:zawj", "akh1 nakh1=3", {}}},
     6, "1:om=2 1:am1=1 2:akh1#1=1 2:akh1#2=1 2:akh1#3=1", "tamathul"},
    {"sister, grandmother, uncle; the uncle leaves a wife and a paternal brother",
     "okht1 jada am1", {{"1:am1", "zawja akh2", {}}},
     12, "1:jada=2 1:okht1=6 2:akh2=3 2:zawja=1", "tadakhul"},
    {"wife, two sons, a daughter; the wife leaves her father and the same children",
     "zawja ibn Nibn=2 bint", {{"1:zawja", "ab2 ibn Nibn=2 bint",
                                {{"ibn#1", "1:ibn#1"}, {"ibn#2", "1:ibn#2"}, {"bint", "1:bint"}}}},
     240, "1:ibn#1=94 1:ibn#2=94 1:bint=47 2:ab=5", "tabayun"},
    // Three deaths, the mother and the sister heirs again in each.
    {"wife, son, daughter; the son leaves them and an uncle; the daughter leaves them and a husband",
     "zawja ibn bint",
     {{"1:ibn", "om okht1 am1", {{"om", "1:zawja"}, {"okht1", "1:bint"}}},
      {"1:bint", "zawj om am1", {{"om", "1:zawja"}, {"am1", "2:am1"}}}},
     72, "1:zawja=37 2:am1=14 3:zawj=21", "tawafuq tadakhul"},
};
// clang-format on

TEST(SuccessiveDeaths, ChainsFromTheBooks) {
    for (const ChainCase& c : kChains) {
        SCOPED_TRACE(c.name);
        const Chain chain = chainOf(c);
        EXPECT_EQ(chain.base, c.base);
        EXPECT_EQ(partsText(chain), c.parts);
        std::string relations;
        // Starts at step 1 because step 0 is the first death, which has no earlier base to relate
        // to.
        for (std::size_t d = 1; d < chain.steps.size(); ++d)
            relations += (relations.empty() ? "" : " ") + std::string(relationName(chain.steps[d].relation));
        EXPECT_EQ(relations, c.relations);
    }
}

TEST(SuccessiveDeaths, TheStepsMultipliers) {
    // The fifth chain. The son's parts 14 and his problem's base 6 share a gcd of 2, so the old
    // base is multiplied by 6 / 2 = 3 (24 to 72) and the son's heirs by 14 / 2 = 7. The daughter's
    // 42 parts hold her base 6 exactly, so the multiplier is 1 and her heirs are multiplied by 42
    // / 6 = 7.
    const Chain chain = chainOf(kChains[4]);
    ASSERT_EQ(chain.steps.size(), 3u);
    const DeathStep& son = chain.steps[1];
    EXPECT_EQ(chain.persons[son.deceased].id, "1:ibn");
    EXPECT_EQ(son.deceasedParts, 14);
    EXPECT_EQ(son.base, 6);
    EXPECT_EQ(son.gcd, 2);
    EXPECT_EQ(son.multiplier, 3);
    EXPECT_EQ(son.heirsMultiplier, 7);
    EXPECT_EQ(son.combinedBase, 72);
    const DeathStep& daughter = chain.steps[2];
    EXPECT_EQ(daughter.deceasedParts, 42);
    EXPECT_EQ(daughter.multiplier, 1);
    EXPECT_EQ(daughter.heirsMultiplier, 7);
    // The mother: 23 before, 2 of the daughter's problem, 23 × 1 + 2 × 7.
    const StepShare& mother = daughter.shares.front();
    EXPECT_EQ(chain.persons[mother.person].id, "1:zawja");
    EXPECT_EQ(mother.before, 23);
    EXPECT_EQ(mother.inProblem, 2);
    EXPECT_EQ(mother.after, 37);
}

TEST(SuccessiveDeaths, Relations) {
    // The expected names in kChains pair these as equal with "tamathul", within with "tadakhul"
    // and sharing with "tawafuq".
    EXPECT_EQ(relationOf(6, 6), Relation::equal);
    EXPECT_EQ(relationOf(2, 6), Relation::within);
    EXPECT_EQ(relationOf(42, 6), Relation::within);
    EXPECT_EQ(relationOf(4, 6), Relation::sharing);
    EXPECT_EQ(relationOf(5, 6), Relation::prime);
    // A gcd of 1 gives prime even though 1 divides every number, as (7, 1) also shows.
    EXPECT_EQ(relationOf(1, 6), Relation::prime);
    EXPECT_EQ(relationOf(7, 1), Relation::prime);
}

// Each death's problem gives each person what a plain calculation of the
// same heirs gives him, over its own base.
TEST(SuccessiveDeaths, EachDeathAloneIsAPlainCalculation) {
    // Every heir text of every chain, each solved below as a problem of its own.
    std::vector<std::string> problems;
    for (const ChainCase& c : kChains) {
        problems.push_back(c.first);
        for (const LaterDeath& d : c.later) problems.push_back(d.heirs);
    }
    // Texts with no place in the chains, added so that more kinds of heirs are checked.
    problems.insert(problems.end(), {"zawj", "akh3 nakh3=2 okht1 nokht1=2 zawj om",
                                     "bint nbint=3 jada njada=2", "ab2 bint ibnibn f1.ibnibn2"});
    for (const std::string& text : problems) {
        SCOPED_TRACE(text);
        const HeirSelection h = heirs(text);
        const ShareState state = calcule(h);
        const SolvedProblem problem = solveProblem(h);
        for (const ReportKind& kind : reportKinds()) {
            const Parts plain = partsOf(kind, state);
            int persons = 0;
            for (const ProblemHeir& heir : problem.heirs) {
                if (heir.key != kind.key) continue;
                ++persons;
                // Both sides are cross-multiplied so that parts over different bases compare
                // without fractions. Each person of a kind must match the kind's plain parts, so
                // plain stands for one person's parts over state.base.
                EXPECT_EQ(heir.parts * state.base, plain * problem.base) << heir.name();
            }
            // The number of persons is checked only for a kind that takes something. A kind that
            // takes nothing is not held to countOf.
            if (plain > 0) {
                EXPECT_EQ(persons, countOf(kind, h)) << kind.key;
            }
        }
        // A chain of a single death keeps the problem's base and has just its first step.
        const Chain alone = startChain(problem);
        EXPECT_EQ(alone.base, problem.base);
        EXPECT_EQ(alone.steps.size(), 1u);
    }
}

// Each refusal must throw ChainError with exactly this message and leave every holder's parts as
// they were.
TEST(SuccessiveDeaths, ChainsThatCannotBeAreRefusedAndLeftAsTheyWere) {
    const struct {
        const char* deceased;
        const char* heirs;
        Same same;
        const char* message;
    } cases[] = {
        {"1:akh1", "ibn", {}, "\"1:akh1\" names nobody met before"},
        {"3:ibn", "ibn", {}, "\"3:ibn\" names nobody met before"},
        {"1:om", "ibn", {{"bint", "1:akh3"}}, "\"same\": \"bint\" is none of the deceased's heirs"},
        {"1:om",
         "ibn",
         {{"ibn", "1:akh1"}},
         "\"same\": \"ibn\" is made the same as \"1:akh1\", who names nobody met before"},
        {"1:om", "akh1", {{"akh1", "1:om"}}, "\"same\": \"akh1\" is made the same as \"1:om\", who has died"},
        {"1:om",
         "akh1 nakh1=2",
         {{"akh1#1", "1:am1"}, {"akh1#2", "1:am1"}},
         "\"same\": \"1:am1\" is made the same as two of the heirs"},
        {"1:om",
         "ibn bint",
         {{"bint", "1:am1"}},
         "\"same\": \"bint\" is made the same as \"1:am1\", who is of the other sex"},
        {"1:om", "zawja ibn", {}, "\"1:om\" is a woman, and leaves a husband, not a wife"},
        {"1:am1", "zawj", {}, "\"1:am1\" is a man, and leaves a wife, not a husband"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Rebuilt for each case, so a refusal that did change the chain could not spill into the
        // next case.
        Chain chain = chainOf(kChains[0]);  // 1:om, 1:akh3 dead, 1:am1, 2:ibn
        const Chain before = chain;
        try {
            addDeath(chain, c.deceased, solveProblem(heirs(c.heirs)), c.same);
            // Reached only when addDeath returned without throwing.
            ADD_FAILURE() << "not refused";
        } catch (const ChainError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(partsText(chain), partsText(before));
    }
    // The dead, and a person who takes nothing.
    Chain chain = chainOf(kChains[0]);
    // 1:akh3 died in the chain's second death, so he cannot die again.
    EXPECT_THROW(addDeath(chain, "1:akh3", solveProblem(heirs("ibn")), {}), ChainError);
    Chain excluded = startChain(solveProblem(heirs("ibn akh3")));
    // In "ibn akh3" the brother holds no parts, and a person with no parts cannot be the deceased
    // of a later death.
    EXPECT_THROW(addDeath(excluded, "1:akh3", solveProblem(heirs("ibn")), {}), ChainError);
    // A person excluded in the first death is still a person who may inherit in a later one.
    EXPECT_NO_THROW(addDeath(excluded, "1:ibn", solveProblem(heirs("akh3")), {{"akh3", "1:akh3"}}));
    // The son is dead and no longer listed, and the brother, now sole heir, holds the one part.
    EXPECT_EQ(partsText(excluded), "1:akh3=1");
}

// Random families, small enough counts that a few deaths stay in range.
class Draw {
public:
    // n must be above zero. The result lies in [0, n).
    unsigned below(unsigned n) { return rng_() % n; }

    // A random selection. In three draws of four, null1 is cleared and one residuary is set. Each
    // fixed-share flag is set with a chance of one in three, and each count is drawn from 1 to 3.
    HeirSelection selection() {
        HeirSelection h;
        // Pointers to the bool members, sorted by column from kHeirKeys. null1 and null2 are left
        // out of both lists.
        std::vector<bool HeirSelection::*> residuaries, fixed;
        for (const HeirKeyInfo& k : kHeirKeys) {
            if (k.column == HeirColumn::residuary && k.key != "null1") residuaries.push_back(k.flag);
            if (k.column == HeirColumn::fixedShare && k.key != "null2") fixed.push_back(k.flag);
        }
        if (below(4) != 0) {
            h.null1 = false;
            h.*residuaries[below(static_cast<unsigned>(residuaries.size()))] = true;
        }
        for (auto flag : fixed) h.*flag = below(3) == 0;
        // Both spouses may be drawn; the wife is then dropped so that only one is kept.
        if (h.zawj && h.zawja) h.zawja = false;
        h.f3_bintibn1 = below(2) == 0;
        for (const CountInfo& c : kCounts) h.*c.count = 1 + static_cast<int>(below(3));
        return h;
    }

private:
    // A fixed seed, so every run draws the same chains, and a failing "chain i" comes back on the
    // next run.
    std::mt19937 rng_{20261217u};
};

// Over random chains under random positions, the parts add up to the
// combined base; and with random amounts and decimals the payments add up to
// the estate, each payment being the person's exact money rounded down or up
// by one unit, and the units rounded up going to the largest remainders.
TEST(SuccessiveDeaths, RandomChainsAddUpToTheCombinedBaseAndTheEstate) {
    Draw draw;
    int chains = 0;
    for (int i = 0; i < 3000; ++i) {
        // A random school's positions with spouseReturn drawn separately. The lambda below applies
        // the same positions to every death of the chain.
        Positions positions = positionsOf(kSchools[draw.below(kSchools.size())]);
        positions.spouseReturn = draw.below(2) == 0;
        const auto solved = [&](const HeirSelection& h) { return solveProblem(h, positions); };
        Chain chain = startChain(solved(draw.selection()));
        try {
            // Between one and four later deaths, each dying person drawn from the current holders.
            for (int d = 1 + static_cast<int>(draw.below(4)); d > 0; --d) {
                const std::vector<const ChainPerson*> living = chain.holders();
                // Stops early once nobody holds parts, since only a holder may die.
                if (living.empty()) break;
                const ChainPerson& dying = *living[draw.below(static_cast<unsigned>(living.size()))];
                const std::string deceased = dying.id;
                // A woman leaves no wife, a man no husband.
                HeirSelection h = draw.selection();
                // For any key but akh3, the spouse that addDeath refuses (a wife for a woman, a
                // husband for a man) is cleared. akh3 is left with both.
                if (dying.key != "akh3") (femaleKind(dying.key) ? h.zawja : h.zawj) = false;
                const SolvedProblem problem = solved(h);
                Same same;
                // Persons not dead and not the deceased, each offered at most once, because
                // addDeath refuses one person made the same as two heirs. Persons holding no parts
                // stay in, as the refusal test shows they may still inherit.
                std::vector<const ChainPerson*> free;
                for (const ChainPerson& p : chain.persons)
                    if (!p.dead && p.id != deceased) free.push_back(&p);
                const auto sameSex = [](std::string_view a, std::string_view b) {
                    return a == "akh3" || b == "akh3" || femaleKind(a) == femaleKind(b);
                };
                for (const ProblemHeir& heir : problem.heirs) {
                    // Each heir is tried for a match with a chance of one in four.
                    if (free.empty() || draw.below(4) != 0) continue;
                    const unsigned k = draw.below(static_cast<unsigned>(free.size()));
                    // A pair of different sexes is skipped rather than sent, since addDeath
                    // refuses it. akh3 counts as matching either sex.
                    if (!sameSex(heir.key, free[k]->key)) continue;
                    same.emplace_back(heir.name(), free[k]->id);
                    free.erase(free.begin() + k);
                }
                addDeath(chain, deceased, problem, same);
            }
        } catch (const TooLargeError&) {
            continue;
        }
        ++chains;
        // The unassigned parts are counted along with the holders', so the sum must equal the
        // combined base exactly.
        Parts sum = chain.unassigned;
        for (const ChainPerson* p : chain.holders()) sum += p->parts;
        ASSERT_EQ(sum, chain.base) << "chain " << i;

        const int decimals = std::array{0, 2, 3}[draw.below(3)];
        const std::int64_t estate = 1 + static_cast<std::int64_t>(draw.below(100'000'000));
        // Debts and a bequest each appear in about a quarter of draws. The bequest is always below
        // the estate.
        const std::int64_t debts = draw.below(4) == 0 ? static_cast<std::int64_t>(draw.below(1000)) : 0;
        const std::int64_t bequest = draw.below(4) == 0 ? static_cast<std::int64_t>(draw.below(estate)) : 0;
        const Settlement settlement = settle({estate, debts, bequest, decimals}, draw.below(2) == 0);
        const std::vector<ChainRow> rows = chainRows(chain, settlement);
        const ReportAmounts amounts = chainAmounts(chain, settlement, rows);
        const Payments& paid = amounts.payments;
        // Every unit of the estate goes to debts, the bequest, the persons or the unassigned,
        // whatever the rounding.
        ASSERT_EQ(paid.debts + paid.bequest + paid.heirs + paid.unassigned, estate) << "chain " << i;
        ASSERT_EQ(paid.rows.size(), rows.size());
        // The exact money checks below rest on net being split by parts, so they run only when the
        // debts are covered.
        if (!settlement.debtsCovered) continue;

        // Every payee's exact money, in units: each person, then the distant kindred.
        std::vector<std::pair<Fraction, std::int64_t>> payees;
        std::int64_t toPersons = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(paid.rows[r].size(), 1u);
            // A person's exact money is net × parts / base as a Fraction. The unassigned share is
            // added as one more payee.
            payees.emplace_back(Fraction(settlement.net) * Fraction(rows[r].parts) / Fraction(chain.base),
                                paid.rows[r].front());
            toPersons += paid.rows[r].front();
        }
        payees.emplace_back(Fraction(settlement.net) * Fraction(chain.unassigned) / Fraction(chain.base),
                            paid.unassigned);
        ASSERT_EQ(toPersons, paid.heirs) << "chain " << i;
        ASSERT_EQ(toPersons + paid.unassigned, settlement.net) << "chain " << i;
        // 2 and -1 lie outside every remainder in [0, 1), so the first real value replaces them.
        // For example, exact 10 1/3 paid 10 gives a rounded-down remainder of 1/3, and exact 5 2/3
        // paid 6 gives a rounded-up remainder of 2/3. Then 1/3 <= 2/3 holds.
        Fraction smallestUp(2), largestDown(-1);
        for (const auto& [exact, payment] : payees) {
            const Fraction left = exact - Fraction(payment);
            ASSERT_TRUE(Fraction(-1) < left && left < Fraction(1)) << "chain " << i;
            // The fractional part of the exact money, whichever way it was rounded. An exact
            // payment (left 0) counts as neither up nor down.
            const Fraction remainder = left < Fraction(0) ? left + Fraction(1) : left;
            if (left < Fraction(0)) smallestUp = std::min(smallestUp, remainder);
            if (left > Fraction(0)) largestDown = std::max(largestDown, remainder);
        }
        ASSERT_TRUE(largestDown <= smallestUp) << "chain " << i;

        // Each person's money is rounded by itself: off by half a unit at most each.
        const Fraction most(static_cast<std::int64_t>(rows.size()));
        // The total rounding must satisfy |rounding| <= rows / 2, written as 2 × rounding within
        // ±rows so no division is needed.
        ASSERT_TRUE(amounts.rounding * Fraction(2) <= most && amounts.rounding * Fraction(-2) <= most);
    }
    EXPECT_GT(chains, 2500);
}

}  // namespace
}  // namespace qismator
