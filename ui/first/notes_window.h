// The notes window: which of the scholars' positions the calculation
// follows, and what it leaves to the books. Read-only, with a close button.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Returns when the user closes the window; every showing shows the same text.
    void showModal();

private:
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
};
