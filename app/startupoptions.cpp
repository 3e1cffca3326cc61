#include "startupoptions.h"

#include <QFileInfo>

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    StartupOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QLatin1String("--data-dir")) {
            if (!hasValue) {
                options.error = QStringLiteral("--data-dir needs a directory");
                break;
            }
            options.dataDirectory = arguments.at(++i);
        } else if (arg == QLatin1String("--quit-after")) {
            bool ok = false;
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
        } else {
            options.remaining << arg;
        }
    }
    return options;
}

QString StartupOptions::projectFile() const
{
    if (remaining.isEmpty() || !remaining.first().endsWith(QLatin1String(".splproj"), Qt::CaseInsensitive))
        return QString();
    return QFileInfo(remaining.first()).absoluteFilePath();
}
