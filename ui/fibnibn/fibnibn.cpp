/*
 * Builds dialog f1: a caption, two radio buttons with the first one checked, and a close button
 * that closes the dialog.
 */
#include "fibnibn.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls.h"
#include "forms.h"
#include "utf8_text.h"

using namespace toolkit;

Tf1::Tf1(QWidget* parent) : QDialog(parent) {
    setName(this, QStringLiteral("f1"));
    setWindowTitle(QStringLiteral("تحديد"));
    useDialogFrameWithCloseBoxOnly(this);
    setBackground(this, QColor(213, 212, 250));
    resize(431, 140);
    centreOnScreen(this);

    Label1 = createNamed<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("حدد أحد الخيارين ..هل هو ابن الابن أم ابن ابن الابن ؟"));
    placeCaption(Label1, 167, 8, 251, 17);

    // The two buttons share the dialog as parent, so exactly one is checked.
    ibnibn = createNamed<QRadioButton>(this, QStringLiteral("ibnibn"));
    ibnibn->setText(captionOf("f1.ibnibn"));
    // Checking this button before the second exists means a choice is already made before the user
    // touches either. The second button joins it as an exclusive sibling.
    ibnibn->setChecked(true);
    placeCaption(ibnibn, 344, 40, 71, 28);

    ibnibn2 = createNamed<QRadioButton>(this, QStringLiteral("ibnibn2"));
    ibnibn2->setText(captionOf("f1.ibnibn2"));
    placeCaption(ibnibn2, 327, 72, 88, 28);

    Button1 = createNamed<QPushButton>(this, QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("إغلاق"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(24, 96, 87, 33);
    connect(Button1, &QPushButton::clicked, this, &Tf1::Button1Click);

    // Tab goes from the first radio button to the second, then to the close button.
    setTabOrder(ibnibn, ibnibn2);
    setTabOrder(ibnibn2, Button1);
}

void Tf1::showModal() { toolkit::showModal(this); }

// The close box and this button end the dialog in the same way.
void Tf1::Button1Click() { close(); }
