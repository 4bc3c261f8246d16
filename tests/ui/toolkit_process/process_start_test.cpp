// Starting a program by its bare name: where it is looked for, that it is
// really started, and that the current folder never supplies it.
#include "process_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// A stand-in program that leaves a marker file when it runs.
void plantStandIn(const QString& path, const QString& marker, bool executable = true) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n");
    file.close();
    if (executable) QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

class PathOverride {
public:
    explicit PathOverride(const QByteArray& path) : saved_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~PathOverride() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

class CurrentFolderOverride {
public:
    explicit CurrentFolderOverride(const QString& folder) : saved_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolderOverride() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

}  // namespace

class ProcessStartTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        scratch_.emplace();
        QVERIFY(scratch_->isValid());
        // A name of this run only, so that no real program answers to it.
        name_ = QString("qismator-stand-in-%1").arg(QCoreApplication::applicationPid());
        ownCopy_ = QDir(QCoreApplication::applicationDirPath()).filePath(name_);
        marker_ = scratch_->filePath("started");
    }
    void cleanup() {
        QFile::remove(ownCopy_);
        scratch_.reset();
    }

    void startsTheCopyInTheProgramsOwnFolder() {
        plantStandIn(ownCopy_, marker_);
        PathOverride path("/usr/bin:/bin");
        QString error;
        QVERIFY2(toolkit::startDetached(name_, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker_), 5000);
    }

    // Each row plants copies in some of: the program's own folder ("own"),
    // an absolute PATH folder ("path"), the current folder and a relative
    // folder under it ("current"); PATH also names the current folder in
    // every way it can.
    void looksInOwnFolderThenPathNeverCurrent_data() {
        QTest::addColumn<QStringList>("plantedIn");
        QTest::addColumn<QString>("foundIn");
        QTest::newRow("own folder first") << QStringList{"own", "path", "current"} << "own";
        QTest::newRow("then PATH") << QStringList{"path", "current"} << "path";
        QTest::newRow("never the current folder") << QStringList{"current"} << "";
        QTest::newRow("not an executable") << QStringList{"path-not-executable"} << "";
    }
    void looksInOwnFolderThenPathNeverCurrent() {
        QFETCH(QStringList, plantedIn);
        QFETCH(QString, foundIn);
        QDir scratch(scratch_->path());
        QVERIFY(scratch.mkpath("current/bin") && scratch.mkpath("path"));
        const QMap<QString, QString> copies = {{"own", ownCopy_},
                                               {"path", scratch.filePath("path/" + name_)},
                                               {"path-not-executable", scratch.filePath("path/" + name_)},
                                               {"current", scratch.filePath("current/" + name_)}};
        for (const QString& where : plantedIn)
            plantStandIn(copies[where], marker_, where != "path-not-executable");
        if (plantedIn.contains("current")) plantStandIn(scratch.filePath("current/bin/" + name_), marker_);

        CurrentFolderOverride current(scratch.filePath("current"));
        PathOverride path(":.:bin:./bin::" + scratch.filePath("path").toUtf8() + ":");
        QCOMPARE(toolkit::findCommand(name_), foundIn.isEmpty() ? QString() : copies[foundIn]);
        QCOMPARE(toolkit::findCommand("./" + name_), QString());
    }

    void aCommandNotFoundIsNotStartedAndSaysWhy() {
        QDir scratch(scratch_->path());
        plantStandIn(scratch.filePath(name_), marker_);
        CurrentFolderOverride current(scratch.path());
        PathOverride path(".:/usr/bin:/bin:");
        QString error;
        QVERIFY(!toolkit::startDetached(name_, &error));
        QCOMPARE(error, QString("No such file or directory"));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker_));
    }

private:
    std::optional<QTemporaryDir> scratch_;
    QString name_;
    QString ownCopy_;
    QString marker_;
};

QTEST_GUILESS_MAIN(ProcessStartTest)
#include "process_start_test.moc"
