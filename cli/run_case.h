// `qismator-calc --case FILE`: a case of successive deaths read from its
// file and printed as one combined division of the first estate.
#pragma once

#include <ostream>

#include "arguments.h"

namespace qismator::cli {

// The request names the case's path; its options (--json, --explain,
// --export) apply to the combined report. A case of one death prints what
// the same heirs and amounts as arguments print; its JSON has the chain's
// keys beside.
int runCase(const CalculatorRequest& request, std::ostream& out, std::ostream& err);

}  // namespace qismator::cli
