// TV-channel setting storage of DataBaseManager.
#include "databasemanager.h"

#include "common/constants.h"
#include "common/datafileguard.h"
#include "common/tracewarning.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString TvListKey = QStringLiteral("tv_ch_list");

QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

void bindSetting(QSqlQuery &query, const TvChannelSettingRow &setting)
{
    QJsonObject list;
    list.insert(TvListKey, setting.tvChannels);
    query.bindValue(QStringLiteral(":name"), text(setting.name));
    query.bindValue(QStringLiteral(":comment"), text(setting.comment));
    query.bindValue(QStringLiteral(":area"), text(setting.area));
    query.bindValue(QStringLiteral(":region"), text(setting.region));
    query.bindValue(QStringLiteral(":state"), text(setting.state));
    query.bindValue(QStringLiteral(":city"), text(setting.city));
    query.bindValue(QStringLiteral(":guard_band"), QString::number(setting.guardBand, 'f', 3));
    query.bindValue(QStringLiteral(":tv_ch_list"), QJsonDocument(list).toJson(QJsonDocument::Indented));
}

const QString KeyPredicate =
    QStringLiteral(" WHERE area = :area AND region = :region AND state = :state AND city = :city");

} // namespace

bool DataBaseManager::insertTVCHSetting(const TvChannelSettingRow &setting)
{
    QString sql = QStringLiteral("INSERT INTO ") + TABLE_TV_CH_SETTING +
                  QStringLiteral(" (name, comment, area, region, state, city, guard_band, tv_ch_list) "
                                 "VALUES (:name, :comment, :area, :region, :state, :city, :guard_band, "
                                 ":tv_ch_list)");
    if (!openDatabase())
        return false;
    if (m_tvSettingKeyed)
        sql += QStringLiteral(" ON CONFLICT (area, region, state, city) DO UPDATE SET name = excluded.name, "
                              "comment = excluded.comment, guard_band = excluded.guard_band, "
                              "tv_ch_list = excluded.tv_ch_list");
    QSqlQuery query(*getDatabase());
    if (!query.prepare(sql)) {
        SPL_WARN << "TV-channel setting insert not prepared: " << query.lastError().text();
        return false;
    }
    bindSetting(query, setting);
    return execLogged(query, "TV-channel setting insert");
}

bool DataBaseManager::updateTVCHSetting(const TvChannelSettingRow &setting)
{
    QSqlQuery query(*getDatabase());
    if (!query.prepare(QStringLiteral("UPDATE ") + TABLE_TV_CH_SETTING +
                       QStringLiteral(" SET name = :name, comment = :comment, guard_band = :guard_band, "
                                      "tv_ch_list = :tv_ch_list") +
                       KeyPredicate)) {
        SPL_WARN << "TV-channel setting update not prepared: " << query.lastError().text();
        return false;
    }
    bindSetting(query, setting);
    if (!execLogged(query, "TV-channel setting update"))
        return false;
    if (query.numRowsAffected() > 0)
        return true;
    SPL_TRACE << "TV-channel setting update matched no row";
    return false;
}

bool DataBaseManager::checkTVCHSetting(const QString &area, const QString &region, const QString &state,
                                       const QString &city)
{
    // The same predicate as the update, so that a true answer is always
    // followed by an update that finds the row.
    QSqlQuery query(*getDatabase());
    if (!query.prepare(QStringLiteral("SELECT 1 FROM ") + TABLE_TV_CH_SETTING + KeyPredicate)) {
        SPL_WARN << "TV-channel setting check not prepared: " << query.lastError().text();
        return false;
    }
    query.bindValue(QStringLiteral(":area"), text(area));
    query.bindValue(QStringLiteral(":region"), text(region));
    query.bindValue(QStringLiteral(":state"), text(state));
    query.bindValue(QStringLiteral(":city"), text(city));
    if (!execLogged(query, "TV-channel setting check"))
        return false;
    return query.next();
}

QJsonDocument DataBaseManager::getTVCHSetting(const QString &area)
{
    if (!openDatabase())
        return QJsonDocument();
    return readTVCHSetting(*getDatabase(), area);
}

QJsonDocument DataBaseManager::readTVCHSettingsReadOnly(const QString &path, const QString &connection)
{
    QJsonDocument settings;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // Only a plain file: opening a pipe read-only waits for a writer for good.
        if (DataFileGuard::check(path, MaxFileSize) == DataFileGuard::State::Plain && db.open() &&
            db.tables().contains(TABLE_TV_CH_SETTING))
            // Read before the start-up checks mend the file: what fails
            // here is read again after them, and reported there.
            settings = readTVCHSetting(db, QString(), true);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return settings;
}

bool DataBaseManager::writeTVCHSettings(const QString &path, const QString &connection,
                                        const QVector<TvChannelSettingRow> &rows)
{
    bool written = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMs));
        if (DataFileGuard::check(path, MaxFileSize) == DataFileGuard::State::Plain && db.open() &&
            db.tables().contains(TABLE_TV_CH_SETTING) && db.transaction()) {
            QSqlQuery check(db);
            QSqlQuery update(db);
            QSqlQuery insert(db);
            written = check.prepare(QStringLiteral("SELECT 1 FROM ") + TABLE_TV_CH_SETTING + KeyPredicate) &&
                      update.prepare(QStringLiteral("UPDATE ") + TABLE_TV_CH_SETTING +
                                     QStringLiteral(" SET name = :name, comment = :comment, "
                                                    "guard_band = :guard_band, tv_ch_list = :tv_ch_list") +
                                     KeyPredicate) &&
                      insert.prepare(QStringLiteral("INSERT INTO ") + TABLE_TV_CH_SETTING +
                                     QStringLiteral(" (name, comment, area, region, state, city, guard_band, "
                                                    "tv_ch_list) VALUES (:name, :comment, :area, :region, "
                                                    ":state, :city, :guard_band, :tv_ch_list)"));
            for (const TvChannelSettingRow &row : rows) {
                if (!written)
                    break;
                check.bindValue(QStringLiteral(":area"), text(row.area));
                check.bindValue(QStringLiteral(":region"), text(row.region));
                check.bindValue(QStringLiteral(":state"), text(row.state));
                check.bindValue(QStringLiteral(":city"), text(row.city));
                written = check.exec();
                const bool stored = written && check.next();
                if (!written)
                    why = check.lastError().text();
                check.finish();
                QSqlQuery &write = stored ? update : insert;
                bindSetting(write, row);
                if (written && !write.exec()) {
                    written = false;
                    why = write.lastError().text();
                }
                write.finish();
            }
            if (written && !db.commit()) {
                written = false;
                why = db.lastError().text();
            }
            if (!written) {
                SPL_WARN << "TV-channel settings not written: " << why;
                db.rollback();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

QJsonDocument DataBaseManager::readTVCHSetting(QSqlDatabase &db, const QString &area, bool quiet)
{
    QString sql =
        QStringLiteral("SELECT name, comment, area, region, state, city, guard_band, tv_ch_list FROM ") +
        TABLE_TV_CH_SETTING;
    if (!area.isEmpty())
        sql += QStringLiteral(" WHERE area = :area");
    sql += QStringLiteral(" ORDER BY rowid");

    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        if (quiet)
            SPL_TRACE << "TV-channel settings not read: " << query.lastError().text();
        else
            SPL_WARN << "TV-channel settings not read: " << query.lastError().text();
        return QJsonDocument();
    }
    if (!area.isEmpty())
        query.bindValue(QStringLiteral(":area"), area);
    if (!query.exec()) {
        if (quiet)
            SPL_TRACE << "TV-channel settings read failed: " << query.lastError().text();
        else
            SPL_WARN << "TV-channel settings read failed: " << query.lastError().text();
        return QJsonDocument();
    }

    QJsonArray settings;
    while (query.next()) {
        QJsonObject setting;
        setting.insert(QStringLiteral("name"), query.value(0).toString());
        setting.insert(QStringLiteral("comment"), query.value(1).toString());
        setting.insert(QStringLiteral("area"), query.value(2).toString());
        setting.insert(QStringLiteral("region"), query.value(3).toString());
        setting.insert(QStringLiteral("state"), query.value(4).toString());
        setting.insert(QStringLiteral("city"), query.value(5).toString());
        bool isNumber = false;
        const double guardBand = query.value(6).toString().toDouble(&isNumber);
        setting.insert(QStringLiteral("guard_band"), isNumber ? guardBand : 0.0);
        const QJsonObject stored = QJsonDocument::fromJson(query.value(7).toByteArray()).object();
        setting.insert(TvListKey, stored.value(TvListKey).toArray());
        settings.append(setting);
    }
    QJsonObject root;
    root.insert(QStringLiteral("tv_channel_setting"), settings);
    return QJsonDocument(root);
}
