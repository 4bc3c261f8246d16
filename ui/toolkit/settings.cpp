#include "settings.h"

#include <QSettings>

namespace toolkit {
namespace {

// Named here rather than taken from the application, so that the same file
// is read whatever the executable that builds the windows is called.
QSettings programSettings() { return QSettings(QStringLiteral("qismator"), QStringLiteral("qismator")); }

}  // namespace

QVariant remembered(const QString& key, const QVariant& fallback) {
    return programSettings().value(key, fallback);
}

void remember(const QString& key, const QVariant& value) { programSettings().setValue(key, value); }

}  // namespace toolkit
