/*
 * Runs scale_bench for the figures it measures inside the process and puts them beside those taken
 * from outside. Each group picked by the flags starts the helper, reads its output into a table by
 * label, and copies the matching values into g_figures. It fills in only entries that are already
 * there, so the outside measurements have to be recorded first, under exactly the names used here.
 */
#include "benchfigures.h"
#include "benchsettings.h"
#include "sections.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace outsidebench {

void insideFigures(const QList<int> &sizes, int units, int monitorSeconds, bool start, bool monitor,
                   bool files)
{
    // Starts the helper with the run's subnet added and waits for its end without a time limit. A
    // label that comes twice keeps its last value.
    auto run = [](const QStringList &arguments) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_scaleBench,
                    arguments + QStringList{QStringLiteral("--subnet"), QString::number(g_subnet)});
        child.waitForFinished(-1);
        QHash<QString, double> figures;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QString text = QString::fromUtf8(line);
            // The label fills the first 34 columns and the value is the first word after them:
            // "start RSS", padded to 34 and followed by "182.4 MB", is stored as 182.4. Shorter
            // lines have no words here and are dropped.
            const QStringList words = text.mid(34).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty())
                figures.insert(text.left(34).trimmed(), words.first().toDouble());
        }
        return figures;
    };
    const auto put = [](const QString &outside, const QHash<QString, double> &figures,
                        const QString &inside) {
        // Both sides must have the figure, or the entry stays as it is. A value of 182.4 is stored
        // as "182.40*".
        if (g_figures.contains(outside) && figures.contains(inside))
            g_figures[outside].inside = QString::number(figures.value(inside), 'f', 2) + QLatin1Char('*');
    };
    std::printf("in-process figures (scale_bench) ...\n");
    std::fflush(stdout);
    if (start) {
        QTemporaryDir data;
        // The first start only fills the data folder and its figures are dropped; the second one,
        // on the same folder, is the warm start.
        run({QStringLiteral("--start"), QStringLiteral("--data"), data.path()});
        const auto warm = run({QStringLiteral("--start"), QStringLiteral("--data"), data.path()});
        put(QStringLiteral("warm start -> main window painted"), warm,
            QStringLiteral("start to usable window"));
        put(QStringLiteral("RSS after start"), warm, QStringLiteral("start RSS"));
    }
    if (monitor) {
        const auto figures = run({QStringLiteral("--devices"), QString::number(units),
                                  QStringLiteral("--monitor-seconds"), QString::number(monitorSeconds)});
        const QString tag = QStringLiteral("%1 units: ").arg(units);
        put(tag + QStringLiteral("User Defined page: monitoring CPU"), figures,
            QStringLiteral("monitor CPU process"));
        put(tag + QStringLiteral("linked, RSS"), figures, QStringLiteral("RSS monitoring"));
        put(tag + QStringLiteral("sub-tab switch median"), figures, QStringLiteral("sub-tab switch median"));
        put(tag + QStringLiteral("sub-tab switch worst"), figures, QStringLiteral("sub-tab switch worst"));
    }
    if (files && !sizes.isEmpty()) {
        QStringList text;
        for (int s : sizes)
            text << QString::number(s);
        // One run covers all the sizes, given as a list such as "100,500"; the loop then picks out
        // each size's figures by the unit count in the label.
        const auto figures = run({QStringLiteral("--files"), text.join(QLatin1Char(','))});
        for (int s : sizes) {
            const QString tag = QStringLiteral("%1 units: ").arg(s);
            put(tag + QStringLiteral("open until rows show"), figures,
                QStringLiteral("open %1 units").arg(s));
            put(tag + QStringLiteral("open longest freeze"), figures,
                QStringLiteral("open %1 worst lateness").arg(s));
            put(tag + QStringLiteral("RSS after open"), figures, QStringLiteral("RSS after open %1").arg(s));
            put(tag + QStringLiteral("save until written"), figures, QStringLiteral("save %1 units").arg(s));
            put(tag + QStringLiteral("save longest freeze"), figures,
                QStringLiteral("save %1 worst lateness").arg(s));
        }
    }
}

} // namespace outsidebench
