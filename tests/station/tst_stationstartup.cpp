#include "QuietWarnings.h"
#include "ScriptedPrompter.h"
#include "TestDatabase.h"
#include "TestHome.h"
#include "station/core/StationStartup.h"
#include "store/Database.h"
#include "store/LocationFile.h"
#include "store/Schema.h"
#include "store/StationOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString wizardCaption = u"Wizard"_s;
const QString wizardText = u"Please run the Chronel wizard before continuing (chronel-wizard)"_s;

// A set-up database at `location` with the given first-run flag and a logged-in
// supervisor left over from an earlier run.
void makeDatabase(const QString &location, const QString &first)
{
    Database db(location);
    Schema::create(db);
    db.exec(u"update run set first = ?"_s, {first});
    db.exec(u"update tmp set tmp = '1'"_s);
    db.exec(u"update settings set ali = ?, alo = ?, ipadd = ?"_s,
            {u"07:00:00"_s, u"18:30:00"_s, u"manager.local"_s});
    db.exec(u"update con set active = '0'"_s);
    db.exec(u"update breaksettings set enablebreaks = '1', enableauth = '1', numof = '2', "
            "break1 = 'Tea', break2 = 'Lunch'"_s);
    db.exec(u"insert into options (name,value) values (?,?)"_s,
            {StationOptions::breakRequestSenders, u"10.0.0.5, boss-pc"_s});
    db.exec(u"insert into options (name,value) values (?,'1')"_s, {StationOptions::kiosk});
}

// Read, write and execute rights of `path` for its owner, group and others.
QFile::Permissions rights(const QString &path)
{
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFile::permissions(path) & all;
}

const QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions openToAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

QString flag(const QString &location)
{
    Database db(location);
    return db.first(u"select tmp from tmp"_s)[u"tmp"_s];
}

} // namespace

class TestStationStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    // A database the wizard has not finished is refused with exit code 3, after the
    // supervisor flag was reset.
    void notSetUpIsRefused();
    // Any first-run value but "1" lets the station start, with its start-up values read,
    // on either engine.
    void setUpDatabaseStarts_data();
    void setUpDatabaseStarts();
    // A missing database is never created by the station: the wizard makes it.
    void missingDatabaseAsksForWizard_data();
    void missingDatabaseAsksForWizard();
    // Any other database error is shown and the station does not run.
    void brokenDatabaseFails();
    // A shared folder or server out of reach sent users to the wizard, which would make
    // a new database in its place; the message must say where the database was looked
    // for and where that is changed, without a server's password.
    void unreachableLocationIsNamed_data();
    void unreachableLocationIsNamed();
    // The home and the location file readable by other users of the computer.
    void firstStartKeepsHomePrivate();
    // Files an older version left readable by all stay so, or a shared database is made
    // unreadable for the other stations' users.
    void existingFilesAreTightened_data();
    void existingFilesAreTightened();
    // A location given for one run (--database) rewrote path.ini, or was ignored for
    // what path.ini says, or had its rights changed as if it were the home's own file.
    void givenLocation_data();
    void givenLocation();
};

void TestStationStartup::notSetUpIsRefused()
{
    TestHome home;
    makeDatabase(home.file(u"main.db"_s), u"1"_s);
    ScriptedPrompter prompter;
    prompter.expectMessage(wizardCaption, wizardText, PromptIcon::Information);

    StationStartup startup(prompter);
    const auto outcome = startup.run();
    QCOMPARE(outcome, StationStartup::Outcome::NotSetUp);
    QCOMPARE(StationStartup::exitCode(outcome), 3);
    QVERIFY(prompter.scriptDone());
    QVERIFY(!startup.takeDatabase());
    QCOMPARE(flag(home.file(u"main.db"_s)), u"0"_s);
}

void TestStationStartup::setUpDatabaseStarts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("first");
    QTest::newRow("sqlite, set up") << u"sqlite"_s << u"0"_s;
    QTest::newRow("sqlite, empty flag") << u"sqlite"_s << QString();
    QTest::newRow("postgresql, set up") << u"postgresql"_s << u"0"_s;
}

void TestStationStartup::setUpDatabaseStarts()
{
    QFETCH(QString, first);
    CHRONEL_FETCH_ENGINE(target);
    TestHome home;
    makeDatabase(target.location(), first);
    // The station finds a shared database through its location file.
    if (engine == u"sqlite"_s) {
        home.write(LocationFile::fileName, target.location().toUtf8());
        home.write(LocationFile::markerName, {});
    } else {
        home.write(LocationFile::fileName, target.location().toUtf8());
    }
    ScriptedPrompter prompter;

    StationStartup startup(prompter);
    QCOMPARE(startup.run(), StationStartup::Outcome::Ready);
    QCOMPARE(startup.location().path, target.location());
    QVERIFY(startup.takeDatabase());

    const StartupValues &values = startup.values();
    QCOMPARE(values.autoLogIn, QTime(7, 0));
    QCOMPARE(values.autoLogOut, QTime(18, 30));
    QCOMPARE(values.managerAddress, u"manager.local"_s);
    QVERIFY(!values.confirmation);
    QVERIFY(values.breaksOn());
    QVERIFY(values.authorisation);
    QCOMPARE(values.numberOfBreaks, 2);
    QCOMPARE(values.breakNames, (QStringList{u"Tea"_s, u"Lunch"_s, u"-"_s}));
    QCOMPARE(values.breakRequestSenders, u"10.0.0.5, boss-pc"_s);
    QVERIFY(values.kiosk);
    QCOMPARE(flag(target.location()), u"0"_s);
}

void TestStationStartup::missingDatabaseAsksForWizard_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::addColumn<bool>("emptiedLocation"); // an empty location file beside the marker
    QTest::newRow("no file") << false << false;
    QTest::newRow("empty file without tables") << true << false;
    QTest::newRow("emptied location file") << false << true;
}

void TestStationStartup::missingDatabaseAsksForWizard()
{
    QFETCH(bool, emptyFile);
    QFETCH(bool, emptiedLocation);
    TestHome home;
    if (emptyFile)
        home.write(u"main.db"_s, {});
    if (emptiedLocation) {
        home.write(LocationFile::fileName, {});
        home.write(LocationFile::markerName, {});
    }
    ScriptedPrompter prompter;
    prompter.expectMessage(wizardCaption, wizardText, PromptIcon::Information);

    StationStartup startup(prompter);
    QCOMPARE(startup.run(), StationStartup::Outcome::NotSetUp);
    QVERIFY(prompter.scriptDone());
    QCOMPARE(QFile::exists(home.file(u"main.db"_s)), emptyFile);
    if (emptyFile)
        QCOMPARE(home.read(u"main.db"_s), QByteArray());
    // The location was still resolved and written for the wizard to use.
    QCOMPARE(home.read(LocationFile::fileName), home.file(u"main.db"_s).toUtf8());
}

void TestStationStartup::brokenDatabaseFails()
{
    TestHome home;
    makeDatabase(home.file(u"main.db"_s), u"0"_s);
    {
        Database db(home.file(u"main.db"_s));
        db.exec(u"drop table breaksettings"_s);
    }
    ScriptedPrompter prompter;
    prompter.expectError();

    StationStartup startup(prompter);
    const auto outcome = startup.run();
    QCOMPARE(outcome, StationStartup::Outcome::Failed);
    QVERIFY(StationStartup::exitCode(outcome) != 0);
    QVERIFY(prompter.seen().first().text.contains(u"breaksettings"_s));
    QVERIFY(!startup.takeDatabase());
}

void TestStationStartup::unreachableLocationIsNamed_data()
{
    QTest::addColumn<QString>("stored"); // the location file; "<home>" for the home
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("shown");    // the location as the message names it
    QTest::addColumn<QString>("password"); // never shown

    QTest::newRow("shared folder gone")
        << u"<home>/share"_s << false << u"<home>/share/main.db"_s << QString();
    QTest::newRow("local file in a folder gone")
        << u"<home>/gone/clock.db"_s << true << u"<home>/gone/clock.db"_s << QString();
    // Nothing listens on port 1 of the loopback: the connection is refused at once.
    QTest::newRow("server down")
        << u"postgresql://clock:s3cret@127.0.0.1:1/chronel?connect_timeout=5"_s << false
        << u"postgresql://clock@127.0.0.1:1/chronel?connect_timeout=5"_s << u"s3cret"_s;
    QTest::newRow("server down, password as parameter")
        << u"postgresql://clock@127.0.0.1:1/chronel?password=s3cret"_s << false
        << u"postgresql://clock@127.0.0.1:1/chronel"_s << u"s3cret"_s;
}

void TestStationStartup::unreachableLocationIsNamed()
{
    QFETCH(QString, stored);
    QFETCH(bool, marker);
    QFETCH(QString, shown);
    QFETCH(QString, password);
    TestHome home;
    home.write(LocationFile::fileName, QString(stored).replace(u"<home>"_s, home.path()).toUtf8());
    if (marker)
        home.write(LocationFile::markerName, {});
    const QStringList homeBefore =
        QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    ScriptedPrompter prompter;
    prompter.expectError(u"Database Error"_s);

    StationStartup startup(prompter);
    QCOMPARE(startup.run(), StationStartup::Outcome::Failed);
    QVERIFY2(prompter.scriptDone(), qPrintable(prompter.pending()));
    const QString text = prompter.seen().first().text;
    QVERIFY2(text.startsWith(u"The database at %1 cannot be reached: "_s.arg(
                 QString(shown).replace(u"<home>"_s, home.path()))),
             qPrintable(text));
    QVERIFY2(text.contains(home.file(LocationFile::fileName)), qPrintable(text));
    QVERIFY2(text.contains(u"Options > Network Options"_s), qPrintable(text));
    if (!password.isEmpty())
        QVERIFY2(!text.contains(password), qPrintable(text));
    QVERIFY(!startup.takeDatabase());
    // No folder or database made where the share should be.
    QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), homeBefore);
}

void TestStationStartup::firstStartKeepsHomePrivate()
{
    TestHome parent;
    const QString homePath = parent.file(u"chronel"_s);
    qputenv("CHRONEL_HOME", homePath.toUtf8());
    ScriptedPrompter prompter;
    prompter.expectMessage(wizardCaption, wizardText, PromptIcon::Information);

    StationStartup startup(prompter);
    QCOMPARE(startup.run(), StationStartup::Outcome::NotSetUp);
    QCOMPARE(rights(homePath), privateFolder);
    QCOMPARE(rights(homePath + u'/' + LocationFile::fileName), privateFile);
    QCOMPARE(rights(homePath + u'/' + LocationFile::markerName), privateFile);
}

void TestStationStartup::existingFilesAreTightened_data()
{
    QTest::addColumn<QString>("place"); // where the database lies
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("tightened");
    QTest::newRow("local default") << u"home"_s << true << true;
    QTest::newRow("local elsewhere") << u"elsewhere"_s << true << true;
    QTest::newRow("shared folder") << u"elsewhere"_s << false << false;
}

void TestStationStartup::existingFilesAreTightened()
{
    QFETCH(QString, place);
    QFETCH(bool, marker);
    QFETCH(bool, tightened);
    TestHome home;
    TestHome elsewhere;
    qputenv("CHRONEL_HOME", home.path().toUtf8());
    const QString database =
        (place == u"home"_s ? home.file(u"main.db"_s) : elsewhere.file(u"main.db"_s));
    makeDatabase(database, u"0"_s);
    const QString location = marker ? database : QFileInfo(database).absolutePath();
    home.write(LocationFile::fileName, location.toUtf8());
    if (marker)
        home.write(LocationFile::markerName, {});
    // As an older version left them.
    QVERIFY(QFile::setPermissions(home.path(), privateFolder | QFile::ReadGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::ExeOther));
    for (const QString &file : {home.file(LocationFile::fileName), database})
        QVERIFY(QFile::setPermissions(file, openToAll));
    if (marker)
        QVERIFY(QFile::setPermissions(home.file(LocationFile::markerName), openToAll));
    ScriptedPrompter prompter;

    StationStartup startup(prompter);
    QCOMPARE(startup.run(), StationStartup::Outcome::Ready);
    QCOMPARE(rights(home.path()), privateFolder);
    QCOMPARE(rights(home.file(LocationFile::fileName)), privateFile);
    if (marker)
        QCOMPARE(rights(home.file(LocationFile::markerName)), privateFile);
    const QFile::Permissions expected = tightened ? privateFile : openToAll;
    QCOMPARE(rights(database), expected);
}

void TestStationStartup::givenLocation_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("given");     // "file", "folder" (holding main.db) or "server"
    QTest::addColumn<bool>("locationFile"); // path.ini names another database
    QTest::newRow("database file, first start") << u"sqlite"_s << u"file"_s << false;
    QTest::newRow("database file") << u"sqlite"_s << u"file"_s << true;
    QTest::newRow("shared folder") << u"sqlite"_s << u"folder"_s << true;
    QTest::newRow("server") << u"postgresql"_s << u"server"_s << true;
}

void TestStationStartup::givenLocation()
{
    QFETCH(QString, given);
    QFETCH(bool, locationFile);
    CHRONEL_FETCH_ENGINE(target);
    TestHome home;
    TestHome elsewhere;
    qputenv("CHRONEL_HOME", home.path().toUtf8());
    const QString database =
        given == u"folder"_s ? elsewhere.file(u"main.db"_s) : target.location();
    makeDatabase(database, u"0"_s);
    if (given != u"server"_s)
        QVERIFY(QFile::setPermissions(database, openToAll));
    const QByteArray stored = home.file(u"other.db"_s).toUtf8();
    if (locationFile) {
        home.write(LocationFile::fileName, stored);
        home.write(LocationFile::markerName, {});
    }
    ScriptedPrompter prompter;

    StationStartup startup(prompter);
    startup.useLocation(given == u"folder"_s ? elsewhere.path() : database);
    QCOMPARE(startup.run(), StationStartup::Outcome::Ready);
    QCOMPARE(startup.location().path, database);
    QVERIFY(startup.takeDatabase());
    QCOMPARE(QFile::exists(home.file(LocationFile::fileName)), locationFile);
    QCOMPARE(QFile::exists(home.file(LocationFile::markerName)), locationFile);
    if (locationFile)
        QCOMPARE(home.read(LocationFile::fileName), stored);
    if (given != u"server"_s)
        QCOMPARE(rights(database), openToAll);
}

QTEST_GUILESS_MAIN(TestStationStartup)
#include "tst_stationstartup.moc"
