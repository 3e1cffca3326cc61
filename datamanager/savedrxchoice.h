#pragma once

#include <QList>
#include <QPair>

class Device;

// A receiver choice kept while the Select Rx window is open: unit id, its
// mark and (channel id, mark) of each channel.
struct SavedRxChoice
{
    int deviceId = 0;
    bool selected = false;
    QList<QPair<int, bool>> channels;

    // The choice of the walk test, or of the RF scan (forUserScan), on the devices.
    static QList<SavedRxChoice> save(const QList<Device *> &devices, bool forUserScan);
    // Puts a saved choice back on those of the devices it names.
    static void restore(const QList<Device *> &devices, const QList<SavedRxChoice> &saved, bool forUserScan);
};
