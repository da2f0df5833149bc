#include "QuietWarnings.h"
#include "ScriptedPrompter.h"
#include "store/DatabaseError.h"
#include "store/DatabaseLocation.h"
#include "store/ReportedErrors.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReportedErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    // A lost connection shown as a bare driver text, as a doubled full stop, or as an
    // empty box when the driver gave no text.
    void unreachableMessage_data();
    void unreachableMessage();
    // A refused statement lost its driver's text, took the outage's words, or showed an
    // empty box.
    void statementErrorShowsDriverText_data();
    void statementErrorShowsDriverText();
    // A server's password shown on the screen or a file path shown otherwise than typed.
    void shownLocation_data();
    void shownLocation();
};

void TestReportedErrors::unreachableMessage_data()
{
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("expected");
    const QString after = u". Chronel will try again at the next action."_s;
    QTest::newRow("driver text")
        << u"connection to server at \"db\", port 5432 failed: Connection refused"_s
        << u"The database cannot be reached: connection to server at \"db\", port 5432 "
           "failed: Connection refused"_s +
               after;
    QTest::newRow("ends with a full stop")
        << u"server closed the connection."_s
        << u"The database cannot be reached: server closed the connection"_s + after;
    QTest::newRow("no text") << QString() << u"The database cannot be reached: no answer"_s + after;
}

void TestReportedErrors::unreachableMessage()
{
    QFETCH(QString, driverText);
    QFETCH(QString, expected);
    ScriptedPrompter prompter;
    prompter.expectMessage(u"Database Error"_s, expected, PromptIcon::Error);
    showDatabaseError(prompter, DatabaseError(driverText, DatabaseError::Kind::Unreachable));
    QVERIFY2(prompter.scriptDone(), qPrintable(prompter.pending()));
}

void TestReportedErrors::statementErrorShowsDriverText_data()
{
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("driver text") << u"no such table: nosuchtable"_s
                                 << u"no such table: nosuchtable"_s;
    QTest::newRow("no text") << QString()
                             << u"The database refused the operation without a reason."_s;
}

void TestReportedErrors::statementErrorShowsDriverText()
{
    QFETCH(QString, driverText);
    QFETCH(QString, expected);
    ScriptedPrompter prompter;
    prompter.expectMessage(u"Error"_s, expected, PromptIcon::Error);
    showDatabaseError(prompter, DatabaseError(driverText));
    QVERIFY2(prompter.scriptDone(), qPrintable(prompter.pending()));
}

void TestReportedErrors::shownLocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("shown");
    QTest::newRow("file") << u"/srv/clock/main.db"_s << u"/srv/clock/main.db"_s;
    QTest::newRow("server without password") << u"postgresql://clock@db.local:5433/chronel"_s
                                             << u"postgresql://clock@db.local:5433/chronel"_s;
    QTest::newRow("password in the address")
        << u"postgresql://clock:s3cret@db.local/chronel?sslmode=require"_s
        << u"postgresql://clock@db.local/chronel?sslmode=require"_s;
    QTest::newRow("password as parameter")
        << u"postgres://db.local/chronel?user=clock&password=s3cret&sslmode=require"_s
        << u"postgres://db.local/chronel?user=clock&sslmode=require"_s;
}

void TestReportedErrors::shownLocation()
{
    QFETCH(QString, location);
    QFETCH(QString, shown);
    QCOMPARE(DatabaseLocation::shown(location), shown);

    ScriptedPrompter prompter;
    prompter.expectError(u"Database Error"_s);
    showUnreachableAtStart(
        prompter, location, u"/home/clock/.local/share/chronel/path.ini"_s,
        DatabaseError(u"Connection refused"_s, DatabaseError::Kind::Unreachable));
    QCOMPARE(prompter.seen().first().text,
             u"The database at %1 cannot be reached: Connection refused.\n\nMake the shared "
             "folder or the database server available, or change where Chronel looks for it: "
             "the file /home/clock/.local/share/chronel/path.ini, which Options > Network "
             "Options writes."_s.arg(shown));
}

QTEST_GUILESS_MAIN(TestReportedErrors)
#include "tst_reportederrors.moc"
