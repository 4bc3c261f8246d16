// The dialog f1: when the son's son is chosen as residuary, which generation
// the grandsons are, the son's sons or the son's sons' sons. Exactly one of
// the two is chosen; the son's sons at start.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

class Tf1 : public QDialog {
    Q_OBJECT

public:
    explicit Tf1(QWidget* parent = nullptr);

    // Shows the dialog in front of the others and returns when it is closed;
    // the choice stays as the user left it.
    void showModal();

    QLabel* Label1;
    QRadioButton* ibnibn;   // the grandsons are sons' sons
    QRadioButton* ibnibn2;  // the grandsons are sons' sons' sons
    QPushButton* Button1;   // close

public slots:
    void Button1Click();
};
