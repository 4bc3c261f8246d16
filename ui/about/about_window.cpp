#include "about_window.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>

#include "forms.h"

namespace {

// Where a user writes about an error in the program.
const QString kContactAddress = QStringLiteral("qismator@example.org");

void fitAround(QLabel* label, QRect where) {
    const QSize needed = label->sizeHint();
    QRect fitted = where;
    fitted.setWidth(qMax(where.width(), needed.width()));
    fitted.setHeight(qMax(where.height(), needed.height()));
    fitted.moveCenter(where.center());
    label->setGeometry(fitted);
}

// Places a label on the line given, centred there.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect where) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(where);
    return label;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    setWindowTitle(QStringLiteral("حول البرنامج"));
    toolkit::useDialogFrameWithCloseBoxOnly(this);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(523, 317);

    Label1 = addLabel(this, "Label1", QStringLiteral("QISMATOR 2.0"), {184, 24, 170, 33});
    QFont name = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    name.setPixelSize(27);
    name.setStyleStrategy(QFont::PreferAntialias);
    Label1->setFont(name);
    Label1->setAutoFillBackground(true);
    QPalette grey = Label1->palette();
    grey.setColor(QPalette::Window, QColor(220, 220, 224));
    Label1->setPalette(grey);

    Label2 = addLabel(this, "Label2",
                      QStringLiteral("برنامج قسمة المواريث على مذهب جمهور العلماء ووفق ما اختاره الشيخان "),
                      {104, 64, 336, 17});
    Label3 = addLabel(this, "Label3", QStringLiteral("المعاصران في كتابيهما في علم الفرائض والمواريث"),
                      {136, 96, 279, 17});
    Label4 =
        addLabel(this, "Label4", QStringLiteral("وهما متفقان فيما اختاراه من المسائل"), {144, 128, 248, 17});
    Label6 =
        addLabel(this, "Label6", QStringLiteral("عند وجود أي خطأ يرجى مراسلتي على"), {185, 192, 174, 17});

    Label7 = addLabel(this, "Label7", kContactAddress, {186, 232, 173, 17});
    QPalette blue = Label7->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label7->setPalette(blue);
    Label7->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TForm4::showModal() { toolkit::showModal(this); }

// A text wider than its place grows it equally to both sides rather than
// being cut. Measuring the texts waits for the first showing, so that
// start-up does not pay for laying out a window nobody may open.
void TForm4::showEvent(QShowEvent* event) {
    if (!fitted_) {
        for (QLabel* label : {Label1, Label2, Label3, Label4, Label6, Label7})
            fitAround(label, label->geometry());
        fitted_ = true;
    }
    QDialog::showEvent(event);
}
