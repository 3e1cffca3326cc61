#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QFile;

// The program's own files in the data folder (data.db, setting.ini,
// MultiPointData.txt, the lock file) are opened only when they are plain
// files of a bounded size: a named pipe there would stop the start-up in
// open(2) for good, a device would never end. A file refused here is told to
// the user once (notices()), and the program goes on with its defaults.
// Safe on any thread.
class DataFileGuard
{
    Q_DECLARE_TR_FUNCTIONS(DataFileGuard)

public:
    enum class State
    {
        Missing,  // nothing there (or a link that leads nowhere yet)
        Plain,    // a plain file (links followed) within the size bound
        NotAFile, // a pipe, a device, a socket, a folder, or links in a circle
        TooLarge, // a plain file beyond the size bound
    };

    // What path is, links followed, without opening it.
    static State check(const QString &path, qint64 maxSize);
    // Opens path for reading, without ever waiting in open(2), when it is a
    // plain file within maxSize; otherwise false, with *state saying why
    // (Missing also for a file that cannot be opened: see the trace).
    static bool openForReading(QFile &file, const QString &path, qint64 maxSize, State *state = nullptr);

    // Notes, once per path, that the file was not used (state NotAFile or
    // TooLarge) and what the program does instead (usesInstead, one sentence).
    static void noteRefusal(const QString &path, State state, qint64 maxSize, const QString &usesInstead);
    // Notes text for the user, once per key (a path).
    static void note(const QString &key, const QString &text);
    // The refusals noted so far, one text each, in the order they came.
    static QStringList notices();
    // Tests only: forgets every refusal.
    static void clearNotices();
};
