/*
 * Builds each box on the stack, titles it with the program name, gives it an object name for tests
 * and runs it modally until it is closed.
 */
#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

// Without a title of its own, a message box would show the file name of the
// program, in Latin letters.
const QString kProgramName = QStringLiteral("القسماطر");

void showBox(QWidget* parent, QMessageBox::Icon icon, const char* name, const QString& text) {
    QMessageBox box(icon, kProgramName, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    showBox(parent, QMessageBox::NoIcon, "messageBox", text);
}

void showError(QWidget* parent, const QString& text) {
    showBox(parent, QMessageBox::Critical, "errorBox", text);
}

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, kProgramName, question, QMessageBox::NoButton, parent);
    box.setObjectName("questionBox");
    // Custom buttons replace the standard ones, so the captions are these Arabic words and each
    // button gets its own object name.
    QPushButton* yes = box.addButton(QStringLiteral("نعم"), QMessageBox::YesRole);
    yes->setObjectName("yes");
    QPushButton* no = box.addButton(QStringLiteral("لا"), QMessageBox::NoRole);
    no->setObjectName("no");
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// U+2066 is LEFT-TO-RIGHT ISOLATE and U+2069 is POP DIRECTIONAL ISOLATE.
QString leftToRight(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

}  // namespace toolkit
