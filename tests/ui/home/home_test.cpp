// The main window: its texts and layout, the selection rules applied while
// the user ticks, the two generation dialogs it opens, the selection the
// engine reads from it, and closing it.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include "application.h"
#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;
using window_test::ModalAnswerer;

namespace {

// The windows of the test case running.
std::unique_ptr<HomeWindows> home;

// Expected text of the message box that null2 opens. The Arabic string is compared as it stands,
// through kShownMessage.
const QString kNobodyAliveMessage = QStringLiteral(
    "في حال لم يكن للميت وارث من المذكورين  تقسم تركته على أولى الأرحام على ما هو مفصل في الكتابين");
// This is how the answerer records that message box in its seen() list: the text after a "message:
// " prefix. selectionRules and nobodyAliveMessageText compare with this form.
const QString kShownMessage = QStringLiteral("message: ") + kNobodyAliveMessage;

// Object names of the heir buttons, in window order. heirsWhere walks this list, so checkedHeirs
// and disabledHeirs report in this order. The first 13 entries, up to null1, form the residuary
// column. layout (index < 13) and keyboardReachesEveryGroup (mid(0, 13)) both rely on that split.
// The remaining 12 form the fixed-shares column.
const QStringList kHeirs = {"ibn",     "ibnibn", "ab",     "jad",  "akh1",   "akh2",  "ibnakh1",
                            "ibnakh2", "am1",    "ibnam1", "am2",  "ibnam2", "null1", "bint",
                            "bintibn", "ab2",    "jad2",   "om",   "jada",   "okht1", "okht2",
                            "zawj",    "zawja",  "akh3",   "null2"};
// Object names of the count spin boxes, in window order. The first ten, up to nibnam2, sit at x
// 594 beside the residuaries, and tabOrder takes exactly that slice. The last six sit at x 275
// beside the fixed shares. This list is distinct from qismator::kCounts, which selectionSnapshot
// names explicitly.
const QStringList kCounts = {"Nibn", "nibnibn", "nakh1", "nakh2", "nibnakh1", "nibnakh2", "nam1",   "nibnam1",
                             "nam2", "nibnam2", "nbint", "njada", "nokht1",   "nokht2",   "nzawja", "nakh3"};

// findChild searches recursively, so the button is found even inside a group box. The search is by
// object name under the current main window.
QAbstractButton* heir(const QString& name) { return home->Fm->findChild<QAbstractButton*>(name); }

QSpinBox* count(const QString& name) { return home->Fm->findChild<QSpinBox*>(name); }

// Takes a plain function pointer, so callers pass capture-less lambdas. The result keeps kHeirs
// order, whatever order the buttons were clicked in.
QStringList heirsWhere(bool (*test)(const QAbstractButton*)) {
    QStringList names;
    for (const QString& name : kHeirs)
        if (test(heir(name))) names << name;
    return names;
}

QStringList checkedHeirs() {
    return heirsWhere([](const QAbstractButton* b) { return b->isChecked(); });
}

QStringList disabledHeirs() {
    return heirsWhere([](const QAbstractButton* b) { return !b->isEnabled(); });
}

// isVisible is true only when the spin box and all its ancestors are shown. init shows Fm, so this
// reflects the count's own show or hide state as the handlers set it.
QStringList shownCounts() {
    QStringList names;
    for (const QString& name : kCounts)
        if (count(name)->isVisible()) names << name;
    return names;
}

// Clicks the named heir controls one after another, with the mouse.
void click(const QStringList& names) {
    // Order matters: each click's handler sees the state that the previous click left.
    for (const QString& name : names) clickOn(heir(name));
}

// Lists in the order of the window, to compare with what the window reports.
QStringList inWindowOrder(QStringList names, const QStringList& order) {
    // Sorts by each name's index in order. Example: {"nbint", "nibnibn"} against kCounts has
    // indices 10 and 1, so it becomes {"nibnibn", "nbint"}. A name missing from order gets index
    // -1 and would sort first. The names are unique, so std::sort's instability never changes the
    // result.
    std::sort(names.begin(), names.end(),
              [&order](const QString& a, const QString& b) { return order.indexOf(a) < order.indexOf(b); });
    return names;
}

}  // namespace

// Qt Test runs each private slot as a test function, feeding it every row of its _data slot. init
// and cleanup run around every row, so each row starts from a newly built HomeWindows with only Fm
// shown.
class TFmTest : public QObject {
    Q_OBJECT

private slots:
    // Fm must be shown: visibility of counts, focus, window activation and grabs all depend on it
    // being on screen.
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
    }

    // Deleting the HomeWindows here keeps f1, f3, checks and counts from leaking into the next
    // row.
    void cleanup() { home.reset(); }

    // Every caption, text, menu item and hint of the window, exactly.
    void texts_data() {
        // Each row pairs an object name with the exact text it must show. texts() decides per name
        // whether that is a window title, a menu title, an action text or a widget's text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The "Fm" row is special-cased in texts() to read the main window's title.
        QTest::newRow("Fm") << QStringLiteral("Fm") << QStringLiteral("برنامج القسماطر 2.0  QISMATOR ");
        QTest::newRow("ibn") << QStringLiteral("ibn") << QStringLiteral("الابن أو الأبناء وعددهم");
        QTest::newRow("ibnibn") << QStringLiteral("ibnibn")
                                << QStringLiteral("ابن الابن أو الأبناء وإن نزلوا وعددهم");
        QTest::newRow("ab") << QStringLiteral("ab") << QStringLiteral("الأب");
        QTest::newRow("jad") << QStringLiteral("jad") << QStringLiteral("الجد وإن علا");
        QTest::newRow("akh1") << QStringLiteral("akh1") << QStringLiteral("الأخ الشقيق او الإخوة وعددهم");
        QTest::newRow("akh2") << QStringLiteral("akh2") << QStringLiteral("الأخ لأب أو الإخوة وعددهم");
        QTest::newRow("ibnakh1") << QStringLiteral("ibnakh1")
                                 << QStringLiteral("ابن الأخ الشقيق أو الأبناء وإن نزلوا وعددهم");
        QTest::newRow("ibnakh2") << QStringLiteral("ibnakh2")
                                 << QStringLiteral("ابن الأخ لأب أو الأبناء و إن نزلوا وعددهم");
        QTest::newRow("am1") << QStringLiteral("am1")
                             << QStringLiteral("العم الشقيق وإلا فالعم لأب أو الأعمام وعددهم");
        QTest::newRow("ibnam1") << QStringLiteral("ibnam1")
                                << QStringLiteral(
                                       "ابن العم الشقيق وإلا فابن العم لأب أو الأبناء وإن نزلوا وعددهم");
        QTest::newRow("am2") << QStringLiteral("am2")
                             << QStringLiteral("عم الأب الشقيق وإلا فعم الأب لأب أو الأعمام وعددهم");
        QTest::newRow("ibnam2") << QStringLiteral("ibnam2")
                                << QStringLiteral(
                                       "ابن عم الأب الشقيق وإلا فابن عم الأب لأب أو الأبناء وإن نزلوا ");
        QTest::newRow("null1") << QStringLiteral("null1") << QStringLiteral("ما من أحد من هؤلاء حي");
        QTest::newRow("bint") << QStringLiteral("bint") << QStringLiteral("البنت أو البنات وعددهن");
        QTest::newRow("bintibn") << QStringLiteral("bintibn")
                                 << QStringLiteral("بنت الابن أو بنات الابن وإن نزل وعددهن");
        QTest::newRow("ab2") << QStringLiteral("ab2") << QStringLiteral("الأب");
        QTest::newRow("jad2") << QStringLiteral("jad2") << QStringLiteral("الجد وإن علا");
        QTest::newRow("om") << QStringLiteral("om") << QStringLiteral("الأم");
        QTest::newRow("jada") << QStringLiteral("jada") << QStringLiteral("الجدة أو الجدات");
        QTest::newRow("okht1") << QStringLiteral("okht1")
                               << QStringLiteral("الأخت الشقيقة أو الأخوات وعددهن");
        QTest::newRow("okht2") << QStringLiteral("okht2") << QStringLiteral("الأخت لأب أو الأخوات وعددهن");
        QTest::newRow("zawj") << QStringLiteral("zawj") << QStringLiteral("الزوج");
        QTest::newRow("zawja") << QStringLiteral("zawja") << QStringLiteral("الزوجة أو الزوجات");
        QTest::newRow("akh3") << QStringLiteral("akh3")
                              << QStringLiteral("الأخ أو الأخت لأم أو الإخوة وعددهم");
        QTest::newRow("null2") << QStringLiteral("null2") << QStringLiteral("ما من أحد من هؤلاء حي");
        QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("العصبة من الذكور");
        QTest::newRow("Label6") << QStringLiteral("Label6") << QStringLiteral("أصحاب الفروض");
        QTest::newRow("Label1") << QStringLiteral("Label1") << QStringLiteral("هل تريد قسمة التركة ؟");
        QTest::newRow("rd1") << QStringLiteral("rd1") << QStringLiteral("نعم");
        QTest::newRow("rd2") << QStringLiteral("rd2") << QStringLiteral("لا");
        // Edit fields start with the text "0". They stay disabled until their yes answer is chosen
        // (see initialState and amountQuestions).
        QTest::newRow("Edit1") << QStringLiteral("Edit1") << QStringLiteral("0");
        QTest::newRow("Label2") << QStringLiteral("Label2") << QStringLiteral("مقدار التركة");
        QTest::newRow("Label7") << QStringLiteral("Label7") << QStringLiteral("الديون ونفقات التجهيز");
        QTest::newRow("Edit3") << QStringLiteral("Edit3") << QStringLiteral("0");
        QTest::newRow("Label3") << QStringLiteral("Label3") << QStringLiteral("هل للميت وصية لغير ورثته ؟");
        QTest::newRow("rd3") << QStringLiteral("rd3") << QStringLiteral("نعم");
        QTest::newRow("rd4") << QStringLiteral("rd4") << QStringLiteral("لا");
        QTest::newRow("Label4") << QStringLiteral("Label4") << QStringLiteral("مقدار الوصية");
        QTest::newRow("Edit2") << QStringLiteral("Edit2") << QStringLiteral("0");
        QTest::newRow("Label8") << QStringLiteral("Label8") << QStringLiteral("المنازل العشرية للعملة");
        // For the combo box, window_test::shownText supplies what is compared;
        // currencyDecimalsAreRemembered checks that its current item is "0".
        QTest::newRow("ComboBox1") << QStringLiteral("ComboBox1") << QStringLiteral("0");
        QTest::newRow("restart") << QStringLiteral("restart") << QStringLiteral("إعادة الاختيار");
        QTest::newRow("BitBtn1") << QStringLiteral("BitBtn1") << QStringLiteral("التقرير");
        QTest::newRow("Button1") << QStringLiteral("Button1") << QStringLiteral("ينبغي أن تعلم");
        QTest::newRow("BitBtn2") << QStringLiteral("BitBtn2") << QStringLiteral("إغلاق");
        // MenuItem1 is a QMenu, not an action: layout reads it through menuAction(), so its title
        // is what is compared.
        QTest::newRow("MenuItem1") << QStringLiteral("MenuItem1") << QStringLiteral("؟");
        QTest::newRow("MenuItem4") << QStringLiteral("MenuItem4") << QStringLiteral("إعادة القسمة");
        QTest::newRow("MenuItem3") << QStringLiteral("MenuItem3") << QStringLiteral("ينبغي أن تعلم");
        QTest::newRow("MenuItem2") << QStringLiteral("MenuItem2") << QStringLiteral("حول البرنامج");
        QTest::newRow("MenuItem5") << QStringLiteral("MenuItem5") << QStringLiteral("إغلاق");
    }

    // The lookup order matters. A QMenu is also a QWidget, so it must be tried before the QWidget
    // branch, or its title would be read through shownText. Actions are only found this way if
    // they sit in Fm's object tree. An unknown name fails the row instead of comparing an empty
    // string.
    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QString shown;
        if (name == "Fm")
            shown = home->Fm->windowTitle();
        else if (auto* menu = home->Fm->findChild<QMenu*>(name))
            shown = menu->title();
        else if (auto* item = home->Fm->findChild<QAction*>(name))
            shown = item->text();
        else if (auto* control = home->Fm->findChild<QWidget*>(name))
            shown = window_test::shownText(control);
        else
            QFAIL("no such control");
        QISMATOR_COMPARE_TEXT(shown, expected);
    }

    // Only these four heir buttons carry a tooltip that is checked. The rows compare the whole
    // tooltip text.
    void hints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("om")
            << QStringLiteral("om")
            << QStringLiteral(
                   "الإخوة يحجبون الأم من الثلث إلى السدس ولو كانوا محجوبين، فاخترهم مع عددهم قبل "
                   "اختيار الأب أو الجد");
        QTest::newRow("jada")
            << QStringLiteral("jada")
            << QStringLiteral(
                   "إذا كن أكثر من جدة فإن تساوين في الدرجة والجهة اقتسمن السدس وإلا فترث أقربهن إلى الميت");
        QTest::newRow("zawja") << QStringLiteral("zawja")
                               << QStringLiteral(
                                      "إذا كن أكثر من واحدة اقتسمن بالتساوي نصيبهن ربعا كان أو ثمنا");
        QTest::newRow("null2") << QStringLiteral("null2")
                               << QStringLiteral(
                                      "إذا لم يكن أحد من هؤلاء حيا نظرنا في عصبته البعيدة كعم الأب أو ابن عم "
                                      "الأب وإلا فتقسم التركة على ذوي الأرحام كما هو مفصل في الكتاب المرفق");
    }

    void hints() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QISMATOR_COMPARE_TEXT(heir(name)->toolTip(), expected);
    }

    // The central widget has a fixed 1022 by 615 size and a light purple window colour.
    // autoFillBackground is required, or that palette colour would not be painted behind the
    // controls.
    void layout() {
        QCOMPARE(home->Fm->centralWidget()->size(), QSize(1022, 615));
        QCOMPARE(home->Fm->centralWidget()->palette().color(QPalette::Window), QColor(211, 211, 248));
        QVERIFY(home->Fm->centralWidget()->autoFillBackground());

        // Heir rows: right edge and row y; the count on the same row.
        const QList<std::pair<QString, int>> rows = {
            {"ibn", 40},    {"ibnibn", 72},   {"ab", 105},      {"jad", 138},  {"akh1", 170},
            {"akh2", 203},  {"ibnakh1", 235}, {"ibnakh2", 266}, {"am1", 301},  {"ibnam1", 333},
            {"am2", 366},   {"ibnam2", 398},  {"null1", 431},   {"bint", 40},  {"bintibn", 74},
            {"ab2", 105},   {"jad2", 138},    {"om", 176},      {"jada", 216}, {"okht1", 254},
            {"okht2", 285}, {"zawj", 320},    {"zawja", 360},   {"akh3", 395}, {"null2", 431}};
        for (const auto& [name, y] : rows) {
            // Residuary rows are the first 13 names in kHeirs.
            const bool residuary = kHeirs.indexOf(name) < 13;
            // Worked case: "om" has index 17, so it is not residuary and not null2, and its right
            // edge must be 533. null2 alone ends at 537.
            const int right = residuary ? 989 : name == "null2" ? 537 : 533;
            const QRect bounds = heir(name)->geometry();
            // x + width is one past QRect::right(), so 989 means the last pixel column is 988. The
            // heir's name becomes the failure message.
            QVERIFY2(bounds.x() + bounds.width() == right && bounds.y() == y, qPrintable(name));
            QCOMPARE(heir(name)->font().pixelSize(), 13);
        }
        const QList<std::pair<QString, QPoint>> counts = {
            {"Nibn", {594, 40}},     {"nibnibn", {594, 72}},   {"nakh1", {594, 170}},
            {"nakh2", {594, 203}},   {"nibnakh1", {592, 235}}, {"nibnakh2", {594, 266}},
            {"nam1", {594, 301}},    {"nibnam1", {594, 333}},  {"nam2", {594, 366}},
            {"nibnam2", {594, 398}}, {"nbint", {275, 40}},     {"njada", {275, 216}},
            {"nokht1", {275, 254}},  {"nokht2", {275, 285}},   {"nzawja", {275, 360}},
            {"nakh3", {275, 395}}};
        // Every count is 41 by 23. nibnakh1 alone sits at x 592 instead of 594.
        for (const auto& [name, at] : counts) QCOMPARE(count(name)->geometry(), QRect(at, QSize(41, 23)));

        // Only the positions of the two column headings are fixed; their sizes may follow the
        // font.
        QCOMPARE(home->Fm->Label5->pos(), QPoint(896, 8));
        QCOMPARE(home->Fm->Label6->pos(), QPoint(472, 8));
        const QList<std::pair<QLabel*, QRect>> labels = {
            {home->Fm->Label1, {136, 24, 104, 16}},  {home->Fm->Label2, {183, 145, 56, 16}},
            {home->Fm->Label7, {132, 179, 107, 16}}, {home->Fm->Label3, {32, 213, 195, 16}},
            {home->Fm->Label4, {180, 341, 59, 16}},  {home->Fm->Label8, {104, 383, 135, 16}}};
        // Captions are checked through window_test::placedAsCaption rather than exact equality.
        // The failing label's object name becomes the message.
        for (const auto& [label, bounds] : labels)
            QVERIFY2(window_test::placedAsCaption(label->geometry(), bounds),
                     qPrintable(label->objectName()));
        const QList<std::pair<QWidget*, QRect>> fixed = {
            {home->Fm->RadioGroup2, {145, 64, 96, 65}}, {home->Fm->RadioGroup3, {145, 245, 96, 65}},
            {home->Fm->Edit1, {16, 140, 157, 23}},      {home->Fm->Edit2, {16, 336, 157, 23}},
            {home->Fm->Edit3, {16, 174, 106, 23}},      {home->Fm->ComboBox1, {16, 379, 57, 23}},
            {home->Fm->restart, {16, 421, 199, 41}},    {home->Fm->BitBtn1, {16, 464, 199, 40}},
            {home->Fm->Button1, {16, 507, 199, 41}},    {home->Fm->BitBtn2, {16, 552, 199, 41}}};
        // These left-column controls must match their rectangles exactly, size included.
        for (const auto& [control, bounds] : fixed) QCOMPARE(control->geometry(), bounds);
        // In the left column no control covers another, however wide the
        // font makes the captions.
        const QList<QWidget*> left = {
            home->Fm->Label1, home->Fm->RadioGroup2, home->Fm->Edit1,       home->Fm->Label2, home->Fm->Edit3,
            home->Fm->Label7, home->Fm->Label3,      home->Fm->RadioGroup3, home->Fm->Label4, home->Fm->Edit2,
            home->Fm->Label8, home->Fm->ComboBox1,   home->Fm->restart};
        // Each unordered pair is checked once, so 13 controls give 78 pairs. QRect::intersects is
        // false for rectangles that only touch. For example, Edit3 spans x 16 to 121 and Label7
        // starts at x 132.
        for (qsizetype i = 0; i < left.size(); ++i)
            for (qsizetype j = i + 1; j < left.size(); ++j)
                QVERIFY2(!left[i]->geometry().intersects(left[j]->geometry()),
                         qPrintable(left[i]->objectName() + " covers " + left[j]->objectName()));
        // The help menu "؟" last.
        QCOMPARE(home->Fm->menuBar()->actions(),
                 QList<QAction*>({home->Fm->fileMenu->menuAction(), home->Fm->schoolMenu->menuAction(),
                                  home->Fm->entryMenu->menuAction(), home->Fm->MenuItem1->menuAction()}));
        // The file menu holds exactly the open and save items, in that order.
        QCOMPARE(home->Fm->fileMenu->actions(),
                 QList<QAction*>({home->Fm->openCaseItem, home->Fm->saveCaseItem}));
        // Both the items and their order in the "؟" menu are fixed.
        QCOMPARE(home->Fm->MenuItem1->actions(), QList<QAction*>({home->Fm->MenuItem4, home->Fm->MenuItem3,
                                                                  home->Fm->MenuItem2, home->Fm->MenuItem5}));
        // For each question, "yes" sits above "no", whatever their exact coordinates.
        QVERIFY(home->Fm->rd1->y() < home->Fm->rd2->y());
        QVERIFY(home->Fm->rd3->y() < home->Fm->rd4->y());
        // Label1 keeps the application font's pixel size; the heir buttons, above, use 13 pixels.
        QCOMPARE(home->Fm->Label1->font().pixelSize(), QApplication::font().pixelSize());

        // The residuaries keep their distance from the right edge.
        home->Fm->resize(home->Fm->width() + 100, home->Fm->height());
        // After widening by 100, ibn's right edge moves from 989 to 1089, so the residuary column
        // is anchored to the right edge.
        QCOMPARE(home->Fm->ibn->x() + home->Fm->ibn->width(), 1089);
        // bint stays at 533, so the fixed-shares column does not move with the width.
        QCOMPARE(home->Fm->bint->x() + home->Fm->bint->width(), 533);
    }

    void tabOrder() {
        // The expected Tab chain is the 18 named controls, then the ten residuary counts, then all
        // 25 heirs in kHeirs order. window_test::tabOrder must report exactly this list.
        const QStringList order =
            QStringList{"nbint", "nokht1", "nokht2",    "nakh3",   "BitBtn1", "nzawja",
                        "njada", "rd1",    "rd2",       "Edit1",   "Edit3",   "rd3",
                        "rd4",   "Edit2",  "ComboBox1", "BitBtn2", "restart", "Button1"} +
            kCounts.mid(0, 10) + kHeirs;
        QCOMPARE(window_test::tabOrder(home->Fm.get(), order), order);
        // Keyboard focus starts on BitBtn1, even though it is fifth in the chain.
        QCOMPARE(home->Fm->focusWidget(), home->Fm->BitBtn1);
    }

    // At start the keyboard is on the report button, and it shows: the
    // button is drawn with the focus ring until Tab takes the keyboard on.
    void reportButtonShowsTheKeyboardAtStart() {
        // A widget reports focus only in the active window, so the wait must come before hasFocus
        // and the grab.
        QVERIFY(QTest::qWaitForWindowActive(home->Fm.get()));
        QVERIFY(home->Fm->BitBtn1->hasFocus());
        // Grabbed while focused. If Tab moves focus and the new grab is identical, no focus ring
        // was drawn.
        const QImage withFocus = home->Fm->BitBtn1->grab().toImage();
        QTest::keyClick(home->Fm->BitBtn1, Qt::Key_Tab);
        QVERIFY(!home->Fm->BitBtn1->hasFocus());
        QVERIFY(home->Fm->BitBtn1->grab().toImage() != withFocus);
    }

    void initialState() {
        // At start, null1 is the single residuary checked. No heir is disabled and no count is
        // shown.
        QCOMPARE(checkedHeirs(), QStringList({"null1"}));
        QCOMPARE(disabledHeirs(), QStringList());
        QCOMPARE(shownCounts(), QStringList());
        for (const QString& name : kCounts) {
            // Every count starts at 1 and cannot go below 1. nzawja alone is capped at 4; all
            // others at 100.
            QCOMPARE(count(name)->value(), 1);
            QCOMPARE(count(name)->minimum(), 1);
            QCOMPARE(count(name)->maximum(), name == "nzawja" ? 4 : 100);  // four wives at most
        }
        // Both questions start on "no".
        QVERIFY(home->Fm->rd2->isChecked() && !home->Fm->rd1->isChecked());
        QVERIFY(home->Fm->rd4->isChecked() && !home->Fm->rd3->isChecked());
        // So the three amount fields and their captions start disabled.
        for (QWidget* control :
             {static_cast<QWidget*>(home->Fm->Label2), static_cast<QWidget*>(home->Fm->Edit1),
              static_cast<QWidget*>(home->Fm->Label7), static_cast<QWidget*>(home->Fm->Edit3),
              static_cast<QWidget*>(home->Fm->Label4), static_cast<QWidget*>(home->Fm->Edit2)})
            QVERIFY(!control->isEnabled());
        // No other window is built before it is needed.
        QVERIFY(!home->f1 && !home->f3 && !home->Fraport && !home->Form1 && !home->Form4);
    }

    // What the handlers make of a sequence of clicks: the heirs then
    // checked and disabled, the counts shown, and the modal windows that
    // opened on the way (each closed as it opened).
    void selectionRules_data() {
        // The three name lists may be written in any order, since selectionRules sorts them into
        // window order. The modals list is compared in the order the windows opened.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("modals");
        // These three are disabled together by several choices: the rows "son", "grandfather
        // alone" and "daughter, then grandfather's share".
        const QStringList siblings = {"okht1", "okht2", "akh3"};
        // A father's share disables these five: both grandfather buttons as well as the siblings.
        const QStringList fatherExcludes = QStringList{"jad", "jad2"} + siblings;

        // The worked cascades.
        QTest::newRow("grandfather alone")
            << QStringList{"jad"} << QStringList{"jad", "jad2"} << siblings << QStringList{} << QStringList{};
        // Clicking ab2 beside bint also checks ab in the residuary column. nbint stays shown.
        QTest::newRow("daughter, then father's share")
            << QStringList{"bint", "ab2"} << QStringList{"ab", "bint", "ab2"} << fatherExcludes
            << QStringList{"nbint"} << QStringList{};
        // ibn replaces ab as the one checked residuary, while ab2 keeps its check. Both Nibn and
        // nbint are shown.
        QTest::newRow("daughter, father's share, then son")
            << QStringList{"bint", "ab2", "ibn"} << QStringList{"ibn", "bint", "ab2"} << fatherExcludes
            << QStringList{"Nibn", "nbint"} << QStringList{};
        // jad2 beside bint checks jad as well, but disables only the siblings, not the five a
        // father's share disables.
        QTest::newRow("daughter, then grandfather's share")
            << QStringList{"bint", "jad2"} << QStringList{"jad", "bint", "jad2"} << siblings
            << QStringList{"nbint"} << QStringList{};
        // null2 leaves null1 checked, disables nothing and opens one message box.
        QTest::newRow("nobody alive") << QStringList{"null2"} << QStringList{"null1", "null2"}
                                      << QStringList{} << QStringList{} << QStringList{kShownMessage};

        // The father's two roles.
        QTest::newRow("father, then brother: the fixed share stays")
            << QStringList{"ab", "akh1"} << QStringList{"akh1", "ab2"} << fatherExcludes
            << QStringList{"nakh1"} << QStringList{};
        // With ab and ab2 both checked, the first click on akh1 is undone and ab stays the
        // residuary. nakh1 is still shown.
        QTest::newRow("father without his share: the brother's first click is undone")
            << QStringList{"ab", "ab2", "akh1"} << QStringList{"ab", "ab2"} << fatherExcludes
            << QStringList{"nakh1"} << QStringList{};
        // Only the second click on akh1 replaces ab, while ab2 keeps its check.
        QTest::newRow("father without his share: the second click takes")
            << QStringList{"ab", "ab2", "akh1", "akh1"} << QStringList{"akh1", "ab2"} << fatherExcludes
            << QStringList{"nakh1"} << QStringList{};
        // ab2 after jad clears jad in favour of ab, and disables both grandfather buttons.
        QTest::newRow("grandfather chosen, then father's share clears him")
            << QStringList{"jad", "ab2"} << QStringList{"ab", "ab2"} << fatherExcludes << QStringList{}
            << QStringList{};
        // The second click clears jad2, but jad stays checked beside bint and the siblings stay
        // disabled.
        QTest::newRow("grandfather's share beside a daughter, cleared again")
            << QStringList{"bint", "jad2", "jad2"} << QStringList{"jad", "bint"} << siblings
            << QStringList{"nbint"} << QStringList{};

        // Exclusions among the fixed shares and the siblings.
        QTest::newRow("son") << QStringList{"ibn"} << QStringList{"ibn"} << siblings << QStringList{"Nibn"}
                             << QStringList{};
        // akh1 disables only okht2, not the other two siblings.
        QTest::newRow("full brother") << QStringList{"akh1"} << QStringList{"akh1"} << QStringList{"okht2"}
                                      << QStringList{"nakh1"} << QStringList{};
        // Clearing om leaves jada disabled: unchecking does not re-enable what the check disabled.
        QTest::newRow("mother, cleared again") << QStringList{"om", "om"} << QStringList{"null1"}
                                               << QStringList{"jada"} << QStringList{} << QStringList{};
        // Checks in the fixed-shares column never clear null1 in the residuary column.
        QTest::newRow("husband") << QStringList{"zawj"} << QStringList{"null1", "zawj"}
                                 << QStringList{"zawja"} << QStringList{} << QStringList{};
        // zawja shows nzawja and disables zawj, mirroring the "husband" row.
        QTest::newRow("wife") << QStringList{"zawja"} << QStringList{"null1", "zawja"} << QStringList{"zawj"}
                              << QStringList{"nzawja"} << QStringList{};
        // As with om, clearing zawj keeps zawja disabled.
        QTest::newRow("husband, cleared again") << QStringList{"zawj", "zawj"} << QStringList{"null1"}
                                                << QStringList{"zawja"} << QStringList{} << QStringList{};
        // The residuaries are clicked once each, ending on null1. The fixed shares are clicked
        // twice each, checking then clearing. All eleven counts stay shown after their heirs are
        // cleared.
        QTest::newRow("every count shows and stays")
            << QStringList{"akh2", "ibnakh1", "ibnakh2", "am1",   "ibnam1", "am2",   "ibnam2", "null1",
                           "jada", "jada",    "okht1",   "okht1", "okht2",  "okht2", "akh3",   "akh3"}
            << QStringList{"null1"} << QStringList{}
            << QStringList{"nakh2",   "nibnakh1", "nibnakh2", "nam1",   "nibnam1", "nam2",
                           "nibnam2", "njada",    "nokht1",   "nokht2", "nakh3"}
            << QStringList{};

        // The son's son: f1 asks every time he becomes chosen.
        QTest::newRow("son's son") << QStringList{"ibnibn"} << QStringList{"ibnibn"} << siblings
                                   << QStringList{"nibnibn"} << QStringList{"f1"};
        // Becoming chosen a second time, after ibn took the residuary, opens f1 again. Nibn stays
        // shown.
        QTest::newRow("son's son chosen twice")
            << QStringList{"ibnibn", "ibn", "ibnibn"} << QStringList{"ibnibn"} << siblings
            << QStringList{"Nibn", "nibnibn"} << QStringList{"f1", "f1"};

        // The chosen residuary clicked again stays chosen.
        QTest::newRow("none alive clicked at start") << QStringList{"null1"} << QStringList{"null1"}
                                                     << QStringList{} << QStringList{} << QStringList{};
        // null2 opens the message even when null1 was clicked first.
        QTest::newRow("none alive clicked, then nobody of the shares")
            << QStringList{"null1", "null2"} << QStringList{"null1", "null2"} << QStringList{}
            << QStringList{} << QStringList{kShownMessage};
        // The chosen residuary clicked again stays checked, like a radio button.
        QTest::newRow("son clicked twice") << QStringList{"ibn", "ibn"} << QStringList{"ibn"} << siblings
                                           << QStringList{"Nibn"} << QStringList{};
        // By the end of these clicks, ab2 is checked beside bint, though it was never clicked.
        QTest::newRow("father clicked twice beside a daughter")
            << QStringList{"bint", "ab", "ab"} << QStringList{"ab", "bint", "ab2"} << fatherExcludes
            << QStringList{"nbint"} << QStringList{};
        // The second click hits the already chosen ibnibn, so f1 is not opened again.
        QTest::newRow("son's son, f1 closed, clicked again")
            << QStringList{"ibnibn", "ibnibn"} << QStringList{"ibnibn"} << siblings << QStringList{"nibnibn"}
            << QStringList{"f1"};
        // jad after jad2 keeps both checked.
        QTest::newRow("grandfather's share, then the grandfather clicked")
            << QStringList{"jad2", "jad"} << QStringList{"jad", "jad2"} << siblings << QStringList{}
            << QStringList{};

        // Nobody of the fixed shares alive.
        QTest::newRow("nobody of the shares, beside a son")
            << QStringList{"ibn", "null2"} << QStringList{"ibn", "null2"} << siblings << QStringList{"Nibn"}
            << QStringList{};
        // null2 unchecks bint, om and zawja but re-enables neither jada nor zawj. nbint and nzawja
        // stay shown.
        QTest::newRow("nobody of the shares clears the column, disabling none")
            << QStringList{"bint", "om", "zawja", "null2"} << QStringList{"null1", "null2"}
            << QStringList{"jada", "zawj"} << QStringList{"nbint", "nzawja"} << QStringList{kShownMessage};
        // The second null2 click unchecks null2 and bint together and opens no second message; the
        // single message comes from the first click.
        QTest::newRow("clearing it clears the column again, quietly")
            << QStringList{"null2", "bint", "null2"} << QStringList{"null1"} << QStringList{}
            << QStringList{"nbint"} << QStringList{kShownMessage};
    }

    // The answerer exists before the first click, so every modal opened by a click is recorded and
    // closed.
    void selectionRules() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, modals);
        ModalAnswerer answerer;
        click(clicks);
        QCOMPARE(checkedHeirs(), inWindowOrder(checked, kHeirs));
        QCOMPARE(disabledHeirs(), inWindowOrder(disabled, kHeirs));
        QCOMPARE(shownCounts(), inWindowOrder(shown, kCounts));
        QCOMPARE(answerer.seen(), modals);
    }

    // A keyboard user: once the focus has been in the residuaries, Tab still
    // stops at the yes/no questions, round after round; Space answers "yes"
    // and the amount then takes the focus too. Space and the arrows on the
    // chosen residuary keep one residuary chosen and the focus among them.
    void keyboardReachesEveryGroup() {
        // Key events only reach the focus widget once Fm is the active window.
        QApplication::setActiveWindow(home->Fm.get());
        QVERIFY(QTest::qWaitForWindowActive(home->Fm.get()));
        // Clicking ibnam1 both checks it and gives it focus.
        clickOn(home->Fm->ibnam1);
        QCOMPARE(QApplication::focusWidget(), home->Fm->ibnam1);
        // Space on the chosen residuary keeps it checked.
        QTest::keyClick(home->Fm->ibnam1, Qt::Key_Space);
        QVERIFY(home->Fm->ibnam1->isChecked());
        // The arrow may move focus among the residuaries. Exactly one heir stays checked: ibnam1
        // replaced null1, and no column other than the residuaries is checked.
        QTest::keyClick(home->Fm->ibnam1, Qt::Key_Left);
        const QStringList residuaries = kHeirs.mid(0, 13);
        QVERIFY(residuaries.contains(QApplication::focusWidget()->objectName()));
        QCOMPARE(checkedHeirs().size(), 1);
        QWidget* start = QApplication::focusWidget();

        // Two full Tab rounds, each ending when focus returns to start. The cap of 100 stops a
        // chain that never closes.
        for (int round = 1; round <= 2; ++round) {
            QStringList stops;
            do {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                stops << QApplication::focusWidget()->objectName();
                // In round 1 only, Space on rd1 answers "yes", which enables Edit1 so it joins the
                // Tab chain.
                if (stops.last() == "rd1" && round == 1) QTest::keyClick(home->Fm->rd1, Qt::Key_Space);
            } while (QApplication::focusWidget() != start && stops.size() < 100);
            QVERIFY2(stops.contains("rd1") && stops.contains("rd3"), qPrintable(stops.join(' ')));
            QVERIFY(stops.contains("Edit1"));
            // The last stop must be start itself, so the round closed rather than hitting the cap.
            QCOMPARE(stops.last(), start->objectName());
        }
        QVERIFY(home->Fm->rd1->isChecked());
    }

    // One click on null2 must produce exactly one modal, carrying kShownMessage.
    void nobodyAliveMessageText() {
        ModalAnswerer answerer;
        clickOn(home->Fm->null2);
        QCOMPARE(answerer.seen().size(), 1);
        QISMATOR_COMPARE_TEXT(answerer.seen().first(), kShownMessage);
    }

    // The yes/no answers enable and disable the amounts, the debts with the
    // estate; the text stays. A screen reader names each edit by its label.
    void amountQuestions() {
        // rd1 and rd2 govern two pairs (Label2 with Edit1, and Label7 with Edit3). rd3 and rd4
        // govern one.
        const struct {
            QRadioButton *yes, *no;
            QLabel* label;
            QLineEdit* edit;
        } questions[] = {{home->Fm->rd1, home->Fm->rd2, home->Fm->Label2, home->Fm->Edit1},
                         {home->Fm->rd1, home->Fm->rd2, home->Fm->Label7, home->Fm->Edit3},
                         {home->Fm->rd3, home->Fm->rd4, home->Fm->Label4, home->Fm->Edit2}};
        for (const auto& q : questions) {
            QCOMPARE(q.label->buddy(), q.edit);
            clickOn(q.yes);
            QVERIFY(q.label->isEnabled() && q.edit->isEnabled());
            // The text is set while enabled, so the "no" click can be shown to keep it.
            q.edit->setText("1500");
            clickOn(q.no);
            QVERIFY(!q.label->isEnabled() && !q.edit->isEnabled());
            QCOMPARE(q.edit->text(), QStringLiteral("1500"));
            clickOn(q.yes);
            QVERIFY(q.edit->isEnabled());
        }
    }

    // The currency's decimals: 0, 2 or 3, 0 at first, chosen with the
    // keyboard, named by their label for a screen reader, and remembered
    // for the next run; a value no currency has, from an edited file, is 0.
    void currencyDecimalsAreRemembered() {
        // Decimals are offered as the three items "0", "2" and "3".
        QComboBox* decimals = home->Fm->ComboBox1;
        QCOMPARE(home->Fm->Label8->buddy(), decimals);
        QStringList items;
        for (int i = 0; i < decimals->count(); ++i) items << decimals->itemText(i);
        QCOMPARE(items, QStringList({"0", "2", "3"}));
        QCOMPARE(decimals->currentText(), QStringLiteral("0"));
        QVERIFY(decimals->isEnabled());

        // What a main window made now, as the next run makes it, shows.
        const auto inTheNextRun = [] {
            TFm next(WindowMakers{});
            return next.ComboBox1->currentText();
        };
        // Down moves from "0" to "2", and a second Down from "2" to "3".
        decimals->setFocus();
        QTest::keyClick(decimals, Qt::Key_Down);
        QCOMPARE(decimals->currentText(), QStringLiteral("2"));
        QCOMPARE(inTheNextRun(), QStringLiteral("2"));
        QTest::keyClick(decimals, Qt::Key_Down);
        QCOMPARE(inTheNextRun(), QStringLiteral("3"));

        // Writes 7 straight into the stored settings under currency/decimals. 7 is not an item, so
        // a new window falls back to "0".
        QSettings(QStringLiteral("qismator"), QStringLiteral("qismator")).setValue("currency/decimals", 7);
        QCOMPARE(inTheNextRun(), QStringLiteral("0"));
    }

    // f1 is shown each time the son's son becomes chosen, with the choice
    // the user left there before.
    void grandsonsGenerationAskedEachTime() {
        // The callback runs for each modal while f1 is up. It first records f1's current choice,
        // and only on the first modal switches it to ibnibn2.
        QStringList choices;
        ModalAnswerer answerer([&choices](QWidget*) {
            choices << (home->f1->ibnibn2->isChecked() ? "ibnibn2" : "ibnibn");
            if (choices.size() == 1) clickOn(home->f1->ibnibn2);
        });
        // akh1 takes the residuary from ibnibn, so the third click makes ibnibn chosen again and
        // f1 opens a second time.
        click({"ibnibn", "akh1", "ibnibn"});
        QCOMPARE(answerer.seen(), QStringList({"f1", "f1"}));
        QCOMPARE(choices, QStringList({"ibnibn", "ibnibn2"}));
        // After answering, f1 is hidden, yet selection() still reads its ibnibn2 check.
        QVERIFY(home->f1->isHidden());
        QVERIFY(home->selection().f1_ibnibn2);
    }

    // f3 opens beside the main window each time the son's daughter becomes
    // chosen; clearing her leaves f3 and its choices as they are.
    void granddaughtersAskedBesideTheWindow() {
        // f3 is not modal, so the answerer must record nothing; QTRY_VERIFY polls until f3 becomes
        // active.
        ModalAnswerer answerer;
        clickOn(home->Fm->bintibn);
        QVERIFY(home->f3->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(home->f3->isActiveWindow());

        // It covers no heir control nor count of the main window.
        const QRect dialog = home->f3->frameGeometry();
        for (const QString& name : kHeirs + kCounts) {
            auto* control = home->Fm->findChild<QWidget*>(name);
            const QRect bounds(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!dialog.intersects(bounds), qPrintable(name));
        }
        // A choice and a count are set in f3 to see whether clearing bintibn disturbs them.
        clickOn(home->f3->bintibn1);
        home->f3->nbintibn1->setValue(4);

        // Clearing bintibn in the main window leaves f3 open with bintibn1 still checked and
        // nbintibn1 still 4.
        clickOn(home->Fm->bintibn);
        QVERIFY(!home->Fm->bintibn->isChecked());
        QVERIFY(home->f3->isVisible());
        QVERIFY(home->f3->bintibn1->isChecked());
        QCOMPARE(home->f3->nbintibn1->value(), 4);

        // After f3's Button1, choosing bintibn again shows f3 with its earlier choice, and still
        // no modal is recorded.
        clickOn(home->f3->Button1);
        clickOn(home->Fm->bintibn);
        QVERIFY(home->f3->isVisible());
        QVERIFY(home->f3->bintibn1->isChecked());
        QCOMPARE(answerer.seen(), QStringList());
    }

    // The selection carries every flag as the controls stand, and every
    // count whether shown or not and whether its heir is chosen or not.
    void selectionSnapshot() {
        // Every modal gets ibnibn2 clicked in f1. Only the ibnibn click opens one, since bintibn
        // opens f3 beside the window rather than modally.
        ModalAnswerer answerer([](QWidget*) { clickOn(home->f1->ibnibn2); });
        click({"ibnibn", "bint", "bintibn", "ab", "akh1"});
        clickOn(home->f3->bintibn2);
        home->f3->nbintibn2->setValue(2);
        clickOn(home->Fm->bintibn);  // cleared: f3 still counts
        home->Fm->nbint->setValue(3);
        clickOn(home->Fm->bint);      // cleared: the count stays
        home->Fm->nam2->setValue(7);  // hidden all along
        home->Fm->Nibn->setValue(5);

        // Only the fields set below differ from a default HeirSelection; every other flag and
        // count must keep its default.
        qismator::HeirSelection expected;
        expected.null1 = false;
        expected.akh1 = true;
        expected.ab2 = true;
        expected.f1_ibnibn = false;
        expected.f1_ibnibn2 = true;
        expected.f3_bintibn2 = true;
        expected.f3_nbintibn2 = 2;
        expected.nbint = 3;
        expected.nam2 = 7;
        expected.Nibn = 5;

        const qismator::HeirSelection taken = home->selection();
        // kHeirKeys and qismator::kCounts pair a name with a pointer to member. Each flag and each
        // count is compared through .* and reported by its key or name.
        for (const auto& key : qismator::kHeirKeys)
            QVERIFY2(taken.*key.flag == expected.*key.flag, key.key.data());
        for (const auto& c : qismator::kCounts) QVERIFY2(taken.*c.count == expected.*c.count, c.name.data());
    }

    // The sibling kinds the user ticked are carried, also when a later
    // choice cleared them, and also while the window is not on the screen.
    void enteredSiblings() {
        // akh1 ends checked and clears akh2 and okht2, but both were ticked once.
        click({"akh2", "okht2", "akh1"});
        QVERIFY(!home->Fm->okht2->isChecked() && !home->Fm->akh2->isChecked());
        // Hiding Fm shows that selection() does not depend on the window being on screen.
        home->Fm->hide();
        const qismator::HeirSelection taken = home->selection();
        QVERIFY(taken.entered.akh1 && taken.entered.akh2 && taken.entered.okht2);
        QVERIFY(!taken.entered.okht1 && !taken.entered.akh3);
    }

    // Closing the main window, by its close button or the menu item, ends
    // the event loop without a question.
    void closingEndsTheProgram_data() {
        // Three ways to close: the close button, the menu item, and QWidget::close standing for
        // the window's close box.
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "BitBtn2";
        QTest::newRow("menu item") << "MenuItem5";
        QTest::newRow("close box") << "window";
    }

    void closingEndsTheProgram() {
        QFETCH(QString, how);
        // Opening f3 first checks that a visible non-modal f3 does not keep the event loop
        // running.
        clickOn(home->Fm->bintibn);  // f3, left open, does not keep the program alive
        // A zero-delay timer fires only once exec has started the loop, so the close happens
        // inside it.
        QTimer::singleShot(0, home->Fm.get(), [how] {
            if (how == "BitBtn2")
                clickOn(home->Fm->BitBtn2);
            else if (how == "MenuItem5")
                home->Fm->MenuItem5->trigger();
            else
                home->Fm->close();
        });
        // If nothing ends the loop within 5000 ms, exit(1) makes exec return 1 and fails the
        // comparison instead of hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(home->Fm->isHidden());
        // The menu item's shortcut is Alt+F4.
        QCOMPARE(home->Fm->MenuItem5->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    }
};

// The QApplication exists before any widget. toolkit::startApplication runs on it before the first
// test slot, and qExec receives the arguments so test functions and rows can be picked on the
// command line.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    TFmTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "home_test.moc"
