// Reading the command line of the calculator into a selection of heirs and
// the amount to divide.
//
//   qismator-calc zawj okht1=2 --estate 1000
//
// turns on the husband and the full sisters, sets their count to 2, and
// divides 1000. The selection is taken literally: no heir is cleared because
// another excludes him; the engine's rules decide who inherits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "amounts.h"
#include "heirs.h"
#include "kin_lines.h"
#include "obligatory_bequest.h"
#include "positions.h"

namespace qismator::cli {

struct CalculatorRequest {
    HeirSelection heirs;
    EstateAmounts amounts;                  // the three amounts and the currency's decimals
    bool bequestConsent = false;            // the heirs allow a bequest above one third
    bool json = false;                      // print one JSON object instead of the report text
    bool explain = false;                   // print the worked solution after the report
    std::optional<std::string> exportPath;  // also save the report text file here
    std::optional<std::string> casePath;    // divide the case of successive deaths in this file
    bool help = false;                      // print the help and nothing else
    School school = School::notes;          // the school named by --school
    Positions positions;                    // its positions, as the switches after it change them
    bool compare = false;                   // also print the schools and the law side by side
    // The children who died before the deceased (--predeceased), whose own
    // children the Egyptian law gives an obligatory bequest.
    std::vector<PredeceasedChild> predeceased;
    // The distant kindred (--kin), who divide what the heirs leave.
    std::vector<KinLine> kin;

    // Which settings the command line gave, so that beside a case file it
    // overrides the file's own.
    struct Given {
        bool decimals = false, school = false, grandfather = false, sharedCase = false, spouseReturn = false,
             kindred = false;
    } given;
};

// Why the command line was refused, naming the argument at fault.
struct ArgumentError {
    std::string message;
};

std::variant<CalculatorRequest, ArgumentError> parseArguments(std::span<const std::string_view> args);

}  // namespace qismator::cli
