// The report window, in three tabs: the table of one calculation (heir, how
// many of that kind, each one's parts of the common base, each one's money)
// under a fixed heading row, with the lines below it that say where every
// unit of the estate goes and what is paid out, and the relatives excluded
// by nearer ones; the worked solution; and
// each heir's share under every school side by side. Its commands close it,
// save the table as a text file, print the report and save it as PDF, and
// take an heir who died before the division. The table of successive deaths
// has a column for each death's problem.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report_contents.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextEdit;

class TFraport : public QDialog {
    Q_OBJECT

public:
    explicit TFraport(QWidget* parent = nullptr);

    // Shows this report and keeps it for saving and printing; an earlier
    // report goes, even when the new one has no rows.
    void setReport(const ReportContents& report);

    // Returns when the user closes the window.
    void showModal();

    // The save command: asks for a file name and writes the heading line, a
    // line per row and, when anybody is excluded, their heading and a line
    // each. A failure is shown in the error box; the window stays.
    void Button1Click();

    // Shows the printed report in Qt's print preview, from which the user
    // prints it.
    void printButtonClick();

    // Asks for a file name, adding ".pdf" to a name without an extension,
    // and writes the printed report there as PDF. A failure is shown in the
    // error box, and a file that was there stays as it was. Without a font
    // that has the Arabic letters, the error box names the package that
    // brings one, before any file name is asked.
    void pdfButtonClick();

    // An heir dies before the division: the user chooses him among the
    // living, and the window closes so that the main window takes his heirs.
    void deathButtonClick();

    // The heir chosen to have died, his name in the case and in the report,
    // once; none when the window was closed otherwise.
    std::optional<std::pair<std::string, std::string>> takeDeceased();

private:
    void FormCreate();
    QWidget* createTablePage();
    void createExcludedSection(QWidget* page);
    void showExcluded(const std::vector<std::string>& lines);
    QWidget* createSolutionPage();
    QWidget* createComparisonPage();
    void showComparison(const ReportContents& report);
    QPushButton* button(const char* name, std::string_view caption, QChar accessKey, int x, int width);
    QFileDialog* saveDialog(QFileDialog*& dialog, const char* name, const QString& title,
                            const QString& filter, const QString& offeredName);
    void save(const QString& path, const QByteArray& bytes);

    QTabWidget* pages;
    QTableWidget* gr;
    QLabel* amounts;  // the lines below the rows, and what is paid
    QLabel* excludedHeading;
    QTextEdit* excluded;  // the excluded relatives, a line each
    QTextEdit* solution;
    QTableWidget* comparison;  // the schools side by side
    QPushButton* BitBtn1;
    QPushButton* Button1;
    QPushButton* printButton;
    QPushButton* pdfButton;
    QPushButton* deathButton;
    QFileDialog* SD = nullptr;     // the save dialog of the text, made at the first save
    QFileDialog* SDpdf = nullptr;  // and that of the PDF
    ReportContents report_;
    std::optional<std::pair<std::string, std::string>> deceased_;
};
