#include "calculation.h"

#include "bequest_solution.h"
#include "calcule.h"
#include "solution_text.h"

namespace qismator {

Calculation calculate(const HeirSelection& heirs, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions) {
    return calculate(heirs, amounts, heirsConsent, positions, {});
}

Calculation calculate(const HeirSelection& given, const std::optional<EstateAmounts>& amounts,
                      bool heirsConsent, const Positions& positions,
                      std::span<const PredeceasedChild> predeceased) {
    std::optional<ObligatoryBequest> bequest;
    if (!predeceased.empty()) bequest = obligatoryBequest(given, predeceased, positions);
    // The living heirs divide their own problem: all the estate, or what the
    // bequest leaves.
    const HeirSelection heirs = bequest ? bequest->heirs : given;
    Calculation c{rule(heirs, positions), {}, {}, amounts, {}, {}, {}, {}};
    c.bequest = std::move(bequest);
    const PhaseResults phases = runPhases(c.rulings);
    c.state = phases.final;
    c.solution = solve(heirs, c.rulings, phases);
    std::optional<Settlement> settlement;
    if (amounts) {
        settlement = settle(*amounts, heirsConsent, c.bequest ? c.bequest->total : Fraction());
        c.rows = reportRows(heirs, c.state, *settlement);
        c.amounts = reportAmounts(*settlement, c.rows);
    } else {
        c.rows = reportRows(heirs, c.state);
    }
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
    return lines;
}

std::vector<ReportCells> linesBeforeTheRows(const Calculation& c) {
    if (!c.bequestBlock) return {};
    return bequestCells(*c.bequestBlock);
}

std::vector<std::string> solutionLines(const Calculation& c) {
    std::vector<std::string> lines;
    if (!c.given) {
        lines = solutionLines(c.solution, std::nullopt);
    } else {
        const Settlement& s = c.settlement();
        lines = solutionLines(c.solution, s.moneyToDivide(), takenFirst(s), s.decimals);
    }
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
