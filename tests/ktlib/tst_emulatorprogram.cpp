// The standalone emulator program as a person runs it: started with units on
// addresses of this process and ports that were free, driven through its
// standard input, its control port and --exec; each command is seen in what
// a client of its units reads (answers on the command port, notifications).

#include "tests/support/commandclient.h"
#include "tests/support/testnetwork.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <functional>

namespace {

const QString kLark = TestNetwork::unitAddress(31);
const QString kCharger = TestNetwork::unitAddress(32);

// Bounds the waits for what must come (they end as soon as it does).
constexpr int kWaitMs = 20000;

QString toText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).trimmed();
}

// The program with a Lark and a charger, command ports chosen by the system,
// no discovery, notifications sent to 127.0.0.1:notifyPort.
class EmulatorProgram
{
public:
    ~EmulatorProgram()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    void start(quint16 notifyPort, const QStringList &extra)
    {
        m_process.setProgram(QStringLiteral(SPECTRALL_EMULATOR_PROGRAM));
        m_process.setArguments(
            QStringList{QStringLiteral("--device"), QStringLiteral("KLV-QD6630@") + kLark,
                        QStringLiteral("--device"), QStringLiteral("KLV-PWR6N@") + kCharger,
                        QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ssdp"),
                        QStringLiteral("off"), QStringLiteral("--notify-target"),
                        QStringLiteral("127.0.0.1:%1").arg(notifyPort), QStringLiteral("--quiet")} +
            extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_process.waitForStarted(kWaitMs);
    }

    // Waits for the next line of standard output that matches pattern; its
    // match (no match when the time is up or the program ended first).
    QRegularExpressionMatch waitForLine(const QString &pattern, int timeoutMs = kWaitMs)
    {
        const QRegularExpression expression(pattern);
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (m_next < m_lines.size()) {
                const QRegularExpressionMatch match = expression.match(m_lines.at(m_next++));
                if (match.hasMatch())
                    return match;
            }
            if (!readMore(deadline))
                return {};
        }
    }

    // The command port a unit took, from the program's start-up lines.
    quint16 commandPort(const QString &address)
    {
        const QRegularExpressionMatch match = waitForLine(
            QStringLiteral("^\\S+ on %1:(\\d+), description").arg(QRegularExpression::escape(address)));
        return match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    }

    // A command on standard input; the first line of its answer that
    // matches answer ("ok" or an error by default).
    QString command(const QString &line, const QString &answer = QStringLiteral("^(ok|error: .*)$"))
    {
        m_process.write(line.toUtf8() + '\n');
        const QRegularExpressionMatch match = waitForLine(answer);
        return match.hasMatch() ? match.captured(0) : QStringLiteral("<no answer>");
    }

    QStringList lines() const { return m_lines; }
    QProcess &process() { return m_process; }

private:
    // Takes the lines the program wrote since; false when none came in time
    // or it ended.
    bool readMore(const QDeadlineTimer &deadline)
    {
        for (;;) {
            if (m_process.canReadLine()) {
                while (m_process.canReadLine())
                    m_lines << toText(m_process.readLine());
                return true;
            }
            if (m_process.state() != QProcess::Running) {
                if (m_process.bytesAvailable() == 0)
                    return false;
                m_lines << toText(m_process.readAll());
                return true;
            }
            const qint64 left = deadline.remainingTime();
            if (left <= 0)
                return false;
            m_process.waitForReadyRead(int(qMin<qint64>(left, 1000)));
        }
    }

    QProcess m_process;
    QStringList m_lines;
    int m_next = 0;
};

// A connection to a unit's command port; requests carry the header the
// program's commands carry.
class Client : public CommandClient
{
public:
    Client(const QString &address, quint16 port)
        : CommandClient(address, port, kWaitMs)
    {}
    QString readLine(int timeoutMs = kWaitMs) { return CommandClient::readLine(timeoutMs); }
    QString ask(const QString &request, int timeoutMs = kWaitMs)
    {
        return askLine(QStringLiteral("0000 00 ") + request, timeoutMs);
    }
};

// The values of a notification of `word` from `sender` that satisfies
// condition, waiting for it on listener; empty when none came in time.
QStringList waitForNotification(QUdpSocket &listener, const QString &sender, const QString &word,
                                const std::function<bool(const QStringList &)> &condition,
                                int timeoutMs = kWaitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (listener.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = listener.receiveDatagram();
            const QString text = toText(datagram.data());
            if (datagram.senderAddress() != QHostAddress(sender) || !text.startsWith(word + QLatin1Char(' ')))
                continue;
            const QStringList values = text.mid(word.size() + 1).split(QLatin1Char(','));
            if (condition(values))
                return values;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !listener.waitForReadyRead(int(left)))
            return {};
    }
}

// Value `index` of channel rx's block in a level notification ("count, then
// a block per channel, the channel number first").
QString levelField(const QStringList &narlv, const QString &rx, int index)
{
    const int channels = narlv.value(0).toInt();
    if (channels <= 0)
        return QString();
    const int block = (narlv.size() - 1) / channels;
    for (int c = 0; c < channels; ++c) {
        if (narlv.value(1 + c * block) == rx)
            return narlv.value(1 + c * block + index);
    }
    return QString();
}

// A bay's status, error, charge status, rate and time in a charger unit's
// status ("1, unit, status, error, bays, then six values a bay").
QString bayOf(const QStringList &status, const QString &chargerNo, const QString &bay)
{
    if (status.value(1) != chargerNo)
        return QString();
    for (int i = 5; i + 5 < status.size(); i += 6) {
        if (status.at(i) == bay)
            return status.mid(i + 1, 5).join(QLatin1Char(','));
    }
    return QString();
}

QStringList answerValues(const QString &line, const QString &word)
{
    const QString prefix = QStringLiteral("0000 00 ") + word + QLatin1Char(' ');
    if (!line.startsWith(prefix))
        return {QStringLiteral("<bad line>"), line};
    return line.mid(prefix.size()).split(QLatin1Char(','));
}

constexpr int kBattery = 25; // value of a level block: transmitter battery bars

} // namespace

class TestEmulatorProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void standardInput();
    void controlPort();
    void commandsAtStart();
    void failingCommandAtStartStopsIt();
    void unitOptionsAtStart();

private:
    QUdpSocket m_listener;
};

void TestEmulatorProgram::init()
{
    m_listener.close();
    QVERIFY(m_listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
}

// A battery pinned on standard input shows in the unit's level
// notifications; "off" closes the unit's connections and its port.
void TestEmulatorProgram::standardInput()
{
    EmulatorProgram program;
    program.start(m_listener.localPort(), {});
    const quint16 port = program.commandPort(kLark);
    QVERIFY2(port != 0, qPrintable(program.lines().join(QLatin1Char('\n'))));

    Client client(kLark, port);
    QVERIFY(client.isConnected());
    QCOMPARE(client.ask(QStringLiteral("sitlv 1")), QStringLiteral("0000 00 sitlv ACK"));
    const auto battery = [](const QString &bars) {
        return [bars](const QStringList &narlv) {
            return levelField(narlv, QStringLiteral("1"), kBattery) == bars;
        };
    };
    QVERIFY2(!waitForNotification(m_listener, kLark, QStringLiteral("narlv"), battery(QStringLiteral("4")))
                  .isEmpty(),
             "channel 1 reports 4 bars unpinned");

    QCOMPARE(program.command(kLark + QStringLiteral(" battery 1 0")), QStringLiteral("ok"));
    QVERIFY2(!waitForNotification(m_listener, kLark, QStringLiteral("narlv"), battery(QStringLiteral("0")))
                  .isEmpty(),
             "the pinned battery in a level notification");

    QCOMPARE(program.command(kLark + QStringLiteral(" off")), QStringLiteral("ok"));
    QVERIFY(client.socket().state() == QAbstractSocket::UnconnectedState ||
            client.socket().waitForDisconnected(kWaitMs));
    QTcpSocket again;
    again.connectToHost(kLark, port);
    QVERIFY2(!again.waitForConnected(kWaitMs), "the switched-off unit takes no connection");
    QCOMPARE(program.command(QStringLiteral("list"),
                             QStringLiteral("^%1 .*$").arg(QRegularExpression::escape(kLark))),
             kLark + QStringLiteral(" KLV-QD6630 VE1 off"));
    QCOMPARE(program.command(QStringLiteral("nobody off")).left(6), QStringLiteral("error:"));
}

// Commands on the control port: a silenced unit answers nothing until it is
// told to speak; a charger bay pinned there is notified at once and answered.
void TestEmulatorProgram::controlPort()
{
    EmulatorProgram program;
    program.start(m_listener.localPort(), {QStringLiteral("--control-port"), QStringLiteral("0")});
    const quint16 larkPort = program.commandPort(kLark);
    const quint16 chargerPort = program.commandPort(kCharger);
    const QRegularExpressionMatch control =
        program.waitForLine(QStringLiteral("^commands on 127\\.0\\.0\\.1:(\\d+)$"));
    QVERIFY2(larkPort != 0 && chargerPort != 0 && control.hasMatch(),
             qPrintable(program.lines().join(QLatin1Char('\n'))));

    QTcpSocket commands;
    commands.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(control.captured(1).toUInt()));
    QVERIFY(commands.waitForConnected(kWaitMs));
    const auto send = [&commands](const QString &line) {
        commands.write(line.toUtf8() + '\n');
        QDeadlineTimer deadline(kWaitMs);
        while (!commands.canReadLine() &&
               commands.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            ;
        return toText(commands.readLine());
    };

    Client lark(kLark, larkPort);
    QCOMPARE(lark.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
    QCOMPARE(send(kLark + QStringLiteral(" silent")), QStringLiteral("ok"));
    // The unit is silent once the answer came: a command gets no answer.
    QCOMPARE(lark.ask(QStringLiteral("gilog"), 1000), QString());
    QVERIFY(lark.isConnected());
    QCOMPARE(send(kLark + QStringLiteral(" silent off")), QStringLiteral("ok"));
    QCOMPARE(lark.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));

    // Charger unit 2, bay 1: empty until a charged transmitter is put in.
    Client charger(kCharger, chargerPort);
    QCOMPARE(bayOf(answerValues(charger.ask(QStringLiteral("gschg 2,0")), QStringLiteral("gschg")),
                   QStringLiteral("2"), QStringLiteral("1")),
             QStringLiteral("0,0,0,0,0"));
    QCOMPARE(send(kCharger + QStringLiteral(" bay 2 1 charged")), QStringLiteral("ok"));
    const QStringList notified = waitForNotification(m_listener, kCharger, QStringLiteral("nschg"),
                                                     [](const QStringList &) { return true; });
    QCOMPARE(bayOf(notified, QStringLiteral("2"), QStringLiteral("1")), QStringLiteral("1,0,1,100,0"));
    QCOMPARE(bayOf(answerValues(charger.ask(QStringLiteral("gschg 2,0")), QStringLiteral("gschg")),
                   QStringLiteral("2"), QStringLiteral("1")),
             QStringLiteral("1,0,1,100,0"));
    QCOMPARE(send(kCharger + QStringLiteral(" bay 2 9 charged")).left(6), QStringLiteral("error:"));
}

// --exec: carried out once the units are up, before any client comes.
void TestEmulatorProgram::commandsAtStart()
{
    EmulatorProgram program;
    program.start(m_listener.localPort(),
                  {QStringLiteral("--exec"), kLark + QStringLiteral(" refuse gilog 92"),
                   QStringLiteral("--exec"), kCharger + QStringLiteral(" bay 1 2 empty")});
    const quint16 larkPort = program.commandPort(kLark);
    const quint16 chargerPort = program.commandPort(kCharger);
    QVERIFY2(
        program
            .waitForLine(QStringLiteral("^%1 bay 1 2 empty: ok$").arg(QRegularExpression::escape(kCharger)))
            .hasMatch(),
        qPrintable(program.lines().join(QLatin1Char('\n'))));
    QVERIFY(program.lines().contains(kLark + QStringLiteral(" refuse gilog 92: ok")));

    Client lark(kLark, larkPort);
    QCOMPARE(lark.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog NAK 92"));
    Client charger(kCharger, chargerPort);
    QCOMPARE(bayOf(answerValues(charger.ask(QStringLiteral("gschg 1,0")), QStringLiteral("gschg")),
                   QStringLiteral("1"), QStringLiteral("2")),
             QStringLiteral("0,0,0,0,0"));
}

// A command at start that fails stops the program, saying why.
void TestEmulatorProgram::failingCommandAtStartStopsIt()
{
    EmulatorProgram program;
    program.start(m_listener.localPort(), {QStringLiteral("--exec"), kLark + QStringLiteral(" level 1 17")});
    QVERIFY(program.process().waitForFinished(kWaitMs));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 2);
    QVERIFY2(
        program.waitForLine(QStringLiteral("^%1 level 1 17: error: ").arg(QRegularExpression::escape(kLark)))
            .hasMatch(),
        qPrintable(program.lines().join(QLatin1Char('\n'))));
}

// The units' own options: changes on the unit notified (its power first),
// frequencies off the band's grid taken; without them, refused.
void TestEmulatorProgram::unitOptionsAtStart()
{
    for (const bool options : {false, true}) {
        EmulatorProgram program;
        program.start(m_listener.localPort(), options
                                                  ? QStringList{QStringLiteral("--echo-on-change"),
                                                                QStringLiteral("--accept-off-grid"),
                                                                QStringLiteral("--seed"), QStringLiteral("9")}
                                                  : QStringList());
        const quint16 port = program.commandPort(kLark);
        QVERIFY2(port != 0, qPrintable(program.lines().join(QLatin1Char('\n'))));
        const QStringList power = waitForNotification(
            m_listener, kLark, QStringLiteral("npwst"), [](const QStringList &) { return true; },
            options ? kWaitMs : 1000);
        QCOMPARE(power, options ? QStringList{QStringLiteral("1")} : QStringList());
        Client lark(kLark, port);
        QCOMPARE(lark.ask(QStringLiteral("sprrx 1,806150000,,")),
                 options ? QStringLiteral("0000 00 sprrx ACK") : QStringLiteral("0000 00 sprrx NAK 4"));
    }
}

QTEST_GUILESS_MAIN(TestEmulatorProgram)
#include "tst_emulatorprogram.moc"
