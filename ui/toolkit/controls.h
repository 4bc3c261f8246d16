// Controls as the windows use them: named so that code, tests and assistive
// technology find them by the names the windows give them, and placed in
// pixels from the left edge of their parent's client area, as they are laid
// out in a right-to-left window whose positions are not mirrored.
#pragma once

#include <QString>

class QPushButton;
class QSpinBox;
class QWidget;

namespace toolkit {

// Gives the control its name, by which the program and its tests find it.
// Screen readers read a control by its caption; one without a caption gets
// a spoken name of its own.
void setName(QWidget* control, const QString& name);

// Creates a control of the given class on parent, with its name.
template <class Control>
Control* createNamed(QWidget* parent, const QString& name) {
    auto* control = new Control(parent);
    setName(control, name);
    return control;
}

// A spin edit for how many heirs of a kind there are: a whole number from 1
// to 100 in steps of 1, starting at 1. spokenName tells a screen reader
// whose number it is. It shows Western digits (0-9) whatever the user's
// locale, as the report, its file and the calculator write them, and takes
// typed Arabic-Indic digits as the same numbers.
QSpinBox* createSpinEdit(QWidget* parent, const QString& name, const QString& spokenName);

// The stock kinds of bit button: each draws its kind's glyph, and a
// close-kind button closes its own window.
enum class ButtonKind { ok, retry, close };
QPushButton* createBitButton(QWidget* parent, const QString& name, ButtonKind kind, const QString& caption);

// The caption with an access key: Alt with the letter given, the first of
// its kind in the caption, presses the control, and the letter is shown
// underlined. The caption reads as it did.
QString withAccessKey(const QString& caption, QChar letter);

// Sizes the control to its text and puts its right edge at x = right.
void placeByRightEdge(QWidget* control, int right, int y);

// Places the control at the given bounds; a right-to-left caption that needs
// more room than that grows to the left, keeping the right edge in place.
void placeCaption(QWidget* control, int x, int y, int width, int height);

// Keeps the control's distance from the right edge of its parent when the
// parent is resized (its left distance is what changes).
void anchorTopRight(QWidget* control);

// The font of the heir controls: the application's face, 13 pixels high.
void useHeirFont(QWidget* control);

}  // namespace toolkit
