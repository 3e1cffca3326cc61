/*
 * Resolves the data folder afresh on each call and tells whether traffic stays on the loopback
 * interface. For both settings a value given through the setter wins over the environment
 * variable. Without either, the folder is the executable's own or a per-user one, chosen by
 * defaultDataDirectory().
 */
#include "runtimeenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_dataDirectoryOverride;
int g_loopbackOnly = -1; // -1: not decided yet, read the environment

bool isWritableDirectory(const QString &path)
{
    QFileInfo info(path);
    return info.isDir() && info.isWritable();
}
} // namespace

QString RuntimeEnvironment::dataDirectory()
{
    QString dir = g_dataDirectoryOverride;
    if (dir.isEmpty())
        dir = QString::fromLocal8Bit(qgetenv(DataDirVariable));
    if (dir.isEmpty())
        dir = defaultDataDirectory();
    QDir().mkpath(dir);
    // A relative path is taken from the current working directory, and /a/b/../c comes out as
    // /a/c.
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString RuntimeEnvironment::dataFilePath(const QString &fileName)
{
    return dataDirectory() + QLatin1Char('/') + fileName;
}

bool RuntimeEnvironment::dataDirectoryOverridden()
{
    // A variable set to an empty text counts as unset, as in dataDirectory().
    return !g_dataDirectoryOverride.isEmpty() || !qEnvironmentVariableIsEmpty(DataDirVariable);
}

void RuntimeEnvironment::setDataDirectory(const QString &path)
{
    g_dataDirectoryOverride = path;
}

bool RuntimeEnvironment::loopbackOnly()
{
    // Text that is no integer reads as 0, so "yes" gives false. The result is not stored: the
    // environment counts until setLoopbackOnly() is called.
    if (g_loopbackOnly < 0)
        return qEnvironmentVariableIntValue(LoopbackOnlyVariable) == 1;
    return g_loopbackOnly == 1;
}

void RuntimeEnvironment::setLoopbackOnly(bool on)
{
    g_loopbackOnly = on ? 1 : 0;
}

bool RuntimeEnvironment::installedCopy()
{
    // applicationDirPath() needs the application object; before it exists, defaultDataDirectory()
    // therefore ends at the per-user location.
    if (!QCoreApplication::instance())
        return false;
    const QDir appDir(QCoreApplication::applicationDirPath());
    // /usr/bin counts only if /usr/share/spectrall is a folder, so a mere folder named bin is not
    // enough.
    return appDir.dirName() == QLatin1String("bin") &&
           QFileInfo(appDir.filePath(QStringLiteral("../share/spectrall"))).isDir();
}

bool RuntimeEnvironment::installationFolderWritable()
{
    return QCoreApplication::instance() && !installedCopy() &&
           isWritableDirectory(QCoreApplication::applicationDirPath());
}

QString RuntimeEnvironment::defaultDataDirectory()
{
    if (installationFolderWritable())
        return QCoreApplication::applicationDirPath();
    QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (fallback.isEmpty())
        fallback = QDir::homePath() + QStringLiteral("/.spectrall");
    return fallback;
}
