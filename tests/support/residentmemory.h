#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory this process holds, in MB: the resident set size (Linux; 0 when
// unknown). Under AddressSanitizer the heap the program holds: the resident
// size there is mostly freed blocks the sanitizer keeps in quarantine to
// catch late uses.
inline double residentMb()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes() / (1024.0 * 1024.0);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
#endif
}
