#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace outsidebench {

struct Figure
{
    QList<double> values;
    QStringList loads;
    QString unit;
    QString inside;  // scale_bench's figure of the same step, when there is one
    double goal = 0; // the figure's goal (at most), 0 for none
    QString goalText;
};
extern QMap<QString, Figure> g_figures;
extern QStringList g_order;
// Figures recorded so far: a section that adds none printed nothing.
extern int g_recorded;

// The machine's load averages over 1, 5 and 15 minutes.
QString loadAverage();
// Prints one run's figure and keeps it for the table.
void record(const QString &name, double value, const char *unit);
double median(QList<double> values);
void setGoal(const QString &name, double goal, const QString &text);
// The table of every figure: its median, least and most, goal and load.
void printTable();

} // namespace outsidebench
