/*
 * Carries out a small text command language on a set of emulated units and answers each line with
 * text. execute() splits a line, picks the units its first word addresses and hands them one by
 * one to carryOut(), which checks the arguments and calls the unit. Level values of receiver
 * channels go on through pin(), charger bays through pinBay(). Success is the exact text "ok", and
 * a refusal starts with "error: ". The state kept between commands, besides the units themselves,
 * is m_unpinnedBays, which holds what a bay reported before it was pinned, so that "free" can put
 * it back.
 */
#include "emulatorcontrol.h"

#include "deviceemulator.h"

#include <QRegularExpression>

namespace {

// execute() compares carryOut()'s answer with this text to decide whether to go on to the next
// unit, so a command that succeeded has to return exactly this and nothing more.
const QString kOk = QStringLiteral("ok");

QString error(const QString &text)
{
    return QStringLiteral("error: ") + text;
}

// The bounds are inclusive. On text that is no number, a number too big for int or one out of
// range, *value stays as it was, so a caller's default survives.
bool readInt(const QString &text, int low, int high, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// The pattern is case-sensitive and carryOut() passes the word as typed, so "gprrx" passes while
// "GPRRX" and "gprr" are refused.
bool isWord(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("^[a-z]{5}$"));
    return word.match(text).hasMatch();
}

} // namespace

// A command added to carryOut() needs its line here too, since nothing ties the two together. The
// text ends with a newline, which execute() trims off.
QString EmulatorControl::help()
{
    return QStringLiteral(
        "Commands, one a line; UNIT is a unit's address (127.0.0.N) or \"all\", CH a receiver channel\n"
        "number or \"all\"; \"free\" lets a pinned value move again:\n"
        "  list                         the units, whether on, silent or slow\n"
        "  UNIT off | on                the power switch (on: the settings it held, announced again)\n"
        "  UNIT off unanswered          its power cut behind a switch: connections are taken but\n"
        "                               nothing is answered or sent until on\n"
        "  UNIT echo-on-change on|off   a change made on the unit (setting, mute, battery, power) is\n"
        "                               notified unasked\n"
        "  UNIT grid refuse|accept      a frequency off the band's grid refused (NAK 4) or taken\n"
        "  UNIT latency MIN MAX         every reply a random MIN..MAX ms late, in order (0 0: none)\n"
        "  UNIT udp LOSS REORDER        percent of its notifications lost / put behind the next one\n"
        "  UNIT frequency CH HZ         the channel tuned on the unit itself\n"
        "  UNIT backup CH [HZ]          the channel goes over to its backup frequency (notified)\n"
        "  UNIT temperature LEVEL       its temperature warning level, 0 none (notified)\n"
        "  UNIT interference CH none|low|high|both   interference on a channel (notified)\n"
        "  UNIT overload ANT on|off     DC overload of antenna 1 or 2 (notified)\n"
        "  UNIT reboot                  restarts: connections closed, back after a moment with its\n"
        "                               settings and identity (level interval forgotten), announced\n"
        "  UNIT move ADDRESS            reboots onto another loopback address, the same unit\n"
        "  UNIT silent [on|off]         keeps its connections but answers and notifies nothing\n"
        "  UNIT delay MS                answers every command MS ms late (0: at once)\n"
        "  UNIT refuse WORD [CODE]      answers every WORD command \"NAK CODE\" (4: invalid parameter)\n"
        "  UNIT accept WORD             answers WORD normally again\n"
        "  UNIT clear                   no refusal, silence or delay any more\n"
        "  UNIT level CH N|free         audio level 0..16 (16 is an overload: the AF overload alert)\n"
        "  UNIT battery CH BARS|free    transmitter battery 0..4 bars (-1: no reading)\n"
        "  UNIT mute CH on|off|free     receiver output mute\n"
        "  UNIT rf CH METER|free [DBM]  RF meter of both antennas 0..13, and their level in dBm\n"
        "  UNIT rfpower CH 0..3|free    transmitter RF power step (0: off)\n"
        "  UNIT bay N BAY STATE|free    a charger bay of charger unit N: empty, charging, charged or\n"
        "                               error (notified at once)\n"
        "  help                         this text\n");
}

QString EmulatorControl::listing() const
{
    QStringList lines;
    for (DeviceEmulator *unit : m_units) {
        const EmulatorConfig config = unit->config();
        QString line = config.address + QLatin1Char(' ') + config.modelName;
        if (!config.isCharger())
            line += QLatin1Char(' ') + config.band;
        line += unit->isRunning() ? QStringLiteral(" on") : QStringLiteral(" off");
        if (unit->isSilent())
            line += QStringLiteral(" silent");
        if (unit->isUnanswered())
            line += QStringLiteral(" unanswered");
        if (unit->answerDelay() > 0)
            line += QStringLiteral(" delay %1 ms").arg(unit->answerDelay());
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The first word and the command match in any letter case, but the arguments go on as typed and
// carryOut() lowers them where it wants to. A blank line gives an empty answer, neither "ok" nor
// an error.
QString EmulatorControl::execute(const QString &line)
{
    const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    const QString first = parts.first().toLower();
    if (first == QLatin1String("help"))
        return help().trimmed();
    if (first == QLatin1String("list"))
        return listing();
    if (parts.size() < 2)
        return error(QStringLiteral("no command after \"%1\" (try help)").arg(parts.first()));

    // The targets are gathered as pointers before anything is carried out, so a command that
    // changes an address cannot alter which units are still to be served.
    QList<DeviceEmulator *> targets;
    for (DeviceEmulator *unit : m_units) {
        if (first == QLatin1String("all") || unit->config().address == parts.first())
            targets << unit;
    }
    // This also catches "all" when there are no units.
    if (targets.isEmpty())
        return error(QStringLiteral("no unit %1 (try list)").arg(parts.first()));
    const QString command = parts.at(1).toLower();
    const QStringList args = parts.mid(2);
    static const QStringList levelCommands{QStringLiteral("level"), QStringLiteral("battery"),
                                           QStringLiteral("mute"), QStringLiteral("rf"),
                                           QStringLiteral("rfpower")};
    // Units are served in the order of m_units and the first error ends the loop: those before it
    // keep their change and those after it are not touched. A skipped unit counts as a success, so
    // "all level 1 5" with nothing but chargers answers "ok".
    for (DeviceEmulator *unit : qAsConst(targets)) {
        // "all" pins the values of every receiver; chargers have none.
        if (first == QLatin1String("all") && levelCommands.contains(command) && unit->config().isCharger())
            continue;
        // ... and "all" pins the bays of every charger; receivers have none.
        if (first == QLatin1String("all") && command == QLatin1String("bay") && !unit->config().isCharger())
            continue;
        const QString answer = carryOut(unit, command, args);
        if (answer != kOk)
            return answer;
    }
    return kOk;
}

// A branch is chosen by the command and its number of arguments together, so a known command with
// the wrong count matches nothing and runs on to the errors further down. The order matters:
// commands for the whole unit come first, then the charger bays, then what needs a receiver
// channel.
QString EmulatorControl::carryOut(DeviceEmulator *unit, const QString &command, const QStringList &args)
{
    const EmulatorConfig config = unit->config();
    // Leaves *on alone when the text is neither. It knows small letters only, so callers lower the
    // text first.
    auto onOff = [&](const QString &text, bool *on) {
        if (text == QLatin1String("on") || text == QLatin1String("1")) {
            *on = true;
            return true;
        }
        if (text == QLatin1String("off") || text == QLatin1String("0")) {
            *on = false;
            return true;
        }
        return false;
    };

    if (command == QLatin1String("off") && args.isEmpty()) {
        unit->powerOff();
        return kOk;
    }
    if (command == QLatin1String("off") && args.size() == 1 &&
        args.first().toLower() == QLatin1String("unanswered")) {
        // The configured mode is put back after the power-off, so "unanswered" holds for this one
        // command and a later plain "off" behaves as the settings say. config was copied before
        // the change and still has the old mode.
        const EmulatorOffMode mode = config.offMode;
        unit->setOffMode(EmulatorOffMode::Unanswered);
        unit->powerOff();
        unit->setOffMode(mode);
        return kOk;
    }
    if (command == QLatin1String("echo-on-change") && args.size() == 1) {
        bool on = false;
        if (!onOff(args.first().toLower(), &on))
            return error(QStringLiteral("echo-on-change on or off"));
        unit->setNotifyChanges(on);
        return kOk;
    }
    if (command == QLatin1String("grid") && args.size() == 1) {
        const QString how = args.first().toLower();
        if (how != QLatin1String("refuse") && how != QLatin1String("accept"))
            return error(QStringLiteral("grid refuse or accept"));
        unit->setRefuseOffGrid(how == QLatin1String("refuse"));
        return kOk;
    }
    if (command == QLatin1String("latency") && args.size() == 2) {
        int low = 0;
        int high = 0;
        // MIN has to be read first, because it is the lower bound for MAX: "latency 50 20" fails
        // since 20 is below 50, while "latency 30 30" is a fixed 30 ms.
        if (!readInt(args.at(0), 0, 600000, &low) || !readInt(args.at(1), low, 600000, &high))
            return error(QStringLiteral("latency MIN MAX in milliseconds, MIN <= MAX <= 600000"));
        unit->setLatency(low, high);
        return kOk;
    }
    if (command == QLatin1String("udp") && args.size() == 2) {
        int loss = 0;
        int reorder = 0;
        if (!readInt(args.at(0), 0, 100, &loss) || !readInt(args.at(1), 0, 100, &reorder))
            return error(QStringLiteral("udp LOSS REORDER, each a percentage 0 to 100"));
        unit->setUdpFaults(loss, reorder);
        return kOk;
    }
    if (command == QLatin1String("temperature") && args.size() == 1) {
        int level = 0;
        if (!readInt(args.first(), 0, 9, &level))
            return error(QStringLiteral("temperature warning level 0 to 9"));
        // The level is checked before the kind of unit, so a charger given a level of 12 is told
        // about the range, not that it is a charger.
        if (config.isCharger())
            return error(config.address + QStringLiteral(" is a charger: it has no temperature warning"));
        unit->setTemperatureWarning(level);
        return kOk;
    }
    if (command == QLatin1String("overload") && args.size() == 2) {
        int antenna = 0;
        bool on = false;
        if (!readInt(args.at(0), 1, 2, &antenna) || !onOff(args.at(1).toLower(), &on))
            return error(QStringLiteral("overload 1|2 on|off"));
        if (config.isCharger())
            return error(config.address + QStringLiteral(" is a charger: it has no antennas"));
        unit->setAntennaOverload(antenna, on);
        return kOk;
    }
    if (command == QLatin1String("on") && args.isEmpty()) {
        // A unit already running is neither started nor announced again, so "all on" wakes just
        // those that are off. An unanswered unit counts as off here and goes through start() as
        // well. The announcement waits for start() to succeed.
        if (!unit->isRunning()) {
            if (!unit->start())
                return error(unit->errorString());
            unit->sendSsdpAlive();
        }
        return kOk;
    }
    if (command == QLatin1String("reboot") && args.isEmpty()) {
        // The refusal also ends "all reboot" at the first unit that is off.
        if (!unit->isRunning())
            return error(config.address + QStringLiteral(" is off"));
        unit->reboot();
        return kOk;
    }
    if (command == QLatin1String("move") && args.size() == 1) {
        // Addresses are compared as text, and the unit itself is left out, so a move to its
        // present address is not called taken here but left to moveTo() to judge.
        for (DeviceEmulator *other : qAsConst(m_units)) {
            if (other != unit && other->config().address == args.first())
                return error(args.first() + QStringLiteral(" is taken by another unit"));
        }
        if (!unit->moveTo(args.first()))
            return error(unit->errorString());
        return kOk;
    }
    if (command == QLatin1String("silent") && args.size() <= 1) {
        // A bare "silent" means on.
        bool on = true;
        if (!args.isEmpty() && !onOff(args.first().toLower(), &on))
            return error(QStringLiteral("silent on or off"));
        unit->setSilent(on);
        return kOk;
    }
    if (command == QLatin1String("delay") && args.size() == 1) {
        int ms = 0;
        if (!readInt(args.first(), 0, 600000, &ms))
            return error(QStringLiteral("delay takes milliseconds, 0 to 600000"));
        unit->setAnswerDelay(ms);
        return kOk;
    }
    if (command == QLatin1String("refuse") && (args.size() == 1 || args.size() == 2)) {
        // The code sent when CODE is left out.
        int code = 4;
        if (!isWord(args.first()))
            return error(QStringLiteral("a command word is five small letters: ") + args.first());
        if (args.size() == 2 && !readInt(args.at(1), 0, 999, &code))
            return error(QStringLiteral("the code is a number 0 to 999"));
        unit->setFault(args.first(), DeviceEmulator::Fault::nak(code));
        return kOk;
    }
    if (command == QLatin1String("accept") && args.size() == 1) {
        if (!isWord(args.first()))
            return error(QStringLiteral("a command word is five small letters: ") + args.first());
        // The refusal is lifted through setFault() with a count of 0 for this one word;
        // clearFaults() would drop those of the other words too.
        unit->setFault(args.first(), DeviceEmulator::Fault::ack(), 0);
        return kOk;
    }
    // Latency, UDP loss and reordering, the grid setting and pinned values are not touched.
    // "delay" and "latency" are separate settings, and just the first is reset here.
    if (command == QLatin1String("clear") && args.isEmpty()) {
        unit->clearFaults();
        unit->setSilent(false);
        unit->setAnswerDelay(0);
        return kOk;
    }

    // This must stay above the charger check below, which would turn away the very units that have
    // bays.
    if (command == QLatin1String("bay") && args.size() == 3)
        return pinBay(unit, args);

    // Pinned level values of a receiver channel.
    if (args.isEmpty())
        return error(QStringLiteral("unknown command or arguments: ") + command +
                     QStringLiteral(" (try help)"));
    // What follows works on receiver channels. The check for empty arguments has to come before
    // args.first(), which must not be called on an empty list.
    if (config.isCharger())
        return error(config.address + QStringLiteral(" is a charger: it has no channel levels"));
    const QString channel = args.first();
    // value(1) gives an empty string when there is no second argument, as in "backup 1", so no
    // size check is needed here.
    const QString value = args.value(1).toLower();
    const bool free = value == QLatin1String("free");
    int number = 0;
    if (command == QLatin1String("interference") && args.size() == 2) {
        static const QStringList states{QStringLiteral("none"), QStringLiteral("low"), QStringLiteral("high"),
                                        QStringLiteral("both")};
        // The place in the list works as two bits, 1 for low and 2 for high, so the order of the
        // states must not change: "high" is 2 and sets high alone, "both" is 3 and sets the two.
        // The channel is not checked here; setInterference() returns false for one it does not
        // have.
        const int state = states.indexOf(value);
        if (state < 0)
            return error(QStringLiteral("interference none, low, high or both"));
        if (!unit->setInterference(channel, state == 1 || state == 3, state >= 2))
            return error(QStringLiteral("no channel %1").arg(channel));
        return kOk;
    }
    if (command == QLatin1String("frequency") && args.size() == 2) {
        // The present answer is read, three entries are replaced and the whole list is stored
        // again, so the channel's other values stay as they were. Fewer than four entries is taken
        // as an unknown channel, which also keeps the writes to 1, 2 and 3 inside the list. The
        // frequency is checked here for being above 0, not against the band's grid.
        QStringList tuned = unit->answer(QStringLiteral("gprrx"), channel);
        bool ok = false;
        const qint64 hz = value.toLongLong(&ok);
        if (tuned.size() < 4)
            return error(QStringLiteral("no channel %1").arg(channel));
        if (!ok || hz <= 0)
            return error(QStringLiteral("frequency in Hz"));
        tuned[1] = QString::number(hz);
        tuned[2] = QStringLiteral("00");
        tuned[3] = QStringLiteral("00");
        // Stored as a change made on the unit, so it is notified if the unit notifies its changes.
        unit->setAnswerOnUnit(QStringLiteral("gprrx"), channel, tuned);
        return kOk;
    }
    if (command == QLatin1String("backup") && (args.size() == 1 || args.size() == 2)) {
        bool ok = true;
        // ok starts out true so that a missing HZ passes the check below. It then counts as 0, the
        // same as a typed 0.
        const qint64 hz = args.size() == 2 ? value.toLongLong(&ok) : 0;
        if (!ok || hz < 0)
            return error(QStringLiteral("backup frequency in Hz"));
        if (!unit->actuateBackup(channel, hz))
            return error(QStringLiteral("channel %1 has no backup frequency (give one in Hz)").arg(channel));
        return kOk;
    }
    if (command == QLatin1String("level") && args.size() == 2) {
        if (!free && !readInt(value, 0, 16, &number))
            return error(QStringLiteral("level 0 to 16"));
        // One value for two fields: pin() repeats it, so both levels move together.
        return pin(unit, channel, {TxLevel, RxLevel}, {free ? QString() : QString::number(number)});
    }
    if (command == QLatin1String("battery") && args.size() == 2) {
        if (!free && !readInt(value, -1, 4, &number))
            return error(QStringLiteral("battery -1 to 4 bars"));
        return pin(unit, channel, {Battery}, {free ? QString() : QString::number(number)});
    }
    if (command == QLatin1String("mute") && args.size() == 2) {
        bool on = false;
        // "free" is tested first because onOff() does not know the word and would refuse it.
        if (!free && !onOff(value, &on))
            return error(QStringLiteral("mute on, off or free"));
        return pin(unit, channel, {Mute}, {free ? QString() : QString::number(on ? 1 : 0)});
    }
    if (command == QLatin1String("rfpower") && args.size() == 2) {
        if (!free && !readInt(value, 0, 3, &number))
            return error(QStringLiteral("rfpower 0 to 3"));
        return pin(unit, channel, {RfPower}, {free ? QString() : QString::number(number)});
    }
    if (command == QLatin1String("rf") && (args.size() == 2 || args.size() == 3)) {
        // Frees the meters and the dBm levels together, even if just the meters were pinned. A
        // third argument after "free" is ignored.
        if (free)
            return pin(unit, channel, {AntennaAMeter, AntennaBMeter, AntennaADbm, AntennaBDbm}, {QString()});
        int dbm = 0;
        if (!readInt(value, 0, 13, &number))
            return error(QStringLiteral("rf meter 0 to 13"));
        if (args.size() == 3 && !readInt(args.at(2), -130, 0, &dbm))
            return error(QStringLiteral("rf level -130 to 0 dBm"));
        const QString meter = QString::number(number);
        // Without DBM the two dBm fields are left as they are, pinned or not.
        if (args.size() == 2)
            return pin(unit, channel, {AntennaAMeter, AntennaBMeter}, {meter});
        // Fields and values pair up by position: "rf 1 8 -60" puts 8 on both meters and -60 on
        // both levels.
        return pin(unit, channel, {AntennaAMeter, AntennaBMeter, AntennaADbm, AntennaBDbm},
                   {meter, meter, QString::number(dbm), QString::number(dbm)});
    }
    return error(QStringLiteral("unknown command or arguments: ") + command + QStringLiteral(" (try help)"));
}

// Sets each field on one channel or on all of them. Values belong to fields by position, and a
// shorter list has its last value repeated for the remaining fields. The list must hold at least
// one value, since values.last() is evaluated on every round, needed or not.
QString EmulatorControl::pin(DeviceEmulator *unit, const QString &channel, const QList<int> &fields,
                             const QStringList &values)
{
    // Channels count from 1, so a unit with two takes 1, 2 or "all".
    const int channels = unit->config().channelCount;
    QStringList numbers;
    int number = 0;
    if (channel.toLower() == QLatin1String("all")) {
        for (int c = 1; c <= channels; ++c)
            numbers << QString::number(c);
    } else if (readInt(channel, 1, channels, &number)) {
        // Written anew from the number, so "01" becomes "1"; channels are looked up by their text.
        numbers << QString::number(number);
    } else {
        return error(QStringLiteral("no channel %1 (1 to %2 or all)").arg(channel).arg(channels));
    }
    for (const QString &rx : qAsConst(numbers)) {
        for (int i = 0; i < fields.size(); ++i)
            unit->setLevelFieldOnUnit(rx, fields.at(i), values.value(i, values.last()));
    }
    return kOk;
}

// Reads the charger unit's whole status answer, overwrites the five values of one bay, stores the
// list again and notifies it. The first pin of a bay saves its values and "free" writes them back.
QString EmulatorControl::pinBay(DeviceEmulator *unit, const QStringList &args)
{
    const EmulatorConfig config = unit->config();
    if (!config.isCharger())
        return error(config.address + QStringLiteral(" is a receiver: it has no charger bays"));
    // The charger unit's status answer: 1, unit, status, error, bays, then
    // six values a bay (bay, status, error, charge status, rate, time).
    const QString chargerNo = args.at(0);
    QStringList status = unit->answer(QStringLiteral("gschg"), chargerNo);
    if (status.size() < 5)
        return error(QStringLiteral("no charger unit %1 on %2").arg(chargerNo, config.address));
    int index = -1;
    // i + 5 < size lets in complete groups of six only, so the five values after the bay number
    // can be read and written without running off the end. With two bays the answer has 17
    // entries: the groups start at 5 and 11, and for the second one index becomes 12.
    for (int i = 5; i + 5 < status.size(); i += 6) {
        if (status.at(i) == args.at(1))
            index = i + 1;
    }
    if (index < 0)
        return error(QStringLiteral("no bay %1 on charger unit %2").arg(args.at(1), chargerNo));

    const QString state = args.at(2).toLower();
    const QString key = config.address + QLatin1Char(' ') + chargerNo + QLatin1Char(' ') + args.at(1);
    // The order must match the entries after the bay number, as they are overwritten by position.
    // "charging" gives status 1, error 0, charge status 0, rate 50 and time 60.
    QStringList values; // status, error, charge status, rate, time
    if (state == QLatin1String("empty"))
        values = QStringList{"0", "0", "0", "0", "0"};
    else if (state == QLatin1String("charging"))
        values = QStringList{"1", "0", "0", "50", "60"};
    else if (state == QLatin1String("charged"))
        values = QStringList{"1", "0", "1", "100", "0"};
    else if (state == QLatin1String("error"))
        values = QStringList{"1", "1", "0", "0", "0"};
    else if (state == QLatin1String("free"))
        values = m_unpinnedBays.take(key);
    else
        return error(QStringLiteral("a bay is empty, charging, charged, error or free"));
    // take() returns an empty list for a key it does not hold, so freeing a bay that was not
    // pinned is a success that changes and notifies nothing.
    if (values.isEmpty())
        return kOk; // not pinned
    // Saved on the first pin alone: after "charging" and then "error", status already holds pinned
    // values, and saving them would lose the real ones. It must also come before the loop below
    // overwrites them. "free" has removed the entry, so a later pin saves afresh.
    if (state != QLatin1String("free") && !m_unpinnedBays.contains(key))
        m_unpinnedBays.insert(key, status.mid(index, 5));
    for (int i = 0; i < values.size(); ++i)
        status[index + i] = values.at(i);
    // Plain setAnswer(), not the on-unit kind, because the notification below goes out whatever
    // echo-on-change says. While the unit is off or silent, the new state is stored but not
    // announced.
    unit->setAnswer(QStringLiteral("gschg"), chargerNo, status);
    // A charger tells of a change in its bays at once.
    if (unit->isRunning() && !unit->isSilent())
        unit->sendNotification(QStringLiteral("nschg"), status);
    return kOk;
}
