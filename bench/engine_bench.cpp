// How long one calculation takes: calcule, the report rows and the amount
// lines below them for each of a fixed set of varied selections, and for each
// solved case of the textbook table (the workload calculators are compared
// on); the ruling, the worked solution and the whole calculation made by
// calculate() with its texts. The counter per_selection is the time of one selection, averaged over
// the whole set.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "arguments.h"
#include "calculation.h"
#include "calcule.h"
#include "report.h"
#include "report_amounts.h"
#include "solution.h"
#include "solution_text.h"
#include "textbook_cases.h"

namespace {

using namespace qismator;

// A fixed set: one male residuary (or none), any holders of fixed shares,
// either generation, counts mostly small and now and then up to 100.
std::vector<HeirSelection> varietyOfSelections(std::size_t n) {
    std::mt19937 rng(7u);
    const auto below = [&](unsigned k) { return rng() % k; };
    std::vector<bool HeirSelection::*> residuaries, fixedShares;
    for (const HeirKeyInfo& k : kHeirKeys) {
        if (k.column == HeirColumn::residuary) residuaries.push_back(k.flag);
        if (k.column == HeirColumn::fixedShare) fixedShares.push_back(k.flag);
    }
    std::vector<HeirSelection> selections(n);
    for (HeirSelection& h : selections) {
        h.null1 = false;
        h.*residuaries[below(residuaries.size())] = true;
        for (auto flag : fixedShares) h.*flag = below(3) == 0;
        h.f1_ibnibn2 = below(2) == 0;
        h.f1_ibnibn = !h.f1_ibnibn2;
        h.f3_bintibn1 = below(2) == 0;
        h.f3_bintibn2 = below(2) == 0;
        for (const CountInfo& c : kCounts) {
            const unsigned k = below(10);
            h.*c.count = k < 6 ? 1 : k < 9 ? 2 + below(4) : 1 + below(100);
        }
    }
    return selections;
}

const std::vector<HeirSelection>& selections() {
    static const std::vector<HeirSelection> all = varietyOfSelections(4096);
    return all;
}

// The families of the textbook's solved cases, read as the calculator reads
// its arguments.
std::vector<HeirSelection> textbookSelections() {
    std::vector<HeirSelection> out;
    for (const auto& c : testing::textbookCases()) {
        std::vector<std::string_view> args;
        for (std::string_view rest = c.args; !rest.empty();) {
            const std::size_t blank = rest.find(' ');
            args.push_back(rest.substr(0, blank));
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        }
        out.push_back(std::get<cli::CalculatorRequest>(cli::parseArguments(args)).heirs);
    }
    return out;
}

const std::vector<HeirSelection>& textbook() {
    static const std::vector<HeirSelection> all = textbookSelections();
    return all;
}

void perSelection(benchmark::State& state, std::size_t n) {
    state.counters["per_selection"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

void calculeAndReportEach(benchmark::State& state, const std::vector<HeirSelection>& workload) {
    // A bequest above the third, so that the money is a fraction of thirds.
    const Settlement settlement = settle({1000000, 1000, 500000}, false);
    for (auto _ : state) {
        for (const HeirSelection& h : workload) {
            const ShareState result = calcule(h);
            auto rows = reportRows(h, result, settlement);
            auto lines = amountLines(reportAmounts(settlement, rows));
            benchmark::DoNotOptimize(rows.data());
            benchmark::DoNotOptimize(lines.data());
            benchmark::ClobberMemory();
        }
    }
    perSelection(state, workload.size());
}

void calculeAndReport(benchmark::State& state) { calculeAndReportEach(state, selections()); }
BENCHMARK(calculeAndReport)->Unit(benchmark::kMicrosecond);

void textbookCases(benchmark::State& state) { calculeAndReportEach(state, textbook()); }
BENCHMARK(textbookCases)->Unit(benchmark::kMicrosecond);

// The worked solution of each selection, apart from the report.
void solutionOnly(benchmark::State& state) {
    for (auto _ : state) {
        for (const HeirSelection& h : selections()) {
            Solution solution = solve(h);
            benchmark::DoNotOptimize(solution.heirs.data());
            benchmark::ClobberMemory();
        }
    }
    perSelection(state, selections().size());
}
BENCHMARK(solutionOnly)->Unit(benchmark::kMicrosecond);

// The whole calculation as a report makes it: the engine, the rows, the
// amount lines, the worked solution and its text, per family.
void calculationWithSolution(benchmark::State& state) {
    const Settlement settlement = settle({1000000, 1000, 500000}, false);
    for (auto _ : state) {
        for (const HeirSelection& h : selections()) {
            const ShareState result = calcule(h);
            auto rows = reportRows(h, result, settlement);
            auto lines = amountLines(reportAmounts(settlement, rows));
            auto solution = solutionLines(solve(h), std::int64_t{1000000});
            benchmark::DoNotOptimize(rows.data());
            benchmark::DoNotOptimize(lines.data());
            benchmark::DoNotOptimize(solution.data());
            benchmark::ClobberMemory();
        }
    }
    perSelection(state, selections().size());
}
BENCHMARK(calculationWithSolution)->Unit(benchmark::kMicrosecond);

// The whole calculation as the window and the calculator make it, through
// the one call that rules once and runs the phases once for the report and
// the worked solution: the ruling, the rows, the settlement, the totals and
// payments and the solution, with the amount lines, the payments' lines and
// the solution's text made from it, per family.
void calculateWithSolution(benchmark::State& state) {
    const EstateAmounts amounts{1000000, 1000, 500000};
    for (auto _ : state) {
        for (const HeirSelection& h : selections()) {
            const Calculation calculation = calculate(h, amounts);
            auto settled = settledLines(calculation);
            auto totals = totalLines(calculation);
            auto payments = paymentLines(calculation);
            auto solution = solutionLines(calculation);
            benchmark::DoNotOptimize(settled.data());
            benchmark::DoNotOptimize(totals.data());
            benchmark::DoNotOptimize(payments.data());
            benchmark::DoNotOptimize(solution.data());
            benchmark::ClobberMemory();
        }
    }
    perSelection(state, selections().size());
}
BENCHMARK(calculateWithSolution)->Unit(benchmark::kMicrosecond);

// The ruling alone, which every calculation starts from.
void ruleOnly(benchmark::State& state) {
    for (auto _ : state) {
        for (const HeirSelection& h : selections()) {
            Rulings rulings = rule(h);
            benchmark::DoNotOptimize(rulings);
        }
    }
    perSelection(state, selections().size());
}
BENCHMARK(ruleOnly)->Unit(benchmark::kMicrosecond);

// The ruling of the textbook's families.
void ruleTextbook(benchmark::State& state) {
    for (auto _ : state) {
        for (const HeirSelection& h : textbook()) {
            Rulings rulings = rule(h);
            benchmark::DoNotOptimize(rulings);
        }
    }
    perSelection(state, textbook().size());
}
BENCHMARK(ruleTextbook)->Unit(benchmark::kMicrosecond);

// The textbook's families as a mufti's question form gives them: every
// remoter male residuary there too (brothers' sons, uncles, their sons),
// whom the ruling excludes and names with who excludes them.
const std::vector<HeirSelection>& wholeFamilies() {
    static const std::vector<HeirSelection> families = [] {
        std::vector<HeirSelection> out = textbook();
        for (HeirSelection& h : out) {
            h.ibnakh1 = h.ibnakh2 = h.am1 = h.ibnam1 = h.am2 = h.ibnam2 = true;
            h.null1 = false;
        }
        return out;
    }();
    return families;
}

void ruleWholeFamilies(benchmark::State& state) {
    for (auto _ : state) {
        for (const HeirSelection& h : wholeFamilies()) {
            Rulings rulings = rule(h);
            benchmark::DoNotOptimize(rulings);
        }
    }
    perSelection(state, wholeFamilies().size());
}
BENCHMARK(ruleWholeFamilies)->Unit(benchmark::kMicrosecond);

// The engine alone, for comparison.
void calculeOnly(benchmark::State& state) {
    for (auto _ : state) {
        for (const HeirSelection& h : selections()) {
            ShareState result = calcule(h);
            benchmark::DoNotOptimize(result);
        }
    }
    perSelection(state, selections().size());
}
BENCHMARK(calculeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
