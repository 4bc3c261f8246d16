/*
 * Builds dialog f3: a caption, two generation check boxes each paired with a count that stays
 * hidden until the box is toggled, and a close button. Toggling a box reveals its count, and the
 * button closes the dialog.
 */
#include "fbintibn.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "controls.h"
#include "forms.h"
#include "utf8_text.h"

using namespace toolkit;

Tf3::Tf3(QWidget* parent) : QDialog(parent) {
    setName(this, QStringLiteral("f3"));
    setWindowTitle(QStringLiteral("تحديد"));
    useDialogFrameWithCloseBoxOnly(this);
    setBackground(this, QColor(220, 220, 247));
    resize(428, 137);
    centreOnScreen(this);

    Label1 = createNamed<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("حدد أحد الخيارين أو كليهما ..هل هي بنت الابن أم بنت ابن الابن ؟"));
    placeCaption(Label1, 96, 8, 315, 17);

    // Either generation, both or neither may be chosen; each has its count,
    // hidden until its box is first touched.
    bintibn1 = createNamed<QCheckBox>(this, QStringLiteral("bintibn1"));
    // The box's caption must be set before its count is made, because the count is named from the
    // box's text with "عدد: " placed in front.
    bintibn1->setText(captionOf("f3.bintibn1"));
    placeCaption(bintibn1, 337, 32, 79, 28);
    nbintibn1 = createSpinEdit(this, QStringLiteral("nbintibn1"), QStringLiteral("عدد: ") + bintibn1->text());
    nbintibn1->setGeometry(232, 32, 41, 22);
    nbintibn1->hide();

    bintibn2 = createNamed<QCheckBox>(this, QStringLiteral("bintibn2"));
    bintibn2->setText(captionOf("f3.bintibn2"));
    placeCaption(bintibn2, 320, 64, 96, 28);
    nbintibn2 = createSpinEdit(this, QStringLiteral("nbintibn2"), QStringLiteral("عدد: ") + bintibn2->text());
    nbintibn2->setGeometry(232, 64, 41, 22);
    nbintibn2->hide();

    Button1 = createNamed<QPushButton>(this, QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("إغلاق"));
    // Without this, a push button in a dialog becomes the default when it takes focus, so Enter
    // would close the dialog.
    Button1->setAutoDefault(false);
    Button1->setGeometry(24, 96, 87, 33);

    // The Tab key visits the close button, both boxes, then the second count before the first; a
    // hidden count is skipped until it is shown.
    setTabOrder(Button1, bintibn1);
    setTabOrder(bintibn1, bintibn2);
    setTabOrder(bintibn2, nbintibn2);
    setTabOrder(nbintibn2, nbintibn1);
    Button1->setFocus();  // the keyboard starts at the first in that order

    connect(Button1, &QPushButton::clicked, this, &Tf3::Button1Click);
    // The toggled signal fires both on checking and on clearing, so either one reveals the count.
    connect(bintibn1, &QCheckBox::toggled, this, &Tf3::bintibn1Change);
    connect(bintibn2, &QCheckBox::toggled, this, &Tf3::bintibn2Change);
}

void Tf3::showModeless() { toolkit::showModeless(this); }

void Tf3::Button1Click() { close(); }

// A count once shown stays shown, with its value, when its box is cleared.
void Tf3::bintibn1Change() { nbintibn1->show(); }

// Same rule as the first box: once shown, the second count stays visible.
void Tf3::bintibn2Change() { nbintibn2->show(); }
