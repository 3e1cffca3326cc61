/*
 * Holds the bench's run-wide settings as plain globals whose starting values stand until something
 * assigns over them; the program paths come from compile-time macros, so the build has to define
 * all five.
 */
#include "benchsettings.h"

namespace outsidebench {

QString g_exe = QStringLiteral(SPECTRALL_EXECUTABLE);
QString g_scaleBench = QStringLiteral(SCALE_BENCH_EXECUTABLE);
QString g_floor = QStringLiteral(FLOOR_EXECUTABLE);
QString g_projectFiles = QStringLiteral(PROJECT_FILES_EXECUTABLE);
QString g_crowdPeer = QStringLiteral(CROWD_PEER_EXECUTABLE);
int g_crowdNet = 252;
int g_crowdBlock = 0;
QStringList g_extraEnvironment;
QString g_cores;
QString g_busy;
QString g_busyWork = QStringLiteral("copy");
int g_subnet = 0;

QString busyCoresText()
{
    return QStringLiteral("cores %1 kept busy (%2)").arg(g_busy, g_busyWork);
}

} // namespace outsidebench
