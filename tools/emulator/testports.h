#pragma once

#include <QtGlobal>

// Port choice for tests that run in parallel with other test programs.
// A port taken from the kernel's ephemeral range can be handed out again to
// another process's socket before the test binds it, so ports are picked
// below that range, from a window that depends on the process id, and
// checked to be bindable on every IPv4 address.
namespace TestPorts {
quint16 freeUdpPort();
} // namespace TestPorts
