// Qt's own dialogs (the file dialog, the print dialog and the windows it
// opens) in Arabic throughout. Debian's Arabic translation of Qt leaves some
// of their texts in English; the program's own translation file supplies
// them. What no translation reaches is set on each dialog as it opens: the
// file list gives its sizes, types and dates in Arabic and in full, and the
// places where a path or a file name is shown or typed keep it left to
// right, so that its slashes stay between the right names.
#pragma once

class QApplication;

namespace toolkit {

// Loads Qt's Arabic texts, then the program's own over them, and sets up
// every one of Qt's dialogs as it opens. Call once, before any window opens.
void useArabicStandardDialogs(QApplication& app);

}  // namespace toolkit
