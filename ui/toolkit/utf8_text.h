// Texts held as UTF-8 outside the windows (the heir catalogue, the report),
// as Qt strings.
#pragma once

#include <QString>
#include <string_view>

#include "heirs.h"

namespace toolkit {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption of the heir control with this key ("bint", "f3.bintibn1").
inline QString captionOf(std::string_view key) { return fromUtf8(qismator::findHeirKey(key)->caption); }

}  // namespace toolkit
