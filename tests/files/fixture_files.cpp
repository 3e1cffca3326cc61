/*
 * Supplies the file tests with whole-file reading and writing, edits of nested JSON by path, a
 * path that cannot be created, and a temporary home folder. The JSON editors return changed copies
 * and call themselves one path level at a time. TemporaryHome changes the process environment
 * until it is destroyed, so it must be built before the code that looks up folders.
 */
#include "fixture_files.h"

#include <QFile>

namespace FilesFixture {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QJsonObject withValue(const QJsonObject &object, const QString &path, const QJsonValue &value)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QJsonObject result = object;
    if (parts.size() == 1) {
        result.insert(parts.first(), value);
        return result;
    }
    const QString head = parts.first();
    // A missing parent, or one that is no object, comes back from toObject() as an empty object:
    // "a/b" set on {} gives {"a": {"b": value}}.
    result.insert(head, withValue(object.value(head).toObject(), parts.mid(1).join(QLatin1Char('/')), value));
    return result;
}

QJsonObject withoutKey(const QJsonObject &object, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QJsonObject result = object;
    if (parts.size() == 1) {
        result.remove(parts.first());
        return result;
    }
    const QString head = parts.first();
    result.insert(head, withoutKey(object.value(head).toObject(), parts.mid(1).join(QLatin1Char('/'))));
    return result;
}

QString unwritablePath(const QTemporaryDir &dir, const QString &fileName)
{
    const QString blocker = dir.path() + QStringLiteral("/blocker");
    writeBytes(blocker, "x");
    return blocker + QLatin1Char('/') + fileName;
}

TemporaryHome::TemporaryHome()
    : m_previous(qgetenv("HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("HOME"))
{
    qputenv("HOME", m_dir.path().toLocal8Bit());
    // The documents location applies only when no data directory was given.
    m_dataDir = qgetenv("SPECTRALL_DATA_DIR");
    qunsetenv("SPECTRALL_DATA_DIR");
}

TemporaryHome::~TemporaryHome()
{
    // This runs before m_dir is destroyed, so HOME is put back while the temporary folder still
    // exists.
    if (m_hadPrevious)
        qputenv("HOME", m_previous);
    else
        qunsetenv("HOME");
    if (!m_dataDir.isEmpty())
        qputenv("SPECTRALL_DATA_DIR", m_dataDir);
}

} // namespace FilesFixture
