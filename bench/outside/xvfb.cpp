/*
 * Runs a private Xvfb as a child process, takes the display number from its standard output and
 * ends it on destruction.
 */
#include "xvfb.h"

#include "benchprocesses.h"

namespace outsidebench {

Xvfb::~Xvfb()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
}

bool Xvfb::start()
{
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
    if (!m_process.waitForStarted(10000))
        return false;
    // Being started is not enough: the server counts as up once a whole line can be read.
    if (until(
            [this] {
                m_process.waitForReadyRead(10);
                return m_process.canReadLine();
            },
            20000, 0) < 0)
        return false;
    // The line holds the bare number, so "99" and its newline become ":99".
    m_display = QStringLiteral(":") + QString::fromLatin1(m_process.readLine().trimmed());
    return true;
}

} // namespace outsidebench
