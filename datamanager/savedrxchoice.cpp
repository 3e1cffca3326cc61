// Receiver choices kept while the Select Rx window is open.

#include "savedrxchoice.h"

#include "model/channel.h"
#include "model/device.h"

// Keeps ids and plain marks, no pointers, so a saved choice does not depend on its units still
// existing. forUserScan picks which of two separate marks is read; restore needs the same value,
// or one choice would land on the other's marks.
QList<SavedRxChoice> SavedRxChoice::save(const QList<Device *> &devices, bool forUserScan)
{
    QList<SavedRxChoice> saved;
    for (const Device *device : devices) {
        SavedRxChoice entry;
        entry.deviceId = device->id();
        entry.selected = forUserScan ? device->selectedRxUserScan() : device->selectedRx();
        for (const Channel *channel : device->getChannels())
            entry.channels.append(
                qMakePair(channel->id(), forUserScan ? channel->selectRxUserScan() : channel->selectRx()));
        saved.append(entry);
    }
    return saved;
}

void SavedRxChoice::restore(const QList<Device *> &devices, const QList<SavedRxChoice> &saved,
                            bool forUserScan)
{
    for (const SavedRxChoice &entry : saved) {
        Device *device = nullptr;
        // Matched by id, so the list may be in another order than when the choice was saved.
        for (Device *candidate : devices) {
            if (candidate->id() == entry.deviceId) {
                device = candidate;
                break;
            }
        }
        // A unit no longer listed is passed over; the remaining entries are still put back.
        if (!device)
            continue;
        if (forUserScan)
            device->setSelectedRxUserScan(entry.selected);
        else
            device->setSelectedRx(entry.selected);
        for (const auto &pair : entry.channels) {
            // A channel that the entry does not name keeps its present mark.
            Channel *channel = device->findChannelById(pair.first);
            if (!channel)
                continue;
            if (forUserScan)
                channel->setSelectRxUserScan(pair.second);
            else
                channel->setSelectRx(pair.second);
        }
    }
}
