#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Helpers shared by the file-layer tests.
namespace FilesFixture {

// Writes bytes to path (created or replaced); false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);
// The whole content of path; empty when it cannot be read.
QByteArray readBytes(const QString &path);

// object with the value at the "/"-separated path replaced (parents created).
QJsonObject withValue(const QJsonObject &object, const QString &path, const QJsonValue &value);
// object without the key at the "/"-separated path.
QJsonObject withoutKey(const QJsonObject &object, const QString &path);

// A path under a regular file: nothing can be created there, also as root.
QString unwritablePath(const QTemporaryDir &dir, const QString &fileName);

// Points HOME at a temporary folder for its lifetime (the alert log lives
// under the home folder) and lifts the data-directory override meanwhile.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    QString path() const { return m_dir.path(); }
    QString logFolder() const { return m_dir.path() + QStringLiteral("/Documents/Brennick/Logs"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
    QByteArray m_dataDir;
};

} // namespace FilesFixture
