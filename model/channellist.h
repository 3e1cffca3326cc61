#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Channel;
class Device;
class TagList;

// Program-wide counter from which channel ids are allocated (0 at start).
extern int g_autoIncreaseChannelId;

// The ordered channels that a frequency coordination works on: the project's
// list on the Frequency Coordination tab, or the channels of one entry of the
// frequency-plan history. The channels are working copies tied to their units.
//
// At most MaxChannels are listed; further channels are refused and reported
// by the return value. The list never deletes a channel; it becomes the
// parent of the channels given to setChannelList and of the copies it makes.
class ChannelList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxChannels = 1000;

    // One channel's result in a frequency plan, as plain values.
    struct FrequencyEntry
    {
        int idChannel = 0;
        double frequency = -1.0;          // MHz, -1 when none
        const Channel *channel = nullptr; // the channel the entry was calculated for
    };

    explicit ChannelList(QObject *parent = nullptr);

    // Appends the channel and links it to its unit's changes; false (nothing
    // changed) for a null channel or a full list. The caller keeps ownership.
    bool addChannel(Channel *channel);
    // Replaces the list; the list becomes the parent of the channels it takes.
    // False when channels beyond the limit were refused (they are left alone).
    bool setChannelList(const QList<Channel *> &channels);
    // Replaces the list by copies of the entries' channels (owned by the list).
    // False when entries is empty.
    bool setChannelListFromFrequencyItems(const QList<FrequencyEntry> &entries);
    // Each channel whose unit id is among units takes that record as its
    // unit (the units read again in place of the old records) and follows it
    // from then on; the others are left as they are.
    void bindToUnits(const QList<Device *> &units);
    // Empties the list; nothing deleted, no signal.
    void clearChannelList();
    // Removes the channel at index when 0 <= index < count; nothing deleted.
    void removeChannelAt(int index);
    int getNumberOfChannel() const { return m_channels.size(); }
    QList<Channel *> channels() const { return m_channels; }

    // The next channel id: larger than the counter and than every listed id.
    int allocateChannelId();

    // The channels for the screens (a variant list of Channel objects): those
    // that pass the selected tags and have a start frequency; with
    // modelBandFilter, only the first channel of each model and band.
    QVariant getChannelList(const QList<QObject *> &tags, bool modelBandFilter) const;
    // The channels that pass the selected tags (all when none is selected).
    QList<Channel *> filterChannelsByTags(const QList<QObject *> &tags) const;
    bool getAndFilterTagsChannelList() const { return m_andFilterTags; }
    // true combines the selected tags with AND, false with OR; no signal.
    void setAndFilterTagsChannelList(bool value) { m_andFilterTags = value; }

    QList<Channel *> getChannelsOfMultiPoint(int mpCode) const;
    // Sets mp to 0 on every channel.
    void resetMultiPoint();

    // Bulk edits by id text ("4::7:"); emit infoChannelOfChanged once.
    void changeInclusionForSelectedItems(const QString &arrayChannelID, int newIDInclusion,
                                         const QString &newNameInclusion);
    void changePriorityForSelectedItems(const QString &arrayChannelID, int newValuePriority);
    void changeStabilityForSelectedItems(const QString &arrayChannelID, int newValueStability);

    // "3:5:9:" for the ids of all channels.
    QString getAllIDOfChanelInChannelList() const;
    // The ids from the smaller to the larger index, inclusive; empty when out of range.
    QString getListShiftChannelId(int firstIndex, int secondIndex) const;

    // {"channel_list": [...]}, one object per channel in list order.
    QJsonObject convertChannelListToJson() const;
    // Gives every channel tag the id of the tag of tagList with the same name.
    void updateTagIdsFromTagList(const TagList *tagList);
    // Sets each channel's frequency from the first entry with its id; true
    // when at least one channel was set.
    bool updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan(const QList<FrequencyEntry> &entries);

    // Splits an id text at ":" and keeps the decimal integers.
    static QList<int> parseIdList(const QString &text);

signals:
    void infoChannelOfChanged();

private:
    void linkToDevice(Channel *channel);
    Channel *findById(int id) const;
    QList<Channel *> collect(const QList<QObject *> &tags, bool needFreqStart, bool modelBandFilter) const;
    template <typename Apply>
    void changeSelected(const QString &arrayChannelID, Apply apply);

    QList<Channel *> m_channels;
    bool m_andFilterTags = true;
};
