/*
 * Runs one full calculation from the selected heirs and yields the Calculation the report reads.
 * The main calculate overload fixes the order of steps. The obligatory bequest comes first, from
 * the predeceased children, then the living heirs' rulings and phases and the kindred's division.
 * Next come the settlement of money with the report rows, the kindred's rows and the amounts. Last
 * is the bequest block, which rewrites the state and rows in place. The line functions below read
 * the finished Calculation, and those about money give nothing when no amount is set.
 */
#include "calculation.h"

#include "bequest_solution.h"
#include "calcule.h"
#include "kindred_solution.h"
#include "solution_text.h"

namespace qismator {

Calculation calculate(const HeirSelection& heirs, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions) {
    // Passes no predeceased children and, through the next overload, no kindred.
    return calculate(heirs, amounts, heirsConsent, positions, {});
}

Calculation calculate(const HeirSelection& given, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions,
                      std::span<const PredeceasedChild> predeceased) {
    return calculate(given, amounts, heirsConsent, positions, predeceased, {});
}

namespace {

// The kindred's share of what the heirs leave: the state put over a base
// that holds every kinsman's parts.
void divideAmongTheKindred(Calculation& c, const HeirSelection& heirs) {
    ShareState& state = c.state;
    c.kinShares = kindredShares(state, heirs, c.kin, c.rulings.positions.kindred);
    Parts base = state.base;
    for (const Fraction& share : c.kinShares)
        base = checkedLcm(base, static_cast<Parts>(share.denominator()));
    // The state is scaled only when the kindred inherit; otherwise it stays as the heirs' phases
    // left it.
    if (c.kinInherit()) scaleAllShares(state, base / state.base);
}

// Their rows after the heirs', over the same base, with the money of the same net.
void addKinRows(Calculation& c, const std::optional<Settlement>& settlement) {
    for (std::size_t i = 0; i < c.kin.size(); ++i) {
        const Fraction& share = c.kinShares[i];
        // Kindred who take nothing get no row; excludedLines lists them instead.
        if (!(share > Fraction())) continue;
        // When divideAmongTheKindred has scaled the state, its base holds this share's
        // denominator, so the product is whole.
        const auto parts = static_cast<Parts>((share * Fraction(c.state.base)).numerator());
        std::optional<std::int64_t> money;
        if (settlement && settlement->moneyToDivide())
            money = moneyOf(parts, *settlement->moneyToDivide(), c.state.base);
        const KinPath& path = c.kin[i].path;
        c.rows.push_back({kinLabel(path), c.kin[i].count, c.state.base, parts, money,
                          settlement ? settlement->decimals : 0, maleStep(path.back()) ? "ibn" : "bint"});
    }
}

}  // namespace

Calculation calculate(const HeirSelection& given, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& givenPositions,
                      std::span<const PredeceasedChild> predeceased, std::span<const KinLine> kin) {
    // The kindred come before the return to a spouse.
    Positions positions = givenPositions;
    // The positions are a copy, so turning off the spouse's return leaves the caller's positions
    // as given.
    if (!kin.empty()) positions.spouseReturn = false;
    std::optional<ObligatoryBequest> bequest;
    // The bequest is reckoned from the given heirs; its own heirs then replace them for every
    // later step.
    if (!predeceased.empty()) bequest = obligatoryBequest(given, predeceased, positions);
    // The living heirs divide their own problem: all the estate, or what the
    // bequest leaves.
    const HeirSelection heirs = bequest ? bequest->heirs : given;
    Calculation c{rule(heirs, positions), {}, {}, amounts, {}, {}, {}, {}, {kin.begin(), kin.end()}, {}};
    c.bequest = std::move(bequest);
    const PhaseResults phases = runPhases(c.rulings);
    c.state = phases.final;
    c.solution = solve(heirs, c.rulings, phases);
    // Done before the rows are made, so they take the scaled base.
    if (!c.kin.empty()) divideAmongTheKindred(c, heirs);
    std::optional<Settlement> settlement;
    if (amounts) {
        // A zero Fraction total means the settlement sets nothing aside for a bequest.
        settlement = settle(*amounts, heirsConsent, c.bequest ? c.bequest->total : Fraction());
        c.rows = reportRows(heirs, c.state, *settlement);
    } else {
        c.rows = reportRows(heirs, c.state);
    }
    addKinRows(c, settlement);
    // Reads the rows, the kindred's included, before bequestBlock rewrites them; bequestBlock
    // changes only their shares and bases, so their money stands.
    if (settlement) c.amounts = reportAmounts(*settlement, c.rows);
    // Last, because it rewrites c.state and c.rows over the common base.
    if (c.bequest) c.bequestBlock = bequestBlock(*c.bequest, c.state, c.rows, settlement);
    return c;
}

std::vector<AmountLine> settledLines(const Calculation& c) {
    if (!c.anyAmount()) return {};
    return settledLines(c.amounts);
}

std::vector<AmountLine> totalLines(const Calculation& c) {
    if (!c.anyAmount()) return {};
    return totalLines(c.amounts);
}

std::vector<std::string> paymentLines(const Calculation& c) {
    if (!c.anyAmount()) return {};
    return paymentLines(c.amounts, c.rows);
}

std::vector<std::string> excludedLines(const Calculation& c) {
    std::vector<std::string> lines;
    for (const SolutionLine& line : c.solution.heirs)
        if (line.status == HeirStatus::excluded) lines.push_back(heirReasonLine(line));
    // The kindred who take nothing: an heir besides a spouse is there, or a
    // nearer kinsman.
    for (std::size_t i = 0; i < c.kin.size(); ++i) {
        // Only kindred with a zero share are listed, with their count after the label when there
        // is more than one.
        if (c.kinShares[i] > Fraction()) continue;
        const bool many = c.kin[i].count > 1;
        std::string line(kinLabel(c.kin[i].path));
        if (many) line += " (" + std::to_string(c.kin[i].count) + ")";
        if (c.kinInherit())
            line +=
                many ? ": يحجبهم من هو أقرب منهم من ذوي الأرحام" : ": يحجبه من هو أقرب منه من ذوي الأرحام";
        else
            line += many ? ": من ذوي الأرحام، فلا يرثون مع وارث غير الزوجين"
                         : ": من ذوي الأرحام، فلا يرث مع وارث غير الزوجين";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ReportCells> linesBeforeTheRows(const Calculation& c) {
    if (!c.bequestBlock) return {};
    return bequestCells(*c.bequestBlock);
}

std::vector<std::string> solutionLines(const Calculation& c) {
    std::vector<std::string> lines;
    // Without c.given, the solution is written with no money.
    if (!c.given) {
        lines = solutionLines(c.solution, std::nullopt);
    } else {
        const Settlement& s = c.settlement();
        lines = solutionLines(c.solution, s.moneyToDivide(), takenFirst(s), s.decimals);
    }
    for (std::string& line : kindredSolutionLines(c)) lines.push_back(std::move(line));
    if (!c.bequestBlock) return lines;
    // The bequest's first stage before the heirs' new problem, and the
    // common base of all after it.
    std::vector<std::string> all(lines.begin(), lines.begin() + 1);  // the heading
    for (std::string& line : bequestStageLines(*c.bequestBlock)) all.push_back(std::move(line));
    all.insert(all.end(), lines.begin() + 1, lines.end());
    for (std::string& line : commonBaseLines(*c.bequestBlock, c.rows)) all.push_back(std::move(line));
    return all;
}

}  // namespace qismator
