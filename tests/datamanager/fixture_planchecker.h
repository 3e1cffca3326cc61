#pragma once

#include <QList>
#include <QSet>
#include <QString>

class Band;
class Channel;
class DeviceLibrary;

// A plain conflict checker for coordinated plans, written apart from the
// calculation library: it reads the rules straight from the profile rows of
// each channel's band and spells every pair and triple out.
//
// Rules, per victim channel (columns by the channel's stability: 0 more
// robust, 1 standard, 2 more channels):
// - two carriers closer than the larger of their channel spacings (the row of
//   the channel's RF mode) conflict;
// - with transmitter intermodulation checked, a product m f1 - (m - 1) f2
//   (m = 2 .. 5 for the ticked two-transmitter orders) or f1 + f2 - f3 (the
//   ticked three-transmitter order) of other carriers that are IM sources
//   (their transmit power row says so) closer than the order's spacing to the
//   victim conflicts, by the one rule of ktcalc/imhit.h (strictly inside
//   the spacing; a spacing of 0 is half the band's step). The
//   receiver's filter plays no part: a transmitter's product reaches the
//   receiver on the receiver's own frequency;
// - a carrier off its band's ranges or grid, or inside a forbidden range
//   (exclusions, TV channels) conflicts.
class PlanChecker
{
public:
    explicit PlanChecker(const DeviceLibrary *library);

    // A carrier for channel at mhz; false when the channel's band is unknown.
    bool addCarrier(const Channel *channel, double mhz);
    // A range no carrier may use (both ends included, MHz).
    void addForbidden(double startMhz, double endMhz);

    // Ids of the channels in conflict.
    QSet<int> conflicts(bool txIm) const;
    // One line per conflict found, for failure messages.
    QStringList explain(bool txIm) const;

private:
    struct Carrier
    {
        int id = 0;
        qint64 khz = 0;
        int spacing = 0;
        int width[5] = {-1, -1, -1, -1, -1};
        bool source = true;
        QList<QPair<qint64, qint64>> ranges;
        qint64 step = 1;
    };

    const Band *findBand(const Channel *channel) const;
    bool hit(const Carrier &victim, qint64 product, int order) const;
    void check(bool txIm, QSet<int> *ids, QStringList *lines) const;

    const DeviceLibrary *m_library;
    QList<Carrier> m_carriers;
    QList<QPair<qint64, qint64>> m_forbidden;
};
