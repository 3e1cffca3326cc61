#include "testports.h"

#include <QCoreApplication>
#include <QUdpSocket>

namespace TestPorts {

quint16 freeUdpPort()
{
    static int next = 0;
    constexpr int first = 20000;
    constexpr int span = 12000; // stays below the usual ephemeral range (32768 and up)
    const int window = int(QCoreApplication::applicationPid() % 300) * 40;
    for (int attempt = 0; attempt < span; ++attempt) {
        const int port = first + (window + next++) % span;
        QUdpSocket probe;
        if (probe.bind(QHostAddress::AnyIPv4, quint16(port)))
            return quint16(port);
    }
    return 0;
}

} // namespace TestPorts
