#pragma once

#include <QString>
#include <QStringList>

namespace outsidebench {

// The settings of this run, set from the options in main.

// The programs the bench starts.
extern QString g_exe;
extern QString g_scaleBench;
extern QString g_floor;
extern QString g_projectFiles;
extern QString g_crowdPeer;
// The crowd's first address, 127.252.B.1 (250 units a block): apart from
// the journeys' crowds on 127.251.x.y, which may run beside the bench.
extern int g_crowdNet;
extern int g_crowdBlock;
extern QStringList g_extraEnvironment;
// The cores the program (and the floor) run on, as taskset's list; empty:
// not pinned. The units, Xvfb and the bench itself are not pinned: they
// stand for the network and the screen, not for the machine measured.
extern QString g_cores;
// The cores --busy keeps busy, as a taskset list; empty: none.
extern QString g_busy;
// What the busy workers do: "copy" (memory) or "compute" (registers only).
extern QString g_busyWork;
// Third octet of the units' loopback addresses.
extern int g_subnet;

// The busy workers as the report names them.
QString busyCoresText();

} // namespace outsidebench
