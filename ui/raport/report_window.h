// The report window: the table of one calculation (heir, how many of that
// kind, each one's parts of the common base, each one's money) under a fixed
// heading row, with a close button and a command that saves the table as a
// text file.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <vector>

#include "report.h"

class QPushButton;
class QTableWidget;

class TFraport : public QDialog {
    Q_OBJECT

public:
    explicit TFraport(QWidget* parent = nullptr);

    // Shows these rows under the heading and keeps them for saving; the rows
    // of an earlier report go, even when there are no new ones.
    void setRows(const std::vector<qismator::ReportRow>& rows);

    // Returns when the user closes the window.
    void showModal();

    // The save command: asks for a file name and writes the heading line and
    // a line per row. A failure is shown in the error box; the window stays.
    void Button1Click();

private:
    void FormCreate();
    QFileDialog* saveDialog();

    QTableWidget* gr;
    QPushButton* BitBtn1;
    QPushButton* Button1;
    QFileDialog* SD = nullptr;  // the save dialog, made at the first save
    std::vector<qismator::ReportRow> rows_;
};
