/*
 * Runs the crowd peer as a child process and points the program's discovery at it. start()
 * launches the peer, reads the search port from its output and only then restarts discovery with
 * that port and a search target both sides share. stop() ends the peer but leaves the discovery
 * settings as start() made them. The remaining methods limit and measure the process the journey
 * itself runs in.
 */
#include "journeycrowd.h"

#include "journeyprogram.h"

#include "app/appcontroller.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <sys/resource.h>

namespace {
// Holds the process id, so the peer and the finder, which both get it from here, agree on a target
// that a run going on beside this one does not use.
QString crowdSearchTarget()
{
    return QStringLiteral("urn:spectrall-crowd:device:%1:1").arg(QCoreApplication::applicationPid());
}
} // namespace

// Process id 12345 leaves 3, so the block is 120 and the units start at 127.251.120.1. The highest
// block is 200, and 40 blocks hold 10000 units before the next run's range begins.
JourneyCrowd::JourneyCrowd(JourneyProgram *program, QObject *parent)
    : QObject(parent)
    , m_program(program)
    // Blocks of 250 units from 127.251.B.1, six runs of 40 blocks apart by the process id.
    , m_block(40 * int(QCoreApplication::applicationPid() % 6))
{}

JourneyCrowd::~JourneyCrowd()
{
    stop();
}

// Unit 249 is the last of its block, at .250, and unit 250 opens the next at .1, so the last
// number never becomes 0 or 255. Expects n from 0 up.
QString JourneyCrowd::address(int n) const
{
    return QStringLiteral("127.251.%1.%2").arg(m_block + n / 250).arg(1 + n % 250);
}

bool JourneyCrowd::start(int units)
{
    stop();
    const QString peer = qEnvironmentVariable("SPECTRALL_CROWD_PEER");
    if (peer.isEmpty() || !QFile::exists(peer)) {
        qWarning("crowd: no crowd peer (SPECTRALL_CROWD_PEER=%s)", qPrintable(peer));
        return false;
    }
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(peer,
                     {QStringLiteral("--units"), QString::number(units), QStringLiteral("--block"),
                      QString::number(m_block), QStringLiteral("--search-target"), crowdSearchTarget()});
    // The peer prints its port once every unit listens.
    QByteArray out;
    // The minute applies to each wait, not to the whole start. The loop also ends when the peer
    // exits, and then the missing port below tells of the failure.
    while (!out.contains('\n') && m_process->waitForReadyRead(60000))
        out += m_process->readAllStandardOutput();
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("ssdp (\\d+)")).match(out);
    AppController *controller = qobject_cast<AppController *>(m_program->controller());
    ConnectionController *connections = controller ? controller->getConnectionController() : nullptr;
    DiscoveryController *discovery = connections ? connections->discoveryController() : nullptr;
    if (!port.hasMatch() || !discovery) {
        qWarning("crowd: the peer did not start (%s), or no program runs", out.constData());
        stop();
        return false;
    }
    // Starts from the settings in force, so all but the address, port and target of the search
    // stay as the program had them.
    ktlib::KtDeviceFinderSettings settings = discovery->finderSettings();
    settings.searchAddress = QHostAddress(QHostAddress::LocalHost);
    settings.searchPort = quint16(port.captured(1).toUInt());
    settings.searchTarget = crowdSearchTarget();
    discovery->stop();
    discovery->setFinderSettings(settings);
    discovery->start();
    return true;
}

// Closing the peer's input is the request to end; it is killed if it still runs after 10 seconds.
// Without a peer this does nothing, so start() and the destructor can call it at any time.
void JourneyCrowd::stop()
{
    if (!m_process)
        return;
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(10000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    delete m_process;
    m_process = nullptr;
}

bool JourneyCrowd::limitOpenFiles(int files)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    // Only the soft limit changes. The hard one is passed back as read, and the system refuses a
    // soft limit above it.
    limit.rlim_cur = rlim_t(files);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// Reads the figures afresh from /proc at each call. A figure whose source cannot be opened has no
// entry in the map, while a line not found in the status text gives 0.
QVariantMap JourneyCrowd::processStats() const
{
    QVariantMap stats;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(status.readAll());
        stats.insert(QStringLiteral("rssKb"),
                     QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(text).captured(1).toInt());
        stats.insert(
            QStringLiteral("threads"),
            QRegularExpression(QStringLiteral("Threads:\\s+(\\d+)")).match(text).captured(1).toInt());
    }
    stats.insert(QStringLiteral("openFiles"),
                 QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0)
        stats.insert(QStringLiteral("fileLimit"), qulonglong(limit.rlim_cur));
    return stats;
}

void JourneyCrowd::report(const QString &line) const
{
    // The line is an argument and not the format, so a percent sign in it prints as it is.
    std::fprintf(stderr, "crowd: %s\n", qPrintable(line));
}
