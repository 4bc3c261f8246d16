/*
 * Runs a case of successive deaths read from a file. The file is read under a size cap, its
 * settings are overridden by the command line, and then the chain is solved, the amounts settled
 * and a combined report printed as text or JSON. Failures inside are thrown as Refusal or
 * TooLargeError; only runCase turns them into a message and an exit status. A case with one death
 * is rerun through runCalculator with equivalent arguments, so it prints what the plain calculator
 * prints. Its JSON gets the chain's keys only when it has no obligatory bequest and no kin.
 */
#include "run_case.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "calculation.h"
#include "case_file.h"
#include "json_report.h"
#include "run_calculator.h"
#include "save_file.h"
#include "solution_text.h"
#include "successive_deaths.h"
#include "successive_deaths_report.h"

namespace qismator::cli {
namespace {

using cases::CaseFile;
using cases::SolvedCase;
using nlohmann::ordered_json;

constexpr std::string_view kProgram = "qismator-calc: ";

// The exit status and message that refuse carries up to runCase, which prints the message and
// returns the status.
struct Refusal {
    int status;
    std::string message;
};

[[noreturn]] void refuse(std::string message, int status = kBadArgument) {
    throw Refusal{status, std::move(message)};
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A case is a few hundred bytes; more than this is no case, and reading on
// (from /dev/zero, say) would only fill the memory.
constexpr std::size_t kLargestCase = 1 << 20;

// Read a piece at a time, so that a case of a few hundred bytes costs a few
// hundred bytes, and a device that never ends stops past the largest case.
std::string readWholeFile(const std::string& path) {
    std::string text;
    // Any text longer than kLargestCase, 1,048,576 bytes, is refused below rather than parsed.
    if (const std::error_code error = files::readFile(path, kLargestCase, text))
        refuse("cannot read " + inQuotes(path) + ": " + error.message());
    if (text.size() > kLargestCase)
        refuse(path + ": larger than a case can be (" + std::to_string(kLargestCase) + " bytes)");
    return text;
}

// The settings given on the command line beside the case override the
// file's. The command line's positions are settled in its own order already:
// a switch after --school overrides the school, one before it is overridden.
void overrideByTheCommandLine(CaseFile& file, const CalculatorRequest& request) {
    const CalculatorRequest::Given& given = request.given;
    // Each setting is copied only when the command line gave it; otherwise the file's value
    // stands.
    if (given.decimals) file.decimals = request.amounts.decimals;
    if (given.school) {
        file.school = request.school;
        // A school brings its law along, and for a law also the spouse return that the law sets.
        file.positions.law = request.positions.law;
        // A law sets the return to a spouse as well.
        if (isLaw(request.school)) file.positions.spouseReturn = request.positions.spouseReturn;
    }
    // Giving a school replaces the file's grandfather, shared-case and kindred positions with
    // those the parsed request settled, even when these switches were not given.
    if (given.school || given.grandfather) file.positions.grandfather = request.positions.grandfather;
    if (given.school || given.sharedCase) file.positions.sharedCase = request.positions.sharedCase;
    if (given.school || given.kindred) file.positions.kindred = request.positions.kindred;
    // This runs after the school's handling, so an explicit spouse return always wins over the one
    // a law set.
    if (given.spouseReturn) file.positions.spouseReturn = request.positions.spouseReturn;
}

// The keys a case adds: the combined base, each death's step, the persons
// with their money rounded and what each is paid.
void addChainKeys(ordered_json& report, const Chain& chain, const std::vector<ChainRow>& rows,
                  const ReportAmounts& amounts) {
    report["combined_base"] = chain.base;
    ordered_json deaths = ordered_json::array();
    for (std::size_t d = 0; d < chain.steps.size(); ++d) {
        const DeathStep& step = chain.steps[d];
        ordered_json death;
        death["base"] = step.base;
        // For the first step, d 0, these four keys are null; later steps give the deceased's id,
        // his parts, the relation and the gcd.
        death["deceased"] = d == 0 ? ordered_json(nullptr) : ordered_json(chain.persons[step.deceased].id);
        death["parts"] = d == 0 ? ordered_json(nullptr) : ordered_json(step.deceasedParts);
        death["relation"] = d == 0 ? ordered_json(nullptr) : ordered_json(relationName(step.relation));
        death["gcd"] = d == 0 ? ordered_json(nullptr) : ordered_json(step.gcd);
        death["multiplier"] = step.multiplier;
        death["heirs_multiplier"] = step.heirsMultiplier;
        death["combined_base"] = step.combinedBase;
        deaths.push_back(std::move(death));
    }
    report["deaths"] = std::move(deaths);
    // decimals govern how every money value below is written, as a whole number for 0 and as a
    // text otherwise.
    const int d = amounts.settlement.decimals;
    ordered_json persons = ordered_json::array();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ChainRow& row = rows[r];
        // payments.rows is indexed by the same r as rows, so it must hold one entry per chain row.
        const std::vector<std::int64_t>& paid = amounts.payments.rows[r];
        persons.push_back(
            {{"id", row.person->id},
             {"label", row.label},
             {"parts", row.parts},
             {"fraction", Fraction(row.parts, chain.base).text()},
             {"money", jsonMoney(row.money, d)},
             {"paid", row.money && !paid.empty() ? jsonMoney(paid.front(), d) : ordered_json(nullptr)}});
    }
    report["persons"] = std::move(persons);
    report["unassigned_parts"] = chain.unassigned;
}

// The same heirs and amounts as the calculator's own arguments.
std::vector<std::string> plainArguments(const CalculatorRequest& request, const CaseFile& file) {
    // Only the first death's heirs and kin are used; this is called only for a case of one death.
    std::vector<std::string> args = file.deaths.front().heirs;
    args.insert(args.end(), {"--estate", file.estate, "--debts", file.debts, "--bequest", file.bequest,
                             "--decimals", std::to_string(file.decimals)});
    if (file.bequestConsent) args.emplace_back("--bequest-consent");
    const Positions& p = file.positions;
    // --school, --law, --grandfather, --shared-case, --spouse-return and --kindred are placed so
    // that the file's own positions come after the school or law, since a later switch overrides
    // the school's default.
    args.insert(args.end(),
                {isLaw(file.school) ? "--law" : "--school", std::string(schoolKey(file.school)),
                 "--grandfather", std::string(positionKey(p.grandfather)), "--shared-case",
                 std::string(positionKey(p.sharedCase)), "--spouse-return", p.spouseReturn ? "yes" : "no"});
    if (request.json) args.emplace_back("--json");
    if (request.explain) args.emplace_back("--explain");
    if (request.exportPath) args.insert(args.end(), {"--export", *request.exportPath});
    args.insert(args.end(), {"--kindred", std::string(positionKey(p.kindred))});
    for (const KinLine& line : file.deaths.front().kin)
        args.push_back("--kin=" + kinPathText(line.path) + "=" + std::to_string(line.count));
    for (const PredeceasedChild& c : file.predeceased) {
        std::string children;
        if (c.sons > 0) children = "ibn=" + std::to_string(c.sons);
        // Two sons and one daughter give "ibn=2,bint=1"; daughters alone give "bint=1".
        if (c.daughters > 0)
            children += (children.empty() ? "bint=" : ",bint=") + std::to_string(c.daughters);
        args.push_back("--predeceased=" + std::string(keyOf(c.child)) + ":" + children);
    }
    return args;
}

int run(const CalculatorRequest& request, std::ostream& out, std::ostream& err) {
    const std::string& path = *request.casePath;
    // The whole text is read first, so a file that is too large is refused before parsing.
    const auto read = cases::readCaseFile(readWholeFile(path));
    if (const auto* refused = std::get_if<cases::CaseError>(&read)) refuse(path + ": " + refused->message);
    // A copy, so the overrides can change it.
    CaseFile file = std::get<CaseFile>(read);
    overrideByTheCommandLine(file, request);

    const auto solved = cases::solveCase(file);
    if (const auto* refused = std::get_if<cases::CaseError>(&solved)) refuse(path + ": " + refused->message);
    const EstateAmounts& given = std::get<SolvedCase>(solved).amounts;
    const Chain& chain = std::get<SolvedCase>(solved).chain;
    const std::vector<Solution>& solutions = std::get<SolvedCase>(solved).solutions;
    // The bequest is settled with the file's consent, which the command line does not override.
    const Settlement settlement = settle(given, file.bequestConsent);
    const std::vector<ChainRow> rows = chainRows(chain, settlement);
    const ReportAmounts amounts = chainAmounts(chain, settlement, rows);

    if (file.deaths.size() == 1) {
        // One death is a plain calculation.
        const std::vector<std::string> args = plainArguments(request, file);
        // The views point into args, which lives until runCalculator returns.
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream plainOut;
        // The output is captured so that its JSON can be parsed and extended; errors go straight
        // to err.
        const int status = runCalculator(views, plainOut, err);
        if (status != kDone) return status;
        // With an obligatory bequest the chain, which knows the heirs alone,
        // has nothing to add.
        if (!request.json || !file.predeceased.empty() || !file.deaths.front().kin.empty())
            return print(out, err, plainOut.str());
        // The calculator's own JSON is parsed and the chain's keys are appended after its keys.
        ordered_json report = ordered_json::parse(plainOut.str());
        addChainKeys(report, chain, rows, amounts);
        return print(out, err, report.dump(2) + "\n");
    }

    // As in the calculator, the export is written before anything is printed, and a failure ends
    // with kWriteFailed.
    if (request.exportPath) {
        if (const auto error = files::saveFile(*request.exportPath, chainReportText(rows, "\r\n")))
            refuse("cannot write " + inQuotes(*request.exportPath) + ": " + error.message(), kWriteFailed);
    }
    std::string text;
    if (request.json) {
        // A chain's JSON is built from the chain's keys, then decimals, amounts, payments and
        // positions; it has no rows or solution keys.
        ordered_json report;
        addChainKeys(report, chain, rows, amounts);
        report["decimals"] = settlement.decimals;
        report["amounts"] = jsonAmounts(amounts);
        report["payments"] = jsonPayments(amounts.payments, settlement.decimals);
        report["positions"] = jsonPositions(file.school, file.positions);
        text = report.dump(2) + "\n";
    } else {
        text = chainReportText(rows, "\n");
        // The amount lines appear only when an amount was given.
        if (!given.noAmount()) text += amountsText(amounts, chainPaymentLines(amounts, rows));
        if (request.explain) {
            text += "\n";
            for (const std::string& line : chainSolutionLines(chain, solutions, settlement))
                text += line + "\n";
        }
    }
    return print(out, err, text);
}

}  // namespace

int runCase(const CalculatorRequest& request, std::ostream& out, std::ostream& err) {
    try {
        // run reports failures only by throwing; both kinds are caught here.
        return run(request, out, err);
    } catch (const Refusal& refusal) {
        err << kProgram << refusal.message << '\n';
        return refusal.status;
    } catch (const TooLargeError& tooLarge) {
        err << kProgram << tooLarge.what() << '\n';
        return kNumbersTooLarge;
    }
}

}  // namespace qismator::cli
