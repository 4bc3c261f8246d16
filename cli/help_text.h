// What `qismator-calc --help` prints: the usage, and every heir key with its
// Arabic caption and the name of its count.
#pragma once

#include <string>

namespace qismator::cli {

std::string helpText();

}  // namespace qismator::cli
