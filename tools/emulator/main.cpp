// spectrall-emulator: plays receivers and chargers on loopback addresses.
//
//   spectrall-emulator --device KLV-QD6630@127.0.0.2 --device KLV-PWR6N@127.0.0.3
//
// Each device listens for commands on its address, port 17300, answers SSDP
// searches on the loopback interface and sends its notifications from its
// own address. Start the application with SPECTRALL_LOOPBACK_ONLY=1 so that
// its discovery stays on the loopback interface and finds them.
//
// While it runs, lines on standard input (and on the control port, when one
// is given) switch units off and on, silence or slow them, refuse command
// words and pin the values they report: see --help and "help".

#include "deviceemulator.h"
#include "emulatorcontrol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

#include <cerrno>
#include <csignal>
#include <unistd.h>

// Turns the command line into a set of running device emulators, then feeds them commands and
// prints what they receive until the event loop ends. Setup order matters: every unit is started
// before the control object learns of it, and start commands run before standard input or the
// control port is listened to. After that, one event loop on one thread serves both command
// sources, so commands run one at a time on the same units. The handlers capture locals of this
// function by reference, which holds because those locals outlive app.exec(). Exit code 2 means a
// malformed device or a failed start command, 1 a unit or control port that could not be started.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("spectrall-emulator"));

    QCommandLineParser parser;
    // The command list comes from EmulatorControl::help(), so --help shows it without a second
    // copy to keep in step here.
    parser.setApplicationDescription(
        QStringLiteral("Emulated receivers and chargers on 127.0.0.N addresses.\n\n"
                       "While it runs, each line on standard input is a command (answered on standard "
                       "output); --control-port takes the same lines on 127.0.0.1 and --exec at start.\n\n") +
        EmulatorControl::help());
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
    const QCommandLineOption echoOnChangeOption(
        QStringLiteral("echo-on-change"),
        QStringLiteral("Notify a change made on the unit (setting, mute, battery, power) unasked."));
    const QCommandLineOption offGridOption(QStringLiteral("accept-off-grid"),
                                           QStringLiteral("Take frequencies off the band's grid (refused by "
                                                          "default, as units do)."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the random reply latency and UDP loss (1)."),
                                        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption walkOption(
        QStringLiteral("walk-test"), QStringLiteral("Report body walk-test data while a channel is locked."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("Do not print received lines."));
    const QCommandLineOption execOption(
        QStringLiteral("exec"),
        QStringLiteral("Carries out a command once the units are up, e.g. --exec \"all battery all 1\". "
                       "Repeatable."),
        QStringLiteral("command"));
    const QCommandLineOption controlOption(QStringLiteral("control-port"),
                                           QStringLiteral("Takes commands, one a line, on TCP 127.0.0.1:PORT "
                                                          "too (0: a free port, printed; answers on the same "
                                                          "connection)."),
                                           QStringLiteral("port"));
    parser.addOptions({deviceOption, portOption, ssdpOption, ssdpPortOption, channelsOption, notifyOption,
                       echoOption, echoOnChangeOption, offGridOption, seedOption, walkOption, quietOption,
                       execOption, controlOption});
    // Ends the program itself on --help or an unknown option, so the code below only runs with
    // options that parsed. The values are still plain text and are checked or converted where they
    // are used.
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
        // Exactly one "@" gives two parts. "KLV-QD6630" gives one and "a@b@c" three, and both stop
        // the program before this unit is built.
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
        // Text that is not a number converts to 0, and a negative count is raised to 0.
        config.channelCount = qMax(0, parser.value(channelsOption).toInt());
        config.ssdpPort = quint16(parser.value(ssdpPortOption).toUInt());
        // Any text other than "off" and "unicast" falls through to multicast. The value was
        // lowercased above, so "OFF" works too.
        config.ssdpMode = ssdp == QLatin1String("off")       ? EmulatorSsdpMode::Off
                          : ssdp == QLatin1String("unicast") ? EmulatorSsdpMode::Unicast
                                                             : EmulatorSsdpMode::Multicast;
        // Empty when the option is not given.
        config.notificationTarget = parser.value(notifyOption);
        config.echoNotifications = parser.isSet(echoOption);
        config.bodyWalkTest = parser.isSet(walkOption);
        config.notifyChanges = parser.isSet(echoOnChangeOption);
        // The option is phrased the other way round from the setting: giving --accept-off-grid
        // turns refusal off.
        config.refuseOffGrid = !parser.isSet(offGridOption);
        config.seed = parser.value(seedOption).toUInt();
        // Held by unique_ptr so that the object stays at one address while the vector grows. The
        // control object is later handed that raw address.
        auto emulator = std::make_unique<DeviceEmulator>(config);
        // One unit that fails to start ends the whole program, including the units already
        // running.
        if (!emulator->start()) {
            err << "cannot start " << spec << ": " << emulator->errorString() << "\n";
            return 1;
        }
        // The port is asked of the started unit rather than taken from the options, so the line
        // shows what the unit itself reports.
        out << config.modelName << " on " << config.address << ":" << emulator->commandPort()
            << ", description " << emulator->descriptionUrl() << "\n";
        emulators.push_back(std::move(emulator));
    }
    out.flush();

    // Declared after the emulators, so it is destroyed before the units whose pointers it was
    // given.
    EmulatorControl control;
    for (const auto &emulator : emulators)
        control.addUnit(emulator.get());
    for (const QString &command : parser.values(execOption)) {
        // Runs before app.exec(), so whatever a command leaves to timers or sockets waits until
        // the loop starts.
        const QString answer = control.execute(command);
        out << command << ": " << answer << "\n";
        // Failure is recognised only by the "error:" prefix of the answer. The first one ends the
        // program, and the start commands after it are not run.
        if (answer.startsWith(QLatin1String("error:")))
            return 2;
    }
    out.flush();

    // Commands on standard input, until it ends. Run in the background of a
    // shell, the terminal is not ours to read: it is tried again each second
    // (after "fg" it is read again) instead of stopping the emulator.
    ::signal(SIGTTIN, SIG_IGN);
    // Bytes read but not yet ended by a newline. It lives outside the handler because a line may
    // arrive over several reads.
    QByteArray input;
    QSocketNotifier stdinNotifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinNotifier, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // With SIGTTIN ignored, a background read of the terminal fails with EIO instead of
        // stopping the process. The notifier is switched off for the wait, since it could
        // otherwise fire again at once and keep the loop busy.
        if (n < 0 && (errno == EIO || errno == EINTR || errno == EAGAIN)) {
            stdinNotifier.setEnabled(false);
            QTimer::singleShot(1000, &stdinNotifier, [&stdinNotifier] { stdinNotifier.setEnabled(true); });
            return;
        }
        // Zero is the end of input, below zero any other error. An ended input stays readable, so
        // the notifier must go off for good; the units and the control port carry on.
        if (n <= 0) {
            stdinNotifier.setEnabled(false);
            return;
        }
        input.append(buffer, int(n));
        int end = 0;
        // One read may hold several lines or part of one. From "all battery all 1\nhe" the first
        // line is carried out and "he" stays for the next read.
        while ((end = input.indexOf('\n')) >= 0) {
            // Decoded only once the line is complete, so a UTF-8 character split between two reads
            // is put together first. Trimming also drops the "\r" of a CRLF ending.
            const QString line = QString::fromUtf8(input.left(end)).trimmed();
            input.remove(0, end + 1);
            const QString answer = control.execute(line);
            if (!answer.isEmpty())
                out << answer << "\n";
        }
        // No newline is left in the buffer here, so this bounds a single unfinished line to 64 KiB
        // (65536 bytes).
        if (input.size() > 64 * 1024)
            input.clear();
        // The stream buffers its text; without the flush, a program reading the answers through a
        // pipe could wait for them.
        out.flush();
    });

    // The same commands on a loopback port.
    QTcpServer controlServer;
    if (parser.isSet(controlOption)) {
        bool ok = false;
        const uint port = parser.value(controlOption).toUInt(&ok);
        // The range is checked before the narrowing cast, which would turn 70000 into 4464. The ok
        // flag tells a real 0, which asks for a free port, from text that is no number.
        if (!ok || port > 65535 ||
            !controlServer.listen(QHostAddress(QHostAddress::LocalHost), quint16(port))) {
            err << "cannot take commands on 127.0.0.1:" << parser.value(controlOption) << " "
                << controlServer.errorString() << "\n";
            return 1;
        }
        QObject::connect(&controlServer, &QTcpServer::newConnection, [&] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket *socket = controlServer.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                // The socket is also the context object, so the handler goes away with it.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &control] {
                    // True only while a whole line is buffered; an unfinished one stays in the
                    // socket until the rest arrives.
                    while (socket->canReadLine()) {
                        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                        const QString answer = control.execute(line);
                        if (!answer.isEmpty())
                            socket->write(answer.toUtf8() + '\n');
                    }
                    // What remains is an unfinished line. Past 64 KiB the connection is dropped at
                    // once, and the disconnected signal then deletes the socket.
                    if (socket->bytesAvailable() > 64 * 1024)
                        socket->abort();
                });
            }
        });
        // Asks the server for the port, since with 0 the system has chosen it.
        out << "commands on 127.0.0.1:" << controlServer.serverPort() << "\n";
        out.flush();
    }

    // Print every request line as it arrives.
    QTimer printer;
    // For each unit, how many of its received lines are already printed, matched by index to the
    // emulators, whose number no longer changes.
    std::vector<int> printed(emulators.size(), 0);
    if (!parser.isSet(quietOption)) {
        QObject::connect(&printer, &QTimer::timeout, [&] {
            for (size_t i = 0; i < emulators.size(); ++i) {
                const QList<DeviceEmulator::ReceivedLine> lines = emulators[i]->receivedLines();
                // With 3 lines printed and 5 in the list, this prints indexes 3 and 4. It relies
                // on new lines being added at the end.
                for (int k = printed[i]; k < lines.size(); ++k)
                    out << QDateTime::fromMSecsSinceEpoch(lines.at(k).msecsSinceEpoch)
                               .toString(Qt::ISODateWithMs)
                        << " " << emulators[i]->address() << " #" << lines.at(k).connectionId << " "
                        << lines.at(k).line << "\n";
                printed[i] = lines.size();
            }
            out.flush();
        });
        // Lines appear up to about 200 ms late, but carry the time stored with them, not the time
        // of printing. With --quiet the timer never starts.
        printer.start(200);
    }
    return app.exec();
}
