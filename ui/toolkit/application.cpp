#include "application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace toolkit {

namespace {

// The Arabic face that Debian ships in fonts-noto-ui-core; its metrics suit
// widgets better than the reading faces that fontconfig would fall back on.
constexpr auto kArabicUiFont = "Noto Sans Arabic UI";

void loadQtArabicTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

void useArabicUiFont() {
    if (!QFontDatabase::families().contains(QString::fromLatin1(kArabicUiFont))) return;
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kArabicUiFont)});
    QApplication::setFont(font);
}

// Qt 6.4 lays the caption of a right-to-left push button over its icon, so
// the standard dialogs' buttons (save, cancel, OK) read cut off; they go
// without icons, as on most desktops.
class DialogButtonsWithoutIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void startApplication(QApplication& app) {
    loadQtArabicTexts(app);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setStyle(new DialogButtonsWithoutIcons);
    useArabicUiFont();
}

void terminate() { QCoreApplication::quit(); }

}  // namespace toolkit
