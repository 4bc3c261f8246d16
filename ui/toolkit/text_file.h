// Saving a file that the user chose, by the program's one rule for saving:
// an earlier copy is never lost, and a failure is never taken for success.
#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// Creates the file at path, or replaces it, with exactly these bytes; adds
// no extension and asks nothing. On failure returns false, leaves whatever
// was at path untouched and, when error is given, puts the system's reason
// there.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// Reads the file at path, at most a piece past `most` bytes, waiting while a
// save writes it in place. On failure returns false and puts the system's
// reason, in Arabic where it is a common one, in error.
bool readWholeFile(const QString& path, qsizetype most, QByteArray& bytes, QString* error);

}  // namespace toolkit
