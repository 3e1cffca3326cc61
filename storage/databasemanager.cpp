/*
 * Opens the application's SQLite settings file, brings its tables up to the current schema and
 * offers the basic statements on them. Construction guards the file, opens it and runs the checks
 * in one transaction; a failure is sorted into a start-up problem that the text functions turn
 * into a message. Once the file is given up, openDatabase refuses for the rest of the session and
 * the program goes on with defaults. The connection and the pending background write are shared
 * through file-level variables, so a new manager replaces the connection of an earlier one.
 */
#include "databasemanager.h"

#include "common/constants.h"
#include "common/datafileguard.h"
#include "common/runtimeenvironment.h"
#include "common/tracewarning.h"
#include "databaseschema.h"
#include "preferenceinfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <chrono>
#include <mutex>

namespace {

// The one shared connection, created by getDatabase and destroyed by releaseConnection. It is held
// by pointer because the QSqlDatabase object must be gone before Qt can remove the connection's
// name.
QSqlDatabase *g_database = nullptr;
// The next construction's wait on a locked file; -1: the driver's own.
int g_startupLockWaitMs = -1;

// SQLite's primary result codes of a file held by another connection.
bool isLockedCode(const QSqlError &error)
{
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 /* SQLITE_BUSY */ || code == 6 /* SQLITE_LOCKED */;
}

// Table names cannot be bound as parameters, so they enter the SQL text quoted by the driver. This
// needs the connection object but not an open file.
QString quotedTable(const QString &table)
{
    return DataBaseManager::getDatabase()->driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

} // namespace

DataBaseManager::DataBaseManager(QObject *parent)
    : QObject(parent)
    , m_runningPreference(new PreferenceInfor(this))
    , m_editPreference(new PreferenceInfor(this))
{
    // Connect options and the file name take effect only when a connection is opened, so a
    // connection left from before is dropped and a fresh one is built below.
    releaseConnection();
    fillOptionLists();

    // The override counts for one construction: it is read and reset here, so the next manager
    // gets the driver's own wait again.
    const int lockWaitMs = g_startupLockWaitMs;
    g_startupLockWaitMs = -1;
    if (lockWaitMs >= 0)
        getDatabase()->setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
    const QFileInfo file(getDatabase()->databaseName());
    // SQLite would wait for good on a pipe, or read a device without end.
    const DataFileGuard::State fileState = DataFileGuard::check(file.filePath(), MaxFileSize);
    // A folder there is refused by the driver at once.
    if ((fileState == DataFileGuard::State::NotAFile && !file.isDir()) ||
        fileState == DataFileGuard::State::TooLarge) {
        SPL_WARN << "data.db is not a plain file of at most " << MaxFileSize << " bytes: " << file.filePath();
        m_startupProblem = StartupProblem::NotAPlainFile;
        // From here on openDatabase returns false without touching the file, so no later call can
        // hang on it.
        m_givenUp = true;
    } else if (!openDatabase()) {
        SPL_WARN << "data.db cannot be opened; the preferences run on their defaults";
        m_startupProblem = StartupProblem::CannotOpen;
        m_givenUp = true;
    } else {
        // The file is still opened and read. Setting the problem before the checks also keeps a
        // later lock or failure from replacing it, as both look at this value first.
        if (file.exists() && !file.isWritable())
            m_startupProblem = StartupProblem::ReadOnly;
        // Must come after the open, since it needs the driver's native handle, and before the
        // checks, whose statements are the first to meet a lock.
        beginStartupWait(lockWaitMs >= 0 ? lockWaitMs : LockWaitMs);
        m_ready = runStartupChecks();
        if (!m_ready) {
            SPL_WARN << "data.db start-up checks failed; the tables are left as they were";
            classifyStartupFailure();
        }
    }
    // Runs in every outcome, also without a usable file. The start-up wait is still in force here,
    // because endStartupWait runs only from the event loop.
    initalizeGlobal();
}

// Replaces the driver's wait per statement by one budget for the whole start-up. With a wait per
// statement, ten blocked statements would take ten times as long. Without a native SQLite handle
// nothing is installed and the driver's own timeout stays.
void DataBaseManager::beginStartupWait(int budgetMs)
{
    m_startupWaitLeftMs = qMax(0, budgetMs);
    const QVariant handle = getDatabase()->driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    // The variant holds the handle itself, so its data is a pointer to a sqlite3 pointer. The type
    // name was compared above because the cast would accept anything.
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return;
    m_inStartup = true;
    // SQLite keeps one busy handler per connection, so this displaces the timeout set at opening.
    // The handler gets this object as a raw pointer; the destructor releases the connection, so it
    // cannot be called afterwards.
    sqlite3_busy_handler(connection, &DataBaseManager::startupBusy, this);
    // The start-up ends when the event loop runs again.
    QTimer::singleShot(0, this, &DataBaseManager::endStartupWait);
}

// Called by SQLite when a statement meets a lock: 1 tries again, 0 makes the statement fail as
// busy. With a budget of 12 ms and exact sleeps it waits 5, 5 and 2 ms, and the fourth call
// returns 0. The count of calls is not used, as it starts anew with each lock while the budget
// does not.
int DataBaseManager::startupBusy(void *manager, int count)
{
    Q_UNUSED(count)
    auto *self = static_cast<DataBaseManager *>(manager);
    if (self->m_startupWaitLeftMs <= 0) {
        // Spent: every further statement of the start-up fails at once, and
        // the file is given up when the start-up ends.
        if (self->m_startupProblem == StartupProblem::None)
            self->m_startupProblem = StartupProblem::Locked;
        return 0;
    }
    QElapsedTimer slept;
    slept.start();
    QThread::msleep(ulong(qMin<qint64>(5, self->m_startupWaitLeftMs)));
    // The measured time is charged, as a sleep can last longer than asked. At least 1 ms is taken
    // off, so that a sleep measured as 0 cannot keep the loop going without end.
    self->m_startupWaitLeftMs -= qMax<qint64>(1, slept.elapsed());
    return 1;
}

// Ends the shared budget at the first turn of the event loop. Does nothing when no handler was
// installed or the start-up has already ended.
void DataBaseManager::endStartupWait()
{
    if (!m_inStartup)
        return;
    m_inStartup = false;
    // Reached when the budget ran out on a statement but the checks did not give the file up
    // themselves; classifyStartupFailure has already released the connection in that case.
    if (m_startupProblem == StartupProblem::Locked && !m_givenUp) {
        SPL_WARN << "data.db stayed locked by another program during the start-up; given up";
        m_givenUp = true;
        releaseConnection();
        return;
    }
    // After a give-up getDatabase builds a new, unopened connection object, so there is no handler
    // left to replace.
    if (!getDatabase()->isOpen())
        return;
    // Later statements wait as long as the driver does.
    QSqlQuery restore(*getDatabase());
    // Setting the busy timeout also removes the handler installed for the start-up, since both use
    // the same slot of the connection.
    if (!restore.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(LockWaitMs)))
        SPL_WARN << "the wait on a locked file is not restored: " << restore.lastError().text();
}

QString DataBaseManager::databasePath()
{
    return RuntimeEnvironment::dataDirectory() + DATABASE_FILE_NAME;
}

// Tells whether another connection blocks reading the file at this moment. A missing file, one
// that cannot be opened and one that fails for another reason all give false.
bool DataBaseManager::isFileInUse(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString name = QStringLiteral("data-db-in-use-probe");
    bool inUse = false;
    {
        // The probe has a connection name of its own, so the shared connection is left alone.
        // Read-only opening neither creates nor changes the file, and the timeout of 0 gives the
        // answer without waiting.
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(path);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (probe.open()) {
            // Reading the schema takes the shared lock every start-up read needs.
            QSqlQuery query(probe);
            inUse = !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                    isLockedCode(query.lastError());
            query.finish();
            probe.close();
        }
    }
    // Comes after the inner block because Qt requires that no QSqlDatabase or query object still
    // uses the connection when its name is removed.
    QSqlDatabase::removeDatabase(name);
    return inUse;
}

QString DataBaseManager::lockWaitText()
{
    // The division below gives whole seconds, so a wait of 2500 ms would be announced as 2.
    const QString path = QDir::toNativeSeparators(databasePath());
    return tr("The settings file %1 is in use by another program; waiting for it...").arg(path) +
           QLatin1Char(' ') +
           tr("If it is still in use after %1 seconds, Spectrall starts with its default settings, leaves "
              "the "
              "file as it is, and changes made in this session are not saved.")
               .arg(LockWaitMs / 1000);
}

// Must be called before the manager is constructed. A negative value leaves the driver's own wait
// in place; 0 makes the start-up fail at once on a locked file.
void DataBaseManager::setStartupLockWait(int ms)
{
    g_startupLockWaitMs = ms;
}

DataBaseManager::~DataBaseManager()
{
    releaseConnection();
}

// Closes and forgets the shared connection; without one it does nothing. Queries made on it must
// be finished before, as they still refer to it. The next getDatabase call starts over with a new
// connection.
void DataBaseManager::releaseConnection()
{
    if (!g_database)
        return;
    // The name is read before the object is deleted, because removeDatabase needs it and has to
    // come last.
    const QString name = g_database->connectionName();
    if (g_database->isOpen())
        g_database->close();
    delete g_database;
    g_database = nullptr;
    QSqlDatabase::removeDatabase(name);
}

// Creates the connection object at the first call, with driver and file name but without opening
// the file; openDatabase does that. The pointer stays valid only until releaseConnection, so
// callers fetch it anew instead of keeping it.
QSqlDatabase *DataBaseManager::getDatabase()
{
    if (!g_database) {
        const QString defaultName = QString::fromLatin1(QSqlDatabase::defaultConnection);
        // A default connection registered elsewhere would be replaced by addDatabase with a
        // warning, so it is removed first.
        if (QSqlDatabase::contains(defaultName))
            QSqlDatabase::removeDatabase(defaultName);
        g_database = new QSqlDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")));
        g_database->setDatabaseName(RuntimeEnvironment::dataDirectory() + DATABASE_FILE_NAME);
    }
    return g_database;
}

// Turns the failure of the checks into one StartupProblem, from the unfit table if there is one
// and otherwise from the code in m_lastError. The read-only outcomes keep the connection, so
// stored values can still be read; the others give the file up and release it.
void DataBaseManager::classifyStartupFailure()
{
    // Looked at first because missing columns are a finding of the checks themselves and may leave
    // no SQLite error behind.
    if (!m_unfitTable.isEmpty()) {
        m_startupProblem = StartupProblem::Unfit;
        m_givenUp = true;
        releaseConnection();
        return;
    }
    if (m_startupProblem == StartupProblem::ReadOnly)
        return;
    // SQLite's primary result codes.
    const int code = m_lastError.nativeErrorCode().toInt() & 0xff;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        m_startupProblem = StartupProblem::Locked;
        break;
    case 8: // SQLITE_READONLY
        m_startupProblem = StartupProblem::ReadOnly;
        return;
    case 26: // SQLITE_NOTADB
        m_startupProblem = StartupProblem::NotADatabase;
        break;
    default: // SQLITE_CORRUPT and anything else the file answers
        m_startupProblem = StartupProblem::Damaged;
        break;
    }
    // Every later statement would wait on the lock or read the bad file
    // again: the file is not opened again this session.
    m_givenUp = true;
    releaseConnection();
}

// Builds the message for the user from the stored problem, and is empty when there is none. Except
// for read-only files, whose contents are still used, each message ends with the sentence about
// default settings.
QString DataBaseManager::startupProblemText() const
{
    const QString path = QDir::toNativeSeparators(databasePath());
    const QString defaults = tr("Spectrall starts with its default settings, leaves the file as it is, and "
                                "changes made in this session are not saved.");
    switch (m_startupProblem) {
    case StartupProblem::None:
        return QString();
    case StartupProblem::Locked:
        return tr("The settings file %1 is locked by another program.").arg(path) + QLatin1Char(' ') +
               defaults;
    case StartupProblem::Damaged:
        // Both values go in with one arg call, so a percent sign with a digit inside the path is
        // not taken for a placeholder.
        return tr("The settings file %1 is damaged: %2. Its model profiles, tags, preferences and TV channel "
                  "settings are not read.")
                   .arg(path, m_lastError.databaseText()) +
               QLatin1Char(' ') + defaults;
    case StartupProblem::NotADatabase:
        return tr("The settings file %1 is not a database.").arg(path) + QLatin1Char(' ') + defaults;
    case StartupProblem::CannotOpen:
        return tr("The settings file %1 cannot be opened: %2.").arg(path, m_lastError.databaseText()) +
               QLatin1Char(' ') + defaults;
    case StartupProblem::NotAPlainFile:
        // The shift by 20 turns bytes into whole MiB: 67108864 >> 20 is 64.
        return tr("The settings file %1 is not a plain file of at most %2 MiB (it is a pipe, a device, a "
                  "folder or "
                  "larger), so it is not opened.")
                   .arg(path)
                   .arg(MaxFileSize >> 20) +
               QLatin1Char(' ') + defaults;
    case StartupProblem::Unfit:
        return tr("The settings file %1 does not fit this Spectrall: its table %2 lacks the columns %3, "
                  "which "
                  "cannot be added.")
                   .arg(path, m_unfitTable, m_unfitColumns.join(QStringLiteral(", "))) +
               QLatin1Char(' ') + defaults;
    case StartupProblem::ReadOnly:
        return tr("The settings file %1 is read-only. Spectrall starts with what it holds, and changes made "
                  "in this session are not saved.")
            .arg(path);
    }
    return QString();
}

// One line for each table that got columns during the checks, empty if there was none. Preferences
// are handled first whatever their row count, because their new columns are filled with defaults
// and not left empty.
QString DataBaseManager::repairNotice() const
{
    QStringList notices;
    const QString path = QDir::toNativeSeparators(databasePath());
    for (const Repair &repair : m_repairs) {
        const QString columns = repair.columns.join(QStringLiteral(", "));
        if (repair.table == TABLE_PREFERENCES) {
            notices << tr("The settings file %1 lacked the columns %2 of its table %3 (an older or damaged "
                          "file): they were added, and the preferences stored there take their default "
                          "values in them.")
                           .arg(path, columns, repair.table);
            continue;
        }
        if (repair.rows == 0) {
            notices << tr("The settings file %1 lacked the columns %2 of its table %3 (an older or damaged "
                          "file): they were added; the table held no rows, so nothing stored was lost.")
                           .arg(path, columns, repair.table);
            continue;
        }
        QString notice =
            tr("The settings file %1 lacked the columns %2 of its table %3 (an older or damaged file): they "
               "were added, and the %4 rows stored there hold empty values in them.")
                .arg(path, columns, repair.table)
                .arg(repair.rows);
        if (repair.table == TABLE_TV_CH_SETTING && repair.columns.contains(QStringLiteral("tv_ch_list")))
            notice += QLatin1Char(' ') +
                      tr("Those TV channel settings are listed without their TV channels; import them again "
                         "or set their channels anew.");
        notices << notice;
    }
    return notices.join(QLatin1Char('\n'));
}

// The gate before statements: cheap when the file is already open, and a plain refusal once it is
// given up. The error of a failed open is kept for startupProblemText.
bool DataBaseManager::openDatabase()
{
    if (m_givenUp)
        return false;
    QSqlDatabase *db = getDatabase();
    if (db->isOpen())
        return true;
    if (db->open())
        return true;
    m_lastError = db->lastError();
    SPL_WARN << "cannot open " << db->databaseName() << ": " << db->lastError().text();
    return false;
}

// On true the caller has to end with commit or rollback. A pending background write is waited for
// first, as SQLite allows one writer at a time and the transaction could otherwise meet its lock.
bool DataBaseManager::beginTransaction()
{
    waitForBackgroundWrite();
    if (!openDatabase())
        return false;
    if (getDatabase()->transaction())
        return true;
    m_lastError = getDatabase()->lastError();
    SPL_WARN << "begin refused: " << getDatabase()->lastError().text();
    return false;
}

bool DataBaseManager::commit()
{
    if (getDatabase()->commit())
        return true;
    SPL_WARN << "commit failed: " << getDatabase()->lastError().text();
    return false;
}

bool DataBaseManager::rollback()
{
    if (getDatabase()->rollback())
        return true;
    SPL_WARN << "rollback failed: " << getDatabase()->lastError().text();
    return false;
}

namespace {
// Guards the shared future below. It is held only to copy or replace the future, not while waiting
// for the write.
std::mutex s_backgroundWriteLock;
std::shared_future<bool> s_backgroundWrite;
} // namespace

// Registers the write that later statements wait for. Only one is remembered: a new one takes the
// place of the previous.
void DataBaseManager::setBackgroundWrite(const std::shared_future<bool> &write)
{
    const std::lock_guard<std::mutex> locker(s_backgroundWriteLock);
    s_backgroundWrite = write;
}

// Blocks until the registered write is over; its result is not looked at here. It must not be
// called from the write itself, which would then wait for its own end.
void DataBaseManager::waitForBackgroundWrite()
{
    std::shared_future<bool> write;
    {
        const std::lock_guard<std::mutex> locker(s_backgroundWriteLock);
        write = s_backgroundWrite;
    }
    if (!write.valid())
        return;
    write.wait();
    const std::lock_guard<std::mutex> locker(s_backgroundWriteLock);
    // Another write may have been registered during the wait. Only a finished one is cleared, so a
    // newer write still running stays registered for the next caller.
    if (s_backgroundWrite.valid() &&
        s_backgroundWrite.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        s_backgroundWrite = std::shared_future<bool>();
}

// Runs a query that is already prepared and bound. The text in what goes only to the log, while
// the error is kept in m_lastError, where classifyStartupFailure reads it.
bool DataBaseManager::execLogged(QSqlQuery &query, const char *what)
{
    waitForBackgroundWrite();
    if (query.exec())
        return true;
    m_lastError = query.lastError();
    SPL_WARN << what << " failed: " << query.lastError().text();
    return false;
}

// ---- Start-up ----

bool DataBaseManager::runStartupChecks()
{
    // All checks share one transaction. SQLite includes table and column changes in it, so a
    // failure half way leaves the file as it was found.
    if (!beginTransaction())
        return false;

    bool ok = true;
    for (const QString &table : DatabaseSchema::tableNames()) {
        const TableState state = tableState(table);
        if (state == TableState::Error) {
            ok = false;
            break;
        }
        if (state == TableState::Present) {
            ok = addMissingColumns(table);
            if (!ok)
                break;
            continue;
        }
        if (!createTable(table)) {
            ok = false;
            break;
        }
        // Default rows are written only together with a new table. A table that exists but was
        // emptied stays empty.
        if (table == TABLE_MASTER_DEVICE)
            ok = writeDefaultMasterDevices();
        else if (table == TABLE_PREFERENCES)
            ok = dummyPreferenceInfo();
        if (!ok)
            break;
    }
    // A damaged page elsewhere than in the schema would only show when the
    // rows on it are read, each time without a word.
    if (ok)
        ok = pagesAreSound();
    // Runs after the loop because the index needs its table to exist, and after the page check so
    // that no rows are deleted from a damaged file.
    if (ok)
        ok = ensureTvSettingKey();

    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

DataBaseManager::TableState DataBaseManager::tableState(const QString &table)
{
    // A failing statement is an error, never a missing table.
    QSqlQuery query(*getDatabase());
    // SQLite reads the file's header and schema only when a statement needs them, so a file that
    // is not a database can pass the opening and fail here.
    if (!query.prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :name"))) {
        m_lastError = query.lastError();
        SPL_WARN << "table check not prepared: " << m_lastError.text();
        return TableState::Error;
    }
    query.bindValue(QStringLiteral(":name"), table);
    if (!execLogged(query, "table check"))
        return TableState::Error;
    return query.next() ? TableState::Present : TableState::Missing;
}

// Lets SQLite walk through the pages of the file. A sound file answers with a single row "ok", a
// damaged one with a row for each problem found.
bool DataBaseManager::pagesAreSound()
{
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        m_lastError = query.lastError();
        SPL_WARN << "page check failed: " << m_lastError.text();
        return false;
    }
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems == QStringList{QStringLiteral("ok")})
        return true;
    // SQLite's own words, as a damaged schema gives them.
    m_lastError = QSqlError(QStringLiteral("database disk image is malformed"), problems.value(0),
                            QSqlError::StatementError, QStringLiteral("11"));
    SPL_WARN << "data.db has damaged pages: " << problems.value(0) << " (" << problems.size() << " problems)";
    return false;
}

// Compares the table with its definition and adds what is absent. Returns false if a column cannot
// be added, which makes the table unfit and the whole start-up roll back.
bool DataBaseManager::addMissingColumns(const QString &table)
{
    QSqlQuery info(*getDatabase());
    if (!info.exec(QStringLiteral("PRAGMA table_info(") + quotedTable(table) + QLatin1Char(')'))) {
        m_lastError = info.lastError();
        SPL_WARN << "columns of " << table << " not read: " << m_lastError.text();
        return false;
    }
    QSet<QString> present;
    // Field 1 of a table_info row is the column name. SQLite ignores case in column names, so both
    // sides are compared in lower case.
    while (info.next())
        present.insert(info.value(1).toString().toLower());
    // The definitions are "name type[ constraint]" joined by ", ".
    QString definitions = DatabaseSchema::columnDefinitions(table);
    // Strips the outer parentheses: "(id integer, name text)" becomes "id integer, name text",
    // which the loop splits into two definitions. A definition must therefore not contain a comma
    // followed by a space.
    definitions = definitions.mid(1, definitions.size() - 2);
    QStringList missing;
    QStringList added;
    for (const QString &definition : definitions.split(QStringLiteral(", "))) {
        const QString column = definition.section(QLatin1Char(' '), 0, 0);
        if (present.contains(column.toLower()))
            continue;
        // A key column cannot be added to a table that has rows.
        if (definition.contains(QLatin1String("primary key"), Qt::CaseInsensitive)) {
            missing << column;
            continue;
        }
        QSqlQuery alter(*getDatabase());
        if (!alter.exec(QStringLiteral("ALTER TABLE ") + quotedTable(table) + QStringLiteral(" ADD COLUMN ") +
                        definition)) {
            SPL_WARN << "column " << column << " not added to " << table << ": " << alter.lastError().text();
            m_lastError = alter.lastError();
            missing << column;
            continue;
        }
        added << column;
    }
    // The loop goes on after a column that cannot be added, so the message can name all of them.
    if (!missing.isEmpty()) {
        m_unfitTable = table;
        m_unfitColumns = missing;
        return false;
    }
    if (added.isEmpty())
        return true;
    SPL_TRACE << "data.db: columns added to " << table << ": " << added.join(QStringLiteral(", "));
    // Every column added is told: rows of a table lack what it held, and
    // preferences written before it existed take its default.
    QSqlQuery count(*getDatabase());
    const qint64 rows =
        count.exec(QStringLiteral("SELECT count(*) FROM ") + quotedTable(table)) && count.next()
            ? count.value(0).toLongLong()
            : 0;
    // Recorded for repairNotice, with the number of rows that existed before the columns did.
    m_repairs.append({table, added, rows});
    if (table != TABLE_PREFERENCES)
        return true;
    // Rows written before the columns existed take the default of each new value.
    const PreferenceInfor defaults;
    const QMetaObject &meta = PreferenceInfor::staticMetaObject;
    for (int i = 0; i < PreferenceInfor::ValueCount; ++i) {
        // The i-th preference column belongs to the i-th property declared by PreferenceInfor, so
        // both orders must match. The names are compared exactly, so they must also be spelled as
        // in the column definitions.
        const QString column = DatabaseSchema::preferenceColumn(i);
        if (!added.contains(column))
            continue;
        QSqlQuery fill(*getDatabase());
        fill.prepare(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") + column +
                     QStringLiteral(" = :value"));
        // propertyOffset skips inherited properties. If objectName is the only one, the offset is
        // 1 and i = 0 reads property 1.
        fill.bindValue(QStringLiteral(":value"), meta.property(meta.propertyOffset() + i).read(&defaults));
        if (!execLogged(fill, "default of a new preference column"))
            return false;
    }
    return true;
}

bool DataBaseManager::createTable(const QString &table)
{
    // Name and definitions become part of the SQL text, so only tables known to the schema get
    // that far.
    if (!DatabaseSchema::isKnownTable(table)) {
        SPL_WARN << "unknown table refused: " << table;
        return false;
    }
    QSqlQuery query(*getDatabase());
    const QString sql = QStringLiteral("CREATE TABLE if not exists ") + quotedTable(table) +
                        QLatin1Char(' ') + DatabaseSchema::columnDefinitions(table);
    if (!query.prepare(sql) || !query.exec()) {
        m_lastError = query.lastError();
        SPL_WARN << "create table " << table << " failed: " << query.lastError().text();
        return false;
    }
    return true;
}

// One row per category with all frequency limits at 0. The first failure ends the loop, and the
// caller's rollback removes the rows already written.
bool DataBaseManager::writeDefaultMasterDevices()
{
    const QStringList categories{CATEGORY_WIRELESS_MICROPHONE, CATEGORY_BATTERY_CHARGER,
                                 CATEGORY_IN_EAR_MONITOR};
    for (const QString &category : categories) {
        if (!insertTableMasterDevice(category, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0))
            return false;
    }
    return true;
}

bool DataBaseManager::dummyPreferenceInfo()
{
    // The default row has values of its own: a new record with a shorter log
    // file duration and keep time, and the platform's download folder.
    PreferenceInfor defaults;
    defaults.setMaxFileDuration(2);
    defaults.setMaxFileDaysToKeepFiles(1);
    defaults.setDirectorSaveKLVSPL(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    if (insertTablePreferencesInfo(&defaults))
        return true;
    SPL_WARN << "default preference row not written";
    return false;
}

bool DataBaseManager::ensureTvSettingKey()
{
    // One row per area, region, state and city. Older files may hold
    // duplicates of a key; the newest row of each key is kept.
    const QString create = QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS TVCHSetting_key ON ") +
                           quotedTable(TABLE_TV_CH_SETTING) + QStringLiteral(" (area, region, state, city)");
    QSqlQuery query(*getDatabase());
    // Duplicate keys make this first attempt fail. SQLite then undoes only this statement and the
    // surrounding transaction goes on, so the rows can be cleaned up and the index tried again.
    if (query.exec(create)) {
        m_tvSettingKeyed = true;
        return true;
    }
    SPL_TRACE << "TV-channel setting key not created: " << query.lastError().text()
              << "; removing duplicate rows";
    QSqlQuery dedupe(*getDatabase());
    // The highest rowid counts as the newest row: of rows 3, 7 and 9 with the same key, 9 stays.
    if (!dedupe.exec(QStringLiteral("DELETE FROM ") + quotedTable(TABLE_TV_CH_SETTING) +
                     QStringLiteral(" WHERE rowid NOT IN (SELECT MAX(rowid) FROM ") +
                     quotedTable(TABLE_TV_CH_SETTING) +
                     QStringLiteral(" GROUP BY area, region, state, city)"))) {
        SPL_WARN << "duplicate removal failed: " << dedupe.lastError().text();
        return false;
    }
    QSqlQuery retry(*getDatabase());
    if (!retry.exec(create)) {
        SPL_WARN << "TV-channel setting key not created: " << retry.lastError().text();
        return false;
    }
    m_tvSettingKeyed = true;
    return true;
}

void DataBaseManager::fillOptionLists()
{
    // The lists are global and outlive a manager, so they are filled only while empty; a second
    // construction would otherwise append the entries again.
    if (g_UnitDistanceList.isEmpty())
        g_UnitDistanceList << QStringLiteral("Miles") << QStringLiteral("Kilometers");
    // Fills a list with the numbers from 1 up to and including last, as text: 24 gives "1" to
    // "24".
    const auto fill = [](QStringList &list, int last) {
        if (!list.isEmpty())
            return;
        for (int i = 1; i <= last; ++i)
            list << QString::number(i);
    };
    fill(g_FileSizeList, 100);
    fill(g_FileDurationList, 24);
    fill(g_DaysToKeepFilesList, 90);
}

// ---- Table maintenance ----

bool DataBaseManager::checkExistTable(const QString &table)
{
    if (!DatabaseSchema::isKnownTable(table)) {
        SPL_WARN << "unknown table refused: " << table;
        return false;
    }
    if (!openDatabase())
        return false;
    return tableState(table) == TableState::Present;
}

bool DataBaseManager::tableHasRows(const QString &table)
{
    // Reads at most one row, so the cost does not grow with the table. False means no rows, but
    // also a file or table that could not be read.
    if (!openDatabase())
        return false;
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT 1 FROM ") + quotedTable(table) + QStringLiteral(" LIMIT 1"))) {
        SPL_WARN << "select from " << table << " failed: " << query.lastError().text();
        return false;
    }
    return query.next();
}

bool DataBaseManager::checkExistManufactureData()
{
    return tableHasRows(TABLE_MANUFACTURE);
}

bool DataBaseManager::checkExistProjectInfoData()
{
    return tableHasRows(TABLE_PROJECT_INFO);
}

bool DataBaseManager::checkExistTvChSetting()
{
    return tableHasRows(TABLE_TV_CH_SETTING);
}

bool DataBaseManager::deleteAllDataOfTable(const QString &table)
{
    // The known-table check inside keeps foreign names out of the statement and also opens the
    // file. The rows go, the table and its indexes stay.
    if (!checkExistTable(table))
        return false;
    QSqlQuery query(*getDatabase());
    query.prepare(QStringLiteral("DELETE FROM ") + quotedTable(table));
    return execLogged(query, "delete all rows");
}

bool DataBaseManager::insertRow(const QString &table, const QList<QPair<QString, QVariant>> &values,
                                int *insertedId)
{
    // Builds the statement from the pairs: a = 1 and b = 2 give "(a, b) VALUES (:a, :b)". Column
    // names enter the SQL as they are and must be fixed names from the code, while values are
    // bound. The list must not be empty, and the caller has to open the file first.
    QStringList columns;
    QStringList placeholders;
    for (const auto &value : values) {
        columns << value.first;
        placeholders << QLatin1Char(':') + value.first;
    }
    QSqlQuery query(*getDatabase());
    const QString sql = QStringLiteral("INSERT INTO ") + quotedTable(table) + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!query.prepare(sql)) {
        SPL_WARN << "insert into " << table << " not prepared: " << query.lastError().text();
        return false;
    }
    for (const auto &value : values)
        query.bindValue(QLatin1Char(':') + value.first, value.second);
    waitForBackgroundWrite();
    if (!query.exec()) {
        SPL_WARN << "insert into " << table << " failed: " << query.lastError().text();
        return false;
    }
    // Set only after a successful insert; on failure the caller's variable keeps its old value.
    if (insertedId)
        *insertedId = query.lastInsertId().toInt();
    return true;
}

bool DataBaseManager::insertTableMasterDevice(const QString &deviceName, double robustStart, double robustEnd,
                                              double standardStart, double standardEnd,
                                              double moreFrequencyStart, double moreFrequencyEnd)
{
    if (!openDatabase())
        return false;
    return insertRow(TABLE_MASTER_DEVICE, {{QStringLiteral("device_name"), deviceName},
                                           {QStringLiteral("robust_start"), robustStart},
                                           {QStringLiteral("robust_end"), robustEnd},
                                           {QStringLiteral("standard_start"), standardStart},
                                           {QStringLiteral("standard_end"), standardEnd},
                                           {QStringLiteral("more_freq_start"), moreFrequencyStart},
                                           {QStringLiteral("more_freq_end"), moreFrequencyEnd}});
}

// ---- Folder probe ----

bool DataBaseManager::checkDirPath(const QString &path)
{
    const QFileInfo info(path);
    // The empty path is refused on its own, because QDir takes it for the current directory.
    if (path.isEmpty() || !info.isDir() || !info.isWritable() || !info.isReadable()) {
        SPL_TRACE << "not a writable folder: " << path;
        return false;
    }
    // Permission flags do not tell everything, for example about Windows access lists, so a file
    // is really created. The X's are replaced to give a unique name, which keeps existing files
    // untouched.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral("probe_XXXXXX")));
    if (!probe.open()) {
        SPL_WARN << "cannot create a file in " << path << ": " << probe.errorString();
        return false;
    }
    // The probe file is removed when it goes out of scope.
    SPL_TRACE << "folder is writable: " << path;
    return true;
}
