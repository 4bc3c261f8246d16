// The printed report: the PDF the window saves, read back with poppler's
// pdftotext, pdfinfo and pdffonts, and the print preview.
#include "printed_report.h"

#include <QAbstractButton>
#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "application.h"
#include "fonts.h"
#include "positions.h"
#include "report_fixture.h"
#include "report_window.h"
#include "save_dialog_driver.h"
#include "window_test_support.h"

Q_DECLARE_METATYPE(qismator::Positions)

namespace {

// The output of one of poppler's tools, or a failure that names what is
// missing: no test passes for want of a tool.
std::optional<QString> runTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        QTest::qFail(qPrintable(tool + " is missing: install poppler-utils (scripts/install-deps.sh)"),
                     __FILE__, __LINE__);
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + " failed: " + process.readAllStandardError()), __FILE__, __LINE__);
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, or of one of its pages, as lines. pdftotext gives
// Arabic in logical order but in its presentation forms (the joined shapes)
// and between directional marks; NFKC gives the letters back, and the marks
// go.
QStringList pdfLines(const QString& path, int page = 0) {
    QStringList arguments;
    if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    const auto text = runTool("pdftotext", arguments << path << "-");
    if (!text) return {};
    QString plain = text->normalized(QString::NormalizationForm_KC);
    plain.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F;
    });
    return plain.split('\n', Qt::SkipEmptyParts);
}

int pageCount(const QString& path) {
    const auto info = runTool("pdfinfo", {path});
    if (!info) return 0;
    for (const QString& line : info->split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

// The index of the first line that holds all the words, or -1.
qsizetype lineWith(const QStringList& lines, const QStringList& words) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return lines[i].contains(w); }))
            return i;
    return -1;
}

}  // namespace

class PrintedReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

    // Through the button and the save dialog: ".pdf" is added to a name
    // without an extension; one page, in the order of the page's parts.
    void savesThePrintedReportAsPdf_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "raport"
                                      << "raport.pdf";
        QTest::newRow("with .pdf") << "estate.pdf"
                                   << "estate.pdf";
        QTest::newRow("another extension") << "estate.v2"
                                           << "estate.v2";
    }
    void savesThePrintedReportAsPdf() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        TFraport window;
        window.setReport(husbandAndTwoFullSisters());
        window.show();
        SaveDialogDriver user(dir_->filePath(typed));
        window_test::clickOn(window.findChild<QAbstractButton*>("pdfButton"));
        QCOMPARE(user.seen, QStringList{"SDpdf"});
        QCOMPARE(user.offeredName, QStringLiteral("raport.pdf"));
        // The kind of file by its name; its pattern is kept from sight.
        QCOMPARE(user.filter, QStringLiteral("ملف PDF"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{saved});

        const QString path = dir_->filePath(saved);
        QVERIFY(contents(path).startsWith("%PDF"));
        QCOMPARE(pageCount(path), 1);
        const QStringList lines = pdfLines(path);
        // Title, date, what comes out before the heirs, the table, the
        // totals, what is paid, the solution, the positions followed and
        // the program.
        const qsizetype order[] = {
            lineWith(lines, {"تقرير قسمة التركة"}),
            lineWith(lines, {"التاريخ", QDate::currentDate().toString("yyyy-MM-dd")}),
            lineWith(lines, {"التركة", "1000"}),
            lineWith(lines, {"الباقي للورثة", "1000"}),
            lineWith(lines, {"الوريث"}),
            lineWith(lines, {"مجموع ما يأخذه الورثة", "1001"}),
            lineWith(lines, {"فرق التقريب", "1"}),
            lineWith(lines, {"ما يدفع فعلا"}),
            lineWith(lines, {"الزوج", "428"}),
            lineWith(lines, {"مجموع ما يدفع", "1000"}),
            lineWith(lines, {"أصل المسألة", "6"}),
            lineWith(lines, {"عالت المسألة من", "7"}),
            lineWith(lines, {"قسمت التركة على ما اختاره البرنامج"}),
            lineWith(lines, {"برنامج القسماطر 2.0"}),
        };
        const QString text = lines.join('\n');
        for (std::size_t i = 0; i < std::size(order); ++i) {
            QVERIFY2(order[i] >= 0, qPrintable(QString("part %1 missing from:\n%2").arg(i).arg(text)));
            if (i > 0) QVERIFY2(order[i] > order[i - 1], qPrintable(QString("part %1 out of order").arg(i)));
        }
        // The rows, between the headings and the total.
        const qsizetype headings = order[4], total = order[5];
        for (const QString& cell : QStringList{"الأخت الشقيقة", "286", "الزوج", "429"}) {
            const qsizetype at = lineWith(lines, {cell});
            QVERIFY2(at > headings && at < total, qPrintable(cell + " misplaced in:\n" + text));
        }
    }

    // Those a nearer relative excludes stand under the table and its
    // amounts, under their heading, before the solution; a page that
    // excludes nobody has no such heading.
    void listsTheExcludedUnderTheTable() {
        const QString path = dir_->filePath("raport.pdf");
        writeFile(path, reportPdf(sonExcludesTheSiblings(), QDate(2024, 5, 1)));
        const QStringList lines = pdfLines(path);
        const qsizetype order[] = {
            lineWith(lines, {"الوريث"}),
            lineWith(lines, {"مجموع ما يأخذه الورثة", "1000"}),
            lineWith(lines, {"المحجوبون"}),
            lineWith(lines, {"الأخ الشقيق", "محجوب بالابن"}),
            lineWith(lines, {"الأخت الشقيقة", "2", "محجوبتان بالابن"}),
            lineWith(lines, {"أصل المسألة"}),
        };
        const QString text = lines.join('\n');
        for (std::size_t i = 0; i < std::size(order); ++i) {
            QVERIFY2(order[i] >= 0, qPrintable(QString("part %1 missing from:\n%2").arg(i).arg(text)));
            if (i > 0) QVERIFY2(order[i] > order[i - 1], qPrintable(QString("part %1 out of order").arg(i)));
        }

        writeFile(path, reportPdf(husbandAndTwoFullSisters(), QDate(2024, 5, 1)));
        QCOMPARE(lineWith(pdfLines(path), {"المحجوبون"}), -1);
    }

    // Under Egypt's law the obligatory bequest's block stands in the table
    // before the heirs, as the window shows it.
    void theObligatoryBequestBeforeTheHeirs() {
        const qismator::HeirSelection heirs = [] {
            qismator::HeirSelection h;
            h.ibn = h.bint = true;
            h.null1 = false;
            return h;
        }();
        const std::vector<qismator::PredeceasedChild> daughter = {{qismator::HeirKind::bint, 1, 0}};
        const ReportContents report =
            reportContents(qismator::calculate(heirs, qismator::EstateAmounts{400}, false,
                                               qismator::positionsOf(qismator::School::egypt), daughter));
        const QString path = dir_->filePath("raport.pdf");
        writeFile(path, reportPdf(report, QDate(2024, 5, 1)));
        const QStringList lines = pdfLines(path);
        // After the heading, in this order; the amounts above the table
        // name the bequest too.
        qsizetype at = lines.indexOf(QStringLiteral("الوريث"));
        QVERIFY2(at >= 0, qPrintable(lines.join('\n')));
        for (const char* expected : {"الوصية الواجبة", "ابن البنت", "100", "الورثة", "الابن", "200"}) {
            at = lines.indexOf(QString::fromUtf8(expected), at + 1);
            QVERIFY2(at >= 0, qPrintable(QString::fromUtf8(expected) + " missing or out of order:\n" +
                                         lines.join('\n')));
        }
    }

    // The install script installs an Arabic font, which the PDF command looks
    // for before it saves.
    void theSystemHasAnArabicFont() { QVERIFY(toolkit::hasArabicFont()); }

    // The page says which positions the division followed: the program's
    // own, a school's, or the user's choice of them.
    void statesThePositionsFollowed_data() {
        using qismator::GrandfatherPosition;
        using qismator::SharedCasePosition;
        QTest::addColumn<int>("school");
        QTest::addColumn<qismator::Positions>("positions");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the program's") << int(qismator::School::notes) << qismator::Positions{}
                                       << "قسمت التركة على ما اختاره البرنامج من أقوال جمهور العلماء";
        QTest::newRow("maliki") << int(qismator::School::maliki)
                                << qismator::positionsOf(qismator::School::maliki)
                                << "قسمت التركة على أقوال المذهب المالكي: الجد يقاسم الإخوة، التشريك في "
                                   "المسألة المشركة، ذوو الأرحام بالتنزيل، لا رد على الزوجين.";
        QTest::newRow("egypt")
            << int(qismator::School::egypt) << qismator::positionsOf(qismator::School::egypt)
            << "قسمت التركة على القانون المصري (1943 و1946): الجد مع الإخوة على المادة 22، "
               "التشريك في المسألة المشركة، ذوو الأرحام بالقرابة، الرد على أحد الزوجين إذا انفرد.";
        QTest::newRow("hanafi and the return to a spouse")
            << int(qismator::School::hanafi)
            << qismator::Positions{GrandfatherPosition::excludes, SharedCasePosition::separate, true}
            << "قسمت التركة على أقوال اختارها المستخدم: الجد يحجب الإخوة، لا تشريك في المسألة المشركة، ذوو "
               "الأرحام بالتنزيل، الرد على أحد الزوجين إذا انفرد.";
    }
    void statesThePositionsFollowed() {
        QFETCH(int, school);
        QFETCH(qismator::Positions, positions);
        QFETCH(QString, sentence);
        ReportContents report = husbandAndTwoFullSisters();
        report.school = qismator::School(school);
        report.positions = positions;
        const QString text = printedReport(report, QDate(2024, 5, 1), nullptr)->toPlainText();
        QVERIFY2(text.contains(sentence), qPrintable(text));
    }

    // Every font the PDF uses travels with it.
    void fontsAreEmbedded() {
        const QString path = dir_->filePath("raport.pdf");
        writeFile(path, reportPdf(husbandAndTwoFullSisters(), QDate(2024, 5, 1)));
        const auto fonts = runTool("pdffonts", {path});
        QVERIFY(fonts);
        // A heading, a rule, then one font a line: name, type, encoding, and
        // "yes" or "no" for embedded, subset and Unicode map.
        const QStringList rows = fonts->split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!rows.isEmpty(), qPrintable(*fonts));
        for (const QString& row : rows) {
            const QStringList columns = row.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", qPrintable(*fonts));
        }
    }

    // More rows than a page holds, with labels of one to four lines: the
    // pages break between rows, the headings stand again on each page, and
    // no row is split, but for one taller than a page, which cannot be
    // helped. Each label begins and ends with a number of its own; the two,
    // the row's count and its money must stand on one page.
    void aLongTableBreaksBetweenRows() {
        constexpr int kRows = 120;
        constexpr int kTallerThanAPage = 70;
        const std::string words = "ابن عم الأب الشقيق وإلا فابن عم الأب لأب أو الأبناء وإن نزلوا ";
        std::vector<std::string> labels;
        for (int i = 0; i < kRows; ++i) {
            std::string label = std::to_string(3000 + i) + " ";
            for (int w = 0; w <= (i == kTallerThanAPage ? 40 : i % 4); ++w) label += words;
            labels.push_back(label + std::to_string(5000 + i));
        }
        ReportContents report;  // the table alone: no other number on the pages
        for (int i = 0; i < kRows; ++i)
            report.rows.push_back({labels[i], 100 + i, 1000, 1, std::int64_t(70000 + i)});
        const QString path = dir_->filePath("long.pdf");
        writeFile(path, reportPdf(report, QDate(2024, 5, 1)));

        const int pages = pageCount(path);
        QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
        QStringList split;
        int rowsSeen = 0;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pdfLines(path, page);
            const QString text = lines.join(' ');
            // pdftotext may join a label's first number to the word after it.
            const QStringList words = text.split(' ', Qt::SkipEmptyParts);
            int rowsHere = 0;
            for (int i = 0; i < kRows; ++i) {
                const int parts = int(text.contains(QString::number(3000 + i))) +
                                  int(text.contains(QString::number(5000 + i))) +
                                  int(words.contains(QString::number(100 + i))) +
                                  int(words.contains(QString::number(70000 + i)));
                if (parts != 0 && parts != 4 && i != kTallerThanAPage)
                    split << QString("row %1 on page %2").arg(i).arg(page);
                rowsHere += parts == 4;
            }
            if (rowsHere > 0)
                QVERIFY2(lineWith(lines, {"الوريث"}) >= 0,
                         qPrintable(QString("no headings on page %1").arg(page)));
            rowsSeen += rowsHere;
        }
        QVERIFY2(split.isEmpty(), qPrintable(split.join(", ")));
        QCOMPARE(rowsSeen, kRows - 1);
    }

    // The print command shows Qt's preview of the pages, from which the user
    // prints.
    void printShowsAPreview() {
        TFraport window;
        window.setReport(husbandAndTwoFullSisters());
        window.show();
        int previewPages = -1;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(top);
                if (!preview || !preview->isVisible()) continue;
                previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                preview->close();
            }
        });
        closer.start(20);
        window_test::clickOn(window.findChild<QAbstractButton*>("printButton"));
        QCOMPARE(previewPages, 1);
    }

private:
    std::optional<QTemporaryDir> dir_;  // a fresh one for each test
};

// With the program's Arabic face, whose embedding the PDF must show.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    PrintedReportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "printed_report_test.moc"
