/*
 * Passes the finder's arrivals and departures on to the application, with DetectedDevice as the
 * record of what is present. A report enters through onDeviceAdded() or onDeviceRemoved(), is
 * compared with the record under the same key, and leaves as a changed record, a signal or both.
 * m_forgotten links the two directions: forgetDevice() marks a listed device, and the mark makes
 * its next sighting count as an arrival. The constructor builds the finder with settings read from
 * the environment, so they are in place before start().
 */
#include "discoverycontroller.h"

#include "common/constants.h"
#include "common/runtimeenvironment.h"
#include "common/trace.h"

#include <QCoreApplication>

namespace {

const char *const kTargetVariable = "SPL_SSDP_TARGET";
const char *const kSearchTargetVariable = "SPL_SSDP_ST";
const QString kLoopbackInterface = QStringLiteral("lo");

} // namespace

DiscoveryController::DiscoveryController(DetectedDevice *detectedDevice, QObject *parent)
    : QObject(parent)
    , m_detectedDevice(detectedDevice)
    , m_finder(new ktlib::KtDeviceFinder(defaultFinderSettings(), this))
{
    qRegisterMetaType<DetectedDevice::DetectedDeviceDetail>();
    // Registered under the spelled-out name as well, because a queued connection may look an
    // argument type up by the name written in the signal.
    qRegisterMetaType<DetectedDevice::DetectedDeviceDetail>("DetectedDevice::DetectedDeviceDetail");
    connect(m_finder, &ktlib::KtDeviceFinder::deviceAdded, this, &DiscoveryController::onDeviceAdded);
    connect(m_finder, &ktlib::KtDeviceFinder::deviceRemoved, this, &DiscoveryController::onDeviceRemoved);
    connect(m_finder, &ktlib::KtDeviceFinder::deviceLimitReached, this, [this](int limit) {
        SPL_TRACE << "more devices answer than the " << limit << " kept; further ones are not listed";
        emit foundDeviceLimitReached(limit);
    });
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &DiscoveryController::stop);
}

DiscoveryController::~DiscoveryController()
{
    // The finder is a child, destroyed only by the QObject base after m_forgotten is gone, so it
    // is stopped while the slots here still have their members.
    stop();
}

ktlib::KtDeviceFinderSettings DiscoveryController::defaultFinderSettings()
{
    ktlib::KtDeviceFinderSettings settings;
    settings.acceptedModels = QStringList{MODEL_NAME_WREN_RX, MODEL_NAME_LARK_RX, MODEL_NAME_CHARGER};
    const bool loopback = RuntimeEnvironment::loopbackOnly();
    if (loopback) {
        settings.bindAddress = QHostAddress::LocalHost;
        settings.multicastInterface = kLoopbackInterface;
        settings.multicastTtl = 1;
    }

    const QString searchTarget = qEnvironmentVariable(kSearchTargetVariable).trimmed();
    if (!searchTarget.isEmpty())
        settings.searchTarget = searchTarget;

    const QString target = qEnvironmentVariable(kTargetVariable).trimmed();
    if (!target.isEmpty()) {
        // The last colon splits host from port. Without a colon, or with nothing before it, the
        // host stays null and fails the IPv4 test below; so does a host name, since QHostAddress
        // parses only literal addresses.
        const int colon = target.lastIndexOf(QLatin1Char(':'));
        bool portOk = false;
        const uint port = colon > 0 ? target.mid(colon + 1).toUInt(&portOk) : 0;
        const QHostAddress host(colon > 0 ? target.left(colon) : QString());
        // The range is checked before the cast to quint16, which would wrap 65537 to port 1.
        if (host.protocol() != QAbstractSocket::IPv4Protocol || !portOk || port == 0 || port > 65535) {
            SPL_TRACE << "ignored " << kTargetVariable << "=" << target << ": not host:port";
        } else if (loopback && !host.isLoopback()) {
            SPL_TRACE << "ignored " << kTargetVariable << "=" << target << ": not a loopback address";
        } else {
            // Address and port change together or not at all; a refused value leaves both at the
            // finder's own defaults.
            settings.searchAddress = host;
            settings.searchPort = quint16(port);
        }
    }
    return settings;
}

void DiscoveryController::setFinderSettings(const ktlib::KtDeviceFinderSettings &settings)
{
    m_finder->setSettings(settings);
}

void DiscoveryController::start()
{
    if (m_finder->start())
        SPL_TRACE << "device discovery started";
}

void DiscoveryController::stop()
{
    m_finder->stop();
}

bool DiscoveryController::isRunning() const
{
    return m_finder->isRunning();
}

void DiscoveryController::searchNow()
{
    m_finder->searchNow();
}

void DiscoveryController::forgetDevice(const DetectedDevice::DetectedDeviceDetail &detail)
{
    DetectedDevice::DetectedDeviceDetail known;
    // The caller's detail may be out of date. If the device has since moved to another address,
    // the new record must not be dropped for the old one's failure.
    if (!m_detectedDevice || !m_detectedDevice->findByUdn(detail.udn, &known) ||
        known.ipAddress.trimmed() != detail.ipAddress.trimmed())
        return;
    SPL_TRACE << "device " << known.ipAddress << " dropped, reported again when seen";
    // Marked before the finder is told, so that a sighting reported from then on already finds the
    // mark.
    m_forgotten.insert(detail.udn);
    m_finder->forget(detail.udn, known.ipAddress);
}

QString DiscoveryController::lastError() const
{
    return m_finder->lastError();
}

QString DiscoveryController::categoryOfModel(const QString &modelName)
{
    const QString name = modelName.trimmed();
    if (name.compare(MODEL_NAME_CHARGER, Qt::CaseInsensitive) == 0)
        return CATEGORY_BATTERY_CHARGER;
    if (name.compare(MODEL_NAME_LARK_RX, Qt::CaseInsensitive) == 0 ||
        name.compare(MODEL_NAME_WREN_RX, Qt::CaseInsensitive) == 0)
        return CATEGORY_WIRELESS_MICROPHONE;
    return QString();
}

DetectedDevice::DetectedDeviceDetail
DiscoveryController::detailFromDevice(const ktlib::KtDiscoveredDevice &device)
{
    DetectedDevice::DetectedDeviceDetail detail;
    detail.manufacturer = device.manufacturer;
    detail.modelName = device.modelName.trimmed();
    detail.bandName = device.modelNumber;
    detail.friendlyName = device.friendlyName;
    detail.macAddress = device.serialNumber;
    // This key ties everything together: onDeviceRemoved() and m_forgotten use the same value to
    // find the record again.
    detail.udn = device.key();
    detail.ipAddress = device.ipAddress;
    detail.category = categoryOfModel(device.modelName);
    detail.iconUrls = device.iconUrls();
    detail.removed = false;
    detail.location = device.location;
    detail.usn = device.usn;
    return detail;
}

void DiscoveryController::onDeviceAdded(const ktlib::KtDiscoveredDevice &device)
{
    if (!m_detectedDevice)
        return;
    const DetectedDevice::DetectedDeviceDetail detail = detailFromDevice(device);
    if (detail.category.isEmpty()) {
        SPL_TRACE << "ignored device of model " << device.modelName << " at " << device.ipAddress;
        return;
    }
    DetectedDevice::DetectedDeviceDetail known;
    if (m_detectedDevice->findByUdn(detail.udn, &known)) {
        // A record that differs in address or model counts as a departure followed by an arrival,
        // so receivers that track devices by address let go of the old one first. The mark is
        // consumed inside the test below and so grants one fresh report; when the device has
        // moved, onDeviceRemoved() clears it instead.
        const bool same = known.ipAddress == detail.ipAddress && known.modelName == detail.modelName;
        // Seen again: keep the record fresh, but start no new probe, unless
        // the program dropped the device.
        if (same && !m_forgotten.remove(detail.udn)) {
            m_detectedDevice->addOrUpdate(detail);
            return;
        }
        // Moved or changed model: the old address leaves first.
        if (!same)
            onDeviceRemoved(detail.udn, known.ipAddress);
    }
    m_detectedDevice->addOrUpdate(detail);
    SPL_TRACE << "device online " << detail.modelName << " " << detail.ipAddress;
    emit onlineDeviceUpdate(detail);
}

void DiscoveryController::onDeviceRemoved(const QString &key, const QString &ipAddress)
{
    // A key without a record, such as that of a model refused in onDeviceAdded(), ends here
    // without a signal.
    if (!m_detectedDevice || !m_detectedDevice->findByUdn(key, nullptr))
        return;
    SPL_TRACE << "device offline " << ipAddress;
    // Receivers look the record up while handling the signal; it leaves afterwards.
    emit onlineDeviceRemove(ipAddress);
    m_detectedDevice->removeByUdn(key);
    // The mark must go with the record. If it stayed, a device that came back would be announced
    // as new and then a second time at its next sighting.
    m_forgotten.remove(key);
}
