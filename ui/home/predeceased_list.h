// The children who died before the deceased, under Egypt's law: a list in
// the main window, below the heirs, where each line is a son or a daughter
// with the numbers of his or her own sons and daughters, who take the
// obligatory bequest. "إضافة ولد" adds a line and puts the keyboard on it;
// each line's "حذف" takes it away.
#pragma once

#include <QGroupBox>
#include <vector>

#include "obligatory_bequest.h"

class QComboBox;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

class PredeceasedList : public QGroupBox {
public:
    explicit PredeceasedList(QWidget* parent);

    // One line: the child, his sons and his daughters, and its command.
    struct Line {
        QWidget* row;
        QComboBox* child;  // ابن or بنت
        QSpinBox* sons;
        QSpinBox* daughters;
        QPushButton* remove;
    };
    const std::vector<Line>& lines() const { return lines_; }
    QPushButton* addButton() const { return add_; }

    // The lines as the engine reads them, in their order.
    std::vector<qismator::PredeceasedChild> children() const;
    void setChildren(const std::vector<qismator::PredeceasedChild>& children);

private:
    Line& addLine(const qismator::PredeceasedChild& child);
    void removeLine(QWidget* row);

    QPushButton* add_;
    QScrollArea* scroll_;
    QVBoxLayout* column_;
    std::vector<Line> lines_;
    int made_ = 0;  // lines made so far, which number their controls' names
};
