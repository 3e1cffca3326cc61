// RF scan: the coordination's entries, the RF Scan window's working list,
// the scan points and the receivers that scan.

#include "usersettingfrequency.h"

#include "channel.h"
#include "coordinationglobals.h"
#include "device.h"
#include "frequencyunits.h"
#include "receiverscan.h"
#include "scandata.h"
#include "scanruns.h"
#include "trace.h"
#include "userscan.h"

#include <algorithm>
#include <numeric>

namespace {

// Upcasts item by item, because a QList of derived pointers does not convert to QList<QObject *>.
// The variant holds the same pointers as the list, not copies, so the objects stay owned by this
// class and a reader sees later changes to them.
template <typename T>
QVariant toVariant(const QList<T *> &list)
{
    QList<QObject *> objects;
    for (T *item : list)
        objects.append(item);
    return QVariant::fromValue(objects);
}

// Pads the number to at least two digits: 7 gives "Band Name 07" and 123 gives "Band Name 123".
QString bandNameFor(int number)
{
    return QStringLiteral("Band Name %1").arg(number, 2, 10, QLatin1Char('0'));
}

// The step setting is in MHz: 0.025 gives 25000 Hz. Rounding, rather than cutting off, keeps a
// product that falls just under a whole number from losing a hertz.
int stepHz()
{
    return static_cast<int>(qRound64(USER_SCAN_STEP * 1000000.0));
}

} // namespace

// The list is emptied before its entries are scheduled for deletion, so it never holds an entry
// that is about to go. deleteLater leaves the objects alive until control returns to the event
// loop, which matters because the getters hand out raw pointers to them.
void UserSettingFrequency::clearUserScanList(QList<UserScan *> &list)
{
    const QList<UserScan *> old = list;
    list.clear();
    for (UserScan *scan : old)
        scan->deleteLater();
}

// Frequencies and levels are parallel lists: index i in one belongs to index i in the other. They
// are therefore emptied together.
void UserSettingFrequency::clearScanPoints()
{
    // Given back whole: the lists' memory goes with them.
    m_scanFrequencies = QVector<double>();
    m_scanLevels = QVector<int>();
}

QVariant UserSettingFrequency::userScanList() const
{
    return toVariant(m_listUserScan);
}

QVariant UserSettingFrequency::userScanListRunningResult() const
{
    return toVariant(m_listUserScanRunning);
}

// Splits the working list by freqBandType, in list order. The entries for which it is false are
// the ones clearListThresholdOfUserScan removes.
QVariant UserSettingFrequency::userScanListRunningReceiver(bool isFreqBand) const
{
    QList<UserScan *> entries;
    for (UserScan *scan : m_listUserScanRunning) {
        if (scan->freqBandType() == isFreqBand)
            entries.append(scan);
    }
    return toVariant(entries);
}

// Rebuilds the working list as clones of m_listUserScan, so that edits in the window leave the
// stored entries alone until saveToUserScan copies them back. Unsaved changes in the working list
// are lost.
void UserSettingFrequency::userScanListRunningReceiverInitial()
{
    clearUserScanList(m_listUserScanRunning);
    for (const UserScan *scan : qAsConst(m_listUserScan)) {
        UserScan *copy = scan->clone();
        // The parent destroys entries still listed when this object goes; until then
        // clearUserScanList removes them.
        copy->setParent(this);
        m_listUserScanRunning.append(copy);
    }
}

// The reverse of userScanListRunningReceiverInitial: clones of the working entries replace the
// stored ones, in the working list's present order, so a sort made in the window is carried over.
// The working list itself stays filled.
void UserSettingFrequency::saveToUserScan()
{
    clearUserScanList(m_listUserScan);
    for (const UserScan *scan : qAsConst(m_listUserScanRunning)) {
        UserScan *copy = scan->clone();
        copy->setParent(this);
        m_listUserScan.append(copy);
    }
    // Saving also puts the range inputs back to their defaults and empties the time.
    m_userScanFreqStart = DefaultUserScanStart;
    m_userScanFreqEnd = DefaultUserScanEnd;
    m_userScanTime.clear();
}

// Acts on m_listUserScan; the entries in m_listUserScanRunning are kept.
void UserSettingFrequency::clearUserScanRunning()
{
    clearUserScanList(m_listUserScan);
}

// Takes ownership of the entry and numbers it by its place, starting at 1. A null or already
// listed entry is ignored, and its parent and id are then left unchanged.
void UserSettingFrequency::addUserScan(UserScan *scan)
{
    if (!scan || m_listUserScan.contains(scan))
        return;
    scan->setParent(this);
    scan->setId(m_listUserScan.size() + 1);
    m_listUserScan.append(scan);
}

void UserSettingFrequency::insertUserScanSingle(const QString &bandName, int type, bool im,
                                                const QString &modelProfile, bool checked, double freqStart,
                                                double freqEnd, bool freqBandType)
{
    // One above the largest id, not the list size plus one, because removals and sorting leave
    // gaps and disorder: ids 1, 5, 2 give 6.
    int maxId = 0;
    for (const UserScan *scan : qAsConst(m_listUserScanRunning))
        maxId = qMax(maxId, scan->id());
    appendUserScanRunning(maxId + 1, bandName, type, im, modelProfile, checked, freqStart, freqEnd,
                          freqBandType);
}

// Only reads the given entries, which must not be null; the caller keeps them. New entries are
// built from their values, but with the generic model profile and freqBandType true, whatever the
// source had. With a largest id of 4, three scans get 5, 6 and 7.
void UserSettingFrequency::insertUserScans(const QList<UserScan *> &scans)
{
    int maxId = 0;
    for (const UserScan *scan : qAsConst(m_listUserScanRunning))
        maxId = qMax(maxId, scan->id());
    m_listUserScanRunning.reserve(m_listUserScanRunning.size() + scans.size());
    for (const UserScan *scan : scans) {
        appendUserScanRunning(++maxId, scan->bandName(), scan->type(), scan->im(), GenericDevice,
                              scan->checked(), scan->freqStart(), scan->freqEnd(), true);
    }
}

// Unlike insertUserScans, this takes ownership of the given objects themselves and renumbers them
// from 1. They must not be entries of m_listUserScan, since those are scheduled for deletion
// first. The working list is rebuilt last because it clones the new stored entries.
void UserSettingFrequency::replaceUserScans(const QList<UserScan *> &scans)
{
    clearUserScanList(m_listUserScan);
    m_listUserScan.reserve(scans.size());
    for (UserScan *scan : scans) {
        scan->setParent(this);
        scan->setId(m_listUserScan.size() + 1);
        m_listUserScan.append(scan);
    }
    userScanListRunningReceiverInitial();
}

void UserSettingFrequency::appendUserScanRunning(int id, const QString &bandName, int type, bool im,
                                                 const QString &modelProfile, bool checked, double freqStart,
                                                 double freqEnd, bool freqBandType)
{
    auto *scan = new UserScan(this);
    scan->setId(id);
    scan->setBandName(bandName);
    scan->setType(type);
    scan->setIm(im);
    scan->setModelProfile(modelProfile);
    scan->setChecked(checked);
    scan->setFreqStart(freqStart);
    // Type 1 is a range with its own end. For another type the freqEnd argument is ignored.
    if (type == 1)
        scan->setFreqEnd(freqEnd);
    scan->setFreqBandType(freqBandType);
    m_listUserScanRunning.append(scan);
}

// Adds a single frequency as type 0. The number in the name is worked out just as
// insertUserScanSingle works out the id, so the two agree: with a largest id of 4 the entry is
// "Band Name 05" with id 5.
void UserSettingFrequency::addUserScanSingle(double freqStart)
{
    int maxId = 0;
    for (const UserScan *scan : qAsConst(m_listUserScanRunning))
        maxId = qMax(maxId, scan->id());
    insertUserScanSingle(bandNameFor(maxId + 1), 0, false, GenericDevice, m_checkAllUserScan, freqStart,
                         freqStart, true);
}

void UserSettingFrequency::clearListThresholdOfUserScan()
{
    // Runs backwards so that taking an entry out does not shift the ones still to be visited.
    for (int i = m_listUserScanRunning.size() - 1; i >= 0; --i) {
        if (!m_listUserScanRunning.at(i)->freqBandType())
            m_listUserScanRunning.takeAt(i)->deleteLater();
    }
}

// Builds entries from points as they arrive. An entry stays open while isReceiveData is true, and
// each receiver, known by ip and rx, extends only its own. With a threshold of -80, levels -70,
// -60, -90 open an entry, widen it to a range, then close it. The end is simply the last frequency
// received, so a receiver's points are expected in sweep order.
void UserSettingFrequency::addUserScanData(const QString &ip, const QString &rx, int step, double frequency,
                                           int level)
{
    for (UserScan *scan : qAsConst(m_listUserScanRunning)) {
        if (!scan->isReceiveData() || scan->ipAddress() != ip || scan->rx() != rx)
            continue;
        // A level equal to the threshold still belongs to the run; the first one below it closes
        // the entry and is not stored.
        if (level < USER_SCAN_THRESHOLD) {
            // The run of points above the threshold has ended.
            scan->setIsReceiveData(false);
            return;
        }
        scan->addScanData(frequency, level);
        // The second point turns a single frequency into a range, and later ones only move its
        // end.
        scan->setType(1);
        scan->setFreqEnd(frequency);
        return;
    }
    // With no open entry for this receiver, a level below the threshold has nothing to close and
    // starts nothing.
    if (level < USER_SCAN_THRESHOLD)
        return;

    const int id = m_listUserScanRunning.size() + 1;
    auto *scan = new UserScan(this);
    scan->setId(id);
    scan->setBandName(bandNameFor(id));
    scan->setType(0);
    scan->setFreqStart(frequency);
    scan->setFreqEnd(frequency);
    scan->setIm(false);
    scan->setModelProfile(GenericDevice);
    scan->setChecked(m_checkAllUserScan);
    scan->setThreshold(USER_SCAN_THRESHOLD);
    scan->setStepSize(step);
    SPL_TRACE << "set stepSize of ReciverScan to UserScan = " << step;
    scan->setIpAddress(ip);
    scan->setRx(rx);
    // Marks the entry as open, so that the receiver's next point finds it in the loop above
    // instead of starting another.
    scan->setIsReceiveData(true);
    scan->addScanData(frequency, level);
    m_listUserScanRunning.append(scan);
}

// Replaces both lists with entries derived from the stored scan points. The return value is the
// number of ranges found, which can be larger than the number listed, because the list is capped
// at MaxUserScanEntries.
int UserSettingFrequency::updateUserScanFollowRSSI()
{
    clearUserScanList(m_listUserScan);
    clearUserScanList(m_listUserScanRunning);

    // One entry per range above the threshold at the kHz the window shows,
    // a range ending where the next point lies more than a step away.
    const qint64 step = qMax<qint64>(1, stepHz());
    int found = 0;
    const QVector<ScanRuns::Run> runs = ScanRuns::find(m_scanFrequencies, m_scanLevels, USER_SCAN_THRESHOLD,
                                                       step, MaxUserScanEntries, &found);
    m_listUserScan.reserve(runs.size());
    for (const ScanRuns::Run &run : runs) {
        const int id = m_listUserScan.size() + 1;
        auto *entry = new UserScan(this);
        entry->setId(id);
        entry->setBandName(bandNameFor(id));
        entry->setType(run.single ? 0 : 1);
        entry->setFreqStart(run.start);
        // A single point is stored with its end equal to its start, so both ends are filled in for
        // either type.
        entry->setFreqEnd(run.single ? run.start : run.end);
        entry->setModelProfile(GenericDevice);
        entry->setChecked(m_checkAllUserScan);
        entry->setThreshold(USER_SCAN_THRESHOLD);
        entry->setStepSize(static_cast<int>(step));
        // Of the run's points only the last is attached to the entry; the full set remains in the
        // scan point lists.
        entry->addScanData(run.last, run.lastLevel);
        m_listUserScan.append(entry);
    }
    for (const UserScan *scan : qAsConst(m_listUserScan)) {
        UserScan *copy = scan->clone();
        copy->setParent(this);
        m_listUserScanRunning.append(copy);
    }
    if (found > runs.size())
        SPL_TRACE << "RF scan entries: " << found << " ranges above the threshold, the first " << runs.size()
                  << " listed";
    return found;
}

// ---- What the RF Scan window changed, kept until it is applied ----------------

void UserSettingFrequency::keepUserScanForDiscard()
{
    // A snapshot kept earlier is dropped first, so there is at most one and restoring goes back to
    // the latest call.
    dropUserScanKept();
    m_keptScan = std::make_unique<KeptScan>();
    // The entries are cloned because the window's actions delete or replace the originals.
    for (const UserScan *scan : qAsConst(m_listUserScan)) {
        UserScan *copy = scan->clone();
        copy->setParent(this);
        m_keptScan->entries.append(copy);
    }
    // Shared with the lists until either changes: nothing is copied.
    m_keptScan->frequencies = m_scanFrequencies;
    m_keptScan->levels = m_scanLevels;
    m_keptScan->start = m_userScanFreqStart;
    m_keptScan->end = m_userScanFreqEnd;
    m_keptScan->time = m_userScanTime;
    // Threshold and step are shared settings outside this object, so they have to be kept along
    // with the lists.
    m_keptScan->threshold = USER_SCAN_THRESHOLD;
    m_keptScan->step = USER_SCAN_STEP;
}

// Puts back everything keepUserScanForDiscard took. Without a snapshot it changes nothing and
// returns false. The snapshot is used up, so a second call in a row also returns false.
bool UserSettingFrequency::restoreUserScanKept()
{
    if (!m_keptScan)
        return false;
    std::unique_ptr<KeptScan> kept = std::move(m_keptScan);
    clearUserScanList(m_listUserScan);
    m_listUserScan = kept->entries;
    // The clones now belong to m_listUserScan; emptying the snapshot's list leaves them with a
    // single holder.
    kept->entries.clear();
    // The points of the changes go with their lists, whole.
    m_scanFrequencies = std::move(kept->frequencies);
    m_scanLevels = std::move(kept->levels);
    m_scanFrequencies.squeeze();
    m_scanLevels.squeeze();
    m_userScanFreqStart = kept->start;
    m_userScanFreqEnd = kept->end;
    m_userScanTime = kept->time;
    USER_SCAN_THRESHOLD = kept->threshold;
    USER_SCAN_STEP = kept->step;
    // Has to follow the restored entries, since the working list is cloned from them.
    userScanListRunningReceiverInitial();
    return true;
}

void UserSettingFrequency::dropUserScanKept()
{
    if (!m_keptScan)
        return;
    // The snapshot holds plain pointers to clones parented to this object. Resetting it without
    // this call would leave them alive until this object is destroyed.
    clearUserScanList(m_keptScan->entries);
    m_keptScan.reset();
}

void UserSettingFrequency::setCheckBoxAllUserScan(bool flag)
{
    // The flag is also remembered for entries still to come: addUserScanSingle, addUserScanData
    // and updateUserScanFollowRSSI start theirs with it.
    m_checkAllUserScan = flag;
    for (UserScan *scan : qAsConst(m_listUserScanRunning))
        scan->setChecked(flag);
}

// Looks at the stored entries, while isCheckToExportUserScanList looks at the raw scan points;
// either can be empty without the other.
bool UserSettingFrequency::isCheckToExportEnable() const
{
    return !m_listUserScan.isEmpty();
}

bool UserSettingFrequency::isCheckToExportUserScanList() const
{
    return !m_scanFrequencies.isEmpty();
}

// Reorders only the working list; ids stay with their entries. std::sort is not stable, so entries
// that compare equal may change places, and the comparison must be a strict ordering in both
// directions.
void UserSettingFrequency::sortUserScanRuningList(int nColumnIndex, bool sortUp)
{
    std::sort(m_listUserScanRunning.begin(), m_listUserScanRunning.end(),
              [nColumnIndex, sortUp](const UserScan *a, const UserScan *b) {
                  return UserScan::compare(a, b, nColumnIndex, sortUp);
              });
}

void UserSettingFrequency::clearDataOfListUserScanResultTCP()
{
    clearScanPoints();
}

// Relies on the frequencies already ascending, as the position comes from a binary search. Adding
// 470.2 to 470.0, 470.2, 470.4 gives position 2, after its equal. Each insertion shifts the tail,
// so the batch version is cheaper for many points.
void UserSettingFrequency::addDataUserScanResult(double frequency, int level)
{
    // Inserted before the first higher frequency.
    const int position =
        int(std::upper_bound(m_scanFrequencies.cbegin(), m_scanFrequencies.cend(), frequency) -
            m_scanFrequencies.cbegin());
    m_scanFrequencies.insert(position, frequency);
    // The same position is used in both lists, otherwise levels would slip to other frequencies.
    m_scanLevels.insert(position, level);
}

// Unpacks the points into two parallel lists for the overload that merges. The points must not be
// null and remain the caller's.
void UserSettingFrequency::addDataUserScanResults(const QList<ScanData *> &points)
{
    QVector<double> frequencies;
    QVector<int> levels;
    frequencies.reserve(points.size());
    levels.reserve(points.size());
    for (const ScanData *point : points) {
        frequencies.append(point->frequency());
        levels.append(point->amplitude());
    }
    addDataUserScanResults(frequencies, levels);
}

// Takes the lists by value so that a caller can move them in. Unequal lengths are cut to the
// shorter: 5 frequencies and 4 levels keep 4 points. The frequencies must already ascend, because
// later additions search and merge on that order.
void UserSettingFrequency::replaceScanPoints(QVector<double> frequencies, QVector<int> levels)
{
    const int count = qMin(frequencies.size(), levels.size());
    frequencies.resize(count);
    levels.resize(count);
    m_scanFrequencies = std::move(frequencies);
    m_scanLevels = std::move(levels);
}

// Merges a batch in one pass by sorting positions instead of values, which keeps levels with their
// frequencies. With kept 1, 3 and new 3, 2, the positions 0 1 2 3 become 0 1 3 2 after sorting the
// new part and 0 3 1 2 after merging: 1, 2, the kept 3, the new 3.
void UserSettingFrequency::addDataUserScanResults(const QVector<double> &frequencies,
                                                  const QVector<int> &levels)
{
    const int kept = m_scanFrequencies.size();
    const int count = qMin(frequencies.size(), levels.size());
    if (count == 0)
        return;
    // The new points in their order of arrival, then merged after the kept
    // ones of equal frequency: sorted as positions, then laid out once.
    QVector<int> order(kept + count);
    std::iota(order.begin(), order.end(), 0);
    // Positions below kept mean a stored point, the rest a new one counted from kept.
    const auto frequencyOf = [&](int index) {
        return index < kept ? m_scanFrequencies.at(index) : frequencies.at(index - kept);
    };
    const auto by = [&](int a, int b) {
        return frequencyOf(a) < frequencyOf(b);
    };
    std::stable_sort(order.begin() + kept, order.end(), by);
    std::inplace_merge(order.begin(), order.begin() + kept, order.end(), by);
    QVector<double> mergedFrequencies;
    QVector<int> mergedLevels;
    mergedFrequencies.reserve(order.size());
    mergedLevels.reserve(order.size());
    for (const int index : qAsConst(order)) {
        mergedFrequencies.append(frequencyOf(index));
        mergedLevels.append(index < kept ? m_scanLevels.at(index) : levels.at(index - kept));
    }
    // Swapped in only after the loop, because frequencyOf and the levels are read from the member
    // lists until then.
    m_scanFrequencies.swap(mergedFrequencies);
    m_scanLevels.swap(mergedLevels);
}

void UserSettingFrequency::getListFrequencyANTUserScan(QVector<double> &outFrequency,
                                                       QVector<int> &outANT) const
{
    outFrequency = getListFrequencyUserScan();
    outANT = getListANTUserScan();
}

void UserSettingFrequency::setUserScanFreqStart(int hz)
{
    m_userScanFreqStart = hz;
}

void UserSettingFrequency::setUserScanFreqEnd(int hz)
{
    m_userScanFreqEnd = hz;
}

void UserSettingFrequency::setUserScanTime(const QString &time)
{
    m_userScanTime = time;
}

QVariant UserSettingFrequency::getUserScanReceiversListObj() const
{
    return toVariant(m_listReceiverScan);
}

QList<QObject *> UserSettingFrequency::getUserScanReceiversListExtend() const
{
    QList<QObject *> objects;
    for (ReceiverScan *receiver : m_listReceiverScan)
        objects.append(receiver);
    return objects;
}

// Adds clones, so the caller keeps its objects. The result is false only for an empty list; it is
// true even when no receiver was added because all were null or already present.
bool UserSettingFrequency::addUserScanReceiver(const QList<ReceiverScan *> &receivers)
{
    if (receivers.isEmpty())
        return false;
    for (const ReceiverScan *receiver : receivers) {
        if (!receiver)
            continue;
        // ip and rx together identify a receiver. The test runs against the growing list, so a
        // pair repeated within one call is added once.
        const bool present = std::any_of(
            m_listReceiverScan.cbegin(), m_listReceiverScan.cend(), [receiver](const ReceiverScan *r) {
                return r->ipAddress() == receiver->ipAddress() && r->rx() == receiver->rx();
            });
        if (present)
            continue;
        ReceiverScan *copy = receiver->clone();
        copy->setParent(this);
        copy->setId(m_listReceiverScan.size() + 1);
        m_listReceiverScan.append(copy);
    }
    return true;
}

// Offers one receiver for each channel of the device, with the channel's default range in Hz and
// the current scan step. A null device is ignored.
void UserSettingFrequency::addDeviceToUserScan(const Device *device)
{
    if (!device)
        return;
    QList<ReceiverScan *> receivers;
    for (const Channel *channel : device->getChannels()) {
        auto *receiver = new ReceiverScan;
        receiver->setIpAddress(device->ipAddress());
        receiver->setRx(channel->rx());
        receiver->setFreqStart(static_cast<int>(FrequencyUnits::mhzToHz(channel->defaultFreqStart())));
        receiver->setFreqEnd(static_cast<int>(FrequencyUnits::mhzToHz(channel->defaultFreqEnd())));
        receiver->setFreqStep(stepHz());
        receivers.append(receiver);
    }
    addUserScanReceiver(receivers);
    // addUserScanReceiver took clones, and these temporary objects have no parent, so they are
    // deleted here.
    qDeleteAll(receivers);
}

// Deletion is deferred because the getters give out these same pointers.
void UserSettingFrequency::clearUserScanReceivers()
{
    for (ReceiverScan *receiver : qAsConst(m_listReceiverScan))
        receiver->deleteLater();
    m_listReceiverScan.clear();
}
