// The notes window: which of the scholars' positions the calculation
// follows, and what it leaves to the books. Read-only, with a close button.
#pragma once

#include <QDialog>

#include "positions.h"

class QPlainTextEdit;
class QPushButton;

class TForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The notes under these positions of law (the program's own at first).
    void setPositions(qismator::School school, const qismator::Positions& positions);

    // Returns when the user closes the window; every showing under the same
    // positions shows the same text.
    void showModal();

private:
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
};
