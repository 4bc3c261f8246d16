#include "message_box.h"

#include <QMessageBox>

namespace toolkit {

void showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setObjectName("messageBox");
    box.exec();
}

void showError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok, parent);
    box.setObjectName("errorBox");
    box.exec();
}

}  // namespace toolkit
