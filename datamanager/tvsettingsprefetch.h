#pragma once

#include <QList>
#include <QString>

class TVChannelSetting;

// Start-up: the TV-channel settings stored in the data folder's database,
// read on a thread and a connection of their own and made into settings there
// while the splash waits (a later start holds well over a thousand of them).
// The settings are handed to the thread that started the read.
class TvSettingsPrefetch
{
public:
    // Starts the read of the data folder's database; once.
    static void start();
    // The settings read from the database at path, once: waits for the read
    // when it still runs. false, with nothing in settings, when no read of
    // that database was started, it was taken before, or it gave no settings
    // (no database or table, a row that does not read): the caller then
    // reads the database itself and reports what fails, as without this.
    static bool take(const QString &path, QList<TVChannelSetting *> &settings);
    // Waits for a read still running and deletes settings nobody took: before
    // the program ends, which removes the database connections the read uses.
    static void end();
};
