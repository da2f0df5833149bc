#include "platform/core/LogFile.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

const QString LogFile::fileName = u"chronel.log"_s;

namespace {

QString kind(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return u"debug"_s;
    case QtInfoMsg:
        return u"info"_s;
    case QtWarningMsg:
        return u"warning"_s;
    case QtCriticalMsg:
        return u"critical"_s;
    case QtFatalMsg:
        return u"fatal"_s;
    }
    return u"message"_s;
}

// Messages may come from any thread; one line is written whole before the next.
QMutex installedMutex;
std::unique_ptr<LogFile> installed;
QtMessageHandler previousHandler = nullptr;

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker lock(&installedMutex);
        if (installed)
            installed->write(
                LogFile::line(QDateTime::currentDateTime(), type, context.category, message));
    }
    // Qt's own handler writes to standard error.
    if (previousHandler)
        previousHandler(type, context, LogFile::masked(message));
}

} // namespace

LogFile::LogFile(const QString &path, qint64 maxSize, int keptFiles)
    : m_path(path), m_maxSize(maxSize), m_keptFiles(keptFiles)
{
}

bool LogFile::write(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    // Opened for each line: another Chronel program may append to the same file or move
    // it aside in between.
    QFile file(m_path);
    if (file.exists() && file.size() > 0 && file.size() + bytes.size() > m_maxSize)
        rotate();
    // Owner only, as the rest of the home: the log names the database and its server.
    return file.open(QIODevice::WriteOnly | QIODevice::Append,
                     QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.flush();
}

void LogFile::rotate() const
{
    const auto numbered = [this](int number) { return m_path + u'.' + QString::number(number); };
    QFile::remove(numbered(m_keptFiles));
    for (int number = m_keptFiles - 1; number >= 1; --number)
        QFile::rename(numbered(number), numbered(number + 1));
    if (m_keptFiles > 0)
        QFile::rename(m_path, numbered(1));
    else
        QFile::remove(m_path);
}

QString LogFile::line(const QDateTime &time, QtMsgType type, const char *category,
                      const QString &message)
{
    QString line = time.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) + u' ' + kind(type);
    if (category && qstrcmp(category, "default") != 0)
        line += u' ' + QString::fromLatin1(category);
    return line + u": "_s + masked(message);
}

QString LogFile::masked(const QString &text)
{
    // The password of postgresql://user:password@host, and password=... in a query or
    // a driver's connection options, up to where the value ends.
    static const QRegularExpression uriPassword(u"(postgres(?:ql)?://[^\\s/:@]*:)[^\\s@]*@"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression passwordItem(u"(password\\s*=\\s*)('[^']*'?|[^\\s&;]*)"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(uriPassword, u"\\1***@"_s);
    result.replace(passwordItem, u"\\1***"_s);
    return result;
}

void LogFile::install(const QString &path)
{
    {
        const QMutexLocker lock(&installedMutex);
        installed = std::make_unique<LogFile>(path);
    }
    const QtMessageHandler previous = qInstallMessageHandler(writeMessage);
    if (previous != writeMessage)
        previousHandler = previous;
}

void LogFile::uninstall()
{
    qInstallMessageHandler(previousHandler);
    const QMutexLocker lock(&installedMutex);
    installed.reset();
}
