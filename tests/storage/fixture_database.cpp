/*
 * Gives a test its own data directory and looks into the SQLite file there over a separate,
 * short-lived connection. The constructor points RuntimeEnvironment at the temporary folder, so a
 * DataBaseManager built afterwards works inside it; the destructor takes that setting back. The
 * query helpers go through withConnection, which opens the file, runs one piece of work and gives
 * the connection name up again, so the fixture keeps nothing open between calls.
 */
#include "fixture_database.h"

#include "common/runtimeenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString InspectConnection = QStringLiteral("fixture_inspect");

template <typename Work>
auto withConnection(const QString &path, Work work)
{
    // Value-initialised, so a database that does not open yields false or an empty list.
    decltype(work(std::declval<QSqlQuery &>())) result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), InspectConnection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            result = work(query);
        }
        db.close();
    }
    // Must stay outside the block: removeDatabase() expects the handle and the query on this
    // connection to be destroyed already.
    QSqlDatabase::removeDatabase(InspectConnection);
    return result;
}

bool run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        qWarning() << "fixture prepare failed:" << sql << query.lastError().text();
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        qWarning() << "fixture exec failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

DatabaseFixture::DatabaseFixture()
{
    RuntimeEnvironment::setDataDirectory(m_dir.path());
    ensureDownloadFolder();
}

DatabaseFixture::~DatabaseFixture()
{
    RuntimeEnvironment::setDataDirectory(QString());
}

bool DatabaseFixture::exec(const QString &sql, const QVariantList &values)
{
    return withConnection(databasePath(), [&](QSqlQuery &query) { return run(query, sql, values); });
}

QList<QVariantList> DatabaseFixture::rows(const QString &sql, const QVariantList &values)
{
    return withConnection(databasePath(), [&](QSqlQuery &query) {
        QList<QVariantList> result;
        if (!run(query, sql, values))
            return result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    });
}

QVariant DatabaseFixture::value(const QString &sql, const QVariantList &values)
{
    const QList<QVariantList> all = rows(sql, values);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}

QByteArray DatabaseFixture::fileHash() const
{
    QFile file(databasePath());
    // Empty for a file that cannot be opened, so two hashes of a missing file compare equal.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void ensureDownloadFolder()
{
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}
