#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A data directory of its own for one test: data.db is created there by the
// DataBaseManager under test, and inspected through a second connection.
class DatabaseFixture
{
public:
    DatabaseFixture();
    ~DatabaseFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString dataDirectory() const { return m_dir.path(); }
    QString databasePath() const { return m_dir.path() + QStringLiteral("/data.db"); }

    // Runs one statement on a separate connection; false on failure.
    bool exec(const QString &sql, const QVariantList &values = {});
    // All rows of a select, each as the list of its column values.
    QList<QVariantList> rows(const QString &sql, const QVariantList &values = {});
    // The single value of a select (an invalid variant when there is no row).
    QVariant value(const QString &sql, const QVariantList &values = {});
    // Bytes of data.db, to prove that a run wrote nothing.
    QByteArray fileHash() const;

private:
    QTemporaryDir m_dir;
};

// Makes sure the platform's download folder exists, so that the default
// installer save folder passes the folder probe.
void ensureDownloadFolder();
