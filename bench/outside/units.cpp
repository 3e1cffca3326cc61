/*
 * Runs a child process and talks to it line by line: start() waits for its "ready", after which
 * each ask() writes one question and reads one answer.
 */
#include "units.h"

#include "benchsettings.h"

#include <unistd.h>

namespace outsidebench {

Units::~Units()
{
    // The end of its input comes first; the kill follows only after ten seconds.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
}

bool Units::start(int receivers, int chargers)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(g_scaleBench,
                    {QStringLiteral("--play"), QString::number(receivers), QString::number(chargers),
                     searchTarget(), QStringLiteral("--subnet"), QString::number(g_subnet)});
    return m_process.waitForReadyRead(120000) && m_process.readLine().trimmed() == "ready";
}

int Units::ask(const char *question)
{
    m_process.write(question);
    m_process.write("\n");
    if (!m_process.waitForReadyRead(10000))
        return -1;
    return m_process.readLine().trimmed().toInt();
}

// The process id keeps benches running side by side apart.
QString Units::searchTarget()
{
    return QStringLiteral("urn:spectrall-outside-bench:device:%1").arg(getpid());
}

} // namespace outsidebench
