/*
 * Builds the obligatory bequest's block of the report and puts the heirs over the same base.
 * bequestBlock first finds the common base: the least common multiple of every heir's fraction of
 * the whole estate and of each grandchild's share. It then rewrites the heirs' ShareState and rows
 * over that base in place, and fills one BequestBlockBranch per predeceased child with parts,
 * money and person rows. When the debts are covered, payTheBequest splits the bequest's money to
 * the unit. bequestCells turns the finished block into the report's four-cell lines.
 */
#include "bequest_report.h"

#include <algorithm>
#include <numeric>

#include "money.h"
#include "text_template.h"

namespace qismator {
namespace {

// The child's branch and the grandchildren's labels, by the child's sex.
struct BranchWords {
    std::string_view branch, son, daughter, notOwed;
};
constexpr BranchWords kSonsBranch = {"فرع الابن المتوفى قبل المورث", "ابن الابن", "بنت الابن",
                                     "فرع الابن المتوفى قبل المورث%1: لا وصية لأولاده، لأنهم يرثون"};
constexpr BranchWords kDaughtersBranch = {"فرع البنت المتوفاة قبل المورث", "ابن البنت", "بنت البنت", ""};
const BranchWords& wordsOf(HeirKind child) { return child == HeirKind::ibn ? kSonsBranch : kDaughtersBranch; }

constexpr std::string_view kCutToAThird =
    "زادت أنصبة الأولاد المتوفين لو كانوا أحياء (%1) على الثلث، فردت الوصية إلى الثلث وقسم بين فروعهم بنسبة "
    "أنصبتهم";

Parts partsOver(const Fraction& f, Parts base) {
    const Fraction parts = f * Fraction(base);
    // When f times base is not whole, this calls BadCallError::raise instead of returning parts.
    if (!parts.isWhole()) BadCallError::raise("bequestBlock: parts not whole, base", base, 1);
    return static_cast<Parts>(parts.numerator());
}

// Every unit of the obligatory bequest paid, each person's exact money
// rounded down and the units left over to the largest remainders, the first
// in order on a tie.
void payTheBequest(BequestBlock& block, std::int64_t paidInAll, std::int64_t afterDebts) {
    struct Payee {
        std::size_t branch, row, person;
        Fraction remainder;
    };
    std::vector<Payee> payees;
    // left starts at the whole money to pay and loses each person's rounded-down part; what stays
    // is handed out one unit at a time.
    std::int64_t left = paidInAll;
    for (std::size_t b = 0; b < block.branches.size(); ++b) {
        BequestBlockBranch& branch = block.branches[b];
        branch.paid.assign(branch.persons.size(), {});
        for (std::size_t r = 0; r < branch.persons.size(); ++r) {
            const Fraction exact = Fraction(branch.persons[r].share, block.base) * Fraction(afterDebts);
            // Integer division of a non-negative fraction rounds down.
            const auto whole = static_cast<std::int64_t>(exact.numerator() / exact.denominator());
            // Each of the row's count persons gets its own entry, so a row of two grandsons is
            // paid as two people.
            for (int p = 0; p < branch.persons[r].count; ++p) {
                branch.paid[r].push_back(whole);
                payees.push_back({b, r, static_cast<std::size_t>(p), exact - Fraction(whole)});
                left -= whole;
            }
        }
    }
    // stable_sort keeps the order of branches, rows and persons among equal remainders. For
    // example, paidInAll 67 with two persons of exact 33 1/3 gives each 33 and leaves one unit,
    // and the first in order ends with 34.
    std::stable_sort(payees.begin(), payees.end(),
                     [](const Payee& a, const Payee& b) { return a.remainder > b.remainder; });
    // Each payee gets at most one extra unit, and the loop stops as soon as nothing is left.
    for (std::size_t i = 0; i < payees.size() && left > 0; ++i, --left)
        ++block.branches[payees[i].branch].paid[payees[i].row][payees[i].person];
}

}  // namespace

BequestBlock bequestBlock(const ObligatoryBequest& bequest, ShareState& heirsState,
                          std::vector<ReportRow>& heirsRows, const std::optional<Settlement>& settlement) {
    BequestBlock block{1, {}, bequest.asIfAliveTotal, bequest.total};
    // The heirs divide what the bequest leaves: each slot's fraction of the
    // whole estate is that of their own problem times what is left.
    const Fraction left = Fraction(1) - bequest.total;
    const Parts heirsBase = heirsState.base;
    // In the header's example the heirs' base is 3, with the son at 2 and the daughter at 1. With
    // 3/4 left, that gives 1/2 and 1/4 of the whole. The grandson's 1/4 adds nothing, so the base
    // is 4, with parts 2, 1 and 1.
    const auto ofTheWhole = [&](Parts parts) { return Fraction(parts, heirsBase) * left; };
    for (const Parts parts : heirsState.share)
        if (parts > 0)
            block.base = checkedLcm(block.base, static_cast<Parts>(ofTheWhole(parts).denominator()));
    for (const BequestBranch& branch : bequest.branches) {
        if (branch.child.sons > 0)
            block.base = checkedLcm(block.base, static_cast<Parts>(branch.perSon.denominator()));
        if (branch.child.daughters > 0)
            block.base = checkedLcm(block.base, static_cast<Parts>(branch.perDaughter.denominator()));
    }

    // Rewritten only after the base is final, since each conversion divides by it.
    for (Parts& parts : heirsState.share) parts = partsOver(ofTheWhole(parts), block.base);
    heirsState.base = block.base;
    // The heirs' state now adds up to the common base, with no remainder.
    heirsState.fixedTotal = block.base;
    heirsState.remainder = 0;
    for (ReportRow& row : heirsRows) {
        // Each row's own base is read before it is overwritten.
        row.share = partsOver(Fraction(row.share, row.base) * left, block.base);
        row.base = block.base;
    }

    // The money of what the debts leave, which the bequest is reckoned from.
    std::optional<Fraction> afterDebts;
    // With no settlement, or with debts not covered, afterDebts stays empty and every money field
    // of the block stays empty.
    if (settlement && settlement->debtsCovered) afterDebts = Fraction(settlement->estate - settlement->debts);
    const int decimals = settlement ? settlement->decimals : 0;
    const auto moneyOfParts = [&](Parts parts) -> std::optional<std::int64_t> {
        if (!afterDebts) return std::nullopt;
        return moneyOf(parts, *afterDebts, block.base);
    };
    // Index 0 counts sons and index 1 daughters, taken from the bool that tests HeirKind::bint.
    std::array<int, 2> ofKind{};  // how many sons and daughters died before
    for (const BequestBranch& branch : bequest.branches) ++ofKind[branch.child.child == HeirKind::bint];
    std::array<int, 2> seen{};
    for (const BequestBranch& branch : bequest.branches) {
        const bool daughter = branch.child.child == HeirKind::bint;
        // The number counts from 1 within its kind and stays 0 when the child is the only one of
        // that kind.
        BequestBlockBranch out{branch, ofKind[daughter] > 1 ? ++seen[daughter] : 0, 0, {}, {}, {}};
        const BranchWords& words = wordsOf(branch.child.child);
        // A branch that is not owed keeps parts 0, no money and no persons.
        if (branch.owed) {
            out.parts = partsOver(branch.share, block.base);
            out.money = moneyOfParts(out.parts);
            const auto person = [&](std::string_view label, int count, const Fraction& each,
                                    std::string_view key) {
                // A sex with no children gets no row.
                if (count == 0) return;
                const Parts parts = partsOver(each, block.base);
                out.persons.push_back({label, count, block.base, parts, moneyOfParts(parts), decimals, key});
            };
            person(words.son, branch.child.sons, branch.perSon, "ibnibn");
            person(words.daughter, branch.child.daughters, branch.perDaughter, "bintibn1");
        }
        block.branches.push_back(std::move(out));
    }
    // Runs after every branch exists, since it walks each person row of each branch.
    if (afterDebts) payTheBequest(block, settlement->obligatory, settlement->estate - settlement->debts);
    return block;
}

std::vector<ReportCells> bequestCells(const BequestBlock& block) {
    std::vector<ReportCells> lines = {{std::string(kBequestTitle), "", "", ""}};
    for (const BequestBlockBranch& b : block.branches) {
        const BranchWords& words = wordsOf(b.branch.child.child);
        const std::string number = b.number > 0 ? " (" + std::to_string(b.number) + ")" : "";
        if (!b.branch.owed) {
            // Only the son's branch has a not-owed text, into which the number is filled.
            lines.push_back({fill(words.notOwed, {number}), "", "", ""});
            continue;
        }
        // The decimals come from the first person row, or 0 when the branch has none.
        const int decimals = b.persons.empty() ? 0 : b.persons.front().decimals;
        // The third cell shows the base, a backslash, then the parts, as in "4\1".
        lines.push_back({std::string(words.branch) + number, "",
                         std::to_string(block.base) + "\\" + std::to_string(b.parts),
                         b.money ? moneyText(*b.money, decimals) : ""});
        for (const ReportRow& person : b.persons) lines.push_back(person.cells());
    }
    // A total below the as-if-alive total means the bequest was cut to the third.
    if (block.total < block.asIfAliveTotal)
        lines.push_back({fill(kCutToAThird, {block.asIfAliveTotal.text()}), "", "", ""});
    lines.push_back({std::string(kHeirsTitle), "", "", ""});
    return lines;
}

}  // namespace qismator
