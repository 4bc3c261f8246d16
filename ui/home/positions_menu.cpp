// The menu of the schools and of the positions on which they differ, the
// line that names those in force, and what a change of them does to the
// selection.
//
// A school's item sets the positions it holds on the grandfather with the
// brothers and on the shared case; a switch chosen after it overrides that
// one position, and the line then reads "custom" and lists them. The return
// to a spouse is a switch of its own, off in every school and on in Egypt's
// law, which also adds its obligatory bequest. The choice is the
// user's rather than one problem's, so it is remembered between runs.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "home.h"
#include "position_texts.h"
#include "positions_followed.h"
#include "settings.h"
#include "utf8_text.h"

using qismator::GrandfatherPosition;
using qismator::KindredMethod;
using qismator::School;
using qismator::SharedCasePosition;
using toolkit::fromUtf8;
namespace words = qismator::position_texts;

namespace {

// Where the choice is remembered, by the calculator's names of the schools
// and positions.
const QString kSchoolSetting = QStringLiteral("positions/school");
const QString kGrandfatherSetting = QStringLiteral("positions/grandfather");
const QString kSharedCaseSetting = QStringLiteral("positions/shared_case");
const QString kSpouseReturnSetting = QStringLiteral("positions/spouse_return");
const QString kKindredSetting = QStringLiteral("positions/kindred");

QString keyText(std::string_view key) { return QString::fromLatin1(key.data(), qsizetype(key.size())); }

}  // namespace

void TFm::createPositionsMenu() {
    // Before the help menu "؟", which stays last.
    schoolMenu = new QMenu(fromUtf8(words::menuTitle), menuBar());
    menuBar()->insertMenu(MenuItem1->menuAction(), schoolMenu);
    schoolMenu->setObjectName(QStringLiteral("schoolMenu"));
    const auto item = [this](QActionGroup* group, const QString& name, std::string_view caption) {
        QAction* action = schoolMenu->addAction(fromUtf8(caption));
        action->setObjectName(name);
        action->setCheckable(true);
        if (group) group->addAction(action);
        return action;
    };

    auto* schools = new QActionGroup(this);
    for (std::size_t i = 0; i < qismator::kSchools.size(); ++i) {
        const School school = qismator::kSchools[i];
        schoolItems[i] = item(schools, QStringLiteral("school_") + keyText(qismator::schoolKey(school)),
                              words::schoolName(school));
        connect(schoolItems[i], &QAction::triggered, this, [this, school] { chooseSchool(school); });
    }

    schoolMenu->addSeparator();
    auto* grandfather = new QActionGroup(this);
    grandfatherExcludes = item(grandfather, QStringLiteral("grandfather_excludes"),
                               words::positionName(GrandfatherPosition::excludes));
    grandfatherShares = item(grandfather, QStringLiteral("grandfather_shares"),
                             words::positionName(GrandfatherPosition::shares));
    grandfatherArticle22 = item(grandfather, QStringLiteral("grandfather_article22"),
                                words::positionName(GrandfatherPosition::article22));
    schoolMenu->addSeparator();
    auto* sharedCase = new QActionGroup(this);
    sharedCaseSeparate = item(sharedCase, QStringLiteral("shared_case_separate"),
                              words::positionName(SharedCasePosition::separate));
    sharedCaseShares = item(sharedCase, QStringLiteral("shared_case_shares"),
                            words::positionName(SharedCasePosition::shares));
    schoolMenu->addSeparator();
    auto* kindred = new QActionGroup(this);
    kindredTanzil =
        item(kindred, QStringLiteral("kindred_tanzil"), words::positionName(KindredMethod::tanzil));
    kindredQaraba =
        item(kindred, QStringLiteral("kindred_qaraba"), words::positionName(KindredMethod::qaraba));
    schoolMenu->addSeparator();
    spouseReturn = item(nullptr, QStringLiteral("spouse_return"), words::spouseReturnName(true));

    const auto switchTo = [this](auto change) {
        return [this, change] {
            qismator::Positions positions = positions_;
            change(positions);
            choosePositions(positions);
        };
    };
    connect(grandfatherExcludes, &QAction::triggered, this,
            switchTo([](auto& p) { p.grandfather = GrandfatherPosition::excludes; }));
    connect(grandfatherShares, &QAction::triggered, this,
            switchTo([](auto& p) { p.grandfather = GrandfatherPosition::shares; }));
    connect(grandfatherArticle22, &QAction::triggered, this,
            switchTo([](auto& p) { p.grandfather = GrandfatherPosition::article22; }));
    connect(sharedCaseSeparate, &QAction::triggered, this,
            switchTo([](auto& p) { p.sharedCase = SharedCasePosition::separate; }));
    connect(sharedCaseShares, &QAction::triggered, this,
            switchTo([](auto& p) { p.sharedCase = SharedCasePosition::shares; }));
    connect(kindredTanzil, &QAction::triggered, this,
            switchTo([](auto& p) { p.kindred = KindredMethod::tanzil; }));
    connect(kindredQaraba, &QAction::triggered, this,
            switchTo([](auto& p) { p.kindred = KindredMethod::qaraba; }));
    connect(spouseReturn, &QAction::triggered, this,
            switchTo([this](auto& p) { p.spouseReturn = spouseReturn->isChecked(); }));

    // Below the commands, right of where the granddaughters' dialog opens.
    positionsLine = new QLabel(clientArea_);
    positionsLine->setObjectName(QStringLiteral("positionsLine"));
    positionsLine->setWordWrap(true);
    positionsLine->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    positionsLine->setGeometry(700, 480, 289, 100);

    readRememberedPositions();
    showPositions();
}

// The school remembered, then each switch as remembered; a value that is no
// school's or position's name, from an edited file, leaves the school's.
void TFm::readRememberedPositions() {
    const std::string school = toolkit::remembered(kSchoolSetting, QString()).toString().toStdString();
    school_ = qismator::schoolOfKey(school).value_or(School::notes);
    positions_ = qismator::positionsOf(school_);
    const auto read = [](const QString& setting) {
        return toolkit::remembered(setting, QString()).toString().toStdString();
    };
    for (GrandfatherPosition p :
         {GrandfatherPosition::excludes, GrandfatherPosition::shares, GrandfatherPosition::article22})
        if (read(kGrandfatherSetting) == qismator::positionKey(p)) positions_.grandfather = p;
    for (SharedCasePosition p : {SharedCasePosition::separate, SharedCasePosition::shares})
        if (read(kSharedCaseSetting) == qismator::positionKey(p)) positions_.sharedCase = p;
    for (KindredMethod m : {KindredMethod::tanzil, KindredMethod::qaraba})
        if (read(kKindredSetting) == qismator::positionKey(m)) positions_.kindred = m;
    const std::string spouseReturn = read(kSpouseReturnSetting);
    if (spouseReturn == "yes" || spouseReturn == "no") positions_.spouseReturn = spouseReturn == "yes";
}

// A school's positions, the return to a spouse staying as it was; a law's
// every position, the return to a spouse as its article 30 has it.
void TFm::chooseSchool(School school) {
    qismator::Positions positions = qismator::positionsOf(school);
    if (!qismator::isLaw(school)) positions.spouseReturn = positions_.spouseReturn;
    school_ = school;
    choosePositions(positions);
}

void TFm::choosePositions(const qismator::Positions& positions) {
    positions_ = positions;
    toolkit::remember(kSchoolSetting, keyText(qismator::schoolKey(school_)));
    toolkit::remember(kGrandfatherSetting, keyText(qismator::positionKey(positions.grandfather)));
    toolkit::remember(kSharedCaseSetting, keyText(qismator::positionKey(positions.sharedCase)));
    toolkit::remember(kKindredSetting, keyText(qismator::positionKey(positions.kindred)));
    toolkit::remember(kSpouseReturnSetting,
                      positions.spouseReturn ? QStringLiteral("yes") : QStringLiteral("no"));
    showPositions();
    applyGrandfatherPosition();
    offerPaternalBrothersBesideFull();
}

// The menu's checks, and the line: the school's name, or "custom" with the
// positions when a switch differs from its preset.
void TFm::showPositions() {
    for (std::size_t i = 0; i < qismator::kSchools.size(); ++i)
        schoolItems[i]->setChecked(qismator::kSchools[i] == school_);
    const GrandfatherPosition g = positions_.grandfather;
    (g == GrandfatherPosition::shares      ? grandfatherShares
     : g == GrandfatherPosition::article22 ? grandfatherArticle22
                                           : grandfatherExcludes)
        ->setChecked(true);
    const bool sharing = positions_.sharedCase == SharedCasePosition::shares;
    (sharing ? sharedCaseShares : sharedCaseSeparate)->setChecked(true);
    (positions_.kindred == KindredMethod::qaraba ? kindredQaraba : kindredTanzil)->setChecked(true);
    spouseReturn->setChecked(positions_.spouseReturn);

    const QString list = positionsList(positions_);
    const bool custom = !(positions_ == qismator::positionsOf(school_));
    const QString named = custom ? fromUtf8(words::custom) + QStringLiteral(" (") + list + QStringLiteral(")")
                                 : fromUtf8(words::schoolName(school_));
    positionsLine->setText(fromUtf8(words::inForce) + named);
    positionsLine->setToolTip(list);
    // Under the law its page is shown and opened; otherwise only the kindred's.
    const bool law = positions_.law == qismator::Law::egypt;
    beyondTheHeirs->setTabVisible(1, law);
    beyondTheHeirs->setCurrentIndex(law ? 1 : 0);
}

// The brothers and sisters beside the grandfather: when he excludes them,
// those ticked are cleared and their boxes disabled, as choosing him would
// do now; when he shares with them, the sisters' boxes that no heir chosen
// now excludes are enabled again (the grandfather's, or the full brother's
// that kept the paternal sister out), so that they can be given beside him.
void TFm::applyGrandfatherPosition() {
    if (wholeFamily_) return;  // the whole family is ruled on when the report is asked for
    if (positions_.grandfather == GrandfatherPosition::excludes) {
        if (!jad->isChecked() && !jad2->isChecked()) return;
        if (jad2->isChecked())
            jad2Change();
        else
            jadChange();
        return;
    }
    using qismator::HeirKind;
    const std::pair<QAbstractButton*, HeirKind> present[] = {
        {ibn, HeirKind::ibn}, {ibnibn, HeirKind::ibnibn}, {ab, HeirKind::ab},     {ab2, HeirKind::ab},
        {jad, HeirKind::jad}, {jad2, HeirKind::jad},      {akh1, HeirKind::akh1}, {akh2, HeirKind::akh2}};
    for (QAbstractButton* box :
         {static_cast<QAbstractButton*>(okht1), static_cast<QAbstractButton*>(okht2)}) {
        bool excluded = false;
        for (const auto& [control, kind] : present)
            if (control->isChecked()) {
                const auto& boxes = siblingBoxesExcludedBy(kind);
                excluded = excluded || std::find(boxes.begin(), boxes.end(), box) != boxes.end();
            }
        if (!excluded) box->setEnabled(true);
    }
}
