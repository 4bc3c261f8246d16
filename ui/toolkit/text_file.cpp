#include "text_file.h"

#include <QDir>
#include <QFile>

#include "save_file.h"

namespace toolkit {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    const std::error_code failure =
        qismator::files::saveFile(std::string(name.constData(), std::size_t(name.size())),
                                  std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (failure && error) {
        *error = QStringLiteral("Cannot write the file %1: %2")
                     .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure.message()));
    }
    return !failure;
}

}  // namespace toolkit
