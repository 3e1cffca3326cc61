/*
 * Holds a location with its guard band and TV channels, reports changes through one shared signal
 * and turns itself into a JSON object. The channels are QObject children of the setting: what
 * enters the list is parented to it, and what leaves goes through releaseChannel(). The copying
 * fills clone the incoming channels first, then clear the old list, parent the copies and emit
 * once; setFrequencyList() instead takes over the given objects themselves. Setters return early
 * on an equal value, so a binding that writes the same value back does not start a loop of
 * signals.
 */
#include "tvchannelsetting.h"

#include "coordinationjson.h"
#include "frequencytvchannel.h"
#include "trace.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

TVChannelSetting::TVChannelSetting(QObject *parent)
    : QObject(parent)
{}

TVChannelSetting::TVChannelSetting(int tvIDChannel, int countryIDTVChannel, const QString &name,
                                   const QString &comment, const QString &area, const QString &countryName,
                                   const QString &state, const QString &city, double guardBand,
                                   const QList<FrequencyTVChannel *> &channels, QObject *parent)
    : QObject(parent)
    , m_tvIDChannel(tvIDChannel)
    , m_countryIDTVChannel(countryIDTVChannel)
    , m_nameTVChannel(name)
    , m_commentTVChannel(comment)
    , m_areaNameTVChannel(area)
    , m_countryNameTVChannel(countryName)
    , m_stateNameTVChannel(state)
    , m_cityNameTVChannel(city)
    , m_guardBand(guardBand)
{
    // Null entries are skipped, so the new list can be shorter than the given one. The originals
    // keep their owner.
    for (const FrequencyTVChannel *channel : channels) {
        if (!channel)
            continue;
        FrequencyTVChannel *copy = channel->clone();
        copy->setParent(this);
        m_channels.append(copy);
    }
}

// The channels need no explicit delete: they are children of this object, and the QObject
// destructor deletes its children.
TVChannelSetting::~TVChannelSetting() = default;

void TVChannelSetting::setTvIDChannel(int value)
{
    if (m_tvIDChannel == value)
        return;
    m_tvIDChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setCountryIDTVChannel(int value)
{
    if (m_countryIDTVChannel == value)
        return;
    m_countryIDTVChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setNameTVChannel(const QString &value)
{
    if (m_nameTVChannel == value)
        return;
    m_nameTVChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setCommentTVChannel(const QString &value)
{
    if (m_commentTVChannel == value)
        return;
    m_commentTVChannel = value;
    emit tvChannelSettingChanged();
}

// When filling a setting through setters, the area has to come before the country, the city and
// the channels, because a new area wipes those three. The signal waits until the wiping is done,
// so a listener does not see the new area with the old country.
void TVChannelSetting::setAreaNameTVChannel(const QString &value)
{
    if (m_areaNameTVChannel == value)
        return;
    m_areaNameTVChannel = value;
    m_countryNameTVChannel.clear();
    m_cityNameTVChannel.clear();
    clearChannels();
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setCountryNameTVChannel(const QString &value)
{
    if (m_countryNameTVChannel == value)
        return;
    m_countryNameTVChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setStateNameTVChannel(const QString &value)
{
    if (m_stateNameTVChannel == value)
        return;
    m_stateNameTVChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setCityNameTVChannel(const QString &value)
{
    if (m_cityNameTVChannel == value)
        return;
    m_cityNameTVChannel = value;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setGuardBand(double value)
{
    // An exact comparison: unlike the text setter, this one also stores a change smaller than a
    // tenth. No range is enforced here; convertToJsonObject() bounds the value on writing.
    if (m_guardBand == value)
        return;
    m_guardBand = value;
    emit tvChannelSettingChanged();
}

QString TVChannelSetting::guardBandDoubleValue() const
{
    return QString::number(m_guardBand, 'f', 1);
}

void TVChannelSetting::setGuardBandDoubleValue(const QString &value)
{
    bool ok = false;
    double parsed = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        parsed = 0.0;
    // Compared in tenths: a plain double difference of exactly one tenth is
    // not always above 0.1 (0.2 -> 0.3 gives 0.09999999999999998).
    if (qRound64(parsed * 10.0) == qRound64(m_guardBand * 10.0))
        return;
    // The parsed value is kept unrounded. With 1.0 held, "1.26" gives 13 tenths against 10 and is
    // stored as 1.26, which reads back as "1.3"; entering "1.3" then gives 13 against 13 and
    // leaves 1.26 in place.
    m_guardBand = parsed;
    emit tvChannelSettingChanged();
}

QVariant TVChannelSetting::frequencyListTVChannelVariant() const
{
    // The elements are passed as QObject pointers, a list type that QML can use as a model. The
    // list is a snapshot, but the objects in it still belong to this setting.
    QList<QObject *> objects;
    objects.reserve(m_channels.size());
    for (FrequencyTVChannel *channel : m_channels)
        objects.append(channel);
    return QVariant::fromValue(objects);
}

void TVChannelSetting::setFrequencyList(const QList<FrequencyTVChannel *> &channels)
{
    QList<FrequencyTVChannel *> newList;
    for (FrequencyTVChannel *channel : channels) {
        // A channel given twice is kept once, at its first position; otherwise a later release
        // would handle the same object twice.
        if (channel && !newList.contains(channel))
            newList.append(channel);
    }
    // Pointers and their order are compared, not channel contents: the same channels in another
    // order count as a change.
    if (newList == m_channels)
        return;
    // Channels that are also in the new list must be passed over here, since a posted deletion
    // would still destroy them after they were taken back.
    for (FrequencyTVChannel *old : qAsConst(m_channels)) {
        if (!newList.contains(old))
            releaseChannel(old);
    }
    for (FrequencyTVChannel *channel : qAsConst(newList))
        channel->setParent(this);
    m_channels = newList;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::setFrequencyListCopy(const QList<FrequencyTVChannel *> &channels)
{
    QList<FrequencyTVChannel *> copies;
    for (const FrequencyTVChannel *channel : channels) {
        if (channel)
            copies.append(channel->clone());
    }
    // The copies have to exist before this call: the argument may be m_channels itself, passed by
    // reference, and would be empty afterwards.
    clearChannels();
    for (FrequencyTVChannel *copy : qAsConst(copies))
        copy->setParent(this);
    m_channels = copies;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::clone(const TVChannelSetting *other)
{
    if (!other || other == this)
        return;
    // The members are assigned directly because setAreaNameTVChannel() would clear the country and
    // city, and each setter would emit on a half-copied state.
    m_tvIDChannel = other->m_tvIDChannel;
    m_countryIDTVChannel = other->m_countryIDTVChannel;
    m_nameTVChannel = other->m_nameTVChannel;
    m_commentTVChannel = other->m_commentTVChannel;
    m_areaNameTVChannel = other->m_areaNameTVChannel;
    m_countryNameTVChannel = other->m_countryNameTVChannel;
    m_stateNameTVChannel = other->m_stateNameTVChannel;
    m_cityNameTVChannel = other->m_cityNameTVChannel;
    m_guardBand = other->m_guardBand;
    setFrequencyListCopy(other->m_channels); // emits
}

// The caller owns the result. Its channels are clones too, so editing the copy's list leaves this
// one alone.
TVChannelSetting *TVChannelSetting::createCopy() const
{
    return new TVChannelSetting(m_tvIDChannel, m_countryIDTVChannel, m_nameTVChannel, m_commentTVChannel,
                                m_areaNameTVChannel, m_countryNameTVChannel, m_stateNameTVChannel,
                                m_cityNameTVChannel, m_guardBand, m_channels);
}

void TVChannelSetting::cloneAndAutoCheckFrequencyList(const QList<FrequencyTVChannel *> &list)
{
    // The numbers are taken from the former list before it is cleared, whether or not those
    // channels were selected. If it holds 21 and 23 and the given list has 21, 22 and 23, the
    // copies of 21 and 23 end up selected and 22 does not.
    QSet<int> numbers;
    for (const FrequencyTVChannel *channel : qAsConst(m_channels))
        numbers.insert(channel->tvChNo());

    // The channels become this setting's: they carry its region, as the
    // channels of a setting read from a file do, not the template's.
    QList<FrequencyTVChannel *> copies;
    int position = 0;
    for (const FrequencyTVChannel *channel : list) {
        if (!channel)
            continue;
        FrequencyTVChannel *copy = channel->clone();
        copy->setCountryCode(m_countryNameTVChannel);
        // The position counts copies from 0 and passes over null entries, so the names have no
        // gaps: region "X" gives "X_0", "X_1" and so on.
        copy->setTvChannel(m_countryNameTVChannel + QLatin1Char('_') + QString::number(position++));
        copy->setSelect(false);
        if (numbers.contains(copy->tvChNo())) {
            SPL_TRACE << "run cloneAndAutoCheckFrequencyList tvChNo = " << copy->tvChNo();
            copy->setSelect(true);
        }
        copies.append(copy);
    }
    clearChannels();
    for (FrequencyTVChannel *copy : qAsConst(copies))
        copy->setParent(this);
    m_channels = copies;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::sortFrequencyList(int column, bool ascending)
{
    QList<FrequencyTVChannel *> sorted = m_channels;
    // Descending order swaps the arguments instead of negating the result, because std::sort
    // requires that equal elements compare false both ways. The sort is not stable, so channels
    // equal in the column may change places.
    std::sort(sorted.begin(), sorted.end(),
              [column, ascending](const FrequencyTVChannel *a, const FrequencyTVChannel *b) {
                  return ascending ? FrequencyTVChannel::lessThan(a, b, column)
                                   : FrequencyTVChannel::lessThan(b, a, column);
              });
    m_channels = sorted;
    emit tvChannelSettingChanged();
}

void TVChannelSetting::selectAllChannels(bool value)
{
    // This loop does not emit tvChannelSettingChanged(); the setting's own fields and list stay as
    // they are.
    for (FrequencyTVChannel *channel : qAsConst(m_channels))
        channel->setSelect(value);
}

bool TVChannelSetting::isAllChannelsSelected() const
{
    // std::all_of is true for an empty range, so an empty list needs its own answer.
    if (m_channels.isEmpty())
        return false;
    return std::all_of(m_channels.cbegin(), m_channels.cend(),
                       [](const FrequencyTVChannel *channel) { return channel->select(); });
}

// The IDs, guard band and channels play no part. A null other gives false, while two settings with
// all four names empty count as the same place.
bool TVChannelSetting::sameLocation(const TVChannelSetting *other) const
{
    return other && m_areaNameTVChannel == other->m_areaNameTVChannel &&
           m_countryNameTVChannel == other->m_countryNameTVChannel &&
           m_stateNameTVChannel == other->m_stateNameTVChannel &&
           m_cityNameTVChannel == other->m_cityNameTVChannel;
}

QJsonObject TVChannelSetting::convertToJsonObject() const
{
    QJsonArray channels;
    for (const FrequencyTVChannel *channel : m_channels)
        channels.append(channel->convertToJsonObject());

    // The reader takes guard bands of 0.0 to 10.0 MHz.
    double guardBand = std::isfinite(m_guardBand) ? m_guardBand : DefaultGuardBand;
    // NaN and infinity were replaced by the default beforehand, as bounding gives NaN no
    // meaningful value. So 12.5 is written as 10.0, -1.0 as 0.0 and NaN as 1.0, while the member
    // keeps what it had.
    guardBand = qBound(0.0, guardBand, 10.0);

    QJsonObject object;
    // The name and comment are passed through fitText() with 30 as the limit; the four location
    // texts go out unchanged. The two IDs are not written.
    object.insert(QStringLiteral("name"), CoordinationJson::fitText(m_nameTVChannel, 30));
    object.insert(QStringLiteral("comment"), CoordinationJson::fitText(m_commentTVChannel, 30));
    object.insert(QStringLiteral("area"), m_areaNameTVChannel);
    object.insert(QStringLiteral("region"), m_countryNameTVChannel);
    object.insert(QStringLiteral("state"), m_stateNameTVChannel);
    object.insert(QStringLiteral("city"), m_cityNameTVChannel);
    object.insert(QStringLiteral("guard_band"), guardBand);
    object.insert(QStringLiteral("tv_ch_list"), channels);
    return object;
}

// The caller must also take the pointer out of m_channels, because the object is gone once the
// event loop has run the deletion.
void TVChannelSetting::releaseChannel(FrequencyTVChannel *channel)
{
    // Screens may still hold the channel until the event loop runs; it leaves
    // this setting at once, so that deleting the setting meanwhile does not
    // delete it with a deletion still posted (each such deletion searches
    // the whole queue of posted events).
    channel->setParent(nullptr);
    channel->deleteLater();
}

// Emits nothing: callers still have fields or a new list to set and signal once when they are
// done.
void TVChannelSetting::clearChannels()
{
    for (FrequencyTVChannel *channel : qAsConst(m_channels))
        releaseChannel(channel);
    m_channels.clear();
}
