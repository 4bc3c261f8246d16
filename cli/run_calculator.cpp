#include "run_calculator.h"

#include <cerrno>
#include <system_error>

#include "arguments.h"
#include "calcule.h"
#include "help_text.h"
#include "json_report.h"
#include "report.h"
#include "save_file.h"

namespace qismator::cli {
namespace {

constexpr std::string_view kProgram = "qismator-calc: ";

// Prints text and checks that it reached the output: a full disk or a closed
// standard output must not pass for a printed result.
int print(std::ostream& out, std::ostream& err, const std::string& text) {
    errno = 0;
    out << text << std::flush;
    if (out) return kDone;
    err << kProgram << "cannot write the output";
    if (errno != 0) err << ": " << std::generic_category().message(errno);
    err << '\n';
    return kWriteFailed;
}

}  // namespace

int runCalculator(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseArguments(args);
    if (const auto* refused = std::get_if<ArgumentError>(&parsed)) {
        err << kProgram << refused->message << '\n';
        return kBadArgument;
    }
    const CalculatorRequest& request = std::get<CalculatorRequest>(parsed);
    if (request.help) return print(out, err, helpText());

    try {
        const ShareState state = calcule(request.heirs);
        const std::vector<ReportRow> rows = reportRows(request.heirs, state, request.estate);
        // The file first: when it cannot be written, nothing is printed that a
        // script could take for the whole result.
        if (request.exportPath) {
            if (const auto error = files::saveFile(*request.exportPath, reportText(rows, "\r\n"))) {
                err << kProgram << "cannot write \"" << *request.exportPath << "\": " << error.message()
                    << '\n';
                return kWriteFailed;
            }
        }
        return print(
            out, err,
            request.json ? jsonReport(state, request.estate, rows).dump(2) + "\n" : reportText(rows, "\n"));
    } catch (const TooLargeError& tooLarge) {
        err << kProgram << tooLarge.what() << '\n';
        return kNumbersTooLarge;
    }
}

}  // namespace qismator::cli
