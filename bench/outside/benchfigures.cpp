/*
 * Gathers the measured figures of a bench run in memory and prints them, each value as it comes
 * and all of them as a table at the end. record files a value under its figure's name with the
 * load average of that moment. printTable first has applyGoals derive the goals from the recorded
 * medians, then prints the figures in the order they were first recorded. The state is plain
 * globals without a lock, so these calls belong on one thread. Goals are matched by the wording of
 * the names: a renamed figure can lose its goal.
 */
#include "benchfigures.h"

#include "benchsettings.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace outsidebench {

QMap<QString, Figure> g_figures;
// Names in order of first recording; the map alone would give them back sorted by name.
QStringList g_order;
int g_recorded = 0;

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // Keeps the first three fields: "0.52 0.58 0.59 1/467 9012" gives "0.52 0.58 0.59".
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

void record(const QString &name, double value, const char *unit)
{
    // Has to come before the operator[] below, which creates the entry and would make a new name
    // look known.
    if (!g_figures.contains(name))
        g_order << name;
    Figure &figure = g_figures[name];
    ++g_recorded;
    figure.values << value;
    figure.loads << loadAverage();
    figure.unit = QString::fromLatin1(unit);
    std::printf("  %-50s %9.2f %-6s load %s\n", qPrintable(name), value, unit,
                qPrintable(figure.loads.last()));
    std::fflush(stdout);
}

// Sorts its own copy, so the recorded values stay in run order beside their loads. An even count
// gives the upper of the two middle values: 4, 1, 3, 2 gives 3. No values give -1.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

void setGoal(const QString &name, double goal, const QString &text)
{
    // A name that was not recorded is skipped, not created, and a goal of 0 or less is dropped, so
    // a median of -1 cannot become one.
    if (g_figures.contains(name) && goal > 0) {
        g_figures[name].goal = goal;
        g_figures[name].goalText = text;
    }
}

namespace {

// The goals of the figures that have one: the start at most twice the floor
// of the same run, every unit found within 5 s, monitoring at most 0.2 core
// on any view, at most 300 MB, and a cost per unit that does not grow with
// the units (each count's against the smallest count's).
void applyGoals()
{
    const QString start = QStringLiteral("warm start -> main window painted");
    const QString floor = QStringLiteral("floor: 20 buttons -> painted");
    // With a floor median of 150 ms the goals are 300 for the warm start, 150 after its splash and
    // 300 after the first start's splash.
    if (g_figures.contains(floor)) {
        const double floorMedian = median(g_figures.value(floor).values);
        setGoal(start, 2 * floorMedian, QStringLiteral("2x floor"));
        setGoal(QStringLiteral("warm start: after the splash's wait"), floorMedian,
                QStringLiteral("1x floor"));
        setGoal(QStringLiteral("first start: after the splash's wait"), 2 * floorMedian,
                QStringLiteral("2x floor"));
    }
    QMap<QString, double> smallestPerUnit; // view -> cost per unit of the smallest count
    QMap<QString, int> smallestCount;
    for (const QString &name : qAsConst(g_order)) {
        if (name.endsWith(QLatin1String("all found, first to last")))
            setGoal(name, 5000, QStringLiteral("5 s"));
        else if (name.contains(QLatin1String("monitoring CPU")))
            setGoal(name, 0.2, QStringLiteral("0.2 core"));
        else if (name.endsWith(QLatin1String("RSS")) && name.contains(QLatin1String("units:")))
            setGoal(name, 300, QStringLiteral("300 MB"));
        else if (name.endsWith(QLatin1String("peak above idle, per file size")))
            setGoal(name, 1.5, QStringLiteral("1.5x the file"));
        else if (name.endsWith(QLatin1String("RSS after save, over after open")))
            setGoal(name, 1.05, QStringLiteral("the size before"));
        const int at = name.indexOf(QLatin1String("CPU per unit"));
        if (at < 0)
            continue;
        // "50 units: list: CPU per unit" gives 50 units and the view "list: CPU per unit", which
        // is the key shared by all counts of that view.
        const int units = name.section(QLatin1Char(' '), 0, 0).toInt();
        const QString view = name.mid(name.indexOf(QLatin1String(": ")) + 2); // "<view>: CPU per unit"
        if (!smallestCount.contains(view) || units < smallestCount.value(view)) {
            smallestCount[view] = units;
            smallestPerUnit[view] = median(g_figures.value(name).values);
        }
    }
    // A second pass, since the smallest count of a view may be recorded after larger ones. The
    // smallest count is its own goal and shows a ratio of 1.00.
    for (const QString &name : qAsConst(g_order)) {
        if (!name.contains(QLatin1String("CPU per unit")))
            continue;
        const QString view = name.mid(name.indexOf(QLatin1String(": ")) + 2);
        setGoal(name, smallestPerUnit.value(view),
                QStringLiteral("%1 units'").arg(smallestCount.value(view)));
    }
}

} // namespace

void printTable()
{
    applyGoals();
    std::printf("\n%-50s %9s %9s %9s %-6s %-12s %-8s %-12s %s\n", "figure (outside)", "median", "min", "max",
                "unit", "goal", "ratio", "in-process", "load averages (1, 5, 15 min) at each run");
    for (const QString &name : qAsConst(g_order)) {
        const Figure &f = g_figures.value(name);
        const QString ratio =
            f.goal > 0 ? QString::number(median(f.values) / f.goal, 'f', 2) : QStringLiteral("-");
        const QString goal = f.goal > 0 ? QString::number(f.goal, 'g', 4) + QLatin1Char(' ') + f.goalText
                                        : QStringLiteral("-");
        // The two dereferences need at least one value per name; record adds the name and its
        // value together.
        std::printf("%-50s %9.2f %9.2f %9.2f %-6s %-12s %-8s %-12s %s\n", qPrintable(name), median(f.values),
                    *std::min_element(f.values.begin(), f.values.end()),
                    *std::max_element(f.values.begin(), f.values.end()), qPrintable(f.unit), qPrintable(goal),
                    qPrintable(ratio), qPrintable(f.inside.isEmpty() ? QStringLiteral("-") : f.inside),
                    qPrintable(f.loads.join(QStringLiteral(" | "))));
    }
    std::printf("ratio: the median over its goal (1.00 or less holds the goal)%s%s\n",
                g_cores.isEmpty() ? "; not pinned"
                                  : qPrintable(QStringLiteral("; program and floor on cores ") + g_cores),
                g_busy.isEmpty() ? "" : qPrintable(QStringLiteral("; ") + busyCoresText()));
    std::fflush(stdout);
}

} // namespace outsidebench
