/*
 * Turns the command line into a plain set of options without acting on any of them. Parsing is a
 * single pass in which options with a value also consume the next argument, and the first error
 * ends it. Arguments that are not recognised are kept in order, and the project file is taken from
 * the front of that list.
 */
#include "startupoptions.h"

#include "common/constants.h"

#include <QFileInfo>

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions options;
    bool optionsEnded = false;
    // Index 0 is the program's own name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (optionsEnded) {
            options.remaining << arg;
        } else if (arg == QLatin1String("--")) {
            // Everything after "--" is kept as it stands, so a project whose name starts with a
            // dash can be given without being noted as unknown.
            optionsEnded = true;
        } else if (arg == QLatin1String("--data-dir")) {
            if (!hasValue) {
                options.error = QStringLiteral("--data-dir needs a directory");
                // This leaves the loop, so arguments after the faulty one are not read and the
                // error text is not overwritten.
                break;
            }
            // The next argument is taken whatever it looks like, and the increment keeps it from
            // being parsed again as an option.
            options.dataDirectory = arguments.at(++i);
        } else if (arg == QLatin1String("--quit-after")) {
            bool ok = false;
            // A missing value, text such as "abc", a number too large for int and a negative one
            // all end in the same error; 0 is accepted.
            const int ms = hasValue ? arguments.at(i + 1).toInt(&ok) : -1;
            if (!ok || ms < 0) {
                options.error = QStringLiteral("--quit-after needs a number of milliseconds");
                break;
            }
            options.quitAfterMs = ms;
            ++i;
        } else if (arg == QLatin1String("--trace")) {
            if (!hasValue) {
                options.error = QStringLiteral("--trace needs a category, e.g. \"spectrall.*\"");
                break;
            }
            options.traceCategories << arguments.at(++i);
        } else if (arg == QLatin1String("--loopback-only")) {
            options.loopbackOnly = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else {
            // An unknown option is listed twice, in unknown and in remaining. A lone "-" is too
            // short to count as an option and goes to remaining only.
            if (arg.size() > 1 && arg.startsWith(QLatin1Char('-')))
                options.unknown << arg;
            options.remaining << arg;
        }
    }
    return options;
}

QStringList StartupOptions::rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString StartupOptions::projectFile() const
{
    // Only the first remaining argument is considered, and its suffix may be in any case. Whether
    // the file exists is not checked here.
    if (remaining.isEmpty() || !remaining.first().endsWith(QLatin1String(".splproj"), Qt::CaseInsensitive))
        return QString();
    // A relative name is resolved against the current directory at the time of this call, so it
    // must come before any change of directory.
    return QFileInfo(remaining.first()).absoluteFilePath();
}

QString StartupOptions::usage()
{
    return QStringLiteral(
        "Usage: spectrall [OPTION]... [PROJECT.splproj]\n"
        "Plan, set up and watch wireless microphones; a project named is opened after the start\n"
        "(handed to the Spectrall already running on the same data folder, if there is one).\n"
        "\n"
        "  --data-dir DIR      keep data.db, setting.ini, MultiPointData.txt and the alert log in DIR\n"
        "  --loopback-only     keep device discovery, the multicast listeners and the update check\n"
        "                      on the loopback interface\n"
        "  --trace CATEGORY    print the debug trace of a logging category, e.g. spectrall.communication;\n"
        "                      wildcards allowed ('spectrall.*'), qml for the windows' own messages;\n"
        "                      may be given more than once\n"
        "  --quit-after MS     end the program by itself after MS milliseconds\n"
        "  -h, --help          print this help and end\n"
        "  --version           print the version and end\n"
        "\n"
        "Exit status: 0 when the program ended normally (or handed its project to the running one);\n"
        "1 when another Spectrall uses the data folder and cannot be reached; 2 for a bad option or\n"
        "when no display can be opened.\n");
}

QString StartupOptions::versionText()
{
    return QStringLiteral("Spectrall %1\n").arg(APP_VERSION);
}
