// One calculation, made once for a report: the law's ruling on the
// selection, each class's parts of the common base, the worked solution,
// what comes out of the estate before the heirs, the report's rows with
// their money, and what is paid out. The window, its printed page and the
// calculator each show one, and none of them works any part out again.
//
// A husband and two full sisters, estate 1000:
//
//   Calculation c = calculate(heirs, EstateAmounts{.estate = 1000}, false);
//   c.rows              الأخت الشقيقة (2) 7\2 286, الزوج 7\3 429
//   c.amounts.total     1001, rounding 1; paid {286, 286}, {428}
//   c.solution          asl 6, awl 7, corrected 7
//
// With no amounts (std::nullopt) the estate is not divided: the rows keep
// their parts and have no money, and the solution gives parts only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "amounts.h"
#include "bequest_report.h"
#include "distant_kindred.h"
#include "heirs.h"
#include "obligatory_bequest.h"
#include "positions.h"
#include "report.h"
#include "report_amounts.h"
#include "rulings.h"
#include "settlement.h"
#include "share_state.h"
#include "solution.h"

namespace qismator {

struct Calculation {
    Rulings rulings;                     // who holds what, who takes the rest, who is excluded
    ShareState state;                    // each class's parts, as calcule leaves them
    Solution solution;                   // the worked solution, ending on the same parts
    std::optional<EstateAmounts> given;  // the amounts as given; none when nothing is divided
    ReportAmounts amounts;               // the settlement, the totals and the payments
    std::vector<ReportRow> rows;         // the report's rows, with their money
    // Under Egypt's law, the obligatory bequest to the children of children
    // who died before (obligatory_bequest.h): the two stages, and the
    // block before the rows; the rows and the state are then over the
    // common base of the whole estate, the ruling and the solution the
    // living heirs' own problem.
    std::optional<ObligatoryBequest> bequest;
    std::optional<BequestBlock> bequestBlock;
    // The distant kindred given (kin_lines.h), and each line's one person's
    // share of the estate, which is 0 where an heir other than a spouse
    // leaves them nothing; their rows follow the heirs'.
    std::vector<KinLine> kin;
    std::vector<Fraction> kinShares;
    bool kinInherit() const {
        for (const Fraction& f : kinShares)
            if (f > Fraction()) return true;
        return false;
    }

    const Settlement& settlement() const { return amounts.settlement; }
    // Whether any amount was given: then lines below the rows say where the estate goes.
    bool anyAmount() const { return given && !given->noAmount(); }
    // What the heirs divide, in the currency's minor unit, for the money of
    // the schools side by side: none when no amount is given or the debts
    // leave nothing, as for the rows.
    std::optional<std::int64_t> moneyToDivide() const {
        return anyAmount() ? settlement().moneyToDivide() : std::nullopt;
    }
};

// Rules on the selection under the positions, runs the phases once, works
// the solution out from them, settles the amounts (heirsConsent: the heirs
// allow a bequest above one third) and makes the report's rows and totals.
// Throws TooLargeError where the numbers would leave 64 bits.
Calculation calculate(const HeirSelection& heirs, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent = false, const Positions& positions = {});

// The same with the children who died before the deceased, whose own
// children may be owed the obligatory bequest; children that
// refusalOfPredeceased refuses raise BadCallError.
Calculation calculate(const HeirSelection& heirs, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions,
                      std::span<const PredeceasedChild> predeceased);

// The same with the distant kindred, who divide what the heirs leave when
// no heir but a spouse is there (distant_kindred.h): a spouse then keeps his
// share alone, the rest not returned to him.
Calculation calculate(const HeirSelection& heirs, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions,
                      std::span<const PredeceasedChild> predeceased, std::span<const KinLine> kin);

// The lines below the rows (report_amounts.h) from the estate to the net,
// which say what comes out before the heirs, and those after it, which sum
// the table up; both empty when no amount was given.
std::vector<AmountLine> settledLines(const Calculation& calculation);
std::vector<AmountLine> totalLines(const Calculation& calculation);

// What is paid out, where it differs from the money column; empty when no
// amount was given.
std::vector<std::string> paymentLines(const Calculation& calculation);

// The relatives who inherit nothing because a nearer one excludes them, a
// line each in the report's order, as the solution names them: "ابن الأخ
// الشقيق (3): محجوبون بالأبناء". Empty when nobody is excluded.
std::vector<std::string> excludedLines(const Calculation& calculation);

// The report's lines between its heading and the rows: the obligatory
// bequest's block (bequest_report.h), or none.
std::vector<ReportCells> linesBeforeTheRows(const Calculation& calculation);

// The worked solution in words (solution_text.h), with the money of what
// the heirs divide when the estate is divided.
std::vector<std::string> solutionLines(const Calculation& calculation);

}  // namespace qismator
