#include "QuietWarnings.h"
#include "ReportFixture.h"
#include "platform/core/Version.h"
#include "reports/core/BreakOccurrenceReport.h"
#include "reports/core/DailyReport.h"
#include "reports/core/EarlyLateLeaversReport.h"
#include "reports/core/EmployeeHoursReport.h"
#include "reports/core/ErrorLogReport.h"
#include "reports/core/IndividualReport.h"
#include "reports/core/MonthlyReport.h"
#include "reports/core/NoClockReport.h"
#include "reports/export/PayrollExport.h"
#include "store/StartupValues.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

// The station's run of a report, writing report.html in the fixture's home.
using StationRun = std::function<bool(ReportFixture &)>;
Q_DECLARE_METATYPE(StationRun)

namespace {

const QString program = QStringLiteral(CHRONEL_REPORT_PROGRAM);
const QString zoe = u"Zo\u00eb & \"Co\""_s;

struct Outcome
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program as cron would: no display, no platform plugin, and a Chronel home of
// its own unless `home` names one.
Outcome runProgram(const QStringList &arguments, const QString &home,
                   const QString &workingFolder = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"CHRONEL_HOME"_s, home);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A database the wizard has set up: three employees, clockings over a year end and two
// March days with early and late log-outs, a name nobody has any more, errors, breaks.
void seed(ReportFixture &fx, bool breaksOn = true, bool cutOffs = true)
{
    Database &db = fx.db();
    db.exec(u"update run set first = '0'"_s);
    db.exec(u"update settings set eco = ?, lco = ?"_s,
            {cutOffs ? u"16:00:00"_s : u""_s, cutOffs ? u"17:00:00"_s : u""_s});
    db.exec(u"update breaksettings set enablebreaks = ?, numof = '2', break1 = 'Coffee', "
            "break2 = 'Lunch & more'"_s,
            {breaksOn ? u"1"_s : u"0"_s});
    fx.addEmployee(u"Ann"_s, u"100"_s);
    fx.addEmployee(zoe, u"200"_s);
    fx.addEmployee(u"Bob"_s, u"300"_s);
    fx.addClocking(u"12/31/25"_s, u"22:00:00"_s, u"Ann"_s, u"IN"_s, u"100"_s);
    fx.addClocking(u"01/01/26"_s, u"06:00:00"_s, u"Ann"_s, u"OUT"_s, u"100"_s);
    fx.addClocking(u"03/13/26"_s, u"08:00:00"_s, u"Ann"_s, u"IN"_s, u"100"_s);
    fx.addClocking(u"03/13/26"_s, u"17:30:00"_s, u"Ann"_s, u"OUT"_s, u"100"_s);
    fx.addClocking(u"03/14/26"_s, u"08:00:00"_s, u"Ann"_s, u"IN"_s, u"100"_s);
    fx.addClocking(u"03/14/26"_s, u"07:55:00"_s, zoe, u"IN"_s, u"200"_s);
    fx.addClocking(u"03/14/26"_s, u"09:00:00"_s, u"Former"_s, u"IN"_s, u"400"_s);
    fx.addClocking(u"03/14/26"_s, u"15:00:00"_s, u"Ann"_s, u"OUT"_s, u"100"_s);
    fx.addClocking(u"03/14/26"_s, u"18:00:00"_s, zoe, u"OUT"_s, u"200"_s);
    fx.addError(u"03/14/26"_s, u"09:30:00"_s, u"Card <123> not found"_s);
    fx.addError(u"03/14/26"_s, u"07:00:00"_s, u"Automatic log-in"_s);
    fx.addBreak(u"03/14/26"_s, u"100"_s, u"10:00:00"_s, u"10:15:00"_s, u"1"_s);
    fx.addBreak(u"03/14/26"_s, u"100"_s, u"12:00:00"_s, u"12:30:00"_s, u"2"_s);
    fx.addBreak(u"03/14/26"_s, u"200"_s, u"10:05:00"_s, u"-"_s, u"1"_s);
    fx.addBreak(u"03/13/26"_s, u"100"_s, u"10:00:00"_s, u"-"_s, u"1"_s);
}

const QDate march1(2026, 3, 1);
const QDate march13(2026, 3, 13);
const QDate march14(2026, 3, 14);
const QDate march31(2026, 3, 31);
const QDate newYearsEve(2025, 12, 31);
const QDate newYear(2026, 1, 1);

QStringList engines()
{
    return {u"sqlite"_s, u"postgresql"_s};
}

// The rows of `cases` once per engine.
template <typename AddColumns> void engineRows(const QString &name, AddColumns &&add)
{
    for (const QString &engine : engines())
        add(QTest::newRow(qPrintable(name + u" / "_s + engine)) << engine);
}

} // namespace

class TestReportCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    // Each report, run with no display, writes the bytes the station writes to report.html
    // for the same choices, and the picture beside a file but not for standard output.
    void pageMatchesStation_data();
    void pageMatchesStation();
    // The payroll in each format, as the menu's export writes it: the CSV byte for byte
    // but for the time it was made, the others whole files of their kind.
    void payrollMatchesMenuExport_data();
    void payrollMatchesMenuExport();
    // A run the station stops at a message ("no results", an unset cut-off) says it on
    // standard error, exits 1 and leaves the output as it was: a script cannot take a
    // half page for a report.
    void stoppedRunWritesNothing_data();
    void stoppedRunWritesNothing();
    // Arguments the program cannot take give exit 2 and a message naming them, before the
    // database is opened or the output touched.
    void badArguments_data();
    void badArguments();
    // Arguments only the database can judge are still bad arguments.
    void argumentsAgainstDatabase_data();
    void argumentsAgainstDatabase();
    // A database that cannot be used gives exit 1 and a message; nothing is written, and a
    // missing SQLite file is not made.
    void unusableDatabase_data();
    void unusableDatabase();
    // Without --database the program uses the station's database through path.ini, and
    // writes nothing into the home.
    void stationLocation_data();
    void stationLocation();
    // --help and --version answer on standard output with exit 0.
    void helpAndVersion_data();
    void helpAndVersion();

    void cleanupTestCase() { m_seeded.clear(); }

private:
    // One seeded database per engine for the rows that only read it: making a server
    // database for every row would cost more than all the rows together.
    ReportFixture &seeded(const QString &engine);

    std::map<QString, std::unique_ptr<ReportFixture>> m_seeded;
};

ReportFixture &TestReportCommandLine::seeded(const QString &engine)
{
    std::unique_ptr<ReportFixture> &fx = m_seeded[engine];
    if (!fx) {
        fx = std::make_unique<ReportFixture>(engine);
        seed(*fx);
    }
    // Each fixture's home set its own; the station writes into the one set last.
    qputenv("CHRONEL_HOME", fx->home().path().toUtf8());
    return *fx;
}

void TestReportCommandLine::pageMatchesStation_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StationRun>("station");
    QTest::addColumn<bool>("toStandardOutput");

    const auto values = [](ReportFixture &fx) { return StartupValues::read(fx.db()); };
    const struct
    {
        QString name;
        QStringList arguments;
        StationRun station;
        bool toStandardOutput;
    } cases[] = {
        {u"daily, both lists and breaks"_s,
         {u"daily"_s, u"--date"_s, u"2026-03-14"_s, u"--breaks"_s},
         [=](ReportFixture &fx) {
             const StartupValues v = values(fx);
             return DailyReport(fx.db(), fx.prompter, v).run({march14, true, true, true});
         },
         false},
        {u"daily, log-ins, stored date form"_s,
         {u"daily"_s, u"--show"_s, u"in"_s, u"--date"_s, u"03/14/26"_s},
         [=](ReportFixture &fx) {
             const StartupValues v = values(fx);
             return DailyReport(fx.db(), fx.prompter, v).run({march14, true, false, false});
         },
         true},
        {u"monthly, a month"_s,
         {u"monthly"_s, u"--month"_s, u"2026-03"_s},
         [](ReportFixture &fx) {
             return MonthlyReport(fx.db(), fx.prompter).run({march1, march31, true, true});
         },
         false},
        {u"monthly, log-outs across the year end"_s,
         {u"monthly"_s, u"--from"_s, u"12/31/25"_s, u"--to"_s, u"2026-01-01"_s, u"--show"_s,
          u"out"_s},
         [](ReportFixture &fx) {
             return MonthlyReport(fx.db(), fx.prompter).run({newYearsEve, newYear, false, true});
         },
         false},
        {u"individual by card"_s,
         {u"individual"_s, u"--card"_s, u"200"_s, u"--month"_s, u"03/26"_s},
         [](ReportFixture &fx) {
             return IndividualReport(fx.db(), fx.prompter).run({zoe, u"200"_s, march1, march31});
         },
         false},
        {u"individual by a name as it stands"_s,
         {u"individual"_s, u"--employee"_s, u"Former"_s, u"--from"_s, u"2026-03-01"_s, u"--to"_s,
          u"2026-03-31"_s},
         [](ReportFixture &fx) {
             return IndividualReport(fx.db(), fx.prompter).run({u"Former"_s, {}, march1, march31});
         },
         true},
        {u"noclock, both lists"_s,
         {u"noclock"_s, u"--date"_s, u"2026-03-13"_s},
         [](ReportFixture &fx) {
             return NoClockReport(fx.db(), fx.prompter).run({march13, true, true});
         },
         false},
        {u"noclock, log-outs"_s,
         {u"noclock"_s, u"--date"_s, u"2026-03-14"_s, u"--show"_s, u"out"_s},
         [](ReportFixture &fx) {
             return NoClockReport(fx.db(), fx.prompter).run({march14, false, true});
         },
         false},
        {u"errorlog"_s,
         {u"errorlog"_s, u"--date"_s, u"2026-03-14"_s},
         [](ReportFixture &fx) { return ErrorLogReport(fx.db(), fx.prompter).run(march14); },
         false},
        {u"leavers, both lists"_s,
         {u"leavers"_s, u"--from"_s, u"2026-03-13"_s, u"--to"_s, u"2026-03-14"_s},
         [](ReportFixture &fx) {
             EarlyLateLeaversReport report(fx.db(), fx.prompter);
             report.loadCutOffs();
             return report.run({march13, march14, true, true});
         },
         false},
        {u"leavers, late"_s,
         {u"leavers"_s, u"--month"_s, u"2026-03"_s, u"--show"_s, u"late"_s},
         [](ReportFixture &fx) {
             EarlyLateLeaversReport report(fx.db(), fx.prompter);
             report.loadCutOffs();
             return report.run({march1, march31, false, true});
         },
         true},
        {u"hours over a year end"_s,
         {u"hours"_s, u"--card"_s, u"100"_s, u"--from"_s, u"2025-12-31"_s, u"--to"_s,
          u"2026-03-14"_s},
         [](ReportFixture &fx) {
             return EmployeeHoursReport(fx.db(), fx.prompter)
                 .run({u"Ann"_s, u"100"_s, newYearsEve, march14});
         },
         false},
        {u"breaks"_s,
         {u"breaks"_s, u"--card"_s, u"100"_s, u"--month"_s, u"2026-03"_s},
         [=](ReportFixture &fx) {
             const StartupValues v = values(fx);
             return BreakOccurrenceReport(fx.db(), fx.prompter, v)
                 .run({u"Ann"_s, u"100"_s, march1, march31});
         },
         false},
    };
    for (const auto &c : cases)
        engineRows(c.name,
                   [&](QTestData &row) { row << c.arguments << c.station << c.toStandardOutput; });
}

void TestReportCommandLine::pageMatchesStation()
{
    QFETCH(QStringList, arguments);
    QFETCH(StationRun, station);
    QFETCH(bool, toStandardOutput);
    QFETCH(QString, engine);
    if (!TestDatabase::available(engine))
        return;
    ReportFixture &fx = seeded(engine);
    QVERIFY(station(fx));
    QVERIFY(fx.prompter.scriptDone());
    QTemporaryDir place;
    const QString output = toStandardOutput ? u"-"_s : place.filePath(u"out.html"_s);
    const QString home = place.filePath(u"home"_s);

    const Outcome run =
        runProgram(arguments << u"--database"_s << fx.db().location() << u"--output"_s << output,
                   home, place.path());

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(toStandardOutput ? run.out : contentOf(output), fx.report());
    QCOMPARE(QFileInfo::exists(place.filePath(u"chronel/wi0122-48.gif"_s)), !toStandardOutput);
    QCOMPARE(contentOf(place.filePath(u"chronel/wi0122-48.gif"_s)),
             toStandardOutput ? QByteArray()
                              : contentOf(fx.home().file(u"chronel/wi0122-48.gif"_s)));
    QVERIFY(!QFileInfo::exists(home));
}

void TestReportCommandLine::payrollMatchesMenuExport_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("toStandardOutput");
    QTest::addColumn<QByteArray>("fileStart"); // for XLSX and PDF
    const QStringList everyone = {u"payroll"_s, u"--from"_s, u"2025-12-01"_s, u"--to"_s,
                                  u"03/31/26"_s};
    const struct
    {
        QString name;
        QStringList arguments;
        bool toStandardOutput;
        QByteArray fileStart;
    } cases[] = {
        {u"csv by default, standard output"_s, everyone, true, {}},
        {u"csv, one employee, a month"_s,
         {u"payroll"_s, u"--month"_s, u"2026-03"_s, u"--card"_s, u"200"_s, u"--format"_s, u"csv"_s},
         false,
         {}},
        {u"xlsx"_s, everyone + QStringList{u"--format"_s, u"xlsx"_s}, false, "PK"},
        {u"pdf"_s, everyone + QStringList{u"--format"_s, u"pdf"_s}, false, "%PDF"},
    };
    for (const auto &c : cases)
        engineRows(c.name, [&](QTestData &row) {
            row << c.arguments << c.toStandardOutput << c.fileStart;
        });
}

void TestReportCommandLine::payrollMatchesMenuExport()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, arguments);
    QFETCH(bool, toStandardOutput);
    QFETCH(QByteArray, fileStart);
    if (!TestDatabase::available(engine))
        return;
    ReportFixture &fx = seeded(engine);
    QTemporaryDir place;
    const QString output = toStandardOutput ? u"-"_s : place.filePath(u"payroll"_s);

    const Outcome run =
        runProgram(arguments << u"--database"_s << fx.db().location() << u"--output"_s << output,
                   place.filePath(u"home"_s));

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QByteArray written = toStandardOutput ? run.out : contentOf(output);
    if (!fileStart.isEmpty()) {
        QVERIFY2(written.startsWith(fileStart), written.left(16).constData());
        return;
    }
    const bool oneCard = arguments.contains(u"--card"_s);
    const PayrollRequest request = oneCard ? PayrollRequest{march1, march31, u"200"_s}
                                           : PayrollRequest{QDate(2025, 12, 1), march31, {}};
    QBuffer menu;
    QVERIFY(menu.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY2(PayrollExport::write(fx.db(), request, PayrollFormat::Csv, menu, &error),
             qPrintable(error));
    // Every row but the header ends with the time the file was made.
    static const QRegularExpression madeAt(u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n"_s);
    const auto withoutTime = [](const QByteArray &csv) {
        return QString::fromUtf8(csv).replace(madeAt, u"made\\r\\n"_s);
    };
    QVERIFY(written.contains(oneCard ? "200" : "Ann"));
    QCOMPARE(withoutTime(written), withoutTime(menu.data()));
}

void TestReportCommandLine::stoppedRunWritesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("cutOffs");
    QTest::addColumn<QString>("message");
    const QString noResultsForDate = u"There are no results for the date specified"_s;
    const struct
    {
        QString name;
        QStringList arguments;
        bool cutOffs;
        QString message;
    } cases[] = {
        {u"daily, a single list without rows"_s,
         {u"daily"_s, u"--date"_s, u"2026-03-20"_s, u"--show"_s, u"in"_s},
         true,
         noResultsForDate},
        {u"monthly, a single list without rows"_s,
         {u"monthly"_s, u"--month"_s, u"2026-02"_s, u"--show"_s, u"out"_s},
         true,
         u"There are no results for the period specified"_s},
        {u"errorlog, a day without errors"_s,
         {u"errorlog"_s, u"--date"_s, u"2026-03-13"_s},
         true,
         noResultsForDate},
        {u"leavers, no cut-off set"_s,
         {u"leavers"_s, u"--month"_s, u"2026-03"_s},
         false,
         u"The early/late cut-off time is not set. Set it in Program Options."_s},
    };
    for (const auto &c : cases)
        engineRows(c.name, [&](QTestData &row) { row << c.arguments << c.cutOffs << c.message; });
}

void TestReportCommandLine::stoppedRunWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, cutOffs);
    QFETCH(QString, message);
    CHRONEL_REPORT_FIXTURE(fx);
    seed(fx, true, cutOffs);
    QTemporaryDir place;
    const QString output = place.filePath(u"out.html"_s);
    writeFile(output, "previous report");

    const Outcome run =
        runProgram(arguments << u"--database"_s << fx.db().location() << u"--output"_s << output,
                   place.filePath(u"home"_s));

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err), u"chronel-report: "_s + message + u'\n');
    QCOMPARE(contentOf(output), QByteArray("previous report"));
    QVERIFY(!QFileInfo::exists(place.filePath(u"chronel"_s)));
}

void TestReportCommandLine::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    const QString day = u"2026-03-14"_s;
    QTest::newRow("no report") << QStringList{} << u"no report named"_s;
    QTest::newRow("unknown report") << QStringList{u"weekly"_s} << u"\"weekly\""_s;
    QTest::newRow("unknown option")
        << QStringList{u"daily"_s, u"--date"_s, day, u"--colour"_s, u"red"_s} << u"'colour'"_s;
    QTest::newRow("another report's option")
        << QStringList{u"daily"_s, u"--date"_s, day, u"--card"_s, u"100"_s} << u"'card'"_s;
    QTest::newRow("option without its value")
        << QStringList{u"daily"_s, u"--date"_s} << u"'--date'"_s;
    QTest::newRow("missing date") << QStringList{u"daily"_s} << u"--date is missing"_s;
    QTest::newRow("no such day") << QStringList{u"daily"_s, u"--date"_s, u"2026-02-29"_s}
                                 << u"\"2026-02-29\""_s;
    QTest::newRow("day first") << QStringList{u"noclock"_s, u"--date"_s, u"14/03/26"_s}
                               << u"\"14/03/26\""_s;
    QTest::newRow("year before 2000")
        << QStringList{u"errorlog"_s, u"--date"_s, u"1999-12-31"_s} << u"\"1999-12-31\""_s;
    QTest::newRow("missing card") << QStringList{u"hours"_s, u"--from"_s, day, u"--to"_s, day}
                                  << u"--card is missing"_s;
    QTest::newRow("missing card, breaks")
        << QStringList{u"breaks"_s, u"--month"_s, u"2026-03"_s} << u"--card is missing"_s;
    QTest::newRow("individual without card or name")
        << QStringList{u"individual"_s, u"--from"_s, day, u"--to"_s, day}
        << u"--card or --employee"_s;
    QTest::newRow("missing end of period")
        << QStringList{u"monthly"_s, u"--from"_s, day} << u"--to is missing"_s;
    QTest::newRow("period backwards")
        << QStringList{u"leavers"_s, u"--from"_s, day, u"--to"_s, u"2026-03-01"_s}
        << u"--from 2026-03-14 is after --to 2026-03-01"_s;
    QTest::newRow("no such month")
        << QStringList{u"monthly"_s, u"--month"_s, u"2026-13"_s} << u"\"2026-13\""_s;
    QTest::newRow("month and period")
        << QStringList{u"monthly"_s, u"--month"_s, u"2026-03"_s, u"--from"_s, day}
        << u"--month goes without --from and --to"_s;
    QTest::newRow("unknown list") << QStringList{u"daily"_s, u"--date"_s, day, u"--show"_s,
                                                 u"all"_s}
                                  << u"\"all\""_s;
    QTest::newRow("leavers take early or late")
        << QStringList{u"leavers"_s, u"--month"_s, u"2026-03"_s, u"--show"_s, u"in"_s}
        << u"\"in\""_s;
    QTest::newRow("a second report")
        << QStringList{u"daily"_s, u"monthly"_s, u"--date"_s, day} << u"\"monthly\""_s;
    QTest::newRow("payroll, unknown format")
        << QStringList{u"payroll"_s, u"--month"_s, u"2026-03"_s, u"--format"_s, u"ods"_s}
        << u"\"ods\""_s;
    QTest::newRow("payroll, no period") << QStringList{u"payroll"_s} << u"--from is missing"_s;
    QTest::newRow("payroll, a spreadsheet to standard output")
        << QStringList{u"payroll"_s, u"--month"_s,  u"2026-03"_s, u"--format"_s,
                       u"xlsx"_s,    u"--output"_s, u"-"_s}
        << u"only a CSV file"_s;
    QTest::newRow("no output") << QStringList{u"daily"_s, u"--date"_s, day, u"--output"_s, u""_s}
                               << u"--output is missing"_s;
}

void TestReportCommandLine::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QTemporaryDir place;
    // No database there: a bad argument is told before the database is looked for.
    const QString database = place.filePath(u"main.db"_s);
    const QString output = place.filePath(u"out.html"_s);
    QStringList all = QStringList{u"--database"_s, database, u"--output"_s, output} + arguments;

    const Outcome run = runProgram(all, place.filePath(u"home"_s));

    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(named), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestReportCommandLine::argumentsAgainstDatabase_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    const struct
    {
        QString name;
        QStringList arguments;
        QString named;
    } cases[] = {
        {u"hours, card of nobody"_s,
         {u"hours"_s, u"--card"_s, u"400"_s, u"--month"_s, u"2026-03"_s},
         u"--card: no employee has the card number \"400\""_s},
        {u"breaks, card of nobody"_s,
         {u"breaks"_s, u"--card"_s, u"999"_s, u"--month"_s, u"2026-03"_s},
         u"\"999\""_s},
        {u"individual, card of nobody"_s,
         {u"individual"_s, u"--card"_s, u"999"_s, u"--month"_s, u"2026-03"_s},
         u"\"999\""_s},
        {u"payroll, card of nobody"_s,
         {u"payroll"_s, u"--card"_s, u"999"_s, u"--month"_s, u"2026-03"_s},
         u"\"999\""_s},
        {u"daily, breaks while they are off"_s,
         {u"daily"_s, u"--date"_s, u"2026-03-14"_s, u"--breaks"_s},
         u"--breaks: breaks are switched off"_s},
    };
    for (const auto &c : cases)
        engineRows(c.name, [&](QTestData &row) { row << c.arguments << c.named; });
}

void TestReportCommandLine::argumentsAgainstDatabase()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    CHRONEL_REPORT_FIXTURE(fx);
    seed(fx, false);
    QTemporaryDir place;
    const QString output = place.filePath(u"out.html"_s);

    const Outcome run =
        runProgram(arguments << u"--database"_s << fx.db().location() << u"--output"_s << output,
                   place.filePath(u"home"_s));

    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(named), run.err.constData());
    QCOMPARE(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestReportCommandLine::unusableDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << u"missing file"_s << u"There is no database at"_s;
    QTest::newRow("missing folder") << u"missing folder"_s << u"cannot be reached"_s;
    QTest::newRow("not a Chronel database") << u"empty file"_s << u"has not been set up"_s;
    QTest::newRow("not set up by the wizard") << u"not set up"_s << u"has not been set up"_s;
    QTest::newRow("server not answering")
        << u"server"_s
        << u"The database at postgresql://nobody@127.0.0.1:1/none cannot be reached"_s;
}

void TestReportCommandLine::unusableDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir place;
    QString database = place.filePath(u"main.db"_s);
    std::optional<ReportFixture> fx;
    if (kind == u"missing folder"_s)
        database = place.filePath(u"share/main.db"_s);
    else if (kind == u"empty file"_s)
        writeFile(database, {});
    else if (kind == u"server"_s)
        database = u"postgresql://nobody:secret@127.0.0.1:1/none"_s;
    else if (kind == u"not set up"_s) {
        fx.emplace();
        database = fx->db().location();
    }
    const QString output = place.filePath(u"out.html"_s);
    writeFile(output, "previous report");
    const QStringList before =
        QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    const Outcome run = runProgram({u"daily"_s, u"--date"_s, u"2026-03-14"_s, u"--database"_s,
                                    database, u"--output"_s, output},
                                   place.filePath(u"home"_s));

    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY2(!run.err.contains("secret"), run.err.constData());
    QCOMPARE(contentOf(output), QByteArray("previous report"));
    QCOMPARE(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void TestReportCommandLine::stationLocation_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("mode");
    QTest::newRow("local file beside the marker") << u"sqlite"_s << u"local"_s;
    QTest::newRow("shared folder") << u"sqlite"_s << u"folder"_s;
    QTest::newRow("server") << u"postgresql"_s << u"server"_s;
    QTest::newRow("--database names the shared folder") << u"sqlite"_s << u"option folder"_s;
}

void TestReportCommandLine::stationLocation()
{
    QFETCH(QString, mode);
    CHRONEL_REPORT_FIXTURE(fx);
    seed(fx);
    QVERIFY(ErrorLogReport(fx.db(), fx.prompter).run(march14));
    QTemporaryDir place;
    const QString home = place.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home));
    const QString folder = QFileInfo(fx.db().location()).absolutePath();
    QStringList arguments = {u"errorlog"_s, u"--date"_s, u"2026-03-14"_s, u"--output"_s,
                             place.filePath(u"out.html"_s)};
    if (mode == u"local"_s) {
        writeFile(home + u"/path.ini"_s, fx.db().location().toUtf8() + "\n");
        writeFile(home + u"/z89ty.kly"_s, {});
    } else if (mode == u"folder"_s) {
        writeFile(home + u"/path.ini"_s, folder.toUtf8());
    } else if (mode == u"server"_s) {
        writeFile(home + u"/path.ini"_s, fx.db().location().toUtf8());
    } else {
        arguments << u"--database"_s << folder;
    }
    const QStringList homeBefore = QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    const Outcome run = runProgram(arguments, home);

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(contentOf(place.filePath(u"out.html"_s)), fx.report());
    QCOMPARE(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), homeBefore);
}

void TestReportCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    const QString version = u"chronel-report "_s + ChronelVersion::text + u'\n';
    QTest::newRow("version") << QStringList{u"--version"_s} << QStringList{version};
    QTest::newRow("help") << QStringList{u"--help"_s}
                          << QStringList{u"daily"_s,      u"monthly"_s,  u"individual"_s,
                                         u"noclock"_s,    u"errorlog"_s, u"leavers"_s,
                                         u"hours"_s,      u"breaks"_s,   u"payroll"_s,
                                         u"--database"_s, u"--output"_s, u"Exit codes"_s};
    QTest::newRow("a report's help") << QStringList{u"hours"_s, u"--help"_s}
                                     << QStringList{u"--card"_s,  u"--from"_s,   u"--to"_s,
                                                    u"--month"_s, u"--output"_s, u"Exit codes"_s};
}

void TestReportCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    QTemporaryDir place;

    const Outcome run = runProgram(arguments, place.filePath(u"home"_s));

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    for (const QString &text : shown)
        QVERIFY2(QString::fromUtf8(run.out).contains(text), qPrintable(text));
    if (arguments == QStringList{u"--version"_s})
        QCOMPARE(QString::fromUtf8(run.out), shown.first());
}

QTEST_GUILESS_MAIN(TestReportCommandLine)
#include "tst_reportcommandline.moc"
