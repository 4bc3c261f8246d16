#include "run_calculator.h"

#include "arguments.h"
#include "calcule.h"
#include "help_text.h"
#include "json_report.h"
#include "replace_file.h"
#include "report.h"
#include "report_amounts.h"
#include "solution.h"
#include "solution_text.h"

namespace qismator::cli {
namespace {

constexpr std::string_view kProgram = "qismator-calc: ";

// The report text, then, when any amount was given, a blank line and the
// lines that say where the estate goes.
std::string reportWithAmounts(const std::vector<ReportRow>& rows, const ReportAmounts& amounts,
                              const EstateAmounts& given) {
    std::string text = reportText(rows, "\n");
    if (given.estate == 0 && given.debts == 0 && given.bequest == 0) return text;
    text += "\n";
    for (const AmountLine& line : amountLines(amounts)) text += line.text() + "\n";
    return text;
}

}  // namespace

int runCalculator(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseArguments(args);
    if (const auto* refused = std::get_if<ArgumentError>(&parsed)) {
        err << kProgram << refused->message << '\n';
        return kBadArgument;
    }
    const CalculatorRequest& request = std::get<CalculatorRequest>(parsed);
    if (request.help) {
        out << helpText();
        return kDone;
    }

    try {
        const ShareState state = calcule(request.heirs);
        const Settlement settlement = settle(request.amounts, request.bequestConsent);
        const std::vector<ReportRow> rows = reportRows(request.heirs, state, settlement);
        const ReportAmounts amounts = reportAmounts(settlement, rows);
        // The file first: when it cannot be written, nothing is printed that a
        // script could take for the whole result.
        if (request.exportPath) {
            if (const auto reason = replaceFile(*request.exportPath, reportText(rows, "\r\n"))) {
                err << kProgram << "cannot write \"" << *request.exportPath << "\": " << *reason << '\n';
                return kExportFailed;
            }
        }
        if (request.json) {
            nlohmann::ordered_json report = jsonReport(state, amounts, rows);
            report["solution"] = jsonSolution(solve(request.heirs));
            out << report.dump(2) << '\n';
        } else {
            out << reportWithAmounts(rows, amounts, request.amounts);
            if (request.explain) {
                const std::optional<Fraction> net =
                    settlement.debtsCovered ? std::optional(settlement.net) : std::nullopt;
                out << '\n';
                for (const std::string& line : solutionLines(solve(request.heirs), net)) out << line << '\n';
            }
        }
    } catch (const TooLargeError& tooLarge) {
        err << kProgram << tooLarge.what() << '\n';
        return kNumbersTooLarge;
    }
    return kDone;
}

}  // namespace qismator::cli
