/*
 * Adapts Qt paths and byte arrays to qismator::files saveFile and readFile, which take std::string
 * names and data, and turns any error code they return into an Arabic reason through systemReason.
 */
#include "text_file.h"

#include <QFile>

#include "save_file.h"
#include "system_reasons.h"

namespace toolkit {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    // encodeName gives the name's bytes as the file system expects them, so non-ASCII names
    // survive the std::string.
    const QByteArray name = QFile::encodeName(path);
    const std::error_code failure =
        qismator::files::saveFile(std::string(name.constData(), std::size_t(name.size())),
                                  std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (failure && error) *error = systemReason(failure);
    return !failure;
}

bool readWholeFile(const QString& path, qsizetype most, QByteArray& bytes, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    std::string text;
    const std::error_code failure = qismator::files::readFile(
        std::string(name.constData(), std::size_t(name.size())), std::size_t(most), text);
    if (failure) {
        if (error) *error = systemReason(failure);
        return false;
    }
    bytes = QByteArray(text.data(), qsizetype(text.size()));
    return true;
}

}  // namespace toolkit
