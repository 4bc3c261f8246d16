// Texts held as UTF-8 outside the windows (the heir catalogue, the report),
// as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace toolkit {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace toolkit
