// spectrall-emulator: plays receivers and chargers on loopback addresses.
//
//   spectrall-emulator --device KLV-QD6630@127.0.0.2 --device KLV-PWR6N@127.0.0.3
//
// Each device listens for commands on its address, port 17300, answers SSDP
// searches on the loopback interface and sends its notifications from its
// own address. Start the application with SPECTRALL_LOOPBACK_ONLY=1 so that
// its discovery stays on the loopback interface and finds them.

#include "deviceemulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("spectrall-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Emulated receivers and chargers on 127.0.0.N addresses."));
    parser.addHelpOption();
    const QCommandLineOption deviceOption(
        QStringLiteral("device"),
        QStringLiteral("A device MODEL@ADDRESS (KLV-QD6630, KLV-Q7740 or KLV-PWR6N on 127.0.0.N, N >= 2). "
                       "Repeatable. Default: one of each on 127.0.0.2 to 127.0.0.4."),
        QStringLiteral("model@address"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Command port (17300)."),
                                        QStringLiteral("port"), QStringLiteral("17300"));
    const QCommandLineOption ssdpOption(QStringLiteral("ssdp"),
                                        QStringLiteral("multicast (on lo), unicast or off (multicast)."),
                                        QStringLiteral("mode"), QStringLiteral("multicast"));
    const QCommandLineOption ssdpPortOption(QStringLiteral("ssdp-port"), QStringLiteral("SSDP port (1900)."),
                                            QStringLiteral("port"), QStringLiteral("1900"));
    const QCommandLineOption channelsOption(QStringLiteral("channels"),
                                            QStringLiteral("Channels per receiver (2)."), QStringLiteral("n"),
                                            QStringLiteral("2"));
    const QCommandLineOption notifyOption(QStringLiteral("notify-target"),
                                          QStringLiteral("Send notifications unicast to host:port (127.x) "
                                                         "instead of the multicast group on lo."),
                                          QStringLiteral("host:port"));
    const QCommandLineOption echoOption(
        QStringLiteral("echo"), QStringLiteral("Send a parameter notification after each accepted set."));
    const QCommandLineOption walkOption(
        QStringLiteral("walk-test"), QStringLiteral("Report body walk-test data while a channel is locked."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("Do not print received lines."));
    parser.addOptions({deviceOption, portOption, ssdpOption, ssdpPortOption, channelsOption, notifyOption,
                       echoOption, walkOption, quietOption});
    parser.process(app);

    QStringList devices = parser.values(deviceOption);
    if (devices.isEmpty())
        devices = QStringList{QStringLiteral("KLV-QD6630@127.0.0.2"), QStringLiteral("KLV-Q7740@127.0.0.3"),
                              QStringLiteral("KLV-PWR6N@127.0.0.4")};

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString ssdp = parser.value(ssdpOption).toLower();
    std::vector<std::unique_ptr<DeviceEmulator>> emulators;
    for (const QString &spec : qAsConst(devices)) {
        const QStringList parts = spec.split(QLatin1Char('@'));
        if (parts.size() != 2) {
            err << "bad --device " << spec << "\n";
            return 2;
        }
        EmulatorConfig config;
        config.modelName = parts.at(0).trimmed();
        config.address = parts.at(1).trimmed();
        // A band of the program's built-in profiles, so that a unit found by the
        // program passes its library check and its query chain runs through.
        if (config.modelName.compare(QLatin1String("KLV-QD6630"), Qt::CaseInsensitive) == 0)
            config.band = QStringLiteral("VE1");
        else if (config.modelName.compare(QLatin1String("KLV-Q7740"), Qt::CaseInsensitive) == 0)
            config.band = QStringLiteral("ZA1");
        config.commandPort = quint16(parser.value(portOption).toUInt());
        config.channelCount = qMax(0, parser.value(channelsOption).toInt());
        config.ssdpPort = quint16(parser.value(ssdpPortOption).toUInt());
        config.ssdpMode = ssdp == QLatin1String("off")       ? EmulatorSsdpMode::Off
                          : ssdp == QLatin1String("unicast") ? EmulatorSsdpMode::Unicast
                                                             : EmulatorSsdpMode::Multicast;
        config.notificationTarget = parser.value(notifyOption);
        config.echoNotifications = parser.isSet(echoOption);
        config.bodyWalkTest = parser.isSet(walkOption);
        auto emulator = std::make_unique<DeviceEmulator>(config);
        if (!emulator->start()) {
            err << "cannot start " << spec << ": " << emulator->errorString() << "\n";
            return 1;
        }
        out << config.modelName << " on " << config.address << ":" << emulator->commandPort()
            << ", description " << emulator->descriptionUrl() << "\n";
        emulators.push_back(std::move(emulator));
    }
    out.flush();

    // Print every request line as it arrives.
    QTimer printer;
    std::vector<int> printed(emulators.size(), 0);
    if (!parser.isSet(quietOption)) {
        QObject::connect(&printer, &QTimer::timeout, [&] {
            for (size_t i = 0; i < emulators.size(); ++i) {
                const QList<DeviceEmulator::ReceivedLine> lines = emulators[i]->receivedLines();
                for (int k = printed[i]; k < lines.size(); ++k)
                    out << QDateTime::fromMSecsSinceEpoch(lines.at(k).msecsSinceEpoch)
                               .toString(Qt::ISODateWithMs)
                        << " " << emulators[i]->address() << " #" << lines.at(k).connectionId << " "
                        << lines.at(k).line << "\n";
                printed[i] = lines.size();
            }
            out.flush();
        });
        printer.start(200);
    }
    return app.exec();
}
