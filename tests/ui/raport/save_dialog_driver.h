// What the tests of the report window's saves share: reading and writing
// whole files, and a user at the save dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Plays the user at every modal window a save command opens: answers the
// save dialog with a path (or cancels it when the path is empty), cancels it
// when it stays open after the answer (it opened a folder instead), and
// closes any message box, noting what it saw.
class SaveDialogDriver : public QObject {
public:
    explicit SaveDialogDriver(QString answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, &SaveDialogDriver::poll);
        timer_.start(10);
    }

    QStringList seen;               // object names of the modal windows, in order
    QString offeredName;            // the name the save dialog offered
    QString filter;                 // the save dialog's file type
    QString messageText;            // the text of the last message box
    bool dialogStayedOpen = false;  // the dialog took the answer for a folder to open

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == handled_ && qobject_cast<QFileDialog*>(modal)) {
            dialogStayedOpen = true;
            static_cast<QFileDialog*>(modal)->reject();
            return;
        }
        if (!modal || modal == handled_) return;
        handled_ = modal;
        seen << modal->objectName();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            offeredName = edit->text();
            filter = dialog->selectedNameFilter();
            if (answer_.isEmpty()) {
                dialog->reject();
            } else {
                edit->setText(answer_);
                static_cast<QDialog*>(dialog)->accept();  // the dialog's own checks run
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messageText = box->text();
            box->accept();
        }
    }

    QString answer_;
    QTimer timer_;
    QPointer<QWidget> handled_;
};
