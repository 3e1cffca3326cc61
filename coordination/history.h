#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Channel;
class ChannelList;
class Exclusion;
class HistoryItem;
class Inclusion;
class ScanData;
class Tag;
class TagList;
class TVChannelSetting;
class UserScan;

// One entry of the frequency-plan history: the conditions a coordination was
// calculated with (channels, tags, exclusions, inclusions, RF scan, TV
// channel setting) and the results of its runs. The history owns its own
// copies of everything it holds.
class History : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY historyChanged)
    Q_PROPERTY(QString historyName READ historyName WRITE setHistoryName NOTIFY historyChanged)
    Q_PROPERTY(int applyHistoryItem READ applyHistoryItem WRITE setApplyHistoryItem NOTIFY historyChanged)
    Q_PROPERTY(QObject *getChannelListToCal READ channelListObject CONSTANT)
    Q_PROPERTY(QVariant historyItems READ historyItemsVariant NOTIFY historyChanged)

public:
    explicit History(QObject *parent = nullptr);
    ~History() override;

    int id() const { return m_id; }
    void setId(int value);
    // Identity of the history within the running program, shared by its
    // copies (not written to files).
    quint64 uid() const { return m_uid; }
    QString historyName() const { return m_historyName; }
    void setHistoryName(const QString &value);
    // Position of the result chosen in this history, -1 for none; stored as given.
    int applyHistoryItem() const { return m_applyHistoryItem; }
    void setApplyHistoryItem(int value);

    // The channels the history was calculated for (owned by the history).
    ChannelList *getChannelListToCal() const { return m_channelList; }
    QObject *channelListObject() const;
    QList<Channel *> channels() const;
    // The history keeps copies of the channels; the and-filter flag of the
    // channel list is kept as given.
    void setListChannel(const QList<Channel *> &channels, bool andFilterTags = true);

    // The tags stored with the history (own copies, at most 99).
    TagList *tagList() const { return m_tagList; }
    QList<Tag *> tags() const;
    void setListTag(const QList<Tag *> &tags);
    // Adds to projectTags every tag of the history whose name it lacks, then
    // gives the history's channels the ids of projectTags.
    void mergeTagsInto(TagList *projectTags) const;

    QList<Exclusion *> exclusions() const { return m_exclusions; }
    void setListExclusion(const QList<Exclusion *> &exclusions);
    QList<Inclusion *> inclusions() const { return m_inclusions; }
    void setListInclusion(const QList<Inclusion *> &inclusions);

    // Null until a setting was given.
    TVChannelSetting *tvChannelSetting() const { return m_tvChannelSetting; }
    void setTVChannelSetting(const TVChannelSetting *setting);

    QList<UserScan *> userScans() const { return m_userScans; }
    QList<ScanData *> scanPoints() const { return m_scanPoints; }
    int userScanStart() const { return m_userScanStart; }
    int userScanEnd() const { return m_userScanEnd; }
    QString userScanTime() const { return m_userScanTime; }
    // Keeps copies of the scans (numbered from 1) and of the points, and the
    // data set's range (Hz) and time text.
    void setUserScan(const QList<UserScan *> &scans, const QList<ScanData *> &points, int start, int end,
                     const QString &time);

    QList<HistoryItem *> historyItems() const { return m_historyItems; }
    QVariant historyItemsVariant() const;
    int numberOfHistoryItems() const { return m_historyItems.size(); }
    // Null when index is out of range.
    HistoryItem *historyItemAt(int index) const;
    // Keeps a copy of item with the id one above the largest present (1 first).
    void addHistoryItem(const HistoryItem *item);
    // Results by 0 id, 1 numberChannel, 2 concernedChannel.
    void sortHistoryItems(int column, bool ascending);
    // Frequency items of result itemIndex by 0 risk, 1 frequency, 2 model
    // (band) name, 3 stability; nothing when itemIndex is out of range.
    void sortFrequencyItems(int column, bool ascending, int itemIndex);
    int indexOfHistoryItem(const HistoryItem *item) const;
    int indexOfHistoryItemId(int id) const;

    // Copies everything of other, its id included (no signal).
    void copyFrom(const History *other);
    History *clone() const;

    // One element of "history_list".
    QJsonObject convertToJsonObject() const;
    // The history name as the frequency-plan reader accepts it.
    static QString fileHistoryName(const QString &name);

signals:
    void historyChanged();

private:
    void clearConditions();

    int m_id = 0;
    quint64 m_uid = 0;
    QString m_historyName;
    int m_applyHistoryItem = -1;
    ChannelList *m_channelList = nullptr;
    TagList *m_tagList = nullptr;
    QList<Tag *> m_ownedTags;
    QList<Exclusion *> m_exclusions;
    QList<Inclusion *> m_inclusions;
    TVChannelSetting *m_tvChannelSetting = nullptr;
    QList<UserScan *> m_userScans;
    QList<ScanData *> m_scanPoints;
    int m_userScanStart = -1;
    int m_userScanEnd = -1;
    QString m_userScanTime;
    QList<HistoryItem *> m_historyItems;
};
