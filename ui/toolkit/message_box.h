// The program's own messages and the error box for failures it does not
// handle itself: both modal, titled with the program's Arabic name, with one
// OK button.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Shows a fixed Arabic text with an OK button; returns when it is closed.
void showMessage(QWidget* parent, const QString& text);

// Shows an error that ended a command (a failed save, a failed restart),
// with the system's own reason; the program goes on.
void showError(QWidget* parent, const QString& text);

// The text kept whole and left to right inside an Arabic sentence, as a
// path or a command name must be: wrapped in the Unicode isolates LRI and
// PDI, so that its slashes and dots stay where they are.
QString leftToRight(const QString& text);

}  // namespace toolkit
