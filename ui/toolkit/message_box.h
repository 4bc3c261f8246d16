// The program's own messages and the error box for failures it does not
// handle itself, both with one OK button, and its yes/no questions: all
// modal and titled with the program's Arabic name.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Shows a fixed Arabic text with an OK button; returns when it is closed.
void showMessage(QWidget* parent, const QString& text);

// Shows an error that ended a command (a failed save, a failed restart),
// with the system's own reason; the program goes on.
void showError(QWidget* parent, const QString& text);

// Asks a question with the buttons "نعم" (yes) and "لا" (no) and returns
// true only when the user answers yes. Esc and the close box answer no, and
// so does Enter, unless the user has moved to yes.
bool askYesNo(QWidget* parent, const QString& question);

// The text kept whole and left to right inside an Arabic sentence, as a
// path or a command name must be: wrapped in the Unicode isolates LRI and
// PDI, so that its slashes and dots stay where they are.
QString leftToRight(const QString& text);

}  // namespace toolkit
