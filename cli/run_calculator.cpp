#include "run_calculator.h"

#include "arguments.h"
#include "calcule.h"
#include "help_text.h"
#include "json_report.h"
#include "report.h"
#include "save_file.h"

namespace qismator::cli {
namespace {

constexpr std::string_view kProgram = "qismator-calc: ";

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
        const std::vector<ReportRow> rows = reportRows(request.heirs, state, request.estate);
        // The file first: when it cannot be written, nothing is printed that a
        // script could take for the whole result.
        if (request.exportPath) {
            if (const auto error = files::saveFile(*request.exportPath, reportText(rows, "\r\n"))) {
                err << kProgram << "cannot write \"" << *request.exportPath << "\": " << error.message()
                    << '\n';
                return kExportFailed;
            }
        }
        if (request.json)
            out << jsonReport(state, request.estate, rows).dump(2) << '\n';
        else
            out << reportText(rows, "\n");
    } catch (const TooLargeError& tooLarge) {
        err << kProgram << tooLarge.what() << '\n';
        return kNumbersTooLarge;
    }
    return kDone;
}

}  // namespace qismator::cli
