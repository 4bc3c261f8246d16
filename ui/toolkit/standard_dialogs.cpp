#include "standard_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>
#include <array>

namespace toolkit {

namespace {

void loadTranslation(QApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Arabic), name, QStringLiteral("_"), folder))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The columns of the file list, as Qt's file system model numbers them.
enum FileColumn { nameColumn = 0, sizeColumn = 1, typeColumn = 2, modifiedColumn = 3 };

// Dates with their time, in digits only, as the printed report gives them:
// they read the same whatever the system's language, and fit their column.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// A size in bytes, or in the unit of 1024 of them that keeps it below 1024,
// with the units of Qt's own Arabic.
QString arabicSize(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 بايت").arg(bytes);
    static const std::array<QString, 4> units = {QStringLiteral("ك.بايت"), QStringLiteral("م.بايت"),
                                                 QStringLiteral("غ.بايت"), QStringLiteral("ت.بايت")};
    double amount = double(bytes);
    std::size_t unit = 0;
    for (amount /= 1024; amount >= 1024 && unit + 1 < units.size(); amount /= 1024) ++unit;
    return QStringLiteral("%1 %2").arg(QString::number(amount, 'f', 1), units[unit]);
}

// The file list as Qt's file system model gives it, but for the size, the
// type and the date of each entry, which Qt writes in the system's language
// (with the type and the date cut short in English) and which are given in
// Arabic here. The names are the files' own.
class ArabicFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == nameColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex entry = mapToSource(index);
        const bool folder = files->isDir(entry);
        switch (index.column()) {
            case sizeColumn: return folder ? QString() : arabicSize(files->size(entry));
            case typeColumn: return folder ? QStringLiteral("مجلد") : QStringLiteral("ملف");
            case modifiedColumn: return files->lastModified(entry).toString(kDateFormat);
            default: return QIdentityProxyModel::data(index, role);
        }
    }
};

// Wide enough for the longest text of its kind, as the view draws it.
void fitColumn(QTreeView* list, int column, const QString& longest) {
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int needed = list->fontMetrics().horizontalAdvance(longest) + margins + 8;
    if (list->header()->sectionSize(column) < needed) list->header()->resizeSection(column, needed);
}

void setUpFileDialog(QFileDialog* dialog) {
    auto* folder = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    if (!folder) return;  // the desktop's own dialog: nothing of Qt's to set
    if (!dynamic_cast<ArabicFileList*>(dialog->proxyModel()))
        dialog->setProxyModel(new ArabicFileList(dialog));
    if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The names take the room the other columns leave, so that all of
        // them are in sight without a sideways scroll.
        list->header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
        fitColumn(list, sizeColumn, arabicSize(1023 * 1024 + 1000));
        fitColumn(list, typeColumn, QStringLiteral("مجلد"));
        fitColumn(list, modifiedColumn, QStringLiteral("0000-00-00 00:00"));
    }
    // The kinds of file by their names alone: a pattern such as "(*.txt)"
    // reads "(txt.*)" in a right-to-left box.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    // The folder's path, in the box and in its list of folders, and the name
    // typed, which may be a path too.
    folder->setLayoutDirection(Qt::LeftToRight);
    folder->view()->setLayoutDirection(Qt::LeftToRight);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setLayoutDirection(Qt::LeftToRight);
}

// The print dialog's file, when it prints to one, is a path.
void setUpPrintDialog(QDialog* dialog) {
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setLayoutDirection(Qt::LeftToRight);
}

// Sets up each of Qt's dialogs just before it first shows, and again at each
// showing (a dialog kept for later use may have changed meanwhile).
class StandardDialogsInArabic : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* files = qobject_cast<QFileDialog*>(watched))
            setUpFileDialog(files);
        else if (watched->inherits("QPrintDialog"))
            setUpPrintDialog(static_cast<QDialog*>(watched));
        return false;
    }
};

}  // namespace

void useArabicStandardDialogs(QApplication& app) {
    // The later translator is asked first, so the program's own texts
    // replace Debian's where both have one.
    loadTranslation(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    loadTranslation(app, QStringLiteral("qt_dialogs"), QStringLiteral(":/translations"));
    app.installEventFilter(new StandardDialogsInArabic(&app));
}

}  // namespace toolkit
