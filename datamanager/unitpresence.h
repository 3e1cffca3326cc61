#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

class Device;

// What the data manager knows of one linked unit's presence (by address).
struct UnitPresence
{
    qint64 lastAnswerMs = -1;         // last reply on the command connection
    qint64 lastNotificationMs = -1;   // last notification
    qint64 probeSentMs = -1;          // the presence query in flight, -1: none
    qint64 lastProbeMs = -1;          // the last presence query sent
    int levelInterval = 0;            // the level-notification interval last set, 0: none
    bool levelsHeard = false;         // the unit sent level notifications while linked
    bool returned = false;            // back online; the next presence answer restores its levels
    bool levelsRestoring = false;     // the interval set again on the program's own is unanswered yet
    bool notificationsLost = false;   // a connection error cut the unit's notifications
    QString answeredMac;              // the MAC address the last network answer at the address gave
    bool unheardSinceOffline = false; // offline, and no network answer has named the device there since
    bool restartTold = false;    // a restart told from the address while so, until an answer names the device
    QPointer<Device> errorWatch; // the unit whose notifications the next socket error clears
};
