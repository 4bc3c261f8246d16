// Starting another program by its bare command name, without waiting for it.
//
// The name is looked up in the running program's own folder first, then in
// the folders of PATH. The current folder is never searched: empty, "." and
// other relative PATH entries are skipped, so a program planted wherever the
// user happens to be cannot run in place of ours.
#pragma once

#include <QString>

namespace toolkit {

// The absolute path of the executable file that commandName names, or an
// empty string when there is none.
QString findCommand(const QString& commandName);

// Starts commandName with no arguments and returns as soon as the new
// process exists; it lives on after this one ends. On failure returns false
// and, when error is given, puts the system's reason there.
bool startDetached(const QString& commandName, QString* error);

}  // namespace toolkit
