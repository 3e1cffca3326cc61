#pragma once

#include <QVariantMap>
#include <QtGlobal>

// The peak hold of an audio meter as plain numbers, for a meter whose panel
// is not built: the held peak, the level it falls towards, and when each of
// the meter's timers fires next (ms since the epoch, -1: idle), with the
// meter's hold time, fall step and range. take() and catchUp() do the work
// of the meter's timers on the numbers, as the screens' own peak-hold script
// does, so that a meter made again takes the peak up where it would be had
// it been kept. The map form has the keys peak, level, holdEndsAt,
// nextFallAt, holdMs, stepMs, minimum and maximum.
class PeakHold
{
public:
    static PeakHold fromMap(const QVariantMap &map);
    QVariantMap toMap() const;

    // Runs the timers' work due up to `now`, in their order: the end of the
    // hold, then a fall of one step every stepMs down to the level.
    void catchUp(qint64 now);
    // A level that came: the peak rises to it, or its hold starts when the
    // level is below it and no hold is running.
    void take(qint64 now, int level);

    int peak = 0;
    int level = 0;
    qint64 holdEndsAt = -1;
    qint64 nextFallAt = -1;
    int holdMs = 2000;
    int stepMs = 100;
    int minimum = 0;
    int maximum = 100;
};
