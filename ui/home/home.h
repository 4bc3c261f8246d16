// The main window: the user ticks the surviving heirs and gives their
// numbers, optionally the amounts of the estate, of the debts and funeral
// costs and of a bequest, and gives every command from here.
//
// While the user ticks, the change handlers apply the law's exclusions: an
// heir who is excluded by another's presence is cleared and disabled, the
// count of a kind that can be several persons is shown, the father's (and
// the grandfather's) two roles, as residuary and as holder of a fixed share,
// are kept in step, and a dialog asks which generation an agnatic grandchild
// belongs to. The handlers only ever narrow the selection: nothing they
// disable is enabled again and no count they show is hidden again; a new
// problem starts from a fresh instance of the program. Only a case opened
// from a file, or the heirs of an heir who died before the division, set
// the controls afresh.
#pragma once

#include <QMainWindow>
#include <QTabWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "amounts.h"
#include "heirs.h"
#include "kin_list.h"
#include "obligatory_bequest.h"
#include "on_demand.h"
#include "positions.h"
#include "predeceased_list.h"
#include "rulings.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TForm1;
class TForm4;
class TFraport;
class Tf1;
struct ReportContents;
class Tf3;
namespace qismator::cases {
struct CaseFile;
}

// The other windows the main window opens, each given as the function that
// builds it, hidden. The main window builds each one the first time it needs
// it and keeps it from then on.
struct WindowMakers {
    std::function<Tf1*()> f1;            // the grandsons' generation
    std::function<Tf3*()> f3;            // the granddaughters' generations
    std::function<TFraport*()> Fraport;  // the report
    std::function<TForm1*()> Form1;      // the notes: what the calculation follows
    std::function<TForm4*()> Form4;      // about the program
};

class TFm : public QMainWindow {
    Q_OBJECT

public:
    explicit TFm(const WindowMakers& windows, QWidget* parent = nullptr);

    // The male residuaries: exactly one is chosen, "none alive" at start.
    QLabel* Label5;
    QRadioButton *ibn, *ibnibn, *ab, *jad, *akh1, *akh2, *ibnakh1, *ibnakh2, *am1, *ibnam1, *am2, *ibnam2,
        *null1;
    QSpinBox *Nibn, *nibnibn, *nakh1, *nakh2, *nibnakh1, *nibnakh2, *nam1, *nibnam1, *nam2, *nibnam2;
    // The paternal brothers beside the full ones, a box of its own outside
    // the one-choice group: shown only while the grandfather shares with the
    // brothers and both he and the full brother are chosen.
    QCheckBox* akh2WithAkh1;

    // The holders of fixed shares: any number of them.
    QLabel* Label6;
    QCheckBox *bint, *bintibn, *ab2, *jad2, *om, *jada, *okht1, *okht2, *zawj, *zawja, *akh3, *null2;
    QSpinBox *nbint, *njada, *nokht1, *nokht2, *nzawja, *nakh3;

    // The amounts of the estate, of the debts and funeral costs and of the
    // bequest, the currency's decimals they are written with (0, 2 or 3,
    // remembered between runs), and the commands.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label7, *Label8;
    QGroupBox *RadioGroup2, *RadioGroup3;
    QRadioButton *rd1, *rd2, *rd3, *rd4;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QComboBox* ComboBox1;
    QPushButton *restart, *BitBtn1, *Button1, *BitBtn2;

    QMenu* MenuItem1;
    QAction *MenuItem4, *MenuItem3, *MenuItem2, *MenuItem5;

    // The positions of law the calculation follows: a school's preset, then
    // any switch chosen after it; remembered between runs, and named in a
    // line at the foot of the window.
    QMenu* schoolMenu;
    std::array<QAction*, qismator::kSchools.size()> schoolItems;  // in kSchools' order
    QAction *grandfatherExcludes, *grandfatherShares, *grandfatherArticle22;
    QAction *sharedCaseSeparate, *sharedCaseShares, *kindredTanzil, *kindredQaraba, *spouseReturn;
    QLabel* positionsLine;

    // Below the fixed shares' column, two pages: the distant kindred, who
    // divide what the heirs leave when no heir but a spouse is there; and,
    // while Egypt's law is in force, the children who died before the
    // deceased, whose own children may be owed the obligatory bequest.
    QTabWidget* beyondTheHeirs;
    KinList* kinList;
    PredeceasedList* predeceasedList;
    // The children the report divides with: the list's, under the law; none otherwise.
    std::vector<qismator::PredeceasedChild> predeceasedGiven() const;

    // How the family is entered, remembered between runs: the nearest male
    // residuary alone by the radio buttons above (the default), or every
    // living relative, each male residuary a box of his own with his count,
    // where no tick clears or disables another but the spouses'.
    QMenu* entryMenu;
    QAction *enterNearestOnly, *enterWholeFamily;
    std::array<QCheckBox*, 12> familyBoxes;  // the male residuaries' boxes, in the column's order
    QCheckBox* familyBox(qismator::HeirKind kind) const;  // a male residuary's box
    bool wholeFamily() const { return wholeFamily_; }
    void enterTheWholeFamily(bool whole);

    qismator::School school() const { return school_; }
    const qismator::Positions& positions() const { return positions_; }

    // The case: opened from and saved to a file, with the heirs of every
    // death entered and the amounts.
    QMenu* fileMenu;
    QAction *openCaseItem, *saveCaseItem;

    // While the heirs of an heir who died before the division are ticked:
    // whose heirs these are, and the way back to the problem before.
    QWidget* deathLine;
    QLabel* deathLabel;
    QToolButton* backButton;

    // Opens the case in the file: the window then shows its amounts and the
    // heirs of its last death. A file that cannot be read or holds no case
    // is told, naming the place, and the window stays as it was.
    bool openCase(const QString& path);

public slots:
    // The commands.
    void BitBtn1Click();    // the report
    void restartClick();    // a fresh instance for a new problem
    void Button1Click();    // the notes
    void MenuItem2Click();  // about the program
    void MenuItem5Click();  // ends the program
    void openCaseClick();   // asks for a case file and opens it
    void saveCaseClick();   // asks for a file name and saves the case there
    void backClick();       // back to the problem before the last death

    // The selection rules of the heir controls that do more than show their
    // count (the others only show it, on every change).
    void ibnChange();
    void ibnibnChange();
    void abChange();
    void jadChange();
    void akh1Change();
    void akh2WithAkh1Change();
    void bintibnChange();
    void ab2Change();
    void jad2Change();
    void omChange();
    void zawjChange();
    void zawjaChange();
    void null2Change();

    // The yes/no questions enable and disable the amounts, keeping the text.
    void rd1Change();
    void rd2Change();
    void rd3Change();
    void rd4Change();

protected:
    // Closing the main window, by any means, ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* residuary(const char* key, int y);
    QCheckBox* fixedShare(const char* key, int y, int right = 533);
    QSpinBox* count(const char* name, int x, int y);
    QLabel* label(const char* name, const QString& caption, int x, int y, int width, int height);
    QLabel* label(const char* name, const QString& caption, int x, int y);
    QGroupBox* yesNoGroup(const char* name, int x, int y, QRadioButton*& yes, const char* yesName,
                          QRadioButton*& no, const char* noName);
    QLineEdit* amountEdit(const char* name, int x, int y, int width);
    void createCurrencyDecimals();

    void createResiduaryColumn();
    void createFixedShareColumn();
    void createAmountsAndCommands();
    void createPredeceasedList();
    void createMenu();
    void createPositionsMenu();
    void createEntryMenu();
    void createFamilyBoxes();
    void familyBoxChange(qismator::HeirKind kind);
    void showWayOfEntry();
    void readRememberedPositions();
    void chooseSchool(qismator::School school);
    void choosePositions(const qismator::Positions& positions);
    void showPositions();
    void applyGrandfatherPosition();
    void offerPaternalBrothersBesideFull();
    void setKeyboardOrder();
    void connectHandlers();
    void setEstateAmountsEnabled(bool enabled);
    void showGranddaughtersDialog();
    bool granddaughtersGenerationAsked(const qismator::HeirSelection& heirs);
    std::optional<qismator::EstateAmounts> readAmounts();
    bool heirsConsentToTheExcess(const qismator::EstateAmounts& amounts,
                                 const qismator::Fraction& obligatory);
    int currencyDecimals() const;

    // One death of the case as entered: its heirs, who died ("1:ibn#2")
    // and his name in the report, and which of his heirs are persons met
    // before (his heir "om", the person "1:zawja"). The first death has no
    // deceased.
    struct EnteredDeath {
        qismator::HeirSelection heirs;
        std::string deceased, deceasedLabel;
        std::vector<std::pair<std::string, std::string>> same;
    };

    void createFileMenu();
    void createDeathLine();
    void showDeathLine();
    void showCombinedReport();
    void showReport(ReportContents report);
    bool askSamePersons(const qismator::HeirSelection& heirs);
    void startLaterDeath(const std::pair<std::string, std::string>& deceased);
    std::vector<EnteredDeath> enteredDeaths();
    // The case of these deaths under the window's positions, as a case file
    // holds it, with no amounts.
    qismator::cases::CaseFile caseOf(const std::vector<EnteredDeath>& deaths) const;
    // Every heir control, count and generation as the selection has them,
    // and the exclusions that follow from them; the handlers do not run.
    void setSelection(const qismator::HeirSelection& heirs);

    static void clearThenDisable(std::initializer_list<QAbstractButton*> controls);
    static void clearThenDisable(const std::vector<QAbstractButton*>& controls);
    static void disableThenClear(QAbstractButton* control);

    // The boxes of the brothers and sisters that `by` excludes whoever else
    // is there, under the positions in force, in the column's order.
    std::vector<QAbstractButton*> siblingBoxesExcludedBy(qismator::HeirKind by) const;

    QWidget* clientArea_;
    toolkit::OnDemand<Tf1> f1;
    toolkit::OnDemand<Tf3> f3;
    toolkit::OnDemand<TFraport> Fraport;
    toolkit::OnDemand<TForm1> Form1;
    toolkit::OnDemand<TForm4> Form4;

    // The positions of law the window's rules and reports follow, and the
    // school whose preset they started from.
    bool wholeFamily_ = false;
    qismator::School school_ = qismator::School::notes;
    qismator::Positions positions_;

    // The deaths before the one whose heirs the window shows, and that one.
    std::vector<EnteredDeath> earlier_;
    EnteredDeath current_;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
};
