/*
 * Puts a device on a thread of its own and lets other threads use it through blocking calls. Apart
 * from construction, the public calls reach the device through run(), directly or by way of
 * receivedLines(): run() carries a small function to the device's thread and waits until it has
 * finished. Results come back in local variables the function fills, and keep their initial value
 * when there is no device. Neither the device nor a reference to its state is handed out, so its
 * data is touched on its own thread while that thread runs.
 */
#include "deviceemulator.h"

#include "emulateddevice.h"

#include "common/threadhandoff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

DeviceEmulator::DeviceEmulator(const EmulatorConfig &config, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_device(new EmulatedDevice(config))
{
    m_thread->setObjectName(QStringLiteral("emulator ") + config.address);
    // Qt cannot move an object that has a parent, so the device gets none here and the destructor
    // must delete it.
    m_device->moveToThread(m_thread);
    m_thread->start();
}

DeviceEmulator::~DeviceEmulator()
{
    // The device is deleted on its own thread, where its sockets and timers belong, so this needs
    // the event loop still running. Clearing the pointer makes a later run() do nothing.
    run([this] {
        delete m_device;
        m_device = nullptr;
    });
    m_thread->quit();
    // Destroying a QThread that is still running aborts the program, so the end of the thread is
    // awaited first.
    m_thread->wait();
    delete m_thread;
}

// Const so that the getters can use it too; it changes no member itself, though the function may
// change the device.
void DeviceEmulator::run(const std::function<void()> &function) const
{
    if (!m_device)
        return;
    // A blocking call from the device's own thread would wait for itself, and with the thread
    // stopped nobody would take the call; in both cases the function runs right here.
    if (QThread::currentThread() == m_thread || !m_thread->isRunning()) {
        function();
        return;
    }
    // What the function wrote on the device's thread is read here once the
    // call returns.
    const char done = 0;
    // Captures by reference are sound only because this call blocks until the function has run; a
    // plain queued connection would leave them dangling. Both hand-off calls must name the same
    // address, and the release must follow the function, so that its writes are covered.
    QMetaObject::invokeMethod(m_device, ThreadHandOff::handedOver([&function, &done] {
                                  function();
                                  ThreadHandOff::release(&done);
                              }),
                              Qt::BlockingQueuedConnection);
    ThreadHandOff::acquire(&done);
}

// A false result carries no reason; errorString() fetches it.
bool DeviceEmulator::start()
{
    bool ok = false;
    run([&] { ok = m_device->start(nullptr); });
    return ok;
}

void DeviceEmulator::stop()
{
    run([&] { m_device->stop(); });
}

void DeviceEmulator::powerOff()
{
    run([&] { m_device->powerOff(); });
}

void DeviceEmulator::reboot()
{
    run([&] { m_device->rebootNow(); });
}

bool DeviceEmulator::moveTo(const QString &address)
{
    bool ok = false;
    run([&] { ok = m_device->moveTo(address, nullptr); });
    return ok;
}

// A separate trip to the device's thread: it tells the last error at the time of this call, so
// read it before starting another operation.
QString DeviceEmulator::errorString() const
{
    QString error;
    run([&] { error = m_device->lastError(); });
    return error;
}

EmulatorConfig DeviceEmulator::config() const
{
    EmulatorConfig result;
    run([&] { result = m_device->config(); });
    return result;
}

// Asked of the device each time, since moveTo() and changeAddress() can change it. The thread's
// name keeps the address given at construction.
QString DeviceEmulator::address() const
{
    QString result;
    run([&] { result = m_device->address(); });
    return result;
}

quint16 DeviceEmulator::commandPort() const
{
    quint16 result = 0;
    run([&] { result = m_device->commandPort(); });
    return result;
}

quint16 DeviceEmulator::httpPort() const
{
    quint16 result = 0;
    run([&] { result = m_device->httpPort(); });
    return result;
}

quint16 DeviceEmulator::ssdpPort() const
{
    quint16 result = 0;
    run([&] { result = m_device->ssdpPort(); });
    return result;
}

QString DeviceEmulator::descriptionUrl() const
{
    QString result;
    run([&] { result = m_device->descriptionUrl(); });
    return result;
}

QString DeviceEmulator::udn() const
{
    QString result;
    run([&] { result = m_device->udn(); });
    return result;
}

// Returns only when the fault is set, so a command sent afterwards already meets it.
void DeviceEmulator::setFault(const QString &word, const Fault &fault, int count)
{
    run([&] { m_device->setFault(word, fault, count); });
}

void DeviceEmulator::clearFaults()
{
    run([&] { m_device->clearFaults(); });
}

void DeviceEmulator::setRefuseConnections(bool refuse)
{
    run([&] { m_device->setRefuseConnections(refuse); });
}

void DeviceEmulator::sendAliveFlood(int first, int count)
{
    run([&] { m_device->sendAliveFlood(first, count); });
}

void DeviceEmulator::setTcpFlood(bool flood)
{
    run([&] { m_device->setTcpFlood(flood); });
}

void DeviceEmulator::setSilent(bool silent)
{
    run([&] { m_device->setSilent(silent); });
}

bool DeviceEmulator::isSilent() const
{
    bool result = false;
    run([&] { result = m_device->isSilent(); });
    return result;
}

void DeviceEmulator::setAnswerDelay(int ms)
{
    run([&] { m_device->setAnswerDelay(ms); });
}

int DeviceEmulator::answerDelay() const
{
    int result = 0;
    run([&] { result = m_device->answerDelay(); });
    return result;
}

// Tells about the device, not the thread, which runs from construction on, even before start().
bool DeviceEmulator::isRunning() const
{
    bool result = false;
    run([&] { result = m_device->isRunning(); });
    return result;
}

// Copies the whole record in one call, so the caller gets a consistent snapshot while the device
// goes on receiving.
QList<DeviceEmulator::ReceivedLine> DeviceEmulator::receivedLines() const
{
    QList<ReceivedLine> result;
    run([&] { result = m_device->receivedLines(); });
    return result;
}

// Works on one snapshot, so it crosses to the device's thread once, not once per line.
QStringList DeviceEmulator::receivedTexts() const
{
    QStringList texts;
    const QList<ReceivedLine> lines = receivedLines();
    for (const ReceivedLine &line : lines)
        texts << line.line;
    return texts;
}

QStringList DeviceEmulator::receivedWords() const
{
    QStringList words;
    const QList<ReceivedLine> lines = receivedLines();
    for (const ReceivedLine &line : lines)
        words << line.word;
    return words;
}

// An empty word counts all lines; otherwise the word must match exactly, case included.
int DeviceEmulator::receivedCount(const QString &word) const
{
    if (word.isEmpty())
        return receivedLines().size();
    return receivedWords().count(word);
}

void DeviceEmulator::clearReceived()
{
    run([&] { m_device->clearReceived(); });
}

// The value of one moment: another connection may be accepted before the caller looks at it.
int DeviceEmulator::acceptedConnections() const
{
    int result = 0;
    run([&] { result = m_device->acceptedConnections(); });
    return result;
}

int DeviceEmulator::openConnections() const
{
    int result = 0;
    run([&] { result = m_device->openConnections(); });
    return result;
}

// Lines recorded earlier count too, so call clearReceived() first to wait for new ones. More than
// count lines also satisfy it, and a count of 0 does at once.
bool DeviceEmulator::waitForLines(int count, const QString &word, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // The count is checked before the deadline, so a timeout of 0 still succeeds when the lines
    // are already there.
    while (receivedCount(word) < count) {
        if (deadline.hasExpired())
            return false;
        // Keeps the caller's own sockets and timers working while it waits; without this a client
        // on the same thread could never send the awaited lines. Its slots may therefore run
        // inside this call.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() returns at once when nothing is pending; the short sleep keeps the loop
        // from taking a whole core.
        QThread::msleep(2);
    }
    return true;
}

// state() is called inside the function, so the reference it gives stays on the device's thread
// and only the list crosses over.
QStringList DeviceEmulator::answer(const QString &word, const QString &param) const
{
    QStringList result;
    run([&] { result = m_device->state().answer(word, param); });
    return result;
}

// Goes straight to the state, whereas setAnswerOnUnit() goes through the device, which can then
// notify the change. Use this one to set up a test quietly.
void DeviceEmulator::setAnswer(const QString &word, const QString &param, const QStringList &values)
{
    run([&] { m_device->state().setAnswer(word, param, values); });
}

void DeviceEmulator::setLevelField(const QString &rx, int index, const QString &value)
{
    run([&] { m_device->state().setLevelField(rx, index, value); });
}

// Asked of the device, not of its state, unlike the single-value getters that follow.
QStringList DeviceEmulator::levelBlock(const QString &rx) const
{
    QStringList result;
    run([&] { result = m_device->levelBlock(rx); });
    return result;
}

int DeviceEmulator::levelIntervalTenths() const
{
    int result = 0;
    run([&] { result = m_device->state().levelIntervalTenths(); });
    return result;
}

bool DeviceEmulator::isMuted(const QString &rx) const
{
    bool result = false;
    run([&] { result = m_device->state().isMuted(rx); });
    return result;
}

bool DeviceEmulator::isLocked(const QString &rx) const
{
    bool result = false;
    run([&] { result = m_device->state().isLocked(rx); });
    return result;
}

QString DeviceEmulator::ledState(const QString &unit) const
{
    QString result;
    run([&] { result = m_device->state().ledState(unit); });
    return result;
}

QStringList DeviceEmulator::pendingNetworkRecord() const
{
    QStringList result;
    run([&] { result = m_device->state().pendingNetwork(); });
    return result;
}

void DeviceEmulator::sendNotification(const QString &word, const QStringList &values)
{
    run([&] { m_device->sendNotification(word, values); });
}

// The defaults in the header pass empty strings, which stand for the device's own address and the
// configured target.
void DeviceEmulator::sendDatagram(const QByteArray &data, const QString &fromAddress, const QString &target)
{
    run([&] { m_device->sendDatagram(data, fromAddress, target); });
}

void DeviceEmulator::sendTcpLine(const QString &line)
{
    run([&] { m_device->sendTcpLine(line); });
}

void DeviceEmulator::sendSsdpAlive()
{
    run([&] { m_device->sendSsdpAlive(); });
}

void DeviceEmulator::sendSsdpByebye()
{
    run([&] { m_device->sendSsdpByebye(); });
}

void DeviceEmulator::setDescription(EmulatorDescription description)
{
    run([&] { m_device->setDescription(description); });
}

void DeviceEmulator::setDescriptionModelName(const QString &modelName)
{
    run([&] { m_device->setDescriptionModelName(modelName); });
}

// The caller is held until the device has finished the call, so address() asked afterwards gives
// the outcome.
bool DeviceEmulator::changeAddress(const QString &newAddress)
{
    bool ok = false;
    run([&] { ok = m_device->changeAddress(newAddress); });
    return ok;
}

int DeviceEmulator::descriptionRequests() const
{
    int result = 0;
    run([&] { result = m_device->descriptionRequests(); });
    return result;
}

int DeviceEmulator::searchRequests() const
{
    int result = 0;
    run([&] { result = m_device->searchRequests(); });
    return result;
}

void DeviceEmulator::setOffMode(EmulatorOffMode mode)
{
    run([&] { m_device->setOffMode(mode); });
}

bool DeviceEmulator::isUnanswered() const
{
    bool result = false;
    run([&] { result = m_device->isUnanswered(); });
    return result;
}

void DeviceEmulator::setLatency(int minMs, int maxMs)
{
    run([&] { m_device->setLatency(minMs, maxMs); });
}

void DeviceEmulator::setUdpFaults(int lossPercent, int reorderPercent)
{
    run([&] { m_device->setUdpFaults(lossPercent, reorderPercent); });
}

// Together with udpReordered() this lets a test tell a notification dropped on purpose from one
// its client missed.
int DeviceEmulator::udpLost() const
{
    int result = 0;
    run([&] { result = m_device->udpLost(); });
    return result;
}

int DeviceEmulator::udpReordered() const
{
    int result = 0;
    run([&] { result = m_device->udpReordered(); });
    return result;
}

void DeviceEmulator::setNotifyChanges(bool on)
{
    run([&] { m_device->setNotifyChanges(on); });
}

void DeviceEmulator::setRefuseOffGrid(bool refuse)
{
    run([&] { m_device->setRefuseOffGrid(refuse); });
}

void DeviceEmulator::setAnswerOnUnit(const QString &word, const QString &param, const QStringList &values)
{
    run([&] { m_device->setAnswerOnUnit(word, param, values); });
}

// The counterpart of setLevelField() that goes through the device, so that a changed value can be
// notified.
void DeviceEmulator::setLevelFieldOnUnit(const QString &rx, int index, const QString &value)
{
    run([&] { m_device->setLevelFieldOnUnit(rx, index, value); });
}

void DeviceEmulator::setTemperatureWarning(int level)
{
    run([&] { m_device->setTemperatureWarning(level); });
}

bool DeviceEmulator::setInterference(const QString &rx, bool low, bool high)
{
    bool ok = false;
    run([&] { ok = m_device->setInterference(rx, low, high); });
    return ok;
}

void DeviceEmulator::setAntennaOverload(int antenna, bool overload)
{
    run([&] { m_device->setAntennaOverload(antenna, overload); });
}

// False also when there is no device to ask, because ok then keeps its initial value.
bool DeviceEmulator::actuateBackup(const QString &rx, qint64 hz)
{
    bool ok = false;
    run([&] { ok = m_device->actuateBackup(rx, hz); });
    return ok;
}

// Subject to the losses and reordering of setUdpFaults(), so a test that needs the datagram to go
// out should use sendNotification().
void DeviceEmulator::sendUnitNotification(const QString &word, const QStringList &values)
{
    run([&] { m_device->sendUnitNotification(word, values); });
}
