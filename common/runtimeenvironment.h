#pragma once

#include <QString>

// Where the program keeps the files it writes (data.db, setting.ini,
// MultiPointData.txt, logs) and how far its network traffic may reach.
//
// Every file that belongs "in the application directory" is resolved through
// dataFilePath(), so that tests and the --data-dir option can move all of them
// at once. The default is the executable's directory; when that directory is
// not writable, or the program is an installed copy (bin/ of a prefix whose
// share/spectrall/ the installation made), the per-user data location is used
// instead.
class RuntimeEnvironment
{
public:
    // Environment variable that overrides the data directory.
    static constexpr const char *DataDirVariable = "SPECTRALL_DATA_DIR";
    // Environment variable that, when set to 1, keeps discovery, multicast
    // listeners and the update check on the loopback interface.
    static constexpr const char *LoopbackOnlyVariable = "SPECTRALL_LOOPBACK_ONLY";

    // The directory for the program's own files; created when missing.
    static QString dataDirectory();
    // dataDirectory() + "/" + fileName.
    static QString dataFilePath(const QString &fileName);
    // Overrides the data directory for this process (an empty text restores the default).
    static void setDataDirectory(const QString &path);
    // Whether --data-dir or SPECTRALL_DATA_DIR moved the data directory.
    static bool dataDirectoryOverridden();

    // Whether this executable is a copy installed under a prefix (PREFIX/bin
    // beside PREFIX/share/spectrall), whose files belong to the installation
    // rather than to the program: it keeps no data beside itself and its
    // updater never replaces it.
    static bool installedCopy();
    // Whether the folder of the executable may be replaced by the updater:
    // not an installed copy, and writable.
    static bool installationFolderWritable();

    static bool loopbackOnly();
    static void setLoopbackOnly(bool on);

private:
    static QString defaultDataDirectory();
};
