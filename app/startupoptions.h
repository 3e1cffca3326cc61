#pragma once

#include <QString>
#include <QStringList>

// Command-line options of the program:
//   --data-dir DIR     keep data.db, setting.ini, logs ... in DIR
//   --quit-after MS    leave the event loop after MS milliseconds (exit code 0)
//   --loopback-only    keep discovery, multicast and update traffic on loopback
//   --trace CATEGORY   print the debug trace of CATEGORY (repeatable; wildcards as in
//                      QT_LOGGING_RULES: "spectrall.*", "spectrall.communication", "qml")
//   -h, --help         print the options and end
//   --version          print the version and end
// "--" ends the options: every argument after it is kept in remaining. Any
// other argument is kept in remaining (the project file path, for one); one
// that starts with "-" is also named in unknown (the window system's own
// options are taken out of the command line before it is read here).
struct StartupOptions
{
    QString dataDirectory;
    int quitAfterMs = -1;
    bool loopbackOnly = false;
    bool help = false;
    bool version = false;
    QStringList traceCategories;
    QStringList remaining;
    QStringList unknown;
    QString error;

    static StartupOptions parse(const QStringList &arguments);
    // The command line as the program got it, before the application object
    // takes the window system's options out of it.
    static QStringList rawArguments(int argc, char **argv);
    // The project to open after start-up: the first remaining argument made
    // absolute against the working directory, when it ends with ".splproj"
    // (case-sensitive); empty otherwise.
    QString projectFile() const;
    // What --help prints.
    static QString usage();
    // What --version prints.
    static QString versionText();
};
