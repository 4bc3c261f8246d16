// The two ways a family is entered. By the radio buttons, one male
// residuary at most: the user ranks the residuaries himself, and the
// selection rules clear and disable whom his choices exclude. Or the whole
// family: every living relative ticked as he is, any number of male
// residuaries each in a box of his own, and the law decides who is excluded
// when the report is asked for. Both give one answer for one family; the
// choice is the user's rather than one problem's, so it is remembered.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "checked_state.h"
#include "controls.h"
#include "fibnibn.h"
#include "home.h"
#include "lawful_selection.h"
#include "settings.h"
#include "take_selection.h"
#include "utf8_text.h"

using toolkit::fromUtf8;

namespace {

const QString kEntrySetting = QStringLiteral("entry/mode");
const QString kWholeFamily = QStringLiteral("family");

}  // namespace

// Each box stands where the radio button of the same heir stands, and only
// one of the two is shown; the column's order is the residuaries' own.
void TFm::createFamilyBoxes() {
    const auto order = qismator::residuariesNearestFirst();
    for (std::size_t i = 0; i < familyBoxes.size(); ++i) {
        const qismator::HeirKind kind = order[i];
        const std::string_view key = qismator::rowOf(kind).key;
        auto* box = toolkit::createNamed<QCheckBox>(clientArea_, familyBoxName(key));
        box->setText(toolkit::captionOf(key));
        toolkit::useHeirFont(box);
        toolkit::placeByRightEdge(box, 989, findChild<QRadioButton*>(fromUtf8(key))->y());
        toolkit::anchorTopRight(box);
        box->hide();
        familyBoxes[i] = box;
        connect(box, &QAbstractButton::toggled, this, [this, kind] { familyBoxChange(kind); });
    }
    // A count shows while its heir is ticked: a relative unticked is no
    // longer there, and no longer counts against the mother.
    for (const auto& heir : qismator::kHeirKeys) {
        if (heir.countName.empty() || heir.column != qismator::HeirColumn::fixedShare) continue;
        auto* control = findChild<QAbstractButton*>(fromUtf8(heir.key));
        auto* spin = findChild<QSpinBox*>(fromUtf8(heir.countName));
        connect(control, &QAbstractButton::toggled, spin, [this, spin](bool checked) {
            if (wholeFamily_) spin->setVisible(checked);
        });
    }
}

// A box shows its count while ticked; the son's sons ask their generation;
// the father and the grandfather are each one person in both columns.
void TFm::familyBoxChange(qismator::HeirKind kind) {
    using qismator::HeirKind;
    const bool checked = familyBox(kind)->isChecked();
    if (const qismator::HeirKeyInfo* info = qismator::findHeirKey(qismator::rowOf(kind).key); info->count)
        findChild<QSpinBox*>(fromUtf8(info->countName))->setVisible(checked);
    if (kind == HeirKind::ibnibn && checked) f1->showModal();
    if (kind == HeirKind::ab) ab2->setChecked(checked);
    if (kind == HeirKind::jad) jad2->setChecked(checked);
}

QCheckBox* TFm::familyBox(qismator::HeirKind kind) const {
    const auto order = qismator::residuariesNearestFirst();
    return familyBoxes[static_cast<std::size_t>(std::find(order.begin(), order.end(), kind) - order.begin())];
}

void TFm::createEntryMenu() {
    entryMenu = new QMenu(QStringLiteral("الإدخال"), menuBar());
    menuBar()->insertMenu(MenuItem1->menuAction(), entryMenu);  // before the help menu
    entryMenu->setObjectName(QStringLiteral("entryMenu"));
    auto* ways = new QActionGroup(this);
    const auto item = [this, ways](const char* name, const QString& caption, bool whole) {
        QAction* action = entryMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        ways->addAction(action);
        connect(action, &QAction::triggered, this, [this, whole] { enterTheWholeFamily(whole); });
        return action;
    };
    enterNearestOnly = item("enterNearestOnly", QStringLiteral("العاصب الأقرب وحده"), false);
    enterWholeFamily = item("enterWholeFamily", QStringLiteral("جميع الأقارب الأحياء"), true);
    wholeFamily_ = toolkit::remembered(kEntrySetting, QString()).toString() == kWholeFamily;
    showWayOfEntry();
}

// The heirs entered so far go over to the other way: into the radio
// buttons, the nearest residuary alone, with the brothers he excludes still
// counted against the mother, so that the answer stays the same.
void TFm::enterTheWholeFamily(bool whole) {
    toolkit::remember(kEntrySetting, whole ? kWholeFamily : QStringLiteral("nearest"));
    if (whole == wholeFamily_) {
        showWayOfEntry();
        return;
    }
    qismator::HeirSelection heirs = takeSelection(*this, *f1, *f3);
    wholeFamily_ = whole;
    showWayOfEntry();
    setSelection(heirs);
}

void TFm::showWayOfEntry() {
    (wholeFamily_ ? enterWholeFamily : enterNearestOnly)->setChecked(true);
    for (QRadioButton* radio :
         {ibn, ibnibn, ab, jad, akh1, akh2, ibnakh1, ibnakh2, am1, ibnam1, am2, ibnam2, null1})
        radio->setVisible(!wholeFamily_);
    for (QCheckBox* box : familyBoxes) box->setVisible(wholeFamily_);
    // "None of these is alive" says nothing where the boxes say who is.
    null2->setVisible(!wholeFamily_);
    if (wholeFamily_) {
        toolkit::clear(null2);
        akh2WithAkh1->hide();
    }
}
