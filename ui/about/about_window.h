// The about window: the program's name and version, what it follows, and
// where to write about an error. It has no button; its close box hides it.
#pragma once

#include <QDialog>

class QLabel;

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    // Returns when the user closes the window.
    void showModal();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fitted_ = false;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label7;
};
