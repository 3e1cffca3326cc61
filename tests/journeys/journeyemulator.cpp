/*
 * Keeps a list of emulated units, each a start configuration paired with the DeviceEmulator built
 * from it, and lets a journey drive and inspect them by address. A call looks its unit up with
 * find() or device() and passes the request on, turning channel numbers into text and level names
 * into positions on the way. An unknown address is no hard error: the call does nothing or returns
 * an empty, zero or false value. start() has to come first, since the address it returns is the
 * handle the other calls take; moveTo() swaps that handle for a new one.
 */
#include "journeyemulator.h"

#include "deviceemulator.h"
#include "testports.h"

#include <QCoreApplication>

namespace {

// Settings writes of receivers and chargers: what refuseWrites answers NAK to.
const QStringList kWriteWords{QStringLiteral("sprcm"), QStringLiteral("sprrx"), QStringLiteral("sprch"),
                              QStringLiteral("sprad"), QStringLiteral("sprtx"), QStringLiteral("sprgr"),
                              QStringLiteral("snetw"), QStringLiteral("snmlb")};

// Positions in a channel's level notification block.
const QMap<QString, int> kLevelFields{
    {QStringLiteral("txLevel"), 1},      {QStringLiteral("rxLevel"), 2},  {QStringLiteral("antennaA"), 3},
    {QStringLiteral("antennaAdBm"), 4},  {QStringLiteral("antennaB"), 5}, {QStringLiteral("antennaBdBm"), 6},
    {QStringLiteral("mute"), 8},         {QStringLiteral("squelchN"), 9}, {QStringLiteral("squelchT"), 10},
    {QStringLiteral("acch"), 11},        {QStringLiteral("busy"), 12},    {QStringLiteral("remote"), 13},
    {QStringLiteral("monitorMode"), 14}, {QStringLiteral("txMute"), 17},  {QStringLiteral("lock"), 20},
    {QStringLiteral("rfPower"), 22},     {QStringLiteral("battery"), 25}};

// The text a level position is fixed to. Null or undefined from QML becomes an empty text, which
// by setLevels' contract lets the value move again, so it must be caught before toInt() would turn
// it into a real 0. A value that cannot be read as a number becomes "0".
QString levelText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.type() == QVariant::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return QString::number(value.toInt());
}

// Quotes go only as a pair, and the size check keeps a lone quote from counting as both ends.
// Trimming comes last, so blanks inside the quotes go too: "Vox 1 " in quotes gives Vox 1. Blanks
// outside the quotes hide them from the test, and such a text keeps its quotes.
QString unquoted(QString text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text.trimmed();
}

} // namespace

// One entry of m_units. It is defined here and only declared in the header, so code that includes
// the header needs no emulator types.
struct JourneyEmulator::Unit
{
    // What restart() builds a new device from. Setters such as setLatency() go to the device alone
    // and leave this copy as it was; moveTo() is the one call that rewrites it.
    EmulatorConfig config;
    std::unique_ptr<DeviceEmulator> device;
    // Follows the calls made through this class, not the device's own isRunning(). reboot() leaves
    // it untouched, so isRunning() does not change while a unit is briefly away.
    bool running = false;
};

// The three ports are picked once, here, and handed to each unit in start(). The program under
// test can therefore be given ssdpPort() and announcePort() before the first unit exists.
JourneyEmulator::JourneyEmulator(QObject *parent)
    : QObject(parent)
    , m_ssdpPort(TestPorts::freeUdpPort())
    , m_announcePort(TestPorts::freeUdpPort())
    , m_notificationPort(TestPorts::freeUdpPort())
{}

// Has to be defined in this file: destroying m_units needs the full Unit and DeviceEmulator types,
// which the header only declares.
JourneyEmulator::~JourneyEmulator()
{
    // Also emits unitsChanged, while the QObject base is still intact.
    stopAll();
}

QString JourneyEmulator::nextAddress()
{
    // 127.A.B.N: A and B from the process id, so that journeys running side
    // by side use addresses of their own. A journey of more units than one
    // such block holds goes on in blocks whose B no process id gives
    // (251-254), shared only by journeys of that many units.
    const qint64 pid = QCoreApplication::applicationPid();
    // Both parts stay within 1-250. Process id 12345 gives A = 1 + 49 = 50 and B = 1 + 95 = 96, so
    // its first unit is 127.50.96.2.
    const int a = 1 + int((pid / 250) % 250);
    const int b = 1 + int(pid % 250);
    // Counts up only, also after a failed start or stopAll(), so an address given out earlier is
    // not handed to a different unit by accident.
    const int host = m_nextHost++;
    constexpr int first = 2;
    constexpr int perBlock = 254 - first + 1;
    // The last part runs from 2 to 254, 253 addresses a block. Host 254 is still block 0 with n =
    // 254; host 255 gives block 1 and n = 2, so process id 12345 goes on at 127.50.251.2.
    const int block = (host - first) / perBlock;
    const int n = first + (host - first) % perBlock;
    if (block == 0)
        return QStringLiteral("127.%1.%2.%3").arg(a).arg(b).arg(n);
    return QStringLiteral("127.%1.%2.%3").arg(a).arg(250 + block).arg(n);
}

QStringList JourneyEmulator::units() const
{
    QStringList result;
    for (const auto &unit : m_units)
        result << unit->config.address;
    return result;
}

// Only the address asked for is trimmed, not the stored one. The pointer survives growth of
// m_units, because each Unit has its own heap allocation, but not the unit's removal by start()
// with inPlaceOf or by stopAll().
JourneyEmulator::Unit *JourneyEmulator::find(const QString &unit) const
{
    for (const auto &u : m_units) {
        if (u->config.address == unit.trimmed())
            return u.get();
    }
    return nullptr;
}

// The lookup for calls that need just the device. An unknown address leaves a warning in the log,
// which find() alone does not. Do not keep the pointer across restart(), which replaces the
// object.
DeviceEmulator *JourneyEmulator::device(const QString &unit) const
{
    Unit *u = find(unit);
    if (!u) {
        qWarning("emulator: no unit %s", qPrintable(unit));
        return nullptr;
    }
    return u->device.get();
}

// Builds the whole configuration first and touches the network only after that. A failure sets
// m_lastError and emits unitsChanged, the notify signal of lastError as well, before the empty
// text is returned.
QString JourneyEmulator::start(const QString &model, const QVariantMap &options)
{
    EmulatorConfig config;
    config.modelName = model;
    // In place of another unit: another piece of hardware put where a unit
    // that is switched off stood. It takes that address and has an identity
    // of its own (MAC, serial number, UDN, name).
    const QString inPlaceOf = options.value(QStringLiteral("inPlaceOf")).toString().trimmed();
    Unit *replaced = nullptr;
    if (!inPlaceOf.isEmpty()) {
        // Asks the device itself whether it is on. An address that is unknown or still in use ends
        // the start before anything has changed.
        replaced = find(inPlaceOf);
        if (!replaced || replaced->device->isRunning()) {
            m_lastError = replaced ? QStringLiteral("%1 is still on").arg(inPlaceOf)
                                   : QStringLiteral("no unit %1").arg(inPlaceOf);
            emit unitsChanged();
            return QString();
        }
        // A throwaway configuration, needed only to obtain an identity different from that of the
        // unit replaced. The address drawn for it is used up, though the new unit listens on
        // inPlaceOf.
        EmulatorConfig other;
        other.modelName = model;
        other.address = nextAddress();
        other = other.withIdentity();
        config.address = inPlaceOf;
        config.macAddress = other.macAddress;
        config.udn = other.udn;
        config.friendlyName = model + QLatin1Char(' ') + inPlaceOf;
    } else {
        config.address = nextAddress();
    }
    // A MAC address of the test's choice (a unit that answers with another's).
    config.macAddress = options.value(QStringLiteral("mac"), config.macAddress).toString();
    // Bands of the built-in profiles, so that the program accepts the unit.
    if (model == QLatin1String("KLV-QD6630"))
        config.band = QStringLiteral("VE1");
    else if (model == QLatin1String("KLV-Q7740"))
        config.band = QStringLiteral("ZA1");
    // From here on an option that is absent falls back to the value already in config, so the
    // order counts: a band given by the test wins over the model's band set just above.
    config.band = options.value(QStringLiteral("band"), config.band).toString();
    config.mode = options.value(QStringLiteral("mode"), config.mode).toString();
    config.channelCount = options.value(QStringLiteral("channels"), config.channelCount).toInt();
    config.chargerLabel = options.value(QStringLiteral("label"), config.chargerLabel).toString();
    config.echoNotifications = options.value(QStringLiteral("echo"), false).toBool();
    config.spectrumIntervalMs =
        options.value(QStringLiteral("spectrumInterval"), config.spectrumIntervalMs).toInt();
    config.slowSweepRx = options.value(QStringLiteral("slowSweepRx")).toString();
    config.slowSweepFactor = options.value(QStringLiteral("slowSweepFactor"), 1).toInt();
    config.bodyWalkTest = options.value(QStringLiteral("bodyWalkTest"), config.bodyWalkTest).toBool();
    config.walkTestIntervalMs =
        options.value(QStringLiteral("walkTestInterval"), config.walkTestIntervalMs).toInt();
    config.notifyChanges = options.value(QStringLiteral("echoOnChange"), false).toBool();
    // The option says accept, the field says refuse, hence the negation. Without the option,
    // frequencies off the grid are refused.
    config.refuseOffGrid = !options.value(QStringLiteral("acceptOffGrid"), false).toBool();
    // Only "unanswered" changes anything; any other text, "refuse" included, leaves the
    // configuration's default.
    if (options.value(QStringLiteral("offMode")).toString() == QLatin1String("unanswered"))
        config.offMode = EmulatorOffMode::Unanswered;
    config.seed = options.value(QStringLiteral("seed"), config.seed).toUInt();
    config.latencyMinMs = options.value(QStringLiteral("latencyMin"), 0).toInt();
    // Falls back to the minimum, so latencyMin 40 alone means a steady 40 ms, not a range from 40
    // down to 0.
    config.latencyMaxMs = options.value(QStringLiteral("latencyMax"), config.latencyMinMs).toInt();
    config.udpLossPercent = options.value(QStringLiteral("udpLoss"), 0).toInt();
    config.udpReorderPercent = options.value(QStringLiteral("udpReorder"), 0).toInt();
    config.multicastPort = m_notificationPort;
    config.ssdpMode = EmulatorSsdpMode::Multicast;
    config.ssdpPort = m_ssdpPort;
    config.announcePort = m_announcePort;

    auto unit = std::make_unique<Unit>();
    unit->config = config;
    unit->device = std::make_unique<DeviceEmulator>(config);
    // Old and new unit share one address, so the old one must let go of it before the new one
    // starts. Being switched off is not enough: in the "unanswered" mode it still takes
    // connections.
    if (replaced)
        replaced->device->stop();
    // If this fails, the new unit is dropped and the replaced one stays in m_units, stopped, still
    // reachable under its address.
    if (!unit->device->start()) {
        m_lastError = unit->device->errorString();
        emit unitsChanged();
        return QString();
    }
    unit->running = true;
    unit->device->sendSsdpAlive();
    if (replaced) {
        // The unit it replaces is gone: its address names the new one.
        for (auto it = m_units.begin(); it != m_units.end(); ++it) {
            // Erasing destroys the old Unit, so neither the iterator nor the replaced pointer may
            // be used afterwards; the break sees to that. Left in the list, the old entry would be
            // the first match in find() and hide the new unit.
            if (it->get() == replaced) {
                m_units.erase(it);
                break;
            }
        }
    }
    // unit is empty after the move, which is why the address returned below comes from the local
    // config.
    m_units.push_back(std::move(unit));
    emit unitsChanged();
    return config.address;
}

// The entry stays in m_units: the address is still listed and can be given to restart(),
// switchOn() or, as inPlaceOf, to start().
void JourneyEmulator::stop(const QString &unit)
{
    if (Unit *u = find(unit)) {
        u->device->stop();
        u->running = false;
    }
}

// Builds a new device from the stored configuration, so what the old object held, such as its
// received lines, goes with it. switchOn() is the call that keeps the object.
bool JourneyEmulator::restart(const QString &unit)
{
    Unit *u = find(unit);
    if (!u)
        return false;
    u->device->stop();
    u->device = std::make_unique<DeviceEmulator>(u->config);
    u->running = u->device->start();
    if (!u->running) {
        m_lastError = u->device->errorString();
        return false;
    }
    u->device->sendSsdpAlive();
    return true;
}

// Old addresses name nothing after this, and pointers from find() or device() are dead.
void JourneyEmulator::stopAll()
{
    for (const auto &u : m_units)
        u->device->stop();
    m_units.clear();
    emit unitsChanged();
}

void JourneyEmulator::announce(const QString &unit)
{
    if (DeviceEmulator *d = device(unit))
        d->sendSsdpAlive();
}

QString JourneyEmulator::model(const QString &unit) const
{
    Unit *u = find(unit);
    return u ? u->config.modelName : QString();
}

// An unknown unit counts as not running, without a warning.
bool JourneyEmulator::isRunning(const QString &unit) const
{
    Unit *u = find(unit);
    return u && u->running;
}

QStringList JourneyEmulator::received(const QString &unit) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->receivedTexts() : QStringList();
}

QStringList JourneyEmulator::receivedWords(const QString &unit) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->receivedWords() : QStringList();
}

// Compares the whole word, case included, and returns one text per matching line with its
// parameters unsplit.
QStringList JourneyEmulator::sent(const QString &unit, const QString &word) const
{
    QStringList result;
    if (DeviceEmulator *d = device(unit)) {
        for (const DeviceEmulator::ReceivedLine &line : d->receivedLines()) {
            if (line.word == word)
                result << line.params;
        }
    }
    return result;
}

// The time is passed as a double, the number type of QML; milliseconds since the epoch are far
// below 2^53, so none are lost.
QVariantList JourneyEmulator::sentAt(const QString &unit, const QString &word) const
{
    QVariantList result;
    if (DeviceEmulator *d = device(unit)) {
        for (const DeviceEmulator::ReceivedLine &line : d->receivedLines()) {
            if (line.word == word)
                result << QVariantMap{{QStringLiteral("at"), double(line.msecsSinceEpoch)},
                                      {QStringLiteral("params"), line.params}};
        }
    }
    return result;
}

int JourneyEmulator::count(const QString &unit, const QString &word) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->receivedCount(word) : 0;
}

void JourneyEmulator::clearReceived(const QString &unit)
{
    if (DeviceEmulator *d = device(unit))
        d->clearReceived();
}

// An unknown unit gives an empty list. The readers below take their field with value(), which
// returns an empty text past the end, so they need no check of their own.
QStringList JourneyEmulator::answer(const QString &unit, const QString &word, const QString &param) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->answer(word, param) : QStringList();
}

void JourneyEmulator::setAnswer(const QString &unit, const QString &word, const QString &param,
                                const QStringList &values)
{
    if (DeviceEmulator *d = device(unit))
        d->setAnswerOnUnit(word, param, values);
}

// The second value of the answer, unconverted; empty when the answer is shorter.
QString JourneyEmulator::frequency(const QString &unit, int channel) const
{
    return answer(unit, QStringLiteral("gprrx"), QString::number(channel)).value(1);
}

QString JourneyEmulator::channelName(const QString &unit, int channel) const
{
    return unquoted(answer(unit, QStringLiteral("gprch"), QString::number(channel)).value(1));
}

QString JourneyEmulator::chargerLabel(const QString &unit) const
{
    return unquoted(answer(unit, QStringLiteral("gnmlb")).value(0));
}

int JourneyEmulator::levelInterval(const QString &unit) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->levelIntervalTenths() : 0;
}

bool JourneyEmulator::isMuted(const QString &unit, int channel) const
{
    DeviceEmulator *d = device(unit);
    return d && d->isMuted(QString::number(channel));
}

bool JourneyEmulator::isLocked(const QString &unit, int channel) const
{
    const DeviceEmulator *d = device(unit);
    return d && d->isLocked(QString::number(channel));
}

// Positions beyond the block's end are left out rather than reported as 0: a block of 20 values
// has no lock (20), rfPower (22) or battery (25). For an unknown unit the block is empty, so no
// key passes. Flags come back as 0 or 1, not as bool.
QVariantMap JourneyEmulator::levels(const QString &unit, int channel) const
{
    QVariantMap result;
    DeviceEmulator *d = device(unit);
    const QStringList block = d ? d->levelBlock(QString::number(channel)) : QStringList();
    for (auto it = kLevelFields.cbegin(); it != kLevelFields.cend(); ++it) {
        if (it.value() < block.size())
            result.insert(it.key(), block.at(it.value()).toInt());
    }
    return result;
}

QString JourneyEmulator::ledState(const QString &unit, const QString &part) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->ledState(part) : QString();
}

// Each key is applied on its own, so an unknown name is warned about and skipped while the rest
// still take effect. {mute: true, battery: 3} writes "3" to position 25 and "1" to position 8.
void JourneyEmulator::setLevels(const QString &unit, int channel, const QVariantMap &levels)
{
    DeviceEmulator *d = device(unit);
    if (!d)
        return;
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        // The fallback is -1 because 0 could be mistaken for a position in the block.
        const int index = kLevelFields.value(it.key(), -1);
        if (index < 0) {
            qWarning("emulator: no level value %s", qPrintable(it.key()));
            continue;
        }
        d->setLevelFieldOnUnit(QString::number(channel), index, levelText(it.value()));
    }
}

// Like setBattery() and setRf(), a shorthand for one setLevels() key. The value stays fixed until
// setLevels() gets null for that key; passing false fixes it at 0.
void JourneyEmulator::setMuted(const QString &unit, int channel, bool muted)
{
    setLevels(unit, channel, {{QStringLiteral("mute"), muted}});
}

void JourneyEmulator::setBattery(const QString &unit, int channel, int bars)
{
    setLevels(unit, channel, {{QStringLiteral("battery"), bars}});
}

void JourneyEmulator::setRf(const QString &unit, int channel, bool on)
{
    setLevels(unit, channel, {{QStringLiteral("rfPower"), on}});
}

void JourneyEmulator::notify(const QString &unit, const QString &word, const QStringList &values)
{
    if (DeviceEmulator *d = device(unit))
        d->sendNotification(word, values);
}

// Sets one fault per word in kWriteWords, so a command whose word is not in that list is answered
// as before. A count of -1 refuses without end; 0 ends the refusal.
void JourneyEmulator::refuseWrites(const QString &unit, bool refuse, int code)
{
    DeviceEmulator *d = device(unit);
    if (!d)
        return;
    for (const QString &word : kWriteWords)
        d->setFault(word, DeviceEmulator::Fault::nak(code), refuse ? -1 : 0);
}

// paramsStart is a plain text prefix, so a channel needs its comma: "2" would also match
// parameters that begin with "20,".
void JourneyEmulator::refuseWord(const QString &unit, const QString &word, int code, int times,
                                 const QString &paramsStart)
{
    if (DeviceEmulator *d = device(unit))
        d->setFault(word, DeviceEmulator::Fault::nak(code).onlyFor(paramsStart), times);
}

void JourneyEmulator::silenceWord(const QString &unit, const QString &word, int times)
{
    if (DeviceEmulator *d = device(unit))
        d->setFault(word, DeviceEmulator::Fault::silent(), times);
}

// The sender sees success although the setting keeps its old value, which answer() still shows.
void JourneyEmulator::ignoreWord(const QString &unit, const QString &word, int times)
{
    if (DeviceEmulator *d = device(unit))
        d->setFault(word, DeviceEmulator::Fault::ack(), times);
}

void JourneyEmulator::resetOnWord(const QString &unit, const QString &word, int times)
{
    if (DeviceEmulator *d = device(unit))
        d->setFault(word, DeviceEmulator::Fault::closeBeforeReply(), times);
}

void JourneyEmulator::delayWord(const QString &unit, const QString &word, int ms, const QString &paramsStart,
                                int times)
{
    if (DeviceEmulator *d = device(unit))
        d->setFault(word, DeviceEmulator::Fault::delay(ms).onlyFor(paramsStart), times);
}

void JourneyEmulator::clearFaults(const QString &unit)
{
    if (DeviceEmulator *d = device(unit))
        d->clearFaults();
}

void JourneyEmulator::setSilent(const QString &unit, bool silent)
{
    if (DeviceEmulator *d = device(unit))
        d->setSilent(silent);
}

void JourneyEmulator::delayAnswers(const QString &unit, int ms)
{
    if (DeviceEmulator *d = device(unit))
        d->setAnswerDelay(ms);
}

// Uses the given mode for this one switch-off. An unknown mode is logged, and the unit then goes
// off in its configured way.
void JourneyEmulator::switchOff(const QString &unit, const QString &mode)
{
    Unit *u = find(unit);
    if (!u)
        return;
    if (mode == QLatin1String("unanswered") || mode == QLatin1String("refuse")) {
        // The device's mode is changed, powerOff() acts on it, and then the configured mode is put
        // back, so a later switchOff() without a mode is not affected by this one. The three steps
        // must stay in this order.
        u->device->setOffMode(mode == QLatin1String("refuse") ? EmulatorOffMode::Refuse
                                                              : EmulatorOffMode::Unanswered);
        u->device->powerOff();
        u->device->setOffMode(u->config.offMode);
    } else {
        if (!mode.isEmpty())
            qWarning("emulator: no off mode %s", qPrintable(mode));
        u->device->powerOff();
    }
    u->running = false;
}

void JourneyEmulator::setEchoOnChange(const QString &unit, bool on)
{
    if (DeviceEmulator *d = device(unit))
        d->setNotifyChanges(on);
}

// The device's setter has the opposite sense, so accepting means not refusing.
void JourneyEmulator::setAcceptOffGrid(const QString &unit, bool accept)
{
    if (DeviceEmulator *d = device(unit))
        d->setRefuseOffGrid(!accept);
}

void JourneyEmulator::setLatency(const QString &unit, int minMs, int maxMs)
{
    if (DeviceEmulator *d = device(unit))
        d->setLatency(minMs, maxMs);
}

void JourneyEmulator::setUdpFaults(const QString &unit, int lossPercent, int reorderPercent)
{
    if (DeviceEmulator *d = device(unit))
        d->setUdpFaults(lossPercent, reorderPercent);
}

int JourneyEmulator::udpLost(const QString &unit) const
{
    DeviceEmulator *d = device(unit);
    return d ? d->udpLost() : 0;
}

void JourneyEmulator::setTemperature(const QString &unit, int level)
{
    if (DeviceEmulator *d = device(unit))
        d->setTemperatureWarning(level);
}

bool JourneyEmulator::setInterference(const QString &unit, int channel, bool low, bool high)
{
    DeviceEmulator *d = device(unit);
    return d && d->setInterference(QString::number(channel), low, high);
}

void JourneyEmulator::setAntennaOverload(const QString &unit, int antenna, bool overload)
{
    if (DeviceEmulator *d = device(unit))
        d->setAntennaOverload(antenna, overload);
}

bool JourneyEmulator::actuateBackup(const QString &unit, int channel, double hz)
{
    DeviceEmulator *d = device(unit);
    return d && d->actuateBackup(QString::number(channel), qint64(hz));
}

// Starts the same device object that switchOff() or stop() left, unlike restart(). It is announced
// only once it has started, so discovery does not lead to an address that failed to come up.
bool JourneyEmulator::switchOn(const QString &unit)
{
    Unit *u = find(unit);
    if (!u)
        return false;
    u->running = u->device->start();
    if (!u->running) {
        m_lastError = u->device->errorString();
        return false;
    }
    u->device->sendSsdpAlive();
    return true;
}

void JourneyEmulator::reboot(const QString &unit)
{
    if (DeviceEmulator *d = device(unit))
        d->reboot();
}

// On failure the stored configuration is untouched and the unit keeps its old name, but the
// address drawn is used up.
QString JourneyEmulator::moveTo(const QString &unit)
{
    Unit *u = find(unit);
    if (!u)
        return QString();
    const QString address = nextAddress();
    if (!u->device->moveTo(address)) {
        m_lastError = u->device->errorString();
        return QString();
    }
    // Restarts later bring it back here, as the same unit.
    u->config = u->device->config();
    // The fifth value of the gnetw answer is the MAC address the unit reports, the same field
    // identity() reads. Storing it pins the address for a later restart().
    u->config.macAddress = u->device->answer(QStringLiteral("gnetw")).value(4);
    u->running = true;
    // Sent after config is replaced, because units() reads the addresses from there. The old
    // address no longer finds this unit.
    emit unitsChanged();
    return address;
}

// Reads the device's present configuration, not the stored copy. The friendly name comes last
// because it may hold spaces, as the one start() builds for inPlaceOf does, so a reader splitting
// the text must take all from the fourth field on as the name.
QString JourneyEmulator::identity(const QString &unit) const
{
    DeviceEmulator *d = device(unit);
    if (!d)
        return QString();
    const EmulatorConfig config = d->config();
    const QString mac = d->answer(QStringLiteral("gnetw")).value(4);
    return QStringList{mac, mac, d->udn(), config.friendlyName}.join(QLatin1Char(' '));
}
