/*
 * Runs the crowd peer as a child process and learns from its output which port it answers on. The
 * port is of use only once start has returned true, and the destructor ends the child.
 */
#include "crowdpeer.h"

#include "benchprocesses.h"
#include "benchsettings.h"
#include "units.h"

namespace outsidebench {

CrowdPeer::~CrowdPeer()
{
    // End of file on its standard input comes first, then up to ten seconds to leave, then the
    // kill.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
}

bool CrowdPeer::start(int units)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments = {QStringLiteral("--units"),         QString::number(units),
                                   QStringLiteral("--block"),         QString::number(g_crowdBlock),
                                   QStringLiteral("--net"),           QString::number(g_crowdNet),
                                   QStringLiteral("--search-target"), Units::searchTarget()};
    // The crowd stands for units on the network, each its own machine: it
    // keeps off the program's cores when there are others.
    const QString others = g_cores.isEmpty() ? QString() : otherCores();
    if (others.isEmpty())
        m_process.start(g_crowdPeer, arguments);
    else
        m_process.start(QStringLiteral("taskset"),
                        QStringList{QStringLiteral("-c"), others, g_crowdPeer} + arguments);
    QByteArray out;
    while (!out.contains('\n') && m_process.waitForReadyRead(120000))
        out += m_process.readAllStandardOutput();
    // A line "ssdp 40123" gives 40123; without that word, or with no number after it, the port is
    // 0 and start reports failure.
    const int at = out.indexOf("ssdp ");
    m_port = at >= 0 ? out.mid(at + 5).trimmed().toInt() : 0;
    return m_port > 0;
}

} // namespace outsidebench
