/*
 * Stores an RF-scan entry with its measured points, copies it, orders it against others and writes
 * it as a JSON object. Property setters emit userScanChanged() on a real change, whereas adding or
 * clearing points and copyFrom() stay silent, so code that uses those has to notify its views
 * itself. The points are plain owned pointers without a QObject parent: the destructor and
 * clearScanData() delete them, and copies get points of their own.
 */
#include "userscan.h"

#include "coordinationglobals.h"
#include "coordinationjson.h"
#include "scandata.h"

// The threshold is read from the global at construction; changing USER_SCAN_THRESHOLD later does
// not reach entries that already exist.
UserScan::UserScan(QObject *parent)
    : QObject(parent)
    , m_threshold(USER_SCAN_THRESHOLD)
{}

UserScan::~UserScan()
{
    qDeleteAll(m_scanData);
}

void UserScan::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit userScanChanged();
}

void UserScan::setBandName(const QString &value)
{
    if (m_bandName == value)
        return;
    m_bandName = value;
    emit userScanChanged();
}

void UserScan::setType(int value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit userScanChanged();
}

void UserScan::setFreqStart(double value)
{
    // Exact comparison works because the values are whole Hz, which a double holds exactly. Start
    // and end are set independently, with no check that start lies below end.
    if (m_freqStart == value)
        return;
    m_freqStart = value;
    emit userScanChanged();
}

void UserScan::setFreqEnd(double value)
{
    if (m_freqEnd == value)
        return;
    m_freqEnd = value;
    emit userScanChanged();
}

void UserScan::setIm(bool value)
{
    if (m_im == value)
        return;
    m_im = value;
    emit userScanChanged();
}

void UserScan::setModelProfile(const QString &value)
{
    if (m_modelProfile == value)
        return;
    m_modelProfile = value;
    emit userScanChanged();
}

void UserScan::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    emit userScanChanged();
}

void UserScan::setThreshold(int value)
{
    if (m_threshold == value)
        return;
    m_threshold = value;
    emit userScanChanged();
}

void UserScan::setStepSize(int value)
{
    if (m_stepSize == value)
        return;
    m_stepSize = value;
    emit userScanChanged();
}

void UserScan::setScanTiming(const QString &value)
{
    if (m_scanTiming == value)
        return;
    m_scanTiming = value;
    emit userScanChanged();
}

void UserScan::setIpAddress(const QString &value)
{
    if (m_ipAddress == value)
        return;
    m_ipAddress = value;
    emit userScanChanged();
}

void UserScan::setRx(const QString &value)
{
    if (m_rx == value)
        return;
    m_rx = value;
    emit userScanChanged();
}

void UserScan::setIsReceiveData(bool value)
{
    if (m_isReceiveData == value)
        return;
    m_isReceiveData = value;
    emit userScanChanged();
}

void UserScan::setFreqBandType(bool value)
{
    if (m_freqBandType == value)
        return;
    m_freqBandType = value;
    emit userScanChanged();
}

QVariant UserScan::scanDataVariant() const
{
    QList<QObject *> objects;
    for (ScanData *point : m_scanData)
        objects.append(point);
    return QVariant::fromValue(objects);
}

void UserScan::addScanData(double frequency, int amplitude)
{
    // Points stay in the order of the calls; nothing here sorts them or merges equal frequencies.
    m_scanData.append(new ScanData(frequency, amplitude));
}

void UserScan::clearScanData()
{
    // Deletion is immediate, not deferred: pointers obtained earlier from scanData() or
    // scanDataVariant() must not be used after this.
    qDeleteAll(m_scanData);
    m_scanData.clear();
}

void UserScan::copyFrom(const UserScan *other)
{
    // Without the self test, clearing the points below would empty the very list that is then
    // copied.
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_bandName = other->m_bandName;
    m_type = other->m_type;
    m_freqStart = other->m_freqStart;
    m_freqEnd = other->m_freqEnd;
    m_im = other->m_im;
    m_modelProfile = other->m_modelProfile;
    m_checked = other->m_checked;
    m_threshold = other->m_threshold;
    m_stepSize = other->m_stepSize;
    m_scanTiming = other->m_scanTiming;
    m_ipAddress = other->m_ipAddress;
    m_rx = other->m_rx;
    m_isReceiveData = other->m_isReceiveData;
    m_freqBandType = other->m_freqBandType;
    clearScanData();
    for (const ScanData *point : other->m_scanData)
        m_scanData.append(point->clone());
}

// The copy has no parent, so the caller must delete it or hand it to an owner.
UserScan *UserScan::clone() const
{
    auto *copy = new UserScan;
    copy->copyFrom(this);
    return copy;
}

QJsonObject UserScan::convertToJsonObject() const
{
    // Types 0 and -1 are written as they are, and any other value becomes 1; a type of 2 is thus
    // written as 1.
    const int type = (m_type == 0 || m_type == -1) ? m_type : 1;
    // The entry holds Hz but bandRange() is given kHz, so a start of 470000000 goes in as 470000.
    const QJsonObject range = CoordinationJson::bandRange(type, CoordinationJson::hzToKhz(m_freqStart),
                                                          CoordinationJson::hzToKhz(m_freqEnd));

    QJsonObject object;
    // The flags are written as the numbers 1 and 0, not as JSON booleans.
    object.insert(QStringLiteral("enabled"), m_checked ? 1 : 0);
    object.insert(QStringLiteral("name"), CoordinationJson::fitText(m_bandName, 16));
    object.insert(QStringLiteral("turning_type"), type);
    object.insert(QStringLiteral("freq_range"), range);
    object.insert(QStringLiteral("imd_source"), m_im ? 1 : 0);
    return object;
}

// Both pointers must be valid. Each case is a strict comparison, false for equal entries, as
// sorting algorithms require.
bool UserScan::lessThan(const UserScan *a, const UserScan *b, int column)
{
    switch (column) {
    case 1:
        return a->m_bandName < b->m_bandName;
    case 2:
        return a->m_type < b->m_type;
    case 3:
        // Ranges that end lower come first; of equal ends the higher start first.
        if (a->m_freqEnd != b->m_freqEnd)
            return a->m_freqEnd < b->m_freqEnd;
        // For example 470 to 478 MHz comes before 475 to 480, which comes before 470 to 480: at
        // the shared end of 480 the narrower range leads.
        return a->m_freqStart > b->m_freqStart;
    case 4:
        // Entries without the IM mark come first; two with the same mark are equal.
        return !a->m_im && b->m_im;
    case 5:
        return a->m_modelProfile < b->m_modelProfile;
    default:
        return a->m_id < b->m_id;
    }
}

bool UserScan::compare(const UserScan *a, const UserScan *b, int column, bool ascending)
{
    // Negating lessThan() for descending order would make equal entries each come before the
    // other, which std::sort does not allow; swapping the arguments keeps them equal.
    return ascending ? lessThan(a, b, column) : lessThan(b, a, column);
}
