/*
 * Searches for devices over SSDP, fetches their descriptions and keeps the list of those present.
 * Answers and announcements both pass through readDatagrams() and handleDatagram() to
 * handlePresence(), which refreshes a known device or starts a fetch; onReplyFinished() parses the
 * document and accept() reports the device. Byebyes and checkAbsence() end in remove(). m_known
 * and m_knownByLocation change together, as do m_waiting and m_waitingOrder. There are no locks:
 * once startWork() has run, everything belongs to the worker's thread, and shutdown() should run
 * there too. Errors are thrown as KtException and end in fail(), which reports them without ending
 * the run.
 */
#include "ktdevicefinderworker.h"

#include "ktlogging.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QUdpSocket>
#include <QXmlStreamReader>

namespace ktlib {

namespace {

// Longer datagrams are taken off the socket and dropped.
constexpr int kMaxDatagramBytes = 8192;
// What one answer takes in a socket's receive buffer (the datagram and the
// system's bookkeeping), and the most asked for that buffer.
constexpr int kBufferedAnswerBytes = 2048;
constexpr int kMaxSearchBufferBytes = 8 * 1024 * 1024;

// An IPv4 address mapped into IPv6 becomes the plain one, so that comparisons and texts see a
// single form. A true IPv6 address comes back as it was.
QHostAddress plainIPv4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

} // namespace

KtDeviceFinderWorker::KtDeviceFinderWorker(const KtDeviceFinderSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{}

KtDeviceFinderWorker::~KtDeviceFinderWorker()
{
    // After an earlier shutdown() this finds null pointers and empty maps, and does nothing more.
    shutdown();
}

void KtDeviceFinderWorker::fail(const KtException &error)
{
    qCDebug(lcKtFinder).noquote() << "KtDeviceFinder:" << error.message();
    emit errorOccurred(error.message());
}

void KtDeviceFinderWorker::tellLimit()
{
    if (m_limitTold)
        return;
    // Set before the signal and cleared only by startWork(), which makes it once a run.
    m_limitTold = true;
    emit deviceLimitReached(m_settings.maxKnownDevices);
}

void KtDeviceFinderWorker::startWork()
{
    if (m_running)
        return;
    m_running = true;
    m_limitTold = false;
    // The times in lastSeenMs count from here; this clock does not follow changes of the system
    // time.
    m_clock.start();
    try {
        QNetworkInterface iface;
        if (!m_settings.multicastInterface.isEmpty()) {
            iface = QNetworkInterface::interfaceFromName(m_settings.multicastInterface);
            if (!iface.isValid())
                throw KtException(QStringLiteral("no interface ") + m_settings.multicastInterface);
        }

        m_searchSocket = new QUdpSocket(this);
        connect(m_searchSocket, &QUdpSocket::readyRead, this, [this] { readDatagrams(m_searchSocket); });
        // Port 0 lets the system pick a free port; the answers come back to it.
        if (!m_searchSocket->bind(m_settings.bindAddress, 0))
            throw KtException(QStringLiteral("search socket: ") + m_searchSocket->errorString());
        // Room for every copy of the answer of as many devices as are kept:
        // they all answer at about the same moment.
        const qint64 wanted = qint64(qMax(1, m_settings.maxKnownDevices)) * qMax(1, m_settings.searchCopies) *
                              kBufferedAnswerBytes;
        // With 1000 devices and 3 copies this asks for 1000 * 3 * 2048 = 6144000 bytes, below the
        // cap of 8388608. The system may grant less, hence the trace of the real size.
        m_searchSocket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                        int(qMin<qint64>(wanted, kMaxSearchBufferBytes)));
        qCDebug(lcKtFinder).noquote()
            << "KtDeviceFinder: search receive buffer"
            << m_searchSocket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt()
            << "bytes";
        if (m_settings.searchAddress.isMulticast()) {
            if (iface.isValid())
                m_searchSocket->setMulticastInterface(iface);
            m_searchSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, m_settings.multicastTtl);
            // Loopback lets a device on this same machine hear the search.
            m_searchSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        }

        m_network = new QNetworkAccessManager(this);
        m_network->setProxy(QNetworkProxy::NoProxy); // the description is fetched from the device itself
        // A redirect then arrives as an ordinary reply, which onReplyFinished() refuses for its
        // status.
        m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

        m_searchTimer = new QTimer(this);
        connect(m_searchTimer, &QTimer::timeout, this, &KtDeviceFinderWorker::search);
        m_searchTimer->start(qMax(100, m_settings.searchIntervalMs));

        m_repeatTimer = new QTimer(this);
        // One shot for each search: startSearch() starts it again while repeats are left.
        m_repeatTimer->setSingleShot(true);
        connect(m_repeatTimer, &QTimer::timeout, this, &KtDeviceFinderWorker::repeatIfBusy);

        m_absenceTimer = new QTimer(this);
        connect(m_absenceTimer, &QTimer::timeout, this, &KtDeviceFinderWorker::checkAbsence);
        // A quarter of a set timeout, kept within 50 to 1000 ms: 400 gives 100, 100 gives 50 and
        // 60000 gives 1000. Without a set timeout it is 1000.
        m_absenceTimer->start(
            qBound(50, m_settings.absenceTimeoutMs > 0 ? m_settings.absenceTimeoutMs / 4 : 1000, 1000));

        if (m_settings.listenAnnouncements) {
            m_announceSocket = new QUdpSocket(this);
            connect(m_announceSocket, &QUdpSocket::readyRead, this,
                    [this] { readDatagrams(m_announceSocket); });
            // Shared, because other programs on the machine may listen on the SSDP port too.
            if (!m_announceSocket->bind(QHostAddress::AnyIPv4, m_settings.announcePort,
                                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
                // Reported but not thrown: without announcements the finder still works by its
                // searches.
                fail(KtException(QStringLiteral("announcement socket: ") + m_announceSocket->errorString()));
            } else if (m_settings.announceGroup.isMulticast()) {
                const bool joined =
                    iface.isValid() ? m_announceSocket->joinMulticastGroup(m_settings.announceGroup, iface)
                                    : m_announceSocket->joinMulticastGroup(m_settings.announceGroup);
                if (!joined)
                    fail(KtException(QStringLiteral("announcement group: ") +
                                     m_announceSocket->errorString()));
            }
        }
    } catch (const KtException &error) {
        // The setup ends at the step that threw. What comes after it stays null, which
        // startSearch() and shutdown() allow for.
        fail(error);
    }
    // The timer fires only after a full interval, so the first search is sent here.
    search();
}

// Frees the sockets, timers and fetches without reporting the known devices as removed. Each
// pointer is set to null after its deletion, so a second call is harmless.
void KtDeviceFinderWorker::shutdown()
{
    // Cleared first: a search copy still pending on a timer, or a loop over received datagrams,
    // ends when it sees this.
    m_running = false;
    m_fetchLocations.clear();
    m_waiting.clear();
    m_waitingOrder.clear();
    // A copy of the keys, since the loop takes entries out of the map.
    const QList<QNetworkReply *> replies = m_fetches.keys();
    for (QNetworkReply *reply : replies) {
        Fetch fetch = m_fetches.take(reply);
        delete fetch.timer;
        // Must come before abort(), which emits finished and would lead into onReplyFinished() in
        // the middle of the clean-up.
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
    delete m_searchTimer;
    m_searchTimer = nullptr;
    delete m_absenceTimer;
    m_absenceTimer = nullptr;
    delete m_repeatTimer;
    m_repeatTimer = nullptr;
    delete m_searchSocket;
    m_searchSocket = nullptr;
    delete m_announceSocket;
    m_announceSocket = nullptr;
    // Deleted after the replies, which are its children and would otherwise be deleted along with
    // it first.
    delete m_network;
    m_network = nullptr;
}

void KtDeviceFinderWorker::search()
{
    startSearch(false);
}

// A regular search opens a new cycle: refused locations may be tried again and the repeats are
// refilled. A repeat keeps both, so with maxSearchRepeats at 4 one cycle has at most 5 searches.
void KtDeviceFinderWorker::startSearch(bool repeat)
{
    if (!m_running || !m_searchSocket)
        return;
    if (!repeat) {
        // What was refused is tried again from a regular search on, not
        // from its repeats.
        m_doneThisCycle.clear();
        m_knownCapTraced = false;
        m_repeatsLeft = qMax(0, m_settings.maxSearchRepeats);
    }
    // Both counts cover one search with all its copies, and start again for a repeat as well.
    m_searchAnswers = 0;
    m_searchNewDevices = 0;
    // The timer only asks the question; repeatIfBusy() decides when it fires.
    if (m_repeatTimer && m_repeatsLeft > 0)
        m_repeatTimer->start(qMax(100, m_settings.repeatSearchDelayMs));
    sendSearchCopy(qMax(1, m_settings.searchCopies));
}

void KtDeviceFinderWorker::repeatIfBusy()
{
    // If 30 devices answer each of 3 copies, that makes 90 answers, more than the default 64, and
    // the search is repeated as long as something new was among them. A search that brought
    // nothing new ends the repeats.
    if (m_searchAnswers < qMax(1, m_settings.busySearchAnswers) || m_searchNewDevices == 0 ||
        m_repeatsLeft <= 0)
        return;
    qCDebug(lcKtFinder).noquote() << "KtDeviceFinder:" << m_searchAnswers << "answers," << m_searchNewDevices
                                  << "new devices: searching again";
    --m_repeatsLeft;
    startSearch(true);
}

// Sends one copy and leaves the others to a timer, counting down: 3, 2, 1. Copies are sent because
// a datagram may get lost without notice.
void KtDeviceFinderWorker::sendSearchCopy(int remaining)
{
    if (!m_running || !m_searchSocket || remaining <= 0)
        return;
    // Only the HOST line is chosen here; the datagram itself goes to searchAddress and searchPort
    // in both cases.
    const QString host =
        m_settings.searchAddress.isMulticast()
            ? QStringLiteral("%1:%2").arg(QString::fromLatin1(KT_SSDP_GROUP)).arg(KT_SSDP_PORT)
            : QStringLiteral("%1:%2").arg(m_settings.searchAddress.toString()).arg(m_settings.searchPort);
    const QByteArray request = QStringLiteral("M-SEARCH * HTTP/1.1\r\n"
                                              "HOST: %1\r\n"
                                              "MAN: \"ssdp:discover\"\r\n"
                                              "MX: 2\r\n"
                                              "ST: %2\r\n"
                                              "\r\n")
                                   .arg(host, m_settings.searchTarget)
                                   .toUtf8();
    // A failed copy is reported, and the next one is still tried.
    if (m_searchSocket->writeDatagram(request, m_settings.searchAddress, m_settings.searchPort) < 0)
        fail(KtException(QStringLiteral("search: ") + m_searchSocket->errorString()));
    if (remaining > 1)
        QTimer::singleShot(qMax(0, m_settings.searchCopyGapMs), this,
                           [this, remaining] { sendSearchCopy(remaining - 1); });
}

void KtDeviceFinderWorker::readDatagrams(QUdpSocket *socket)
{
    // Everything waiting is taken from the socket before any of it is
    // handled, so that the room in its buffer is free for what still comes.
    QList<QPair<QByteArray, QHostAddress>> received;
    while (socket && socket->hasPendingDatagrams()) {
        const qint64 size = socket->pendingDatagramSize();
        // pendingDatagramSize() may be -1 on failure, which becomes an empty buffer.
        QByteArray datagram(int(qBound<qint64>(0, size, 65536)), Qt::Uninitialized);
        QHostAddress sender;
        // Read even when it is too long, as it would otherwise stay first in the queue and the
        // loop would not end.
        socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (size <= kMaxDatagramBytes)
            received.append({datagram, sender});
    }
    for (const auto &datagram : qAsConst(received)) {
        // A shutdown while one datagram is handled leaves the rest alone.
        if (!m_running)
            return;
        // Caught for each datagram, so that a bad one does not cost the others.
        try {
            handleDatagram(datagram.first, plainIPv4(datagram.second));
        } catch (const KtException &error) {
            fail(error);
        }
    }
}

KtDeviceFinderWorker::Headers KtDeviceFinderWorker::parseHeaders(const QList<QByteArray> &lines)
{
    Headers headers;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                       QString::fromUtf8(lines.at(i).mid(colon + 1).trimmed()));
    }
    return headers;
}

// "uuid:1::urn:x" and "uuid:1" both give "uuid:1"; "urn:x" names no device and gives an empty
// string.
QString KtDeviceFinderWorker::udnFromUsn(const QString &usn)
{
    const int separator = usn.indexOf(QLatin1String("::"));
    const QString udn = separator < 0 ? usn : usn.left(separator);
    return udn.startsWith(QLatin1String("uuid:"), Qt::CaseInsensitive) ? udn : QString();
}

// "max-age = 1800" gives 1800. A missing value or one too large for an int gives 0, which the
// callers take as not stated.
int KtDeviceFinderWorker::maxAgeOf(const QString &cacheControl)
{
    static const QRegularExpression pattern(QStringLiteral("max-age\\s*=\\s*(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(cacheControl);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void KtDeviceFinderWorker::handleDatagram(const QByteArray &datagram, const QHostAddress &sender)
{
    QList<QByteArray> lines = datagram.split('\n');
    // Removes the carriage return that the split at the line feed leaves behind.
    for (QByteArray &line : lines)
        line = line.trimmed();
    if (lines.isEmpty())
        return;
    const QByteArray first = lines.first().toUpper();
    const Headers headers = parseHeaders(lines);
    if (first.startsWith("HTTP/1.1 200") || first.startsWith("HTTP/1.0 200")) {
        const QString st = headers.value("st");
        if (st.compare(m_settings.searchTarget, Qt::CaseInsensitive) != 0)
            return;
        // Counts answers, not devices: known devices and further copies are included, since all of
        // them take room in the socket's buffer.
        ++m_searchAnswers;
        handlePresence(headers, sender, st);
    } else if (first.startsWith("NOTIFY ")) {
        const QString nt = headers.value("nt");
        if (nt.compare(m_settings.searchTarget, Qt::CaseInsensitive) != 0)
            return;
        const QString nts = headers.value("nts").toLower();
        if (nts == QLatin1String("ssdp:byebye"))
            handleByebye(headers, sender);
        else if (nts == QLatin1String("ssdp:alive"))
            handlePresence(headers, sender, nt);
    }
}

// The identifier goes first, then the location, which also finds a device whose answer carries no
// usable USN. The result is a key of m_known, or empty.
QString KtDeviceFinderWorker::findKnown(const QString &udn, const QString &location) const
{
    if (!udn.isEmpty() && m_known.contains(udn))
        return udn;
    if (location.isEmpty())
        return QString();
    return m_knownByLocation.value(location);
}

void KtDeviceFinderWorker::handlePresence(const Headers &headers, const QHostAddress &sender,
                                          const QString &target)
{
    const QString locationText = headers.value("location");
    const QString usn = headers.value("usn");
    const int maxAge = maxAgeOf(headers.value("cache-control"));
    const QString senderText = sender.toString();

    const QString key = findKnown(udnFromUsn(usn), locationText);
    if (!key.isEmpty()) {
        Known &known = m_known[key];
        // The same place as before, so no new fetch is needed. A known device with another
        // location or address goes on below, and accept() settles what changed.
        if (known.device.location == locationText && known.device.ipAddress == senderText) {
            known.lastSeenMs = m_clock.elapsed();
            if (maxAge > 0)
                known.device.maxAgeSeconds = maxAge;
            return;
        }
    }
    // Answers to the other copies of a search usually end here, while the first one's fetch is
    // still going on.
    if (m_doneThisCycle.contains(locationText) || m_fetchLocations.contains(locationText))
        return;
    // Counts presences that get this far, not distinct devices: one waiting for a slot counts at
    // each answer and again when its turn comes. repeatIfBusy() only asks whether there were any.
    ++m_searchNewDevices;
    // A known device that has moved passes even when the list is full, since it takes no further
    // place.
    if (key.isEmpty() && m_known.size() >= m_settings.maxKnownDevices) {
        // Keeps the same location from coming back here before the next regular search.
        m_doneThisCycle.insert(locationText);
        if (!m_knownCapTraced)
            qCDebug(lcKtFinder).noquote()
                << "KtDeviceFinder: already" << m_known.size() << "devices, further ones ignored";
        m_knownCapTraced = true;
        tellLimit();
        return;
    }
    if (m_fetches.size() >= m_settings.maxConcurrentFetches) {
        // Fetched as soon as a slot frees; bounded like the devices kept.
        if (!m_waiting.contains(locationText)) {
            if (m_waiting.size() >= m_settings.maxKnownDevices)
                return; // announced again later, or found by the next search
            m_waitingOrder.append(locationText);
        }
        // A newer presence replaces the older one but keeps its place in the queue.
        m_waiting.insert(locationText, Waiting{headers, sender, target});
        return;
    }

    // The description must come from the host that answered, over plain http.
    const QUrl location(locationText, QUrl::StrictMode);
    if (!location.isValid() || location.scheme().toLower() != QLatin1String("http"))
        throw KtException(QStringLiteral("refused description URL: ") + locationText);
    // A host name is not looked up and gives a null address, so only a written-out address can
    // match the sender.
    const QHostAddress host(location.host());
    if (host.isNull() || !plainIPv4(host).isEqual(sender, QHostAddress::ConvertV4MappedToIPv4)) {
        // Noted before the throw, so that further answers in this cycle do not report the same
        // error again.
        m_doneThisCycle.insert(locationText);
        throw KtException(QStringLiteral("description host %1 differs from the sender %2")
                              .arg(location.host(), senderText));
    }
    fetchDescription(location, sender, usn, target, maxAge);
}

void KtDeviceFinderWorker::fetchWaiting()
{
    // A loop, because a presence may turn out to need no fetch and leave the slot to the next. It
    // ends: each pass takes one entry, and with a slot free handlePresence() does not queue it
    // again.
    while (m_running && !m_waitingOrder.isEmpty() && m_fetches.size() < m_settings.maxConcurrentFetches) {
        const Waiting waiting = m_waiting.take(m_waitingOrder.takeFirst());
        try {
            // The whole check is run again, since the device may have become known, or the list
            // full, while it waited.
            handlePresence(waiting.headers, waiting.sender, waiting.target);
        } catch (const KtException &error) {
            fail(error);
        }
    }
}

void KtDeviceFinderWorker::handleByebye(const Headers &headers, const QHostAddress &sender)
{
    const QString udn = udnFromUsn(headers.value("usn"));
    // A device that leaves while waiting for its fetch is not fetched (only
    // the device itself may announce that).
    for (auto it = m_waiting.begin(); !udn.isEmpty() && it != m_waiting.end();) {
        // The sender is compared as well as the identifier, so another host's byebye leaves the
        // waiting entry in place.
        if (udnFromUsn(it->headers.value("usn")) == udn && it->sender == sender) {
            m_waitingOrder.removeOne(it.key());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // Searched by identifier alone, as the empty location matches nothing.
    const QString key = findKnown(udn, QString());
    if (key.isEmpty())
        return;
    // Only the device itself may announce its departure.
    if (m_known.value(key).device.ipAddress != sender.toString()) {
        qCDebug(lcKtFinder).noquote()
            << "KtDeviceFinder: byebye for" << key << "from another host" << sender.toString();
        return;
    }
    remove(key);
}

void KtDeviceFinderWorker::fetchDescription(const QUrl &location, const QHostAddress &sender,
                                            const QString &usn, const QString &target, int maxAgeSeconds)
{
    // Null when startWork() failed before creating it.
    if (!m_network)
        return;
    QNetworkRequest request(location);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setMaximumRedirectsAllowed(0);
    request.setRawHeader("User-Agent", "ktlib/1.0 UPnP/1.0");
    // The body is counted as it arrives; a compressed one could not be.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_network->get(request);
    // Bounded: the transfer pauses until the bytes are taken, and the fetch
    // is aborted on the first byte past the limit.
    reply->setReadBufferSize(qMax<qint64>(4096, qMin<qint64>(m_settings.maxDescriptionBytes + 1, 64 * 1024)));

    // Keeps what the datagram said, since it has to be joined to the parsed document once the
    // reply is complete.
    Fetch fetch;
    fetch.location = location;
    fetch.sender = sender;
    fetch.usn = usn;
    fetch.searchTarget = target;
    fetch.maxAgeSeconds = maxAgeSeconds;
    fetch.timer = new QTimer(this);
    fetch.timer->setSingleShot(true);
    connect(fetch.timer, &QTimer::timeout, this,
            [this, reply] { abortFetch(reply, QStringLiteral("description timed out")); });
    // Limits the whole fetch: arriving bytes do not start it again, so a slow trickle ends as
    // well.
    fetch.timer->start(qMax(1, m_settings.descriptionTimeoutMs));
    m_fetches.insert(reply, fetch);
    m_fetchLocations.insert(location.toString());

    // The headers arrive before the body, so an unsuitable description is dropped before it is
    // read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            abortFetch(reply, QStringLiteral("compressed description refused"));
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A reply that states no length, or a wrong one, is still counted in onReplyReadyRead(). A
        // length equal to the limit is allowed.
        if (length.isValid() && length.toLongLong() > m_settings.maxDescriptionBytes)
            abortFetch(reply, QStringLiteral("description larger than the limit"));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onReplyReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

void KtDeviceFinderWorker::abortFetch(QNetworkReply *reply, const QString &reason)
{
    auto it = m_fetches.find(reply);
    // The first reason stands, and a fetch already being aborted is not aborted twice.
    if (it == m_fetches.end() || !it->abortReason.isEmpty())
        return;
    // Set before abort(), because onReplyFinished() may run inside that call and reads the reason.
    // The iterator must not be used afterwards, as the entry is then gone.
    it->abortReason = reason;
    reply->abort(); // finished follows
}

void KtDeviceFinderWorker::onReplyReadyRead(QNetworkReply *reply)
{
    auto it = m_fetches.find(reply);
    if (it == m_fetches.end() || !it->abortReason.isEmpty())
        return;
    const qint64 room = m_settings.maxDescriptionBytes - it->body.size();
    // One byte more than allowed is asked for, to tell full from too large: with a limit of 65536
    // and 65000 held, at most 537 are read, and the last of them takes the body to 65537. The body
    // never grows beyond that.
    it->body += reply->read(room + 1);
    if (it->body.size() > m_settings.maxDescriptionBytes)
        abortFetch(reply, QStringLiteral("description larger than the limit"));
}

void KtDeviceFinderWorker::onReplyFinished(QNetworkReply *reply)
{
    if (!m_fetches.contains(reply))
        return;
    // Takes the last bytes while the entry is still in m_fetches. They may exceed the limit and
    // set the abort reason, so this comes before the take.
    onReplyReadyRead(reply);
    // Taken out now, so that the slot is free when fetchWaiting() runs at the end and later
    // signals of this reply find nothing.
    Fetch fetch = m_fetches.take(reply);
    m_fetchLocations.remove(fetch.location.toString());
    delete fetch.timer;
    // Not deleted directly, as this runs inside the reply's own signal and the reply is still read
    // below.
    reply->deleteLater();
    // The next waiting presence once this one's outcome is known.
    const auto next = qScopeGuard([this] { fetchWaiting(); });
    try {
        // Checked first, because an aborted reply also carries a network error that would hide the
        // real reason.
        if (!fetch.abortReason.isEmpty())
            throw KtException(fetch.abortReason + QStringLiteral(": ") + fetch.location.toString());
        if (reply->error() != QNetworkReply::NoError)
            throw KtException(
                QStringLiteral("description %1: %2").arg(fetch.location.toString(), reply->errorString()));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            throw KtException(
                QStringLiteral("description %1: HTTP status %2").arg(fetch.location.toString()).arg(status));

        KtDiscoveredDevice device = parseDescription(fetch.body, fetch.location);
        // Another model is no error: it is left out without errorOccurred and not fetched again in
        // this cycle.
        if (!modelAccepted(device.modelName)) {
            m_doneThisCycle.insert(fetch.location.toString());
            qCDebug(lcKtFinder).noquote()
                << "KtDeviceFinder: ignored model" << device.modelName << "at" << fetch.location.toString();
            return;
        }
        // The address is the sender's, not something the document says.
        device.ipAddress = fetch.sender.toString();
        device.usn = fetch.usn;
        device.location = fetch.location.toString();
        device.searchTarget = fetch.searchTarget;
        device.maxAgeSeconds = fetch.maxAgeSeconds;
        accept(device);
    } catch (const KtException &error) {
        // Refused descriptions are not fetched again before the next search.
        m_doneThisCycle.insert(fetch.location.toString());
        fail(error);
    }
}

// Follows the open elements in path and picks fields by their full place. The root device's model
// name is at root/device/modelName, three deep; that of an embedded device lies deeper and is
// passed over. Any refusal throws, so a partly read device is not returned.
KtDiscoveredDevice KtDeviceFinderWorker::parseDescription(const QByteArray &document,
                                                          const QUrl &location) const
{
    KtDiscoveredDevice device;
    QUrl base = location;
    QXmlStreamReader xml(document);
    QStringList path;
    KtDeviceIcon icon;
    bool inRootDevice = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Refused at once, since a DTD can declare entities that swell a small document.
        if (token == QXmlStreamReader::DTD)
            throw KtException(QStringLiteral("description with a DTD refused: ") + location.toString());
        if (token == QXmlStreamReader::EntityReference)
            throw KtException(QStringLiteral("description with an entity refused: ") + location.toString());
        if (token == QXmlStreamReader::StartElement) {
            // With a limit of 32, the 33rd open element is refused.
            if (path.size() >= m_settings.maxDescriptionDepth)
                throw KtException(QStringLiteral("description nested too deeply: ") + location.toString());
            path << xml.name().toString();
            const QString joined = path.join(QLatin1Char('/'));
            if (joined == QLatin1String("root/device"))
                inRootDevice = true;
            // Emptied for each icon, or a missing field would keep the value of the icon before.
            if (joined == QLatin1String("root/device/iconList/icon"))
                icon = KtDeviceIcon();
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            const QString joined = path.join(QLatin1Char('/'));
            // An icon without a URL is dropped.
            if (joined == QLatin1String("root/device/iconList/icon") && !icon.url.isEmpty()) {
                // Relative URLs are resolved against URLBase if one has been read by now,
                // otherwise against the description's own address.
                icon.url = base.resolved(QUrl(icon.url)).toString();
                device.icons << icon;
            }
            if (joined == QLatin1String("root/device"))
                inRootDevice = false;
            if (!path.isEmpty())
                path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::Characters || path.isEmpty())
            continue;
        const QString joined = path.join(QLatin1Char('/'));
        // The reader may deliver one element's text in several pieces, which is why the text
        // fields below are appended to.
        const QString text = xml.text().toString().trimmed();
        if (joined == QLatin1String("root/URLBase")) {
            const QUrl urlBase(text);
            if (urlBase.isValid())
                base = urlBase;
        } else if (inRootDevice && path.size() == 3) {
            const QString field = path.last();
            if (field == QLatin1String("deviceType"))
                device.deviceType += text;
            else if (field == QLatin1String("friendlyName"))
                device.friendlyName += text;
            else if (field == QLatin1String("manufacturer"))
                device.manufacturer += text;
            else if (field == QLatin1String("modelName"))
                device.modelName += text;
            else if (field == QLatin1String("modelNumber"))
                device.modelNumber += text;
            else if (field == QLatin1String("serialNumber"))
                device.serialNumber += text;
            else if (field == QLatin1String("UDN"))
                device.udn += text;
        } else if (joined.startsWith(QLatin1String("root/device/iconList/icon/")) && path.size() == 5) {
            const QString field = path.last();
            if (field == QLatin1String("mimetype"))
                icon.mimeType += text;
            else if (field == QLatin1String("width"))
                icon.width = text.toInt();
            else if (field == QLatin1String("height"))
                icon.height = text.toInt();
            else if (field == QLatin1String("depth"))
                icon.depth = text.toInt();
            else if (field == QLatin1String("url"))
                icon.url += text;
        }
    }
    // Malformed or cut-off XML also ends the loop, so this is where it is told from a proper end.
    if (xml.hasError())
        throw KtException(QStringLiteral("description %1: %2").arg(location.toString(), xml.errorString()));
    if (device.modelName.isEmpty())
        throw KtException(QStringLiteral("description without a model name: ") + location.toString());
    return device;
}

bool KtDeviceFinderWorker::modelAccepted(const QString &modelName) const
{
    if (m_settings.acceptedModels.isEmpty())
        return true;
    const QString name = modelName.trimmed();
    for (const QString &accepted : m_settings.acceptedModels) {
        if (name.compare(accepted.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Three outcomes: a new device is stored and reported; a known one with the same address and model
// is updated without a signal; one with another address or model is reported as removed and then
// as added.
void KtDeviceFinderWorker::accept(const KtDiscoveredDevice &device)
{
    const QString key = device.key();
    auto it = m_known.find(key);
    // With a limit of 1000, 999 devices known and 16 fetches going, the first new one gets the
    // last place and the other 15 end here.
    if (it == m_known.end() && m_known.size() >= m_settings.maxKnownDevices) {
        // Fetches that were under way when the limit was reached.
        m_doneThisCycle.insert(device.location);
        tellLimit();
        return;
    }
    if (it != m_known.end()) {
        const bool changed = it->device.ipAddress != device.ipAddress ||
                             it->device.modelName.trimmed() != device.modelName.trimmed();
        if (!changed) {
            // Keeps the location index in step; the old entry would otherwise still lead to this
            // device.
            if (it->device.location != device.location) {
                m_knownByLocation.remove(it->device.location);
                m_knownByLocation.insert(device.location, key);
            }
            it->device = device;
            it->lastSeenMs = m_clock.elapsed();
            return;
        }
        // Copied out, because the iterator is not valid after the erase.
        const QString oldAddress = it->device.ipAddress;
        m_knownByLocation.remove(it->device.location);
        m_known.erase(it);
        emit deviceRemoved(key, oldAddress);
    }
    // Stored before the signal, so that a receiver acting on it finds the device in place.
    m_known.insert(key, Known{device, m_clock.elapsed()});
    m_knownByLocation.insert(device.location, key);
    emit deviceAdded(device);
}

void KtDeviceFinderWorker::remove(const QString &key)
{
    const Known known = m_known.take(key);
    // The location may meanwhile belong to another device, whose entry has to stay.
    if (m_knownByLocation.value(known.device.location) == key)
        m_knownByLocation.remove(known.device.location);
    // Lets the device be fetched again as soon as it answers, without waiting for the next cycle.
    m_doneThisCycle.remove(known.device.location);
    emit deviceRemoved(key, known.device.ipAddress);
}

void KtDeviceFinderWorker::forget(const QString &key, const QString &ipAddress)
{
    const auto it = m_known.constFind(key);
    // Another address means the device has moved since the caller last reached it, and the newer
    // record is kept.
    if (it == m_known.cend() || it->device.ipAddress != ipAddress)
        return;
    qCDebug(lcKtFinder).noquote() << "KtDeviceFinder: forgot" << key << "at" << ipAddress;
    const Known known = m_known.take(key);
    if (m_knownByLocation.value(known.device.location) == key)
        m_knownByLocation.remove(known.device.location);
    m_doneThisCycle.remove(known.device.location);
}

qint64 KtDeviceFinderWorker::absenceLimitMs(const Known &known) const
{
    if (m_settings.absenceTimeoutMs > 0)
        return m_settings.absenceTimeoutMs;
    // By default 2 * 120000 + 10000 = 250000 ms, so two searches may go unanswered. A max-age of
    // 1800 s gives 1800000 and wins. The products are made in 64 bits, as a large max-age in
    // milliseconds would overflow an int.
    return qMax<qint64>(qint64(known.device.maxAgeSeconds) * 1000,
                        2 * qint64(m_settings.searchIntervalMs) + 10000);
}

void KtDeviceFinderWorker::checkAbsence()
{
    const qint64 now = m_clock.elapsed();
    // Collected first, because remove() changes m_known and would break the iteration.
    QStringList gone;
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
        if (now - it->lastSeenMs > absenceLimitMs(*it))
            gone << it.key();
    }
    for (const QString &key : qAsConst(gone)) {
        qCDebug(lcKtFinder).noquote() << "KtDeviceFinder: no sign of" << key << "any more";
        remove(key);
    }
}

} // namespace ktlib
