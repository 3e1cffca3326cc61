/*
 * Keeps one record per device key in an ordered list, with two hashes beside it: key to list
 * position, and key to a counter stamp of the last update. addOrUpdate writes all three,
 * removeByUdn deletes and renumbers, and the queries answer with copies. One mutex covers the
 * list, the hashes and the counter; the private helpers take no lock, so the ones that touch this
 * state need the caller to hold it.
 */
#include "detecteddevice.h"

bool DetectedDevice::DetectedDeviceDetail::operator==(const DetectedDeviceDetail &other) const
{
    // Compares all twelve members, the order of the icon URLs included. A member added to the
    // struct has to be added here too, or a change in it goes unnoticed.
    return manufacturer == other.manufacturer && modelName == other.modelName && bandName == other.bandName &&
           friendlyName == other.friendlyName && macAddress == other.macAddress && udn == other.udn &&
           ipAddress == other.ipAddress && category == other.category && iconUrls == other.iconUrls &&
           removed == other.removed && location == other.location && usn == other.usn;
}

DetectedDevice::DetectedDevice(QObject *parent)
    : QObject(parent)
{
    // Queued connections copy their arguments through the meta-type system, so the types have to
    // be registered before such a signal is emitted.
    qRegisterMetaType<DetectedDevice::DetectedDeviceDetail>();
    qRegisterMetaType<DetectedDevice::DetectedDeviceDetail>("DetectedDevice::DetectedDeviceDetail");
    qRegisterMetaType<QList<DetectedDevice::DetectedDeviceDetail>>();
}

QList<DetectedDevice::DetectedDeviceDetail> DetectedDevice::getDetectedDeviceList() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

QList<DetectedDevice::DetectedDeviceDetail> DetectedDevice::getDeviceByIP(const QString &ip) const
{
    const QString wanted = ip.trimmed();
    QList<DetectedDeviceDetail> found;
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const DetectedDeviceDetail &detail : m_devices) {
        if (detail.ipAddress.trimmed() == wanted)
            found << detail;
    }
    return found;
}

bool DetectedDevice::latestDeviceByIP(const QString &ip, DetectedDeviceDetail *detail) const
{
    const QString wanted = ip.trimmed();
    const std::lock_guard<std::mutex> lock(m_mutex);
    const DetectedDeviceDetail *latest = nullptr;
    quint64 heard = 0;
    for (const DetectedDeviceDetail &candidate : m_devices) {
        if (candidate.ipAddress.trimmed() != wanted)
            continue;
        const quint64 when = m_heard.value(keyOf(candidate));
        // Strictly greater, so on equal stamps the record seen first stays.
        if (!latest || when > heard) {
            latest = &candidate;
            heard = when;
        }
    }
    // latest points into m_devices, so the copy has to be made while the lock is still held.
    if (latest && detail)
        *detail = *latest;
    return latest != nullptr;
}

QList<DetectedDevice::DetectedDeviceDetail> DetectedDevice::latestDeviceList() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QList<DetectedDeviceDetail> latest;
    QHash<QString, int> indexOfAddress;
    for (const DetectedDeviceDetail &candidate : m_devices) {
        const auto known = indexOfAddress.constFind(candidate.ipAddress.trimmed());
        if (known == indexOfAddress.constEnd()) {
            indexOfAddress.insert(candidate.ipAddress.trimmed(), latest.size());
            latest << candidate;
        } else if (m_heard.value(keyOf(candidate)) > m_heard.value(keyOf(latest.at(*known)))) {
            // Replaced in place to keep the address order: A at address x (stamp 1), B at y (2)
            // and C at x (3) give C, B.
            latest[*known] = candidate;
        }
    }
    return latest;
}

QString DetectedDevice::keyOf(const DetectedDeviceDetail &detail)
{
    return detail.udn.isEmpty() ? detail.ipAddress.trimmed() : detail.udn;
}

int DetectedDevice::indexOfKey(const QString &key) const
{
    return m_indexByKey.value(key, -1);
}

void DetectedDevice::reindex()
{
    m_indexByKey.clear();
    m_indexByKey.reserve(m_devices.size());
    for (int i = 0; i < m_devices.size(); ++i)
        m_indexByKey.insert(keyOf(m_devices.at(i)), i);
}

void DetectedDevice::addOrUpdate(const DetectedDeviceDetail &detail)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString key = keyOf(detail);
    // Incremented before use, so stamps start at 1 and the 0 of a missing key is older than any of
    // them.
    m_heard.insert(key, ++m_clock);
    const int index = indexOfKey(key);
    if (index >= 0) {
        m_devices[index] = detail;
    } else {
        // The size before the append is the index the new record gets.
        m_indexByKey.insert(key, m_devices.size());
        m_devices << detail;
    }
}

bool DetectedDevice::removeByUdn(const QString &udn)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int index = indexOfKey(udn);
    if (index < 0)
        return false;
    m_devices.removeAt(index);
    m_heard.remove(udn);
    // Records behind the removed one moved down by one, so their stored indexes are stale until
    // this runs.
    reindex();
    return true;
}

bool DetectedDevice::findByUdn(const QString &udn, DetectedDeviceDetail *detail) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int index = indexOfKey(udn);
    if (index < 0)
        return false;
    if (detail)
        *detail = m_devices.at(index);
    return true;
}

int DetectedDevice::count() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.size();
}
