#pragma once

#include <QList>
#include <QPair>

// A receiver choice kept while the Select Rx window is open: unit id, its
// mark and (channel id, mark) of each channel.
struct SavedRxChoice
{
    int deviceId = 0;
    bool selected = false;
    QList<QPair<int, bool>> channels;
};
