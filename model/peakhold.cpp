#include "peakhold.h"

#include <QVariant>

PeakHold PeakHold::fromMap(const QVariantMap &map)
{
    PeakHold hold;
    hold.peak = map.value(QStringLiteral("peak")).toInt();
    hold.level = map.value(QStringLiteral("level")).toInt();
    hold.holdEndsAt = static_cast<qint64>(map.value(QStringLiteral("holdEndsAt"), -1).toDouble());
    hold.nextFallAt = static_cast<qint64>(map.value(QStringLiteral("nextFallAt"), -1).toDouble());
    hold.holdMs = map.value(QStringLiteral("holdMs"), hold.holdMs).toInt();
    hold.stepMs = qMax(1, map.value(QStringLiteral("stepMs"), hold.stepMs).toInt());
    hold.minimum = map.value(QStringLiteral("minimum"), hold.minimum).toInt();
    hold.maximum = map.value(QStringLiteral("maximum"), hold.maximum).toInt();
    return hold;
}

QVariantMap PeakHold::toMap() const
{
    return {{QStringLiteral("peak"), peak},
            {QStringLiteral("level"), level},
            {QStringLiteral("holdEndsAt"), static_cast<double>(holdEndsAt)},
            {QStringLiteral("nextFallAt"), static_cast<double>(nextFallAt)},
            {QStringLiteral("holdMs"), holdMs},
            {QStringLiteral("stepMs"), stepMs},
            {QStringLiteral("minimum"), minimum},
            {QStringLiteral("maximum"), maximum}};
}

void PeakHold::catchUp(qint64 now)
{
    for (;;) {
        const bool holdDue = holdEndsAt >= 0 && holdEndsAt <= now;
        const bool fallDue = nextFallAt >= 0 && nextFallAt <= now;
        if (!holdDue && !fallDue)
            return;
        if (holdDue && (!fallDue || holdEndsAt <= nextFallAt)) {
            if (nextFallAt < 0)
                nextFallAt = holdEndsAt + stepMs;
            holdEndsAt = -1;
        } else if (peak == 0 || level == -1) {
            // The fall waits while the level stays: it ticks on idle.
            nextFallAt += ((now - nextFallAt) / stepMs + 1) * stepMs;
        } else {
            if (peak > maximum)
                peak = maximum;
            peak = peak - 1;
            if (peak <= level || peak == minimum - 1)
                nextFallAt = -1;
            else
                nextFallAt += stepMs;
        }
    }
}

void PeakHold::take(qint64 now, int newLevel)
{
    catchUp(now);
    level = newLevel;
    if (peak < newLevel)
        peak = newLevel;
    if (peak > newLevel && holdEndsAt < 0)
        holdEndsAt = now + holdMs;
}
