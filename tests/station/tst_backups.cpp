#include "Clicks.h"
#include "QuietWarnings.h"
#include "TableRows.h"
#include "TestDatabase.h"
#include "TestStation.h"
#include "WhenModal.h"
#include "station/core/DailyBackup.h"
#include "store/BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime morning(QDate(2026, 3, 14), QTime(8, 5, 9));

const QString failedText =
    u"The daily copy of the database on 03/14/26 failed: the folder %1 cannot be created\n"
    "Please check the disk, then make a copy with Maintainence > Back Up Now."_s;

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copies folder cannot be made: a file has its name.
void blockCopies(const QString &location)
{
    writeFile(BackupFolder(location).folder(), "in the way");
}

void expectFailureWarning()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^The daily copy of the database into .* failed: "_s));
}

// A station on a local database that has a supervisor account and Ann on file.
struct Station : TestStation
{
    explicit Station(const QString &location) : TestStation(location)
    {
        context.location = {location, true};
        db.exec(u"insert into users (username,password) values ('chief','secret')"_s);
        db.exec(u"insert into employees (employee,cardnum) values ('Ann','1')"_s);
    }

    // Logs in through the log-in dialog, as a supervisor does.
    void logInAs(const QString &password)
    {
        open(StationMenu::LogIn, [&](QDialog *dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit *>(u"userName"_s), u"chief"_s);
            QTest::keyClicks(dialog->findChild<QLineEdit *>(u"password"_s), password);
            click(dialog->findChild<QPushButton *>(u"logInButton"_s));
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(StationMenu::Command)

class TestBackups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }
    void cleanup() { closeModalWidgets(); }

    // A copy made more than once a day (every tick, or at every start), none on the next
    // day, or a failed day tried again every second.
    void dailyCopyOnceADay();
    // A failed copy not written to the log, not told, told twice, or lost when the
    // station ends before a supervisor logs in.
    void failureToldOnce_data();
    void failureToldOnce();
    // A failed daily copy told to anyone who tries to log in, or to no one.
    void failureToldAtNextLogIn();
    // Restore that does not ask, ignores No, leaves the database or does not end the
    // station with exit code 3.
    void restoreEndsStation_data();
    void restoreEndsStation();
    // A server's or a shared folder's database copied or replaced by one station.
    void onlyLocalFiles_data();
    void onlyLocalFiles();
};

void TestBackups::dailyCopyOnceADay()
{
    TestDatabase target(u"sqlite"_s);
    Station station(target.location());
    const BackupFolder folder(target.location());
    // A copy made by an earlier start that day stays as it is.
    QVERIFY(QDir().mkpath(folder.folder()));
    writeFile(folder.copyPath(morning.date()), "made at an earlier start");
    DailyBackup backup(station.db, target.location());

    backup.tick(morning);
    QCOMPARE(readFile(folder.copyPath(morning.date())), QByteArray("made at an earlier start"));
    QFile::remove(folder.copyPath(morning.date()));
    backup.tick(morning.addSecs(3600));
    QVERIFY(!folder.hasCopy(morning.date()));

    backup.tick(morning.addDays(1));
    QVERIFY(folder.hasCopy(morning.date().addDays(1)));
    QCOMPARE(employeeNames(folder.copyPath(morning.date().addDays(1))), QStringList{u"Ann"_s});
    QCOMPARE(folder.copies().size(), 1);
}

void TestBackups::failureToldOnce_data()
{
    QTest::addColumn<bool>("restarted"); // the station ended before the log-in
    QTest::newRow("same run") << false;
    QTest::newRow("after a restart") << true;
}

void TestBackups::failureToldOnce()
{
    QFETCH(bool, restarted);
    TestDatabase target(u"sqlite"_s);
    Database db(target.location());
    Schema::create(db);
    blockCopies(target.location());
    auto backup = std::make_unique<DailyBackup>(db, target.location());

    expectFailureWarning();
    backup->tick(morning);
    // Not tried again within the day, so not logged again either.
    backup->tick(morning.addSecs(1));
    if (restarted)
        backup = std::make_unique<DailyBackup>(db, target.location());

    ScriptedPrompter prompter;
    prompter.expectMessage(
        u"Backup"_s,
        failedText.arg(QDir::toNativeSeparators(BackupFolder(target.location()).folder())),
        PromptIcon::Exclamation);
    backup->reportFailure(prompter);
    QVERIFY2(prompter.scriptDone(), qPrintable(prompter.pending()));
    backup->reportFailure(prompter);
    DailyBackup(db, target.location()).reportFailure(prompter);
    QCOMPARE(prompter.seen().size(), 1);
}

void TestBackups::failureToldAtNextLogIn()
{
    TestDatabase target(u"sqlite"_s);
    Station station(target.location());
    station.clock.set(morning);
    blockCopies(target.location());
    station.commands.startDailyBackups();

    expectFailureWarning();
    Q_EMIT station.window.ticked();
    QVERIFY(station.prompter.seen().isEmpty());

    station.prompter.expectMessage(u"Error!"_s, u"Invalid username or password!"_s,
                                   PromptIcon::Error);
    station.logInAs(u"wrong"_s);
    QVERIFY2(station.prompter.scriptDone(), qPrintable(station.prompter.pending()));

    station.prompter.expectMessage(u"Success"_s, u"Log-in Successful!"_s, PromptIcon::Information);
    station.prompter.expectMessage(
        u"Backup"_s,
        failedText.arg(QDir::toNativeSeparators(BackupFolder(target.location()).folder())),
        PromptIcon::Exclamation);
    station.logInAs(u"secret"_s);
    QVERIFY2(station.prompter.scriptDone(), qPrintable(station.prompter.pending()));
    QVERIFY(station.context.session.loggedIn());
}

void TestBackups::restoreEndsStation_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestBackups::restoreEndsStation()
{
    QFETCH(bool, answer);
    TestDatabase target(u"sqlite"_s);
    Station station(target.location());
    station.clock.set(morning);
    station.logIn();
    const BackupFolder folder(target.location());
    station.prompter.expectMessage(u"Backup"_s,
                                   u"The database was copied to %1."_s.arg(
                                       QDir::toNativeSeparators(folder.copyPath(morning.date()))),
                                   PromptIcon::Information);
    station.trigger(StationMenu::BackUpNow);
    // An older copy, for the list's order.
    QFile::copy(folder.copyPath(morning.date()), folder.copyPath(morning.date().addDays(-3)));
    station.db.exec(u"insert into employees (employee,cardnum) values ('Bob','2')"_s);
    station.clock.set(morning.addDays(1));
    QSignalSpy exits(&station.window, &StationWindow::exitRequested);

    QStringList listed;
    const QString title = station.open(StationMenu::RestoreBackup, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"copyList"_s);
        auto *restore = dialog->findChild<QPushButton *>(u"restoreButton"_s);
        QVERIFY(list && restore);
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        QVERIFY(!restore->isEnabled());
        clickItem(list, list->item(0));
        QVERIFY(restore->isEnabled());
        station.prompter.expectQuestion(
            u"Restore"_s,
            u"Replace the database with the copy of 03/14/26?\nThe database as it is now is "
            "kept as main-replaced-2026-03-15-080509.db."_s,
            answer);
        if (answer)
            station.prompter.expectMessage(
                u"Changes"_s,
                u"Chronel will now exit for changes to take effect.Please re-run Chronel!"_s,
                PromptIcon::Information);
        click(restore);
        QCOMPARE(dialog->isVisible(), !answer);
    });
    QVERIFY2(station.prompter.scriptDone(), qPrintable(station.prompter.pending()));

    QCOMPARE(title, u":: Restore Database ::"_s);
    QCOMPARE(listed, (QStringList{u"03/14/26"_s, u"03/11/26"_s}));
    QCOMPARE(exits.size(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(exits.first().first().toInt(), 3);
    QCOMPARE(employeeNames(target.location()),
             answer ? QStringList{u"Ann"_s} : (QStringList{u"Ann"_s, u"Bob"_s}));
    QCOMPARE(QFile::exists(QFileInfo(target.location()).absolutePath() +
                           u"/main-replaced-2026-03-15-080509.db"_s),
             answer);
}

void TestBackups::onlyLocalFiles_data()
{
    QTest::addColumn<StationMenu::Command>("command");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("text");

    const QString serverText = u"This database is on a database server. Please back it up with "
                               "the server's own tools (pg_dump)."_s;
    const QString sharedText = u"This database is in a shared folder. Chronel copies only a "
                               "database on this computer; please back up the shared folder."_s;
    QTest::newRow("back up, server") << StationMenu::BackUpNow << true << serverText;
    QTest::newRow("restore, server") << StationMenu::RestoreBackup << true << serverText;
    QTest::newRow("back up, shared folder") << StationMenu::BackUpNow << false << sharedText;
    QTest::newRow("restore, shared folder") << StationMenu::RestoreBackup << false << sharedText;
}

void TestBackups::onlyLocalFiles()
{
    QFETCH(StationMenu::Command, command);
    QFETCH(bool, server);
    QFETCH(QString, text);
    TestDatabase target(u"sqlite"_s);
    Station station(target.location());
    if (server)
        station.context.location = {u"postgresql://clock:secret@db.example.com/chronel"_s, false};
    else
        station.context.location.localMode = false;
    station.logIn();
    station.commands.startDailyBackups();

    station.prompter.expectMessage(u"Backup"_s, text, PromptIcon::Information);
    QCOMPARE(station.open(command), QString());
    QVERIFY2(station.prompter.scriptDone(), qPrintable(station.prompter.pending()));
    Q_EMIT station.window.ticked();
    QVERIFY(!QFile::exists(BackupFolder(target.location()).folder()));
}

QTEST_MAIN(TestBackups)
#include "tst_backups.moc"
