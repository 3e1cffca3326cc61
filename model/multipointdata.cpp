/*
 * Chooses which receiver of a group is heard and mutes the others by emitting timeoutChangeMute.
 * Level updates fill m_rssiTable, and a periodic pass reads it: with nobody chosen it takes the
 * strongest receiver at once, otherwise it mutes newcomers and checks whether a better receiver
 * should take over. Such a switch waits in m_pendingMuteTable until the second timer applies it,
 * and is dropped if its reason goes away. An empty ipAddress in m_currentRssi means that nobody is
 * chosen.
 */
#include "multipointdata.h"

#include "common/trace.h"

#include <QStringList>
#include <QTime>

#include <algorithm>

namespace {

// Clears a flag on every way out of a scope.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagGuard() { m_flag = false; }
    // A copy would clear the flag when it is destroyed, while the first guard is still in scope.
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

bool sameReceiver(const MultiPointData::rssiInfo_str &a, const MultiPointData::rssiInfo_str &b)
{
    return a.ipAddress == b.ipAddress && a.rx == b.rx;
}

} // namespace

MultiPointData::MultiPointData(QObject *parent)
    : QObject(parent)
{
    m_waitApplyMuteTimer.setSingleShot(true);
    m_waitApplyMuteTimer.setInterval(m_time);
    m_processRssiTimer.setInterval(ProcessIntervalMs);
    connect(&m_waitApplyMuteTimer, &MultiPointTimer::timeout, this, &MultiPointData::timerApplyRssi);
    connect(&m_processRssiTimer, &MultiPointTimer::timeout, this, &MultiPointData::timerProcessRssi);
}

MultiPointData::~MultiPointData()
{
    stopTimerProcessRssi();
    stopTimerWaitApplyMute();
}

// Trims and lower-cases both parts, so "HostA " with "RX1" and "hosta" with "rx1" share the key
// "hosta-rx1" and one table entry.
QString MultiPointData::rssiKey(const QString &ipAddress, const QString &rx)
{
    return ipAddress.trimmed().toLower() + QLatin1Char('-') + rx.trimmed().toLower();
}

QString MultiPointData::rssiKey(const rssiInfo_str &info)
{
    return rssiKey(info.ipAddress, info.rx);
}

void MultiPointData::setMPCode(int value)
{
    if (m_code == value)
        return;
    m_code = value;
    emit multiPointDataChanged();
}

void MultiPointData::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit multiPointDataChanged();
}

void MultiPointData::setColor(const QString &value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit multiPointDataChanged();
}

// The value -1.0 marks the entry as unused. The signal carries this object, unlike the plain
// change signal of the other setters.
void MultiPointData::setMPfrequence(double value)
{
    if (m_frequency == value)
        return;
    m_frequency = value;
    m_isUsed = value != -1.0;
    emit multiPointFrequenceChanged(this);
}

// Both timers need the same clock, or the wait before a switch would run on a different time from
// the passes.
void MultiPointData::setClock(MultiPointClock *clock)
{
    m_waitApplyMuteTimer.setClock(clock);
    m_processRssiTimer.setClock(clock);
}

void MultiPointData::trace(int line, const char *operation) const
{
    qCDebug(splTraceCategory).noquote().nospace()
        << "###MP#line=" << line << ",fun=" << operation << " mp=" << m_code << ' '
        << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

void MultiPointData::updateRssiInfo(const rssiInfo_str &info)
{
    if (m_isProcessing)
        return;
    const QString key = rssiKey(info);
    // A receiver that joins while another plays (one that left and came back
    // before a pass saw the group change, say) is muted by the next pass; the
    // one that plays goes on, and the ordinary rule may switch to it later.
    if (!m_rssiTable.contains(key) && !m_currentRssi.ipAddress.isEmpty() && key != rssiKey(m_currentRssi))
        m_newcomers.insert(key);
    m_rssiTable.insert(key, info);
}

// m_currentRssi is left alone while other receivers remain: the next pass finds the active one
// gone from the table and chooses again. Once the table is empty the passes stop until
// startTimerProcessRssi is called.
void MultiPointData::removeRssiInfo(const rssiInfo_str &info)
{
    const QString key = rssiKey(info);
    m_rssiTable.remove(key);
    m_newcomers.remove(key);
    // A switch scheduled with the receiver that left would mute or unmute an
    // output outside the group: it is dropped, the next pass decides again.
    if (m_pendingMuteTable.contains(key))
        stopTimerWaitApplyMute();
    if (m_rssiTable.isEmpty()) {
        stopTimerProcessRssi();
        stopTimerWaitApplyMute();
    }
}

void MultiPointData::clearRssiInfo()
{
    m_rssiTable.clear();
    m_newcomers.clear();
}

void MultiPointData::addPendingMute(const rssiInfo_str &info)
{
    m_pendingMuteTable.insert(rssiKey(info), info);
}

// Only a strictly higher level replaces the best so far, so a tie goes to the first key: levels
// 40, 55, 55 give the second record. An empty table gives a default record.
MultiPointData::rssiInfo_str MultiPointData::strongestRssiInfo() const
{
    rssiInfo_str best;
    auto it = m_rssiTable.cbegin();
    if (it == m_rssiTable.cend())
        return best;
    best = it.value();
    for (++it; it != m_rssiTable.cend(); ++it) {
        if (it.value().rssi > best.rssi)
            best = it.value();
    }
    return best;
}

// An unknown key gives a default record, which muteNewcomers recognises by its empty ipAddress.
MultiPointData::rssiInfo_str MultiPointData::findRssiInfo(const QString &key) const
{
    return m_rssiTable.value(key, rssiInfo_str());
}

void MultiPointData::resetCurrentRssiInfo()
{
    m_currentRssi = rssiInfo_str();
    // With nobody chosen, the next choice covers every receiver.
    m_newcomers.clear();
}

// Forgetting the current choice makes the first pass pick the strongest receiver and send a
// decision for each one.
void MultiPointData::startTimerProcessRssi()
{
    trace(__LINE__, "startTimerProcessRssi");
    resetCurrentRssiInfo();
    m_processRssiTimer.setInterval(ProcessIntervalMs);
    m_processRssiTimer.start();
}

void MultiPointData::stopTimerProcessRssi()
{
    trace(__LINE__, "stopTimerProcessRssi");
    resetCurrentRssiInfo();
    stopTimerWaitApplyMute();
    m_processRssiTimer.stop();
}

void MultiPointData::startTimerWaitApplyMute()
{
    trace(__LINE__, "startTimerWaitApplyMute");
    // Read again at each start, so a changed m_time applies to the next wait.
    m_waitApplyMuteTimer.setInterval(m_time);
    m_waitApplyMuteTimer.setSingleShot(true);
    m_waitApplyMuteTimer.start();
}

// The table is emptied with the timer because the other methods take a pending entry to mean that
// a switch is still waiting.
void MultiPointData::stopTimerWaitApplyMute()
{
    trace(__LINE__, "stopTimerWaitApplyMute");
    m_waitApplyMuteTimer.stop();
    m_pendingMuteTable.clear();
}

void MultiPointData::timerProcessRssi()
{
    // With fewer than two receivers there is nothing to choose between, so the choice and a
    // waiting switch are dropped.
    if (m_rssiTable.size() < 2) {
        if (!m_pendingMuteTable.isEmpty())
            stopTimerWaitApplyMute();
        resetCurrentRssiInfo();
        return;
    }
    if (m_isProcessing)
        return;

    // Level updates that arrive through our own emissions are dropped until the pass ends.
    FlagGuard processing(m_isProcessing);

    const rssiInfo_str current = m_currentRssi;
    if (!current.ipAddress.isEmpty() && !m_rssiTable.contains(rssiKey(current))) {
        // The active receiver left the group: choose again from the receivers that remain.
        stopTimerWaitApplyMute();
        resetCurrentRssiInfo();
    }

    if (m_currentRssi.ipAddress.isEmpty()) {
        chooseStrongest();
    } else {
        muteNewcomers();
        // Looks the receiver up again because m_currentRssi holds the level from when it was
        // chosen, not the latest one.
        considerSwitch(findRssiInfo(rssiKey(m_currentRssi)));
    }
}

void MultiPointData::muteNewcomers()
{
    // In key order, as every other decision.
    QStringList newcomers = m_newcomers.values();
    std::sort(newcomers.begin(), newcomers.end());
    // Emptied before the signals go out; the loop runs on its own sorted list, and a receiver
    // removed meanwhile is skipped.
    m_newcomers.clear();
    for (const QString &key : qAsConst(newcomers)) {
        const rssiInfo_str record = findRssiInfo(key);
        if (record.ipAddress.isEmpty() || sameReceiver(record, m_currentRssi))
            continue;
        rssiInfo_str decision = record;
        decision.mute = 1;
        emit timeoutChangeMute(decision);
    }
}

void MultiPointData::chooseStrongest()
{
    const rssiInfo_str best = strongestRssiInfo();
    // Iterate over a copy: a receiver of a decision may change the table.
    const QMap<QString, rssiInfo_str> table = m_rssiTable;
    for (const rssiInfo_str &record : table) {
        if (record.ipAddress.isEmpty())
            continue;
        rssiInfo_str decision = record;
        decision.mute = sameReceiver(record, best) ? 0 : 1;
        emit timeoutChangeMute(decision);
    }
    m_currentRssi = best;
    m_currentRssi.mute = 0;
}

// Schedules a switch only when the active level is at or below m_threshold and another receiver
// beats it by more than m_hysteresis. The margin keeps two similar levels from switching back and
// forth.
void MultiPointData::considerSwitch(const rssiInfo_str &active)
{
    if (active.rssi > m_threshold)
        return;

    rssiInfo_str excluded;
    bool hasExcluded = false;
    if (!m_pendingMuteTable.isEmpty()) {
        for (const rssiInfo_str &pending : qAsConst(m_pendingMuteTable)) {
            if (pending.mute == 0) {
                excluded = pending;
                hasExcluded = true;
                break;
            }
        }
        // Compares the level stored when the switch was scheduled with the active level now. With
        // a hysteresis of 6, a target stored at 50 keeps waiting while the active is at 42 (8
        // apart); at 45 (5 apart) the switch is dropped and that target is passed over for the
        // rest of this call.
        if (hasExcluded && excluded.rssi - active.rssi > m_hysteresis)
            return;
        stopTimerWaitApplyMute();
    }

    for (const rssiInfo_str &record : qAsConst(m_rssiTable)) {
        // The margin must be exceeded: with an active level of 30 and a hysteresis of 6, 36 is
        // skipped and 37 qualifies. The first match in key order is taken, not the strongest.
        if (record.rssi - active.rssi <= m_hysteresis)
            continue;
        if (sameReceiver(record, active) || (hasExcluded && sameReceiver(record, excluded)))
            continue;
        rssiInfo_str muteActive = active;
        muteActive.mute = 1;
        rssiInfo_str unmuteBetter = record;
        unmuteBetter.mute = 0;
        addPendingMute(muteActive);
        addPendingMute(unmuteBetter);
        startTimerWaitApplyMute();
        return;
    }
}

// Carries out the waiting switch. It loops over a copy because a slot may change the pending
// table, and sets m_currentRssi before emitting the unmute, so slots already find the new receiver
// as current.
void MultiPointData::timerApplyRssi()
{
    const QMap<QString, rssiInfo_str> pending = m_pendingMuteTable;
    for (const rssiInfo_str &record : pending) {
        if (record.mute == 0)
            m_currentRssi = record;
        emit timeoutChangeMute(record);
    }
    stopTimerWaitApplyMute();
}
