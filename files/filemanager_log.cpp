// The alert log: one file at a time in the user's documents folder, rotated
// by duration and size, files older than the day limit deleted.

#include "filemanager.h"

#include "runtimeenvironment.h"
#include "tracewarning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>

namespace {

const QString LogFilePrefix = QStringLiteral("Spectrall-Monitor-Log-");
const QString LogStampFormat = QStringLiteral("yyyyMMddhhmmss");
constexpr qint64 BytesPerMB = 1048576;

// Only files of exactly this form are log files: they are continued, and
// deleted when old. Anything else in the folder is left alone.
const QRegularExpression &logFileNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^Spectrall-Monitor-Log-(\\d{14})\\.txt$"));
    return pattern;
}

// The line with CR, LF and every other control character replaced by a
// blank: texts that came from devices cannot split or forge log lines.
QString singleLine(const QString &line)
{
    QString result = line;
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return result;
}

// Whole hours from a to b (negative when b is earlier).
qint64 wholeHours(const QDateTime &a, const QDateTime &b)
{
    return a.secsTo(b) / 3600;
}

} // namespace

QString FileManager::logFolderPath()
{
    // A moved data directory (tests, --data-dir) takes the logs along, so that
    // such a run writes nothing into the user's documents.
    if (RuntimeEnvironment::dataDirectoryOverridden())
        return RuntimeEnvironment::dataFilePath(QStringLiteral("Logs"));
    return QDir::homePath() + QStringLiteral("/Documents/Brennick/Logs");
}

QString FileManager::createLogFileName(const QDateTime &time)
{
    return LogFilePrefix + time.toString(LogStampFormat) + QStringLiteral(".txt");
}

QDateTime FileManager::dateTimeFromLogFileName(const QString &fileName)
{
    const QRegularExpressionMatch match = logFileNamePattern().match(fileName);
    if (!match.hasMatch())
        return QDateTime();
    return QDateTime::fromString(match.captured(1), LogStampFormat);
}

QString FileManager::currentLogFilePath() const
{
    return m_logFile ? m_logFilePath : QString();
}

void FileManager::changeConfigLogfileMaxday(int days, int hours, int sizeMB)
{
    SPL_TRACE << "days=" << days << " hours=" << hours;
    m_logMaxDays = days;
    m_logMaxHours = hours;
    m_logMaxSizeMB = sizeMB;
}

bool FileManager::findLogFiles(const QString &folder, QDateTime &newest, qint64 &newestSize, bool &found,
                               QStringList &toDelete, bool &folderCreated)
{
    found = false;
    folderCreated = false;
    newestSize = 0;
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder)) {
            SPL_WARN << "Cannot create dir " << folder;
            return false;
        }
        folderCreated = true;
    }
    const QDate today = QDate::currentDate();
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        const QDateTime stamp = dateTimeFromLogFileName(info.fileName());
        if (!stamp.isValid())
            continue;
        if (stamp.date().daysTo(today) <= m_logMaxDays) {
            if (!found || stamp > newest) {
                newest = stamp;
                newestSize = info.size();
                found = true;
            }
        } else {
            toDelete.append(info.absoluteFilePath());
        }
    }
    return true;
}

void FileManager::deleteFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!QFile::remove(path))
            SPL_WARN << "cannot delete " << path;
    }
}

QString FileManager::getLogFilePath()
{
    const QString folder = logFolderPath();
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime newest;
    qint64 newestSize = 0;
    bool found = false;
    bool created = false;
    QStringList toDelete;
    if (!findLogFiles(folder, newest, newestSize, found, toDelete, created))
        return QString();
    deleteFiles(toDelete);

    QDateTime fileTime = now;
    if (found && wholeHours(newest, now) < m_logMaxHours && newestSize <= m_logMaxSizeMB * BytesPerMB)
        fileTime = newest;
    const QString path = folder + QLatin1Char('/') + createLogFileName(fileTime);
    capLogFolder(folder, path);
    m_logFolderClock.start();
    return path;
}

void FileManager::capLogFolder(const QString &folder, const QString &keepPath)
{
    const qint64 cap = qint64(LogFolderFilesOfMaxSize) * qMax(1, m_logMaxSizeMB) * BytesPerMB;
    QList<QPair<QDateTime, QFileInfo>> logs;
    qint64 total = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        const QDateTime stamp = dateTimeFromLogFileName(info.fileName());
        if (!stamp.isValid())
            continue;
        logs.append({stamp, info});
        total += info.size();
    }
    if (total <= cap)
        return;
    std::sort(logs.begin(), logs.end(),
              [](const QPair<QDateTime, QFileInfo> &a, const QPair<QDateTime, QFileInfo> &b) {
                  return a.first < b.first;
              });
    for (const auto &log : qAsConst(logs)) {
        if (total <= cap)
            break;
        if (log.second.absoluteFilePath() == QFileInfo(keepPath).absoluteFilePath())
            continue;
        if (QFile::remove(log.second.absoluteFilePath())) {
            SPL_TRACE << "log folder over its size limit, removed " << log.second.fileName();
            total -= log.second.size();
        }
    }
}

bool FileManager::logFileExpired() const
{
    const QDateTime stamp = dateTimeFromLogFileName(QFileInfo(m_logFilePath).fileName());
    return stamp.isValid() && wholeHours(stamp, QDateTime::currentDateTime()) >= m_logMaxHours;
}

bool FileManager::checkLogFolder()
{
    const QString folder = logFolderPath();
    QDir dir(folder);
    bool created = false;
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            return false;
        created = true;
    }
    QDateTime newest;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QDateTime stamp = dateTimeFromLogFileName(name);
        if (stamp.isValid() && (!newest.isValid() || stamp > newest))
            newest = stamp;
    }
    if (!newest.isValid())
        return created;
    return wholeHours(newest, QDateTime::currentDateTime()) >= m_logMaxHours;
}

void FileManager::closeLog()
{
    if (m_logFile) {
        m_logFile->close();
        delete m_logFile;
        m_logFile = nullptr;
    }
}

bool FileManager::startLog(const QString &path)
{
    if (path.isEmpty())
        return false;
    closeLog();
    m_logFilePath = path;
    // Opening a pipe for writing waits for a reader for good.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        SPL_TRACE << "startLog: not a plain file: " << path;
        return false;
    }
    m_logFile = new QFile(path);
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        SPL_WARN << "startLog: Cannot open file:" << path;
        return false;
    }
    return true;
}

bool FileManager::writeToLogFile(const QString &line)
{
    const bool usable = m_logFile && m_logFile->isOpen();
    // A file that could not be opened is chosen and opened again here, so a
    // passing fault loses only the lines written while it lasted.
    // The folder is listed when a file is chosen and then at most once per
    // check interval, never per line: a flood of alerts must not become a
    // flood of directory listings.
    bool folderChanged = false;
    if (usable && (!m_logFolderClock.isValid() || m_logFolderClock.elapsed() >= LogFolderCheckIntervalMs)) {
        m_logFolderClock.start();
        folderChanged = checkLogFolder();
    }
    // A current file removed by someone else is noticed at once (one stat).
    if (!usable || m_logFile->size() > m_logMaxSizeMB * BytesPerMB || logFileExpired() || folderChanged ||
        !QFileInfo::exists(m_logFilePath)) {
        closeLog();
        const QString path = getLogFilePath();
        if (path.isNull() || !startLog(path)) {
            if (!m_logOpenWarned) {
                SPL_WARN << (path.isNull() ? "writeToLogFile:file is null"
                                           : "writeToLogFile:can not startLog");
                m_logOpenWarned = true;
            }
            return false;
        }
    }
    QByteArray bytes = singleLine(line).toUtf8();
    bytes.append('\n');
    if (m_logFile->write(bytes) != bytes.size() || !m_logFile->flush()) {
        if (!m_logOpenWarned) {
            SPL_WARN << "writeToLogFile: write failed " << m_logFile->errorString();
            m_logOpenWarned = true;
        }
        closeLog();
        return false;
    }
    m_logOpenWarned = false;
    return true;
}
