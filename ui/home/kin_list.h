// The distant kindred in the main window: a list of lines, each a kinsman's
// Arabic name and how many of him, built one step at a time in a small
// window ("بنت" then "بنت": "بنت البنت"), which offers only the steps a line
// can take next and refuses a line that names an heir, saying whom to tick.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <vector>

#include "kin_lines.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The window that builds one line.
class KinLineDialog : public QDialog {
public:
    explicit KinLineDialog(QWidget* parent);

    // Starts afresh: no step, one person.
    void start();
    const qismator::KinPath& path() const { return path_; }
    int count() const;

    std::array<QPushButton*, 10> stepButtons;  // in the order of the steps
    QPushButton *back, *ok, *cancel;
    QLabel* name;
    QSpinBox* persons;

private:
    void step(qismator::KinStep step);
    void showSteps();
    void accept() override;

    qismator::KinPath path_;
};

class KinList : public QWidget {
public:
    explicit KinList(QWidget* parent);

    std::vector<qismator::KinLine> lines() const { return lines_; }
    void setLines(const std::vector<qismator::KinLine>& lines);

    QListWidget* list;
    QPushButton *add, *remove;
    KinLineDialog* builder;

private:
    void addClick();
    void removeClick();
    void showLines();

    std::vector<qismator::KinLine> lines_;
};
