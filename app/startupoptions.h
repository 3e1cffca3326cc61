#pragma once

#include <QString>
#include <QStringList>

// Command-line options of the program:
//   --data-dir DIR     keep data.db, setting.ini, logs ... in DIR
//   --quit-after MS    leave the event loop after MS milliseconds (exit code 0)
//   --loopback-only    keep discovery, multicast and update traffic on loopback
//   --trace CATEGORY   print the debug trace of CATEGORY (repeatable; wildcards as in
//                      QT_LOGGING_RULES: "spectrall.*", "spectrall.communication", "qml")
// Any other argument is kept in remaining (the project file path, for one).
struct StartupOptions
{
    QString dataDirectory;
    int quitAfterMs = -1;
    bool loopbackOnly = false;
    QStringList traceCategories;
    QStringList remaining;
    QString error;

    static StartupOptions parse(const QStringList &arguments);
    // The project to open after start-up: the first remaining argument made
    // absolute against the working directory, when it ends with ".splproj"
    // (case-sensitive); empty otherwise.
    QString projectFile() const;
};
