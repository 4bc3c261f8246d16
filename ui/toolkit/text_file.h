// Writing a whole file so that a failure never costs the user an earlier
// copy: the bytes go to a temporary file beside the target, which takes the
// target's place only once everything has been written and flushed.
#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// Creates the file at path, or replaces it, with exactly these bytes; adds
// no extension and asks nothing. On failure returns false, leaves whatever
// was at path untouched and, when error is given, puts the system's reason
// there.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace toolkit
