#include "process_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cerrno>

namespace toolkit {

namespace {

QStringList searchFolders() {
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry)) folders << entry;
    }
    return folders;
}

}  // namespace

QString findCommand(const QString& commandName) {
    // A name with a folder in it is not a command name; refusing it keeps
    // "./x" or "sub/x" from reaching the current folder.
    if (commandName.isEmpty() || commandName.contains(QLatin1Char('/'))) return {};
    for (const QString& folder : searchFolders()) {
        const QFileInfo candidate(QDir(folder).filePath(commandName));
        if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
    }
    return {};
}

bool startDetached(const QString& commandName, QString* error) {
    const QString program = findCommand(commandName);
    if (program.isEmpty()) {
        if (error) *error = qt_error_string(ENOENT);
        return false;
    }
    QProcess process;
    process.setProgram(program);
    if (process.startDetached()) return true;
    if (error) *error = process.errorString();
    return false;
}

}  // namespace toolkit
