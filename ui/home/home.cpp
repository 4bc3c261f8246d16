#include "home.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "application.h"
#include "checked_state.h"
#include "controls.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "forms.h"
#include "heirs.h"
#include "message_box.h"
#include "settings.h"
#include "utf8_text.h"

using namespace toolkit;

namespace {

// Shown when nobody of either column is alive: the estate then goes to the
// distant kindred, which the program does not divide.
const QString kDistantKindredMessage = QStringLiteral(
    "في حال لم يكن للميت وارث من المذكورين  تقسم تركته على أولى الأرحام على ما هو مفصل في الكتابين");

// Where the currency's decimals are remembered between runs.
const QString kDecimalsSetting = QStringLiteral("currency/decimals");

}  // namespace

TFm::TFm(const WindowMakers& windows, QWidget* parent)
    : QMainWindow(parent),
      f1(windows.f1),
      f3(windows.f3),
      Fraport(windows.Fraport),
      Form1(windows.Form1),
      Form4(windows.Form4) {
    setName(this, QStringLiteral("Fm"));
    setWindowTitle(QStringLiteral("برنامج القسماطر 2.0  QISMATOR "));

    clientArea_ = new QWidget(this);
    setCentralWidget(clientArea_);
    setBackground(clientArea_, QColor(211, 211, 248));
    clientArea_->resize(1022, 615);

    createMenu();
    createResiduaryColumn();
    createFixedShareColumn();
    createAmountsAndCommands();
    createPredeceasedList();
    createPositionsMenu();
    createFamilyBoxes();
    createEntryMenu();
    setKeyboardOrder();
    connectHandlers();

    resize(1022, 615 + menuBar()->sizeHint().height());
    centreOnScreen(this);
}

// Construction ------------------------------------------------------------

QRadioButton* TFm::residuary(const char* key, int y) {
    auto* button = createNamed<QRadioButton>(clientArea_, QString::fromLatin1(key));
    button->setText(captionOf(key));
    useHeirFont(button);
    placeByRightEdge(button, 989, y);
    anchorTopRight(button);
    return button;
}

QCheckBox* TFm::fixedShare(const char* key, int y, int right) {
    auto* box = createNamed<QCheckBox>(clientArea_, QString::fromLatin1(key));
    box->setText(captionOf(key));
    useHeirFont(box);
    placeByRightEdge(box, right, y);
    return box;
}

QSpinBox* TFm::count(const char* name, int x, int y) {
    const QString heir = fromUtf8(qismator::heirOfCount(name)->caption);
    auto* spin = createSpinEdit(clientArea_, QString::fromLatin1(name), QStringLiteral("عدد: ") + heir);
    spin->setGeometry(x, y, 41, 23);
    spin->hide();
    return spin;
}

QLabel* TFm::label(const char* name, const QString& caption, int x, int y, int width, int height) {
    auto* text = createNamed<QLabel>(clientArea_, QString::fromLatin1(name));
    text->setText(caption);
    placeCaption(text, x, y, width, height);
    return text;
}

// A heading: as wide as its text, its left edge at x.
QLabel* TFm::label(const char* name, const QString& caption, int x, int y) {
    auto* text = createNamed<QLabel>(clientArea_, QString::fromLatin1(name));
    text->setText(caption);
    text->adjustSize();
    text->move(x, y);
    return text;
}

QGroupBox* TFm::yesNoGroup(const char* name, int x, int y, QRadioButton*& yes, const char* yesName,
                           QRadioButton*& no, const char* noName) {
    // The group box is the two buttons' parent, so they are a group of their
    // own, apart from the residuaries; "no" is chosen at start.
    auto* group = createNamed<QGroupBox>(clientArea_, QString::fromLatin1(name));
    group->setGeometry(x, y, 96, 65);
    yes = createNamed<QRadioButton>(group, QString::fromLatin1(yesName));
    yes->setText(QStringLiteral("نعم"));
    no = createNamed<QRadioButton>(group, QString::fromLatin1(noName));
    no->setText(QStringLiteral("لا"));
    no->setChecked(true);
    auto* rows = new QVBoxLayout(group);
    rows->addWidget(yes);
    rows->addWidget(no);
    return group;
}

QLineEdit* TFm::amountEdit(const char* name, int x, int y, int width) {
    auto* edit = createNamed<QLineEdit>(clientArea_, QString::fromLatin1(name));
    edit->setText(QStringLiteral("0"));
    // Qt would align the digits by their own direction, to the left; in this
    // right-to-left window they start at the right, as the text does.
    edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    edit->setGeometry(x, y, width, 23);
    edit->setEnabled(false);
    return edit;
}

void TFm::createResiduaryColumn() {
    Label5 = label("Label5", QStringLiteral("العصبة من الذكور"), 896, 8);

    // clang-format off
    ibn = residuary("ibn", 40);              Nibn = count("Nibn", 594, 40);
    ibnibn = residuary("ibnibn", 72);        nibnibn = count("nibnibn", 594, 72);
    ab = residuary("ab", 105);
    jad = residuary("jad", 138);
    akh1 = residuary("akh1", 170);           nakh1 = count("nakh1", 594, 170);
    akh2 = residuary("akh2", 203);           nakh2 = count("nakh2", 594, 203);
    ibnakh1 = residuary("ibnakh1", 235);     nibnakh1 = count("nibnakh1", 592, 235);
    ibnakh2 = residuary("ibnakh2", 266);     nibnakh2 = count("nibnakh2", 594, 266);
    am1 = residuary("am1", 301);             nam1 = count("nam1", 594, 301);
    ibnam1 = residuary("ibnam1", 333);       nibnam1 = count("nibnam1", 594, 333);
    am2 = residuary("am2", 366);             nam2 = count("nam2", 594, 366);
    ibnam2 = residuary("ibnam2", 398);       nibnam2 = count("nibnam2", 594, 398);
    null1 = residuary("null1", 431);
    // clang-format on

    // One group of their own, one chosen: the yes/no buttons of the amounts
    // share the client area with them but are no residuaries.
    makeGroup(this, {ibn, ibnibn, ab, jad, akh1, akh2, ibnakh1, ibnakh2, am1, ibnam1, am2, ibnam2, null1});
    null1->setChecked(true);

    // Counted against the grandfather beside the full brothers, the
    // paternal brothers are a residuary of their own beside the one chosen.
    akh2WithAkh1 = createNamed<QCheckBox>(clientArea_, QStringLiteral("akh2WithAkh1"));
    akh2WithAkh1->setText(QStringLiteral("مع الأشقاء"));
    akh2WithAkh1->setToolTip(
        QStringLiteral("يعد الإخوة لأب على الجد مع الإخوة الأشقاء، ثم يردون ما أصابهم إلى الأشقاء"));
    useHeirFont(akh2WithAkh1);
    placeByRightEdge(akh2WithAkh1, 790, 203);
    anchorTopRight(akh2WithAkh1);
    akh2WithAkh1->hide();
}

void TFm::createFixedShareColumn() {
    Label6 = label("Label6", QStringLiteral("أصحاب الفروض"), 472, 8);

    // clang-format off
    bint = fixedShare("bint", 40);           nbint = count("nbint", 275, 40);
    bintibn = fixedShare("bintibn", 74);
    ab2 = fixedShare("ab2", 105);
    jad2 = fixedShare("jad2", 138);
    om = fixedShare("om", 176);
    jada = fixedShare("jada", 216);          njada = count("njada", 275, 216);
    okht1 = fixedShare("okht1", 254);        nokht1 = count("nokht1", 275, 254);
    okht2 = fixedShare("okht2", 285);        nokht2 = count("nokht2", 275, 285);
    zawj = fixedShare("zawj", 320);
    zawja = fixedShare("zawja", 360);        nzawja = count("nzawja", 275, 360);
    akh3 = fixedShare("akh3", 395);          nakh3 = count("nakh3", 275, 395);
    null2 = fixedShare("null2", 431, 537);
    // clang-format on
    nzawja->setMaximum(4);  // a man has at most four wives

    om->setToolTip(
        QStringLiteral("الإخوة يحجبون الأم من الثلث إلى السدس ولو كانوا محجوبين، فاخترهم مع عددهم "
                       "قبل اختيار الأب أو الجد"));
    jada->setToolTip(QStringLiteral(
        "إذا كن أكثر من جدة فإن تساوين في الدرجة والجهة اقتسمن السدس وإلا فترث أقربهن إلى الميت"));
    zawja->setToolTip(QStringLiteral("إذا كن أكثر من واحدة اقتسمن بالتساوي نصيبهن ربعا كان أو ثمنا"));
    null2->setToolTip(
        QStringLiteral("إذا لم يكن أحد من هؤلاء حيا نظرنا في عصبته البعيدة كعم الأب أو ابن عم الأب وإلا "
                       "فتقسم التركة على ذوي الأرحام كما هو مفصل في الكتاب المرفق"));
}

void TFm::createAmountsAndCommands() {
    Label1 = label("Label1", QStringLiteral("هل تريد قسمة التركة ؟"), 136, 24, 104, 16);
    RadioGroup2 = yesNoGroup("RadioGroup2", 145, 64, rd1, "rd1", rd2, "rd2");
    // The estate stands 20 pixels higher than it used to, so that the debts
    // fit below it, above the bequest's question; the debts' edit is
    // narrower, to leave room for its longer label.
    Edit1 = amountEdit("Edit1", 16, 140, 157);
    Label2 = label("Label2", QStringLiteral("مقدار التركة"), 183, 145, 56, 16);
    Label2->setBuddy(Edit1);  // a screen reader names the edit by its label
    Label2->setEnabled(false);
    Edit3 = amountEdit("Edit3", 16, 174, 106);
    Label7 = label("Label7", QStringLiteral("الديون ونفقات التجهيز"), 132, 179, 107, 16);
    Label7->setBuddy(Edit3);
    Label7->setEnabled(false);

    Label3 = label("Label3", QStringLiteral("هل للميت وصية لغير ورثته ؟"), 32, 213, 195, 16);
    RadioGroup3 = yesNoGroup("RadioGroup3", 145, 245, rd3, "rd3", rd4, "rd4");
    Label4 = label("Label4", QStringLiteral("مقدار الوصية"), 180, 341, 59, 16);
    Label4->setEnabled(false);
    Edit2 = amountEdit("Edit2", 16, 336, 157);
    Label4->setBuddy(Edit2);
    createCurrencyDecimals();

    restart = createBitButton(clientArea_, QStringLiteral("restart"), ButtonKind::retry,
                              QStringLiteral("إعادة الاختيار"));
    restart->setGeometry(16, 421, 199, 41);
    BitBtn1 = createBitButton(clientArea_, QStringLiteral("BitBtn1"), ButtonKind::ok,
                              withAccessKey(QStringLiteral("التقرير"), u'ت'));
    BitBtn1->setGeometry(16, 464, 199, 40);
    // The window's default command: Enter on it or in an amount runs it.
    BitBtn1->setDefault(true);
    Button1 = createNamed<QPushButton>(clientArea_, QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("ينبغي أن تعلم"));
    Button1->setGeometry(16, 507, 199, 41);
    BitBtn2 =
        createBitButton(clientArea_, QStringLiteral("BitBtn2"), ButtonKind::close, QStringLiteral("إغلاق"));
    BitBtn2->setGeometry(16, 552, 199, 41);
}

// Below the fixed shares' column, left of the line of the positions in force.
void TFm::createPredeceasedList() {
    beyondTheHeirs = createNamed<QTabWidget>(clientArea_, QStringLiteral("beyondTheHeirs"));
    beyondTheHeirs->setGeometry(250, 486, 440, 125);
    kinList = new KinList(beyondTheHeirs);
    beyondTheHeirs->addTab(kinList, QStringLiteral("ذوو الأرحام"));
    predeceasedList = new PredeceasedList(beyondTheHeirs);
    predeceasedList->setTitle(QString());  // the page's tab names it
    beyondTheHeirs->addTab(predeceasedList, QStringLiteral("أولاد توفوا قبل المورث"));
    beyondTheHeirs->setTabVisible(1, false);
}

std::vector<qismator::PredeceasedChild> TFm::predeceasedGiven() const {
    if (positions_.law != qismator::Law::egypt) return {};
    return predeceasedList->children();
}

// The amounts are written in the currency's unit, with as many decimals as
// it has: 0 for whole dinars, 2 for riyals and halalas, 3 for dinars and
// fils. The choice stays enabled whatever the questions say, as it belongs
// to the user rather than to one problem, and is remembered between runs.
void TFm::createCurrencyDecimals() {
    Label8 = label("Label8", QStringLiteral("المنازل العشرية للعملة"), 104, 383, 135, 16);
    ComboBox1 = createNamed<QComboBox>(clientArea_, QStringLiteral("ComboBox1"));
    for (int decimals : {0, 2, 3}) ComboBox1->addItem(QString::number(decimals), decimals);
    ComboBox1->setToolTip(QStringLiteral(
        "كم رقما بعد الفاصلة العشرية في مقادير العملة: 0 لعملة لا تكتب كسورها، و2 لما يقسم مائة كالهللة "
        "والقرش، و3 لما يقسم ألفا كالفلس"));
    ComboBox1->setGeometry(16, 379, 57, 23);
    Label8->setBuddy(ComboBox1);
    // A value that is not one of the three, from an edited file, is 0.
    ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findData(remembered(kDecimalsSetting, 0).toInt())));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { remember(kDecimalsSetting, currencyDecimals()); });
}

int TFm::currencyDecimals() const { return ComboBox1->currentData().toInt(); }

void TFm::createMenu() {
    setName(menuBar(), QStringLiteral("MainMenu1"));
    MenuItem1 = menuBar()->addMenu(QStringLiteral("؟"));
    setName(MenuItem1, QStringLiteral("MenuItem1"));
    const auto item = [this](const char* name, const QString& caption) {
        QAction* action = MenuItem1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    MenuItem4 = item("MenuItem4", QStringLiteral("إعادة القسمة"));
    MenuItem3 = item("MenuItem3", QStringLiteral("ينبغي أن تعلم"));
    MenuItem2 = item("MenuItem2", QStringLiteral("حول البرنامج"));
    MenuItem5 = item("MenuItem5", QStringLiteral("إغلاق"));
    MenuItem5->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    createFileMenu();
    createDeathLine();
}

void TFm::setKeyboardOrder() {
    const QWidget* chain[] = {
        nbint,    nokht1,   nokht2,  nakh3,     BitBtn1, nzawja,  njada,   rd1,    rd2,     Edit1,   Edit3,
        rd3,      rd4,      Edit2,   ComboBox1, BitBtn2, restart, Button1, Nibn,   nibnibn, nakh1,   nakh2,
        nibnakh1, nibnakh2, nam1,    nibnam1,   nam2,    nibnam2, ibn,     ibnibn, ab,      jad,     akh1,
        akh2,     ibnakh1,  ibnakh2, am1,       ibnam1,  am2,     ibnam2,  null1,  bint,    bintibn, ab2,
        jad2,     om,       jada,    okht1,     okht2,   zawj,    zawja,   akh3,   null2};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
    QWidget::setTabOrder(akh2, akh2WithAkh1);     // in its row, after the paternal brother
    QWidget::setTabOrder(null2, beyondTheHeirs);  // below the fixed shares' column
    // Each residuary's box of the whole family where his radio button stands.
    const QWidget* radios[] = {ibn,     ibnibn,  ab,  jad,    akh1, akh2WithAkh1,
                               ibnakh1, ibnakh2, am1, ibnam1, am2,  ibnam2};
    for (std::size_t i = 0; i < familyBoxes.size(); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(radios[i]), familyBoxes[i]);
    BitBtn1->setFocus();  // the first in that order that is shown at start
    showKeyboardFocusFromStart(this);
}

// The initial checks above run no handler, as nothing is connected yet.
void TFm::connectHandlers() {
    connect(BitBtn1, &QPushButton::clicked, this, &TFm::BitBtn1Click);
    for (QLineEdit* amount : {Edit1, Edit3, Edit2})
        connect(amount, &QLineEdit::returnPressed, BitBtn1, &QPushButton::click);
    connect(restart, &QPushButton::clicked, this, &TFm::restartClick);
    connect(MenuItem4, &QAction::triggered, this, &TFm::restartClick);
    connect(Button1, &QPushButton::clicked, this, &TFm::Button1Click);
    connect(MenuItem3, &QAction::triggered, this, &TFm::Button1Click);
    connect(MenuItem2, &QAction::triggered, this, &TFm::MenuItem2Click);
    connect(MenuItem5, &QAction::triggered, this, &TFm::MenuItem5Click);

    const std::pair<QAbstractButton*, void (TFm::*)()> handlers[] = {
        {ibn, &TFm::ibnChange},   {ibnibn, &TFm::ibnibnChange}, {ab, &TFm::abChange},
        {jad, &TFm::jadChange},   {akh1, &TFm::akh1Change},     {bintibn, &TFm::bintibnChange},
        {ab2, &TFm::ab2Change},   {jad2, &TFm::jad2Change},     {om, &TFm::omChange},
        {zawj, &TFm::zawjChange}, {zawja, &TFm::zawjaChange},   {null2, &TFm::null2Change},
        {rd1, &TFm::rd1Change},   {rd2, &TFm::rd2Change},       {rd3, &TFm::rd3Change},
        {rd4, &TFm::rd4Change}};
    for (const auto& [control, handler] : handlers)
        connect(control, &QAbstractButton::toggled, this, handler);
    connect(akh2WithAkh1, &QAbstractButton::toggled, this, &TFm::akh2WithAkh1Change);
    for (QAbstractButton* control :
         {static_cast<QAbstractButton*>(akh1), static_cast<QAbstractButton*>(jad2)})
        connect(control, &QAbstractButton::toggled, this, &TFm::offerPaternalBrothersBesideFull);

    // Every other heir with a count of his own only shows it, on every change.
    const auto hasOwnHandler = [&handlers](const QAbstractButton* control) {
        return std::any_of(std::begin(handlers), std::end(handlers),
                           [control](const auto& h) { return h.first == control; });
    };
    for (const auto& heir : qismator::kHeirKeys) {
        if (heir.countName.empty() || heir.column == qismator::HeirColumn::dialogF1 ||
            heir.column == qismator::HeirColumn::dialogF3)
            continue;
        auto* control = findChild<QAbstractButton*>(fromUtf8(heir.key));
        if (hasOwnHandler(control)) continue;
        connect(control, &QAbstractButton::toggled, findChild<QSpinBox*>(fromUtf8(heir.countName)),
                &QWidget::show);
    }
}

// Commands ----------------------------------------------------------------

void TFm::MenuItem5Click() { close(); }

void TFm::closeEvent(QCloseEvent* event) {
    event->accept();
    terminate();
}

// Selection rules -----------------------------------------------------------
//
// Each handler runs on every change of its control's checked state, by the
// user or by another handler; those that act only when their control becomes
// checked say so first. Where several controls are cleared, each one's own
// handler runs at once, before the next is touched.

void TFm::clearThenDisable(std::initializer_list<QAbstractButton*> controls) {
    for (QAbstractButton* control : controls) {
        clear(control);
        control->setEnabled(false);
    }
}

void TFm::clearThenDisable(const std::vector<QAbstractButton*>& controls) {
    for (QAbstractButton* control : controls) {
        clear(control);
        control->setEnabled(false);
    }
}

std::vector<QAbstractButton*> TFm::siblingBoxesExcludedBy(qismator::HeirKind by) const {
    using qismator::HeirKind;
    const std::pair<QAbstractButton*, HeirKind> boxes[] = {
        {okht1, HeirKind::okht1}, {okht2, HeirKind::okht2}, {akh3, HeirKind::akh3}};
    // Sharing with the grandfather, the paternal sisters are counted against
    // him beside the full brothers: the full brother leaves their box
    // enabled, whether or not the grandfather is given yet (without him the
    // ruling excludes them all the same).
    const bool countedAgainstTheGrandfather = positions_.grandfather == qismator::GrandfatherPosition::shares;
    std::vector<QAbstractButton*> excluded;
    for (const auto& [box, kind] : boxes) {
        if (countedAgainstTheGrandfather && by == HeirKind::akh1 && kind == HeirKind::okht2) continue;
        if (qismator::alwaysExcludes(by, kind, positions_)) excluded.push_back(box);
    }
    return excluded;
}

void TFm::disableThenClear(QAbstractButton* control) {
    control->setEnabled(false);
    clear(control);
}

// Who excludes whom is the engine's ruling (alwaysExcludes): the sisters and
// the maternal siblings that the heir just chosen excludes are cleared and
// disabled.

// Sons exclude the full and paternal sisters and the maternal siblings.
void TFm::ibnChange() {
    if (!ibn->isChecked()) return;
    Nibn->show();
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::ibn));
}

// So do the son's sons, once the user has said which generation they are.
void TFm::ibnibnChange() {
    if (!ibnibn->isChecked()) return;
    f1->showModal();
    nibnibn->show();
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::ibnibn));
}

// The father excludes the grandfather and the siblings, and inherits as
// holder of a fixed share too.
void TFm::abChange() {
    disableThenClear(jad2);
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::ab));
    check(ab2);
}

// The grandfather excludes the maternal siblings, and the others as the
// positions say; he takes his fixed share too.
void TFm::jadChange() {
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::jad));
    check(jad2);
}

// The full brother excludes the paternal half-sister.
void TFm::akh1Change() {
    nakh1->show();
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::akh1));
}

// The paternal brothers given beside the full ones show their count.
void TFm::akh2WithAkh1Change() {
    if (akh2WithAkh1->isChecked()) nakh2->show();
}

// Only while the grandfather shares with the brothers, in his fixed-share box
// beside the full brother, can the paternal brothers be given too; once that
// ends, they are cleared and their box hidden.
void TFm::offerPaternalBrothersBesideFull() {
    const bool offered = !wholeFamily_ && positions_.grandfather == qismator::GrandfatherPosition::shares &&
                         akh1->isChecked() && jad2->isChecked();
    if (!offered) clear(akh2WithAkh1);
    akh2WithAkh1->setVisible(offered);
}

// Which generations of granddaughters, and how many, is asked beside the
// main window, which stays usable. The dialog opens over the empty area below
// the last rows of heirs, right of the commands, so that it hides none of
// the rows the user may still tick; where the user moved it stays while it
// is open.
void TFm::bintibnChange() {
    if (bintibn->isChecked()) showGranddaughtersDialog();
}

void TFm::showGranddaughtersDialog() {
    if (f3->isHidden()) f3->move(clientArea_->mapToGlobal(QPoint(256, 464)));
    f3->showModeless();
}

// The father excludes the grandfather and the siblings; with no son or son's
// son he is the residuary as well.
void TFm::ab2Change() {
    if (wholeFamily_) {  // one person in both columns, excluding nobody by a tick
        familyBox(qismator::HeirKind::ab)->setChecked(ab2->isChecked());
        return;
    }
    clearThenDisable({jad, jad2});
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::ab));
    if (!ibn->isChecked() && !ibnibn->isChecked() && ab2->isChecked()) check(ab);
}

// The grandfather excludes the maternal siblings, and the others as the
// positions say; with no son, son's son or father he is the residuary as well,
// unless he shares the rest with the brothers chosen as residuaries.
void TFm::jad2Change() {
    if (wholeFamily_) {
        familyBox(qismator::HeirKind::jad)->setChecked(jad2->isChecked());
        return;
    }
    clearThenDisable(siblingBoxesExcludedBy(qismator::HeirKind::jad));
    const bool sharesWithBrothers =
        qismator::besideTheSiblings(positions_.grandfather) && (akh1->isChecked() || akh2->isChecked());
    if (!ibn->isChecked() && !ibnibn->isChecked() && !ab2->isChecked() && !ab->isChecked() &&
        !sharesWithBrothers && jad2->isChecked())
        check(jad);
}

// The mother excludes every grandmother.
void TFm::omChange() {
    if (wholeFamily_) return;
    if (qismator::alwaysExcludes(qismator::HeirKind::om, qismator::HeirKind::jada, positions_))
        clearThenDisable({jada});
}

// A husband and a wife cannot both survive the deceased.
// Entering the whole family, the other box is disabled only while one is
// ticked, so that a wrong tick can be taken back.
void TFm::zawjChange() {
    if (wholeFamily_) {
        if (zawj->isChecked()) clear(zawja);
        zawja->setEnabled(!zawj->isChecked());
        return;
    }
    disableThenClear(zawja);
}

void TFm::zawjaChange() {
    if (wholeFamily_) {
        if (zawja->isChecked()) clear(zawj);
        zawj->setEnabled(!zawja->isChecked());
        return;
    }
    disableThenClear(zawj);
    nzawja->show();
}

// "None of these is alive" clears the whole column; with no residuary either,
// the user is told where the estate goes.
void TFm::null2Change() {
    if (wholeFamily_) return;
    const std::initializer_list<QAbstractButton*> column = {bint,  bintibn, ab2,  jad2,  om,  jada,
                                                            okht1, okht2,   zawj, zawja, akh3};
    for (QAbstractButton* box : column) clear(box);
    if (null2->isChecked() && null1->isChecked()) showMessage(this, kDistantKindredMessage);
}

// Dividing the estate asks for what it holds and for what comes out of it
// first, the debts and the funeral costs.
void TFm::setEstateAmountsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Edit1, Label7, Edit3})
        control->setEnabled(enabled);
}

void TFm::rd1Change() {
    if (rd1->isChecked()) setEstateAmountsEnabled(true);
}

void TFm::rd2Change() {
    if (rd2->isChecked()) setEstateAmountsEnabled(false);
}

void TFm::rd3Change() {
    if (!rd3->isChecked()) return;
    Label4->setEnabled(true);
    Edit2->setEnabled(true);
}

void TFm::rd4Change() {
    if (!rd4->isChecked()) return;
    Label4->setEnabled(false);
    Edit2->setEnabled(false);
}
