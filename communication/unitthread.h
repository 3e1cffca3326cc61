#pragma once

#include <QString>

class QThread;

// The threads the program keeps for each unit (its command connection, its
// notification socket) only wait on a socket and hand lines and datagrams
// on: they take a stack of UnitThreadStackBytes instead of the system's
// default (8 MB of address space each, hundreds of them at a few hundred
// units), the number of threads unchanged.
namespace UnitThread {

constexpr unsigned UnitThreadStackBytes = 256 * 1024;

// A new, not yet started thread named `name`, with the smaller stack.
QThread *create(const QString &name);

} // namespace UnitThread
