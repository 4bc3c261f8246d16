// The PDF command on a system without a font that has the Arabic letters:
// the test runs with a fontconfig configuration that lists no font at all.
#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>

#include "application.h"
#include "fonts.h"
#include "report_fixture.h"
#include "report_window.h"
#include "save_dialog_driver.h"
#include "window_test_support.h"

class NoArabicFontTest : public QObject {
    Q_OBJECT

private slots:
    void noFontHasTheArabicLetters() {
        QVERIFY2(!toolkit::hasArabicFont(), "FONTCONFIG_FILE should name tests/ui/raport/no_fonts.conf");
    }

    // A PDF of empty boxes is not saved: the error box names the package
    // that brings an Arabic font, before any file name is asked.
    void thePdfCommandNamesTheFontPackageAndSavesNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TFraport window;
        window.setReport(husbandAndTwoFullSisters());
        window.show();
        SaveDialogDriver user(dir.filePath("raport"));
        window_test::clickOn(window.findChild<QAbstractButton*>("pdfButton"));
        QCOMPARE(user.seen, QStringList{"errorBox"});
        const QString expected = QStringLiteral("لا يوجد في النظام خط عربي، فلم يحفظ الملف. ثبّت الحزمة ") +
                                 QChar(0x2066) + QStringLiteral("fonts-noto-ui-core") + QChar(0x2069);
        QVERIFY2(user.messageText == expected, window_test::textMismatch(user.messageText, expected));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    NoArabicFontTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "no_arabic_font_test.moc"
