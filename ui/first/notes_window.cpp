/*
 * Shows the notes in a fixed-size, right-to-left dialog made of a read-only text area above a
 * close button. The text starts as kNotesText. setPositions replaces it with notesText for a
 * school and its positions, so the caller sets the positions before showModal, which returns once
 * the window is closed.
 */
#include "notes_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include "controls.h"
#include "forms.h"
#include "notes_text.h"

TForm1::TForm1(QWidget* parent) : QDialog(parent) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("ينبغي أن تعلم"));
    toolkit::useDialogFrameWithCloseBoxOnly(this);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(945, 695);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(0, 0, 945, 632);
    Memo1->setReadOnly(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The document's own option is copied and changed so that its other settings stay;
    // AlignAbsolute keeps lines at the right edge whatever the layout direction.
    QTextOption rightToLeft = Memo1->document()->defaultTextOption();
    rightToLeft.setTextDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    Memo1->document()->setDefaultTextOption(rightToLeft);
    Memo1->setPlainText(QString::fromUtf8(kNotesText));

    BitBtn1 = toolkit::createBitButton(this, QStringLiteral("BitBtn1"), toolkit::ButtonKind::close,
                                       QStringLiteral("إغلاق"));
    BitBtn1->setGeometry(16, 648, 112, 36);
}

void TForm1::setPositions(qismator::School school, const qismator::Positions& positions) {
    // Each call replaces the whole text, and fromStdString reads the returned bytes as UTF-8.
    Memo1->setPlainText(QString::fromStdString(notesText(school, positions)));
}

void TForm1::showModal() { toolkit::showModal(this); }
