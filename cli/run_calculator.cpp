/*
 * Runs the command-line calculator. It parses the arguments, hands a case file to runCase, and
 * otherwise calculates once and renders the same Calculation as either JSON or plain text. An
 * export file, when asked for, is written before anything is printed. print checks the stream, so
 * a failed write becomes an exit status. A refused argument, a failed write and a TooLargeError
 * each end with their own status and a message on err.
 */
#include "run_calculator.h"

#include <cerrno>
#include <system_error>

#include "arguments.h"
#include "calculation.h"
#include "compare_schools.h"
#include "help_text.h"
#include "json_report.h"
#include "money.h"
#include "position_texts.h"
#include "report.h"
#include "report_amounts.h"
#include "run_case.h"
#include "save_file.h"

namespace qismator::cli {
namespace {

constexpr std::string_view kProgram = "qismator-calc: ";

// The report text, then, when any amount was given, the amounts below it.
std::string reportWithAmounts(const Calculation& calculation) {
    // The screen text passes no excluded lines and uses "\n" endings; the export passes
    // excludedLines and uses "\r\n".
    std::string text = reportText(linesBeforeTheRows(calculation), calculation.rows, {}, "\n");
    if (!calculation.anyAmount()) return text;
    return text + amountsText(calculation.amounts, paymentLines(calculation));
}

// One heir's cell under one school: his fraction of the estate per person
// and, when an amount is divided, its money beside it ("5/18 (500)"); "0"
// for an heir who takes nothing under that school.
std::string comparedCell(const ComparedHeir& heir, std::size_t school, int decimals) {
    const ShareFraction& f = heir.perPerson[school];
    // A zero share prints as "0" even when a money value is present.
    if (f.numerator == 0) return "0";
    std::string cell = f.text();
    // money is set only when an amount is divided, so without one the cell is just the fraction.
    if (const auto& money = heir.money[school]) cell += " (" + moneyText(*money, decimals) + ")";
    return cell;
}

// The schools side by side, one line per heir: the heading, then each heir's
// cell under each school, "*" first where they differ.
std::string comparisonText(const std::vector<ComparedHeir>& heirs, int decimals) {
    namespace words = position_texts;
    std::string text = std::string(words::comparisonTitle) + "\n";
    text += "   |  " + std::string(words::heirHeading);
    for (School school : kSchools) text += "  |  " + std::string(words::schoolName(school));
    text += "\n";
    for (const ComparedHeir& heir : heirs) {
        // The three spaces take the place of the mark, so unmarked lines keep the columns aligned.
        text += heir.differs ? std::string(words::differsMark) + "  |  " : "   |  ";
        text += heir.label;
        // A count of one is left out; three persons show as " (3)".
        if (heir.count > 1) text += " (" + std::to_string(heir.count) + ")";
        // Cells follow kSchools, the same order as the heading.
        for (std::size_t school = 0; school < kSchools.size(); ++school)
            text += "  |  " + comparedCell(heir, school, decimals);
        text += "\n";
    }
    return text;
}

}  // namespace

std::string amountsText(const ReportAmounts& amounts, const std::vector<std::string>& payments) {
    // The leading newline gives a blank line between the rows and the amounts; payments get their
    // own blank line only when there are any.
    std::string text = "\n";
    for (const AmountLine& line : amountLines(amounts)) text += line.text() + "\n";
    if (!payments.empty()) text += "\n";
    for (const std::string& line : payments) text += line + "\n";
    return text;
}

int print(std::ostream& out, std::ostream& err, const std::string& text) {
    // errno is cleared so that a reason is named only when this write set one; a stream can fail
    // without errno, and then only the bare message is printed.
    errno = 0;
    out << text << std::flush;
    if (out) return kDone;
    err << kProgram << "cannot write the output";
    if (errno != 0) err << ": " << std::generic_category().message(errno);
    err << '\n';
    return kWriteFailed;
}

int runCalculator(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseArguments(args);
    // A refused argument stops everything before any output, with kBadArgument.
    if (const auto* refused = std::get_if<ArgumentError>(&parsed)) {
        err << kProgram << refused->message << '\n';
        return kBadArgument;
    }
    const CalculatorRequest& request = std::get<CalculatorRequest>(parsed);
    // Help is printed in place of any calculation, whatever else was asked.
    if (request.help) return print(out, err, helpText());
    // runCase reports its own errors and returns its own status.
    if (request.casePath) return runCase(request, out, err);

    try {
        // calculate may throw TooLargeError, which the catch below turns into kNumbersTooLarge.
        const Calculation calculation = calculate(request.heirs, request.amounts, request.bequestConsent,
                                                  request.positions, request.predeceased, request.kin);
        const std::vector<ReportRow>& rows = calculation.rows;
        // The file first: when it cannot be written, nothing is printed that a
        // script could take for the whole result.
        if (request.exportPath) {
            const std::string saved =
                reportText(linesBeforeTheRows(calculation), rows, excludedLines(calculation), "\r\n");
            if (const auto error = files::saveFile(*request.exportPath, saved)) {
                err << kProgram << "cannot write \"" << *request.exportPath << "\": " << error.message()
                    << '\n';
                return kWriteFailed;
            }
        }
        std::string text;
        if (request.json) {
            // The base report comes first; the solution, positions, bequest, kin and comparison
            // keys are added after it, which fixes their order in the ordered JSON.
            nlohmann::ordered_json report = jsonReport(calculation.state, calculation.amounts, rows);
            report["solution"] = jsonSolution(calculation.solution);
            report["positions"] = jsonPositions(request.school, request.positions);
            if (calculation.bequestBlock) addBequestKeys(report, calculation);
            if (!calculation.kin.empty()) addKinKeys(report, calculation);
            if (request.compare) {
                // net is empty when no amount is divided, and then no compare_money key is
                // written.
                const std::optional<std::int64_t> net = calculation.moneyToDivide();
                const std::vector<ComparedHeir> compared =
                    compareSchools(request.heirs, request.positions.spouseReturn, net, request.kin);
                report["compare"] = jsonComparison(compared);
                if (net)
                    report["compare_money"] =
                        jsonComparisonMoney(compared, calculation.settlement().decimals);
            }
            // The JSON is indented by two spaces and ends in a newline.
            text = report.dump(2) + "\n";
        } else {
            text = reportWithAmounts(calculation);
            if (request.explain) {
                text += "\n";
                for (const std::string& line : solutionLines(calculation)) text += line + "\n";
            }
            if (request.compare)
                text += "\n" + comparisonText(compareSchools(request.heirs, request.positions.spouseReturn,
                                                             calculation.moneyToDivide(), request.kin),
                                              calculation.settlement().decimals);
        }
        return print(out, err, text);
    } catch (const TooLargeError& tooLarge) {
        err << kProgram << tooLarge.what() << '\n';
        return kNumbersTooLarge;
    }
}

}  // namespace qismator::cli
