// Saving a file so that a reader never sees half of it: the text goes to a
// temporary file in the same folder, which is renamed over the target only
// when every byte has reached the disk. A failure leaves the target as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qismator::cli {

// Nothing on success; otherwise the system's reason, e.g. "Permission denied".
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes);

}  // namespace qismator::cli
