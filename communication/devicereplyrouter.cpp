/*
 * Matches the controller's answer signals to the replies that callers wait for. expect queues an
 * entry per address, in order of registration, and connects the signal for its word; deliverAnswer
 * packs a signal into a Reply, and deliver finds the entry it answers and treats the older ones as
 * refused. Time-outs, refusals and dropAddress end entries without an answer. Each of these paths
 * first removes the entries, lowers the word counts and releases idle connections, and only then
 * runs callbacks, so a callback that calls expect again meets consistent state.
 */
#include "devicereplyrouter.h"

#include "common/trace.h"
#include "connectioncontroller.h"
#include "tcpchannel.h"

#include <QSet>

#include <algorithm>

namespace {
using CC = ConnectionController;
// Key of the connection to commandUnanswered (words are never empty or start with '#').
const QString UnansweredKey = QStringLiteral("#unanswered");
} // namespace

DeviceReplyRouter::DeviceReplyRouter(QObject *parent)
    : QObject(parent)
{}

DeviceReplyRouter::~DeviceReplyRouter()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
}

void DeviceReplyRouter::setController(ConnectionController *controller)
{
    // The old connections go first, so no late answer of the previous controller can reach entries
    // registered for the new one. Pending entries are discarded without running their dropped
    // handlers.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_pending.clear();
    m_pendingByWord.clear();
    m_controller = controller;
}

QString DeviceReplyRouter::normalizedAddress(const QString &address)
{
    return address.trimmed().toLower();
}

// Makes numeric keys compare by value and others without regard to case: "01" and " 1 " both
// become "1", while "Ab" becomes "ab". An empty key is no number and stays empty.
QString DeviceReplyRouter::normalizedKey(const QString &key)
{
    const QString text = key.trimmed().toLower();
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? QString::number(number) : text;
}

// For these words the first value of a reply is compared with the key, so several requests with
// the same word can wait side by side at one address.
bool DeviceReplyRouter::isKeyed(const QString &word)
{
    static const QSet<QString> keyed{QStringLiteral("gprch"), QStringLiteral("gprrx"),
                                     QStringLiteral("gprad"), QStringLiteral("gprtx"),
                                     QStringLiteral("gprgr")};
    return keyed.contains(word);
}

void DeviceReplyRouter::expect(const QString &address, const QString &word, const QString &key,
                               QObject *context, Handler handler, DropHandler dropped)
{
    // Without a controller nothing is queued, and neither handler will ever run.
    if (!m_controller)
        return;
    Entry entry;
    entry.word = word;
    // A key given with any other word is discarded here, because deliver lets an entry with an
    // empty key match every reply to its word.
    entry.key = isKeyed(word) ? normalizedKey(key) : QString();
    entry.context = context;
    entry.handler = std::move(handler);
    entry.dropped = std::move(dropped);
    // onTimeout compares this number with firstKept to tell a command the connection dropped from
    // one queued later.
    entry.command = m_controller->nextCommandNumber(address);
    m_pending[normalizedAddress(address)].append(entry);
    ++m_pendingByWord[word];
    ensureConnected(word);
    // The empty word stands for the time-out signal, and asking for it also connects
    // commandUnanswered.
    ensureConnected(QString());
}

int DeviceReplyRouter::pendingCount(const QString &address, const QString &word) const
{
    // An empty word counts all entries of the list, and an empty address below sums over all
    // devices.
    const auto countOf = [&word](const QList<Entry> &entries) {
        if (word.isEmpty())
            return int(entries.size());
        return int(std::count_if(entries.cbegin(), entries.cend(),
                                 [&word](const Entry &entry) { return entry.word == word; }));
    };
    // value() yields an empty list for an unknown address without adding it to m_pending.
    if (!address.isEmpty())
        return countOf(m_pending.value(normalizedAddress(address)));
    int count = 0;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        count += countOf(it.value());
    return count;
}

// The list must already be out of m_pending, since a handler may register new entries while this
// loop runs. Entries without a context or a dropped handler are passed over.
void DeviceReplyRouter::runDropped(const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (entry.dropped && entry.context)
            entry.dropped();
    }
}

void DeviceReplyRouter::runTimedOut(const QList<Entry> &entries, int firstUnsent)
{
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        if (!entry.dropped || !entry.context)
            continue;
        // Holds only while this entry's handler runs: true if its command never went out, which is
        // the case from index firstUnsent on. It is cleared after the loop so that drops from
        // other causes do not read a stale value.
        m_dropUnsent = i >= firstUnsent;
        entry.dropped();
    }
    m_dropUnsent = false;
}

// count must not exceed the size of the list. The iterator may be erased here, so callers must not
// use it, or a reference to its list, after the call.
QList<DeviceReplyRouter::Entry> DeviceReplyRouter::takeFirst(Pending::iterator it, int count)
{
    // The address's first count pending replies; the address goes with its
    // last one, and so do the connections nobody waits on any more.
    QList<Entry> &entries = it.value();
    const QList<Entry> taken = entries.mid(0, count);
    entries.erase(entries.begin(), entries.begin() + count);
    if (entries.isEmpty())
        m_pending.erase(it);
    // The counts have to fall first, since a connection is kept for as long as its word is
    // counted.
    forgetPending(taken);
    releaseUnusedConnections();
    return taken;
}

void DeviceReplyRouter::dropAddress(const QString &address)
{
    // For an unknown address take() gives an empty list, and no handler runs.
    const QList<Entry> entries = m_pending.take(normalizedAddress(address));
    forgetPending(entries);
    releaseUnusedConnections();
    runDropped(entries);
}

void DeviceReplyRouter::deliver(const Reply &reply)
{
    const QString address = normalizedAddress(reply.address);
    auto it = m_pending.find(address);
    if (it == m_pending.end())
        return;
    QList<Entry> &entries = it.value();
    // value(0) gives an empty string when the reply carries no values, so such a reply matches
    // only an entry whose key is empty too.
    const QString key = isKeyed(reply.word) ? normalizedKey(reply.values.value(0)) : QString();
    int index = -1;
    for (int i = 0; i < entries.size(); ++i) {
        // The oldest match wins. With gveri, gprch key 1 and gprch key 2 pending, a gprch reply
        // whose first value is "02" stops at index 2; the two entries before it then count as
        // refused.
        if (entries.at(i).word == reply.word && (entries.at(i).key.isEmpty() || entries.at(i).key == key)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return; // nobody here waits for it: a late or foreign reply

    // The commands sent before this one are finished: they were refused.
    QList<Entry> refused = takeFirst(it, index + 1);
    // Once the last entry is taken off, refused holds just the older ones. Their handlers run
    // before the answered one, which keeps the order of registration.
    const Entry answered = refused.takeLast();

    for (const Entry &entry : refused)
        SPL_TRACE << "no answer to " << entry.word << " " << entry.key << " from " << reply.address;
    runDropped(refused);
    if (answered.context && answered.handler)
        answered.handler(reply);
}

// Common end of the lambdas in ensureConnected: whatever shape a signal has, deliver sees the same
// Reply.
void DeviceReplyRouter::deliverAnswer(const QString &address, const QString &word,
                                      const QList<QString> &values, bool success, const QString &errorCode)
{
    Reply reply;
    reply.address = address;
    reply.word = word;
    reply.values = values;
    reply.success = success;
    reply.errorCode = errorCode;
    deliver(reply);
}

void DeviceReplyRouter::onTimeout(const QString &address, const QString &word, int reason, bool failsRequest,
                                  quint64 firstKept)
{
    Q_UNUSED(failsRequest)
    auto it = m_pending.find(normalizedAddress(address));
    if (it == m_pending.end())
        return;
    // Only the commands the connection dropped: one queued after that is
    // still on its way.
    QList<Entry> &entries = it.value();
    int count = 0;
    // Entries stand in order of registration, so the scan stops at the first one to keep. With
    // commands 5, 6 and 7 and firstKept 7, count is 2 and command 7 stays pending.
    while (count < entries.size() && entries.at(count).command < firstKept)
        ++count;
    if (count == 0)
        return;
    const QList<Entry> dropped = takeFirst(it, count);
    SPL_TRACE << address << " did not answer " << word << " (reason " << reason << "); " << dropped.size()
              << " pending replies dropped";
    // The device answers one command at a time: only the one it left
    // unanswered went out (the oldest of its word); those queued behind it
    // were never sent, and nothing was when no connection could be made.
    int firstUnsent = 0;
    // Dropped gstch, gprch, gveri with word gprch give firstUnsent 2, so only gveri is reported as
    // unsent. After ConnectFailed the loop does not run and firstUnsent stays 0, which marks all
    // of them; the same holds when no dropped entry has the word.
    for (int i = 0; reason != TcpChannel::ConnectFailed && i < dropped.size(); ++i) {
        if (dropped.at(i).word == word) {
            firstUnsent = i + 1;
            break;
        }
    }
    runTimedOut(dropped, firstUnsent);
}

// The signal names the word but no key, so with several entries of the same word the oldest is
// taken as the refused one.
void DeviceReplyRouter::onUnanswered(const QString &address, const QString &word, const QString &code)
{
    auto it = m_pending.find(normalizedAddress(address));
    if (it == m_pending.end())
        return;
    QList<Entry> &entries = it.value();
    int index = -1;
    for (int i = 0; i < entries.size() && index < 0; ++i) {
        if (entries.at(i).word == word)
            index = i;
    }
    if (index < 0)
        return;
    // This command and those sent before it will not be answered any more.
    const QList<Entry> finished = takeFirst(it, index + 1);
    SPL_TRACE << address << " refused " << word << " (\"" << code << "\"); " << finished.size()
              << " pending replies dropped";
    // The refused entry is dropped together with the older ones; its answer handler is not called.
    runDropped(finished);
}

// Undoes the increment that expect made for each entry. A word whose count reaches zero is erased,
// because releaseUnusedConnections tests for presence and not for the number.
void DeviceReplyRouter::forgetPending(const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        auto it = m_pendingByWord.find(entry.word);
        if (it != m_pendingByWord.end() && --it.value() <= 0)
            m_pendingByWord.erase(it);
    }
}

void DeviceReplyRouter::releaseUnusedConnections()
{
    // From the counts of the pending words: a walk over every pending entry
    // at each reply took the main thread for long with many units talking.
    const bool nothingPending = m_pendingByWord.isEmpty();
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        // The two watch connections belong to no single word, so they stay until nothing at all is
        // pending; an answer connection goes as soon as its own word is no longer counted.
        const bool timeout = it.key().isEmpty() || it.key() == UnansweredKey;
        if ((timeout && nothingPending) || (!timeout && !m_pendingByWord.contains(it.key()))) {
            QObject::disconnect(it.value());
            // erase() returns the next element, so the iterator is advanced only in the other
            // branch.
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
}

// Connects at most once per word, however many entries wait for it; a second connection would
// deliver each reply twice, and the second delivery could consume another entry of that word.
void DeviceReplyRouter::ensureConnected(const QString &word)
{
    // Replies that reach no answer signal (a busy device, a refused query) come
    // with the time-out: both are watched while anything is pending.
    if (word.isEmpty() && m_controller && !m_connections.contains(UnansweredKey))
        m_connections.insert(UnansweredKey, connect(m_controller, &CC::commandUnanswered, this,
                                                    &DeviceReplyRouter::onUnanswered));
    if (!m_controller || m_connections.contains(word))
        return;
    CC *c = m_controller;
    // The answer signals carry a reply in one of four shapes.
    auto list = [this, word](const QString &ip, const QList<QString> &values) {
        // The signals carry the address but not the word, so each lambda holds its own copy of the
        // word, which has to outlive this call.
        deliverAnswer(ip, word, values);
    };
    auto one = [this, word](const QString &ip, const QString &value) {
        deliverAnswer(ip, word, {value});
    };
    auto four = [this, word](const QString &ip, const QString &a, const QString &b, const QString &d,
                             const QString &e) {
        // The order of the signal's arguments is kept, so the first one is the value that deliver
        // compares with the key of gprrx and gprad.
        deliverAnswer(ip, word, {a, b, d, e});
    };
    auto result = [this, word](const QString &ip, bool success, const QString &code) {
        // These signals bring a success flag and a code instead of values, so the reply's value
        // list is empty.
        deliverAnswer(ip, word, {}, success, code);
    };

    // Stays invalid unless a branch below connects a signal.
    QMetaObject::Connection connection;
    if (word.isEmpty())
        connection = connect(c, &CC::tcpResponseTimeout, this, &DeviceReplyRouter::onTimeout);
    else if (word == QLatin1String("gprmi"))
        connection = connect(c, &CC::responseGetModelParameterInfo, this, list);
    else if (word == QLatin1String("gnetw"))
        connection = connect(c, &CC::responseGetNetworkSetting, this, list);
    else if (word == QLatin1String("gstch"))
        connection = connect(c, &CC::responseGetCHStatus, this, list);
    else if (word == QLatin1String("gveri"))
        connection = connect(c, &CC::responseGetVersionInfo, this, list);
    else if (word == QLatin1String("gprch"))
        connection = connect(c, &CC::responseGetCHParameterSetting, this, list);
    else if (word == QLatin1String("gprcm"))
        connection = connect(c, &CC::responseGetCommonParameterSetting, this, four);
    else if (word == QLatin1String("gprrx"))
        connection = connect(c, &CC::responseGetReceivingParameterSetting, this, four);
    else if (word == QLatin1String("gprad"))
        connection = connect(c, &CC::responseGetAudioParameterSetting, this, four);
    else if (word == QLatin1String("gprtx"))
        connection = connect(c, &CC::responseGetTXSettingParameter, this, list);
    else if (word == QLatin1String("gprgr"))
        connection = connect(c, &CC::responseGetGroupParameterSetting, this, list);
    else if (word == QLatin1String("garlv"))
        connection = connect(c, &CC::responseGetLevel, this, list);
    else if (word == QLatin1String("gilog"))
        connection = connect(c, &CC::responseGetLogSetting, this, one);
    else if (word == QLatin1String("gschg"))
        connection = connect(c, &CC::responseGetChargerStatus, this, list);
    else if (word == QLatin1String("gnmlb"))
        connection = connect(c, &CC::responseGetChargerLabelName, this, list);
    else if (word == QLatin1String("sprch"))
        connection = connect(c, &CC::responseChangeCHParameterSetting, this, result);
    else if (word == QLatin1String("sprrx"))
        connection = connect(c, &CC::responseChangeReceivingParametersSetting, this, result);
    else if (word == QLatin1String("sprgr"))
        connection = connect(c, &CC::responseChangeGroupParameterSetting, this, result);
    else if (word == QLatin1String("sprtx"))
        connection = connect(c, &CC::responseChangeTXSettingParameter, this, result);
    else if (word == QLatin1String("sprad"))
        connection = connect(c, &CC::responseChangeAudioParameterSetting, this, result);
    else if (word == QLatin1String("sprcm"))
        connection = connect(c, &CC::responseChangeCommonParameterSettings, this, result);
    else if (word == QLatin1String("snmlb"))
        connection = connect(c, &CC::responseChangeChargerLabelName, this, result);
    else if (word == QLatin1String("silog"))
        connection = connect(c, &CC::responseChangeLogSetting, this, result);
    else if (word == QLatin1String("snetw"))
        connection = connect(c, &CC::responseChangeNetworkSetting, this, result);
    else if (word == QLatin1String("rrbot"))
        connection = connect(c, &CC::responseRequestRestartRequest, this, result);
    else if (word == QLatin1String("sitlv"))
        connection = connect(c, &CC::responseChangeLevelNotify, this, result);
    else if (word == QLatin1String("rdflp"))
        connection = connect(c, &CC::responseRequestIdentity, this, result);
    else if (word == QLatin1String("rmute"))
        connection = connect(c, &CC::responseRequestMute, this, result);
    else if (word == QLatin1String("ruloc"))
        connection = connect(c, &CC::responseRequestUILock, this, result);
    else if (word == QLatin1String("rspan"))
        connection = connect(c, &CC::responseRequestStartSpectrumAnalyzer, this, result);
    else
        SPL_TRACE << "no reply signal for " << word;
    // An unknown word is not stored, so it is looked up and traced again at the next expect. Its
    // entry still waits, and ends with a later reply from the address, a time-out, a refusal or
    // dropAddress.
    if (connection)
        m_connections.insert(word, connection);
}
