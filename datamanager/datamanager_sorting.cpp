// Column sorts of the lists the screens show. A sort only reorders the
// object pointers of a list; records keep their identity, so delegates that
// hold a record keep showing the same record afterwards.

#include "datamanager.h"

#include "common/trace.h"
#include "coordination/usersettingfrequency.h"
#include "model/categorydevice.h"
#include "model/channel.h"
#include "model/channelcomparator.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicecomparator.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"

#include <algorithm>

namespace {

// The unit's channels in an order that keeps channels with equal keys in
// their previous relative order, ascending or descending: the sorted keys are
// walked from the chosen end and each key takes the first remaining channel
// that carries it.
QList<Channel *> orderByTextKey(const QList<Channel *> &channels, bool ascending,
                                QString (*key)(const Channel *))
{
    // The keys are sorted apart from the channels, and the channels are then picked to match them,
    // which is what lets equal keys keep their order in both directions.
    QStringList keys;
    keys.reserve(channels.size());
    for (const Channel *channel : channels)
        keys.append(key(channel));
    std::sort(keys.begin(), keys.end()); // case-sensitive, by UTF-16 code units
    if (!ascending)
        std::reverse(keys.begin(), keys.end());

    QList<Channel *> remaining = channels;
    QList<Channel *> ordered;
    ordered.reserve(channels.size());
    // Take channels x, y, z with keys b, a, b. Ascending, the keys run a, b, b and the result is
    // y, x, z. Descending, they run b, b, a and the result is x, z, y, with x still ahead of z.
    for (const QString &wanted : qAsConst(keys)) {
        for (int i = 0; i < remaining.size(); ++i) {
            if (key(remaining.at(i)) == wanted) {
                ordered.append(remaining.takeAt(i));
                // One key stands for one channel, so the search ends after the first match. Going
                // on would let a single key take all equal channels, and takeAt has just shifted
                // the positions behind i.
                break;
            }
        }
    }
    return ordered;
}

// Exchange sort; equal keys are never swapped.
template <typename Key>
void exchangeSort(QList<Channel *> &channels, bool ascending, Key key)
{
    // After each pass of the outer loop, position i holds the smallest remaining key, or the
    // largest when descending. For 3, 1, 2 ascending, the first pass gives 1, 3, 2 and the second
    // 1, 2, 3. Writing the bound as i + 1 keeps an empty list from entering the loop.
    for (int i = 0; i + 1 < channels.size(); ++i) {
        for (int j = i + 1; j < channels.size(); ++j) {
            // Both keys are read again for each comparison because a swap may just have put
            // another channel at position i.
            const auto ki = key(channels.at(i));
            const auto kj = key(channels.at(j));
            if (ascending ? kj < ki : kj > ki)
                channels.swapItemsAt(i, j);
        }
    }
}

QString rxKey(const Channel *channel)
{
    return channel->rx();
}

QString nameKey(const Channel *channel)
{
    return channel->channelName();
}

// Sorts the units of the first category with the given name and carries that order into the whole
// list. Only the name passed in is trimmed; an unknown name changes nothing.
void sortCategoryOf(DeviceList *list, int nColumnIndex, bool sortUp, const QString &category)
{
    const QString wanted = category.trimmed();
    for (CategoryDevice *entry : list->getCategoryList()) {
        if (entry->categoryName() != wanted)
            continue;
        QList<Device *> devices = entry->getDevices();
        std::sort(devices.begin(), devices.end(), DeviceComparator(nColumnIndex, sortUp));
        entry->setSubDevice(devices);
        // The list takes the order too (the category's units in their sorted
        // order on the places they hold), so that the categories built anew
        // from it, after a tag or a link changed, keep the order the user chose.
        QList<Device *> all = list->getDevices();
        // With the list a, x, b, c and the category sorted as c, a, b, the places of a, b and c
        // are filled in turn and the result is c, x, a, b. Unit x belongs elsewhere and does not
        // move.
        int next = 0;
        for (int i = 0; i < all.size() && next < devices.size(); ++i) {
            // Overwriting while walking works because position i is tested before it is replaced,
            // and the places still ahead hold their original units.
            if (devices.contains(all.at(i)))
                all[i] = devices.at(next++);
        }
        // The list is replaced only if each unit of the category found a place. Otherwise a unit
        // could be missing or doubled in it, so the list stays as it was and only the category
        // shows the new order.
        if (next == devices.size())
            list->setDeviceList(all);
        return;
    }
}

} // namespace

void DataManager::sortChannelList(int nColumnIndex, bool sortUp)
{
    // The sort works on a local list, which is then handed back through the setter; the channel
    // list itself is not touched until the order is complete. The device sorts below follow the
    // same steps.
    QList<Channel *> channels = m_channelList->channels();
    std::sort(channels.begin(), channels.end(), ChannelComparator(nColumnIndex, sortUp));
    m_channelList->setChannelList(channels);
}

void DataManager::sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp)
{
    Device *unit = m_deviceList->findDeviceById(id);
    if (!unit)
        return;
    QList<Channel *> channels = unit->getChannels();
    // Column 0 sorts by receiver, 1 by name, 2 by frequency and 3 by mp. The two text columns keep
    // the previous order of equal keys. Any other column returns before the setter, so the unit is
    // left alone.
    switch (nColumnIndex) {
    case 0:
        channels = orderByTextKey(channels, bSortUp, rxKey);
        break;
    case 1:
        channels = orderByTextKey(channels, bSortUp, nameKey);
        break;
    case 2:
        exchangeSort(channels, bSortUp, [](const Channel *c) { return c->frequency(); });
        break;
    case 3:
        exchangeSort(channels, bSortUp, [](const Channel *c) { return c->mp(); });
        break;
    default:
        return;
    }
    unit->setChannelsList(channels);
}

void DataManager::sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp)
{
    // The unit is looked up among the detected devices, not in the main list. Here the column
    // number goes to ChannelComparator instead of the switch used for the main list's units.
    Device *device = m_detectedDeviceList->findDeviceById(id);
    if (!device)
        return;
    QList<Channel *> channels = device->getChannels();
    std::sort(channels.begin(), channels.end(), ChannelComparator(nColumnIndex, bSortUp));
    device->setChannelsList(channels);
}

void DataManager::sortDeviceOfDeviceList(int nColumnIndex, bool sortUp)
{
    QList<Device *> devices = m_deviceList->getDevices();
    std::sort(devices.begin(), devices.end(), DeviceComparator(nColumnIndex, sortUp));
    m_deviceList->setDeviceList(devices);
}

void DataManager::sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp)
{
    QList<Device *> devices = m_detectedDeviceList->getDevices();
    std::sort(devices.begin(), devices.end(), DeviceComparator(nColumnIndex, sortUp));
    m_detectedDeviceList->setDeviceList(devices);
}

void DataManager::sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category)
{
    sortCategoryOf(m_deviceList, nColumnIndex, sortUp, category);
    // Sent whether or not a category of that name was found, so a screen waiting for the end of
    // the sort gets its answer either way.
    emit sortSuccesCategorySignal();
}

void DataManager::sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp,
                                                              const QString &category)
{
    sortCategoryOf(m_detectedDeviceList, nColumnIndex, sortUp, category);
    emit sortSuccesCategorySignal();
}

void DataManager::sortExclusionRunningList(int nColumnIndex, bool sortUp)
{
    m_userSettingFrequency->sortExclusionRunningList(nColumnIndex, sortUp);
}

void DataManager::sortUserScanRuningList(int nColumnIndex, bool sortUp)
{
    m_userSettingFrequency->sortUserScanRuningList(nColumnIndex, sortUp);
}

void DataManager::sortTVChannelSettingList(int nColumnIndex, bool sortUp, int idCountry)
{
    Q_UNUSED(idCountry)
    m_userSettingFrequency->sortTVChannelSettingList(nColumnIndex, sortUp);
}

void DataManager::sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis, int indexHisItem)
{
    m_userSettingFrequency->sortFrequencyPlanRunningList(nColumnIndex, sortUp, indexHis, indexHisItem);
}

void DataManager::sortMonitorChannel(int idPage, int idSort, bool ascending)
{
    PageList *page = getPageListById(idPage);
    if (!page)
        return;
    // The channels inside each group are ordered first, then the groups on the page, both by the
    // same key and direction. An unknown page id ends the method before this.
    for (GroupList *group : page->getGroups())
        group->sortChannels(idSort, ascending);
    page->sortGroups(idSort, ascending);
}

void DataManager::sortMultiPointDataLst(int idSort)
{
    m_multiPointLst->sortMultiPointDataLst(idSort);
}

// Works on a copy, so the caller's list keeps its order. The result is always ascending and keeps
// duplicates: 3, 1, 3, 2 becomes 1, 2, 3, 3.
QList<int> DataManager::sortListInt(const QList<int> &values)
{
    QList<int> sorted = values;
    for (int i = 0; i + 1 < sorted.size(); ++i) {
        for (int j = i + 1; j < sorted.size(); ++j) {
            if (sorted.at(j) < sorted.at(i))
                sorted.swapItemsAt(i, j);
        }
    }
    return sorted;
}
