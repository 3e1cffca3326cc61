/*
 * Tests a set of carriers for conflicts by going through the pairs and triples one by one, in
 * whole kilohertz. addCarrier and addForbidden come first: they turn profile rows and megahertz
 * into plain numbers kept in the checker, and check works on those numbers alone. A later change
 * of a channel is therefore not seen, and as nothing is ever removed, each plan needs a checker of
 * its own. conflicts and explain both run check and differ in what they return.
 */
#include "fixture_planchecker.h"
#include "imhit.h"

#include "model/band.h"
#include "model/channel.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/spacing.h"
#include "model/specificfrequency.h"
#include "model/txpowerlist.h"

#include <QtMath>

#include <algorithm>

namespace {

// Whole kilohertz make the later comparisons and the grid test exact: 470.025 MHz becomes 470025
// even when the product in floating point is slightly off.
qint64 toKhz(double mhz)
{
    return qRound64(mhz * 1000.0);
}

// A stability other than 0 or 2 reads the standard column, unexpected values included.
double column(const Spacing *row, int stability)
{
    switch (stability) {
    case 0:
        return row->moreRobust();
    case 2:
        return row->moreFrequency();
    default:
        return row->standard();
    }
}

// Indexed like Carrier::width: 0 to 3 are the two-transmitter orders with m = 2 to 5, 4 is the
// three-transmitter order.
const char *const kOrderNames[5] = {"2 Tx/3rd", "2 Tx/5th", "2 Tx/7th", "2 Tx/9th", "3 Tx/3rd"};

} // namespace

// The library is kept as a pointer and not owned; it has to live as long as carriers are being
// added.
PlanChecker::PlanChecker(const DeviceLibrary *library)
    : m_library(library)
{}

// Looks for manufacturer, model and band by name, ignoring case and outer blanks, and returns the
// first band that matches at all three levels, or null.
const Band *PlanChecker::findBand(const Channel *channel) const
{
    const auto same = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    for (QObject *object : m_library->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || !same(manufacture->manufactureName(), channel->manufactureName()))
            continue;
        for (const Model *model : manufacture->models()) {
            if (!same(model->modelName(), channel->modelName()))
                continue;
            for (const Band *band : model->bands()) {
                if (same(band->bandName(), channel->bandName()))
                    return band;
            }
        }
    }
    return nullptr;
}

// The frequency is an argument and not read from the channel, so a plan can be tested before it is
// applied. When the band is not found, the checker stays unchanged.
bool PlanChecker::addCarrier(const Channel *channel, double mhz)
{
    const Band *band = findBand(channel);
    if (!band)
        return false;
    Carrier carrier;
    carrier.id = channel->id();
    carrier.khz = toKhz(mhz);
    const int stability = channel->stability();

    // A negative RF mode on the channel means that it has none of its own, and the band's applies.
    const int mode = channel->rfMode() >= 0 ? channel->rfMode() : band->rfMode();
    for (QObject *object : band->filterChannelSpacingList()) {
        const auto *row = qobject_cast<const Spacing *>(object);
        if (row && row->rfMode() == mode)
            carrier.spacing = qRound(column(row, stability));
    }
    // The channel's own minimum can raise the spacing but not lower it: a row of 350 and a minimum
    // of 400 give 400. Without a row for the mode, the minimum alone counts.
    carrier.spacing = std::max(carrier.spacing, channel->minimumSpacing());

    // At least 1, because check divides by the step to test the grid.
    carrier.step = std::max<qint64>(1, qRound64(band->stepSize()));
    const QList<QObject *> orders = band->getInterModulationSpacingList();
    // The position of a row in this list is its order, as in kOrderNames. Orders without a row
    // keep the width of -1.
    for (int k = 0; k < 5 && k < orders.size(); ++k) {
        const auto *row = qobject_cast<const Spacing *>(orders.at(k));
        if (row)
            carrier.width[k] = ktcalc::imHitWidth(row->checked(), qRound(column(row, stability)),
                                                  static_cast<int>(carrier.step));
    }

    for (QObject *object : band->getListTXPower()) {
        const auto *row = qobject_cast<const TXPowerList *>(object);
        // Without a row for the channel's power the carrier stays a source, which is the stricter
        // assumption.
        if (row && qFuzzyCompare(row->txPower(), channel->txPowerValue()))
            carrier.source = row->intermodCheck();
    }

    for (QObject *object : band->getListSpecificFrequency()) {
        const auto *row = qobject_cast<const SpecificFrequency *>(object);
        if (!row || row->freqStart() < 0)
            continue;
        const qint64 start = toKhz(row->freqStart());
        // Type 1 is a range; any other type is a single frequency, stored as a range whose ends
        // are equal.
        carrier.ranges.append({start, row->type() == 1 ? toKhz(row->freqEnd()) : start});
    }
    // Specific frequencies replace the band's limits, which count just when there are none.
    if (carrier.ranges.isEmpty())
        carrier.ranges.append({toKhz(band->freqStart()), toKhz(band->freqEnd())});

    m_carriers.append(carrier);
    return true;
}

// The ends may come in either order: 520 and 500 are stored as 500000 to 520000 kHz.
void PlanChecker::addForbidden(double startMhz, double endMhz)
{
    m_forbidden.append({toKhz(std::min(startMhz, endMhz)), toKhz(std::max(startMhz, endMhz))});
}

bool PlanChecker::hit(const Carrier &victim, qint64 product, int order) const
{
    return ktcalc::imProductHits(victim.khz - product, victim.width[order]);
}

// Takes each carrier in turn as the victim, so two carriers that are too close are reported twice,
// once for each. ids must not be null; lines may be, and then no text is built.
void PlanChecker::check(bool txIm, QSet<int> *ids, QStringList *lines) const
{
    const auto report = [&](const Carrier &c, const QString &why) {
        ids->insert(c.id);
        if (lines)
            lines->append(QStringLiteral("channel %1 at %2 kHz: %3").arg(c.id).arg(c.khz).arg(why));
    };
    const int n = m_carriers.size();
    for (int v = 0; v < n; ++v) {
        const Carrier &victim = m_carriers.at(v);
        bool inRange = false;
        for (const auto &range : victim.ranges) {
            if (victim.khz >= range.first && victim.khz <= range.second &&
                (victim.khz - range.first) % victim.step == 0)
                inRange = true;
        }
        if (!inRange)
            report(victim, QStringLiteral("off the band's ranges or grid"));
        for (const auto &range : m_forbidden) {
            if (victim.khz >= range.first && victim.khz <= range.second)
                report(victim, QStringLiteral("inside forbidden %1-%2").arg(range.first).arg(range.second));
        }
        for (int a = 0; a < n; ++a) {
            const Carrier &other = m_carriers.at(a);
            // Strictly less, so carriers exactly one spacing apart are fine: with spacings of 350
            // and 400, a distance of 390 conflicts and 400 does not.
            if (a != v && qAbs(other.khz - victim.khz) < std::max(victim.spacing, other.spacing))
                report(victim, QStringLiteral("closer than the channel spacing to channel %1").arg(other.id));
        }
        if (!txIm)
            continue;
        for (int a = 0; a < n; ++a) {
            const Carrier &ca = m_carriers.at(a);
            if (a == v || !ca.source)
                continue;
            for (int b = 0; b < n; ++b) {
                const Carrier &cb = m_carriers.at(b);
                if (b == v || b == a || !cb.source)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    const qint64 m = k + 2;
                    // Both orders of a pair are visited, as the product is not symmetric: with m =
                    // 2, carriers at 500000 and 500400 give 499600 one way and 500800 the other.
                    const qint64 product = m * ca.khz - (m - 1) * cb.khz;
                    if (hit(victim, product, k))
                        report(victim, QStringLiteral("%1 product %2 of channels %3 and %4")
                                           .arg(QLatin1String(kOrderNames[k]))
                                           .arg(product)
                                           .arg(ca.id)
                                           .arg(cb.id));
                }
                for (int c = 0; c < n; ++c) {
                    const Carrier &cc = m_carriers.at(c);
                    // The sum does not change when a and b are swapped, so b > a visits each pair
                    // once; c must differ from both, or the product would be one of the carriers
                    // themselves. 500000 + 500400 - 501000 gives 499400.
                    if (b <= a || c == v || c == a || c == b || !cc.source)
                        continue;
                    const qint64 product = ca.khz + cb.khz - cc.khz;
                    if (hit(victim, product, 4))
                        report(victim, QStringLiteral("%1 product %2 of channels %3, %4 and %5")
                                           .arg(QLatin1String(kOrderNames[4]))
                                           .arg(product)
                                           .arg(ca.id)
                                           .arg(cb.id)
                                           .arg(cc.id));
                }
            }
        }
    }
}

QSet<int> PlanChecker::conflicts(bool txIm) const
{
    QSet<int> ids;
    check(txIm, &ids, nullptr);
    return ids;
}

QStringList PlanChecker::explain(bool txIm) const
{
    // Filled because check needs a set, then dropped; the lines are the result, and one channel
    // can have several.
    QSet<int> ids;
    QStringList lines;
    check(txIm, &ids, &lines);
    return lines;
}
