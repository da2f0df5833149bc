#include "WhenModal.h"
#include "platform/core/LogCategories.h"
#include "platform/core/LogFile.h"
#include "platform/gui/MessageBoxPrompter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A log that grows past its size, keeps more files than it should, drops the newest
    // lines instead of the oldest file, or splits a line across two files.
    void rotation_data();
    void rotation();
    // A server's password in the log: in a URI, as a URI's query item or in a driver's
    // connection options. Text that only mentions passwords stays readable.
    void passwordsMasked_data();
    void passwordsMasked();
    // The installed handler must put every message in the file with its time, kind and
    // category, masked, and still pass it on (standard error) masked.
    void installedHandlerWritesLines();
    // An error the user was shown must be in the log once the box is closed.
    void errorShownIsLogged();
};

void TestLogFile::rotation_data()
{
    QTest::addColumn<QByteArray>("existing"); // chronel.log from an earlier run
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("keptFiles");
    QTest::addColumn<QStringList>("lines");
    // chronel.log, then chronel.log.1, .2, ...; no further file may exist.
    QTest::addColumn<QList<QByteArray>>("files");

    QTest::newRow("under the size: one file")
        << QByteArray() << 100 << 3 << QStringList{u"one"_s, u"two"_s}
        << QList<QByteArray>{"one\ntwo\n"};
    QTest::newRow("a line that would pass the size starts a new file")
        << QByteArray() << 10 << 3 << QStringList{u"12345"_s, u"6789"_s}
        << QList<QByteArray>{"6789\n", "12345\n"};
    QTest::newRow("exactly the size stays in one file")
        << QByteArray() << 10 << 3 << QStringList{u"1234"_s, u"5678"_s}
        << QList<QByteArray>{"1234\n5678\n"};
    QTest::newRow("the oldest file is dropped")
        << QByteArray() << 8 << 3
        << QStringList{u"line1"_s, u"line2"_s, u"line3"_s, u"line4"_s, u"line5"_s}
        << QList<QByteArray>{"line5\n", "line4\n", "line3\n", "line2\n"};
    QTest::newRow("a line longer than the size is written whole")
        << QByteArray() << 4 << 3 << QStringList{u"a long line"_s}
        << QList<QByteArray>{"a long line\n"};
    QTest::newRow("an earlier run's full file is moved aside")
        << QByteArray("earlier run\n") << 16 << 3 << QStringList{u"this run"_s}
        << QList<QByteArray>{"this run\n", "earlier run\n"};
    QTest::newRow("an earlier run's file is appended to")
        << QByteArray("earlier\n") << 100 << 3 << QStringList{u"this run"_s}
        << QList<QByteArray>{"earlier\nthis run\n"};
}

void TestLogFile::rotation()
{
    QFETCH(QByteArray, existing);
    QFETCH(int, maxSize);
    QFETCH(int, keptFiles);
    QFETCH(QStringList, lines);
    QFETCH(QList<QByteArray>, files);
    QTemporaryDir dir;
    const QString path = dir.filePath(LogFile::fileName);
    if (!existing.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }

    LogFile log(path, maxSize, keptFiles);
    for (const QString &line : lines)
        QVERIFY(log.write(line));

    QCOMPARE(contents(path), files.value(0));
    for (int number = 1; number < files.size(); ++number)
        QCOMPARE(contents(path + u'.' + QString::number(number)), files.at(number));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), files.size());
    // A file the log makes is its owner's only, as the rest of the home.
    if (existing.isEmpty())
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
}

void TestLogFile::passwordsMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");

    QTest::newRow("URI password")
        << u"The database at postgresql://clock:s3cret@db.example.com:5432/chronel cannot be "
           "reached"_s
        << u"The database at postgresql://clock:***@db.example.com:5432/chronel cannot be "
           "reached"_s;
    QTest::newRow("short scheme, capitals")
        << u"POSTGRES://clock:Pa55:word@db/chronel"_s << u"POSTGRES://clock:***@db/chronel"_s;
    QTest::newRow("encoded characters")
        << u"postgresql://clock:p%40ss%2F@db/chronel"_s << u"postgresql://clock:***@db/chronel"_s;
    QTest::newRow("two URIs") << u"from postgresql://a:one@h1/x to postgresql://b:two@h2/y"_s
                              << u"from postgresql://a:***@h1/x to postgresql://b:***@h2/y"_s;
    QTest::newRow("query item")
        << u"postgresql://db/chronel?user=clock&password=s3cret&sslmode=require"_s
        << u"postgresql://db/chronel?user=clock&password=***&sslmode=require"_s;
    QTest::newRow("connection options") << u"host=db port=5432 password=s3cret dbname=chronel"_s
                                        << u"host=db port=5432 password=*** dbname=chronel"_s;
    QTest::newRow("quoted option") << u"host=db password='two words' dbname=chronel"_s
                                   << u"host=db password=*** dbname=chronel"_s;
    QTest::newRow("no password in the URI") << u"postgresql://clock@db.example.com/chronel"_s
                                            << u"postgresql://clock@db.example.com/chronel"_s;
    QTest::newRow("a file path") << u"/srv/share/main.db"_s << u"/srv/share/main.db"_s;
    QTest::newRow("the word alone")
        << u"Password changed for Ann"_s << u"Password changed for Ann"_s;
}

void TestLogFile::passwordsMasked()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(LogFile::masked(text), logged);
    const QString line = LogFile::line(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)),
                                       QtWarningMsg, "chronel.database", text);
    QCOMPARE(line, u"2026-03-04 05:06:07.089 warning chronel.database: "_s + logged);
}

void TestLogFile::installedHandlerWritesLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(LogFile::fileName);
    LogFile::install(path);
    // What Qt's handler receives is masked too.
    QTest::ignoreMessage(QtWarningMsg, "Lost postgresql://clock:***@db/chronel");
    qCWarning(lcDatabase).noquote() << "Lost postgresql://clock:s3cret@db/chronel";
    QTest::ignoreMessage(QtInfoMsg, "plain message");
    qInfo("plain message");
    LogFile::uninstall();
    QTest::ignoreMessage(QtInfoMsg, "after the log");
    qInfo("after the log");

    const QList<QByteArray> lines = contents(path).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(2).isEmpty());
    static const QRegularExpression stamp(
        u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "_s);
    QVERIFY2(stamp.match(QString::fromUtf8(lines.at(0))).hasMatch(), lines.at(0));
    QVERIFY2(
        lines.at(0).endsWith(" warning chronel.database: Lost postgresql://clock:***@db/chronel"),
        lines.at(0));
    QVERIFY2(lines.at(1).endsWith(" info: plain message"), lines.at(1));
}

void TestLogFile::errorShownIsLogged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(LogFile::fileName);
    LogFile::install(path);
    MessageBoxPrompter prompter;
    whenModal(
        this, [](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [](QWidget *modal) { modal->close(); });
    QTest::ignoreMessage(QtWarningMsg, "Database Error: The database cannot be reached: gone");
    prompter.inform(u"Database Error"_s, u"The database cannot be reached: gone"_s,
                    PromptIcon::Error);
    // A plain notice is no error.
    whenModal(
        this, [](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [](QWidget *modal) { modal->close(); });
    prompter.inform(u"Clock"_s, u"Ann clocked IN"_s, PromptIcon::Information);
    LogFile::uninstall();

    const QByteArray log = contents(path);
    QVERIFY2(
        log.contains(
            " warning chronel.messages: Database Error: The database cannot be reached: gone\n"),
        log);
    QVERIFY2(!log.contains("Ann"), log);
}

QTEST_MAIN(TestLogFile)
#include "tst_logfile.moc"
