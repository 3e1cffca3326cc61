// spectrall-crowd: many emulated receivers on loopback in one process, for the
// tests of a crowded network. Prints "ssdp PORT" once every unit listens, then
// serves until its standard input closes.
#include "crowdpeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

// Exits with 2 for unusable options and with 1 when a bind fails, each with a message on stderr.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Many emulated receivers on loopback addresses."));
    parser.addHelpOption();
    const QCommandLineOption unitsOption(QStringLiteral("units"), QStringLiteral("How many units (1000)."),
                                         QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption blockOption(
        QStringLiteral("block"),
        QStringLiteral("Third octet of the first address, 127.251.BLOCK.1; 250 units per block (0)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption targetOption(QStringLiteral("search-target"),
                                          QStringLiteral("The discovery search target the units answer."),
                                          QStringLiteral("st"));
    const QCommandLineOption netOption(
        QStringLiteral("net"),
        QStringLiteral("Second octet of the addresses, 127.NET.BLOCK.1 (251; the journeys' crowds use 251)."),
        QStringLiteral("n"), QStringLiteral("251"));
    parser.addOptions({unitsOption, blockOption, targetOption, netOption});
    // Ends the program itself for the help option or an unknown one.
    parser.process(app);

    CrowdPeer::Options options;
    // Text that is no number reads as 0 and is raised to 1 unit; values out of range are clamped,
    // not refused.
    options.units = qBound(1, parser.value(unitsOption).toInt(), 60000);
    options.firstThirdOctet = qBound(0, parser.value(blockOption).toInt(), 255);
    options.secondOctet = qBound(1, parser.value(netOption).toInt(), 254);
    options.searchTarget = parser.value(targetOption);
    // Rounds up to whole blocks: 1000 units take (1000 + 249) / 250 = 4. From block 252 they end
    // at octet 255 and fit; from 253 the sum is 257 and they are refused.
    if (options.firstThirdOctet + (options.units + 249) / 250 > 256 || options.searchTarget.isEmpty()) {
        std::fprintf(stderr, "error: the units do not fit from that block, or no search target\n");
        return 2;
    }
    // One listening socket a unit, plus the connections of the units being talked to.
    rlimit limit{};
    // Must come before start(), which opens the listeners. A process may raise its soft limit up
    // to the hard one without privileges; if that fails, start() reports the bind that runs out of
    // descriptors.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    CrowdPeer peer(options);
    QString error;
    if (!peer.start(&error)) {
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("ssdp %u\n", unsigned(peer.ssdpPort()));
    // Output to a pipe is held in a buffer, so without the flush a waiting parent process would
    // not see the port.
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        // Input is read and thrown away; 0 means the other end has closed, a negative value an
        // error, and both end the program. So the crowd also goes when the process holding the
        // pipe dies.
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
