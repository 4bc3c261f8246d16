// The dialog f3: when the son's daughter is chosen, which generations the
// granddaughters are, the son's daughters, the son's son's daughters or both,
// and how many of each. It stays open beside the main window.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QCheckBox;
class QSpinBox;

class Tf3 : public QDialog {
    Q_OBJECT

public:
    explicit Tf3(QWidget* parent = nullptr);

    // Shows the dialog beside the main window, in front, and returns at once.
    void showModeless();

    QLabel* Label1;
    QCheckBox* bintibn1;   // son's daughters
    QSpinBox* nbintibn1;   // how many son's daughters
    QCheckBox* bintibn2;   // son's son's daughters
    QSpinBox* nbintibn2;   // how many son's son's daughters
    QPushButton* Button1;  // close

public slots:
    void Button1Click();
    void bintibn1Change();
    void bintibn2Change();
};
