#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariant>

class History;

// The frequency plan: the ordered histories of coordination runs. The plan
// owns its histories.
class FrequencyPlan : public QObject
{
    Q_OBJECT

public:
    explicit FrequencyPlan(QObject *parent = nullptr);
    ~FrequencyPlan() override;

    QList<History *> histories() const { return m_histories; }
    QVariant historiesVariant() const;
    int count() const { return m_histories.size(); }
    // Null when index is out of range.
    History *historyAt(int index) const;
    int indexOfHistory(const History *history) const;
    int indexOfHistoryId(int id) const;

    // Appends a copy of history with the id one above the largest present (1
    // first) and returns the copy; null for a null history.
    History *addHistory(const History *history);
    // Removes and deletes history index; false when index is out of range.
    bool removeHistory(int index);
    // Deletes every history.
    void clear();

    // Gives every frequency item of every result a copy of the channel of its
    // history with the same id, with the item's frequency.
    void linkFrequencyItemsToChannels();

    // Whether a history other than the one at exceptIndex bears exactly name.
    bool containsName(const QString &name, int exceptIndex = -1) const;
    // "History#" + (histories + 1), "History#1" for 998 histories, raised by
    // one while a history bears the name.
    static QString nextHistoryName(int savedHistories, const FrequencyPlan *namesFrom);

    // The "frequency_plan" object.
    QJsonObject convertToJsonObject() const;

private:
    QList<History *> m_histories;
};
