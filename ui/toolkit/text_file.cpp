#include "text_file.h"

#include <QSaveFile>

namespace toolkit {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Writing in place would leave a half-written file behind when the disk
    // fills or the folder refuses new files; better to fail and keep the old.
    file.setDirectWriteFallback(false);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error) *error = file.errorString();
    return written;
}

}  // namespace toolkit
