#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariant>

class FrequencyItem;
class SpacingItem;

// One result of a coordination run of a history: the frequency items (one
// per channel) and the spacing list built from them. The result owns both.
class HistoryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY historyItemChanged)
    Q_PROPERTY(int txImCheck READ txImCheck WRITE setTxImCheck NOTIFY historyItemChanged)
    Q_PROPERTY(int numberChannel READ numberChannel WRITE setNumberChannel NOTIFY historyItemChanged)
    Q_PROPERTY(int concernedChannel READ concernedChannel WRITE setConcernedChannel NOTIFY historyItemChanged)
    Q_PROPERTY(int placedChannel READ placedChannel NOTIFY historyItemChanged)
    Q_PROPERTY(int unplacedChannel READ unplacedChannel NOTIFY historyItemChanged)

public:
    explicit HistoryItem(QObject *parent = nullptr);
    ~HistoryItem() override;

    int id() const { return m_id; }
    void setId(int value);
    // 1 when the run avoided transmitter-to-transmitter intermodulation.
    int txImCheck() const { return m_txImCheck; }
    void setTxImCheck(int value);
    // Channels that received a frequency.
    int numberChannel() const { return m_numberChannel; }
    void setNumberChannel(int value);
    // Channels flagged with a risk.
    int concernedChannel() const { return m_concernedChannel; }
    void setConcernedChannel(int value);

    // Items with a frequency, and items the run left without one.
    int placedChannel() const;
    int unplacedChannel() const;

    QList<FrequencyItem *> frequencyItems() const { return m_frequencyItems; }
    QVariant frequencyItemsVariant() const;
    QList<SpacingItem *> spacingItems() const { return m_spacingItems; }
    QVariant spacingItemsVariant() const;

    // Appends a copy of item with the id one above the largest present (1 first).
    void addFrequencyItem(const FrequencyItem *item);
    // Builds the spacing list from the items that have a frequency.
    void createSpacingList();
    // Reorders the frequency items in place (see FrequencyItem::lessThan).
    void sortFrequencyItems(int column, bool ascending);
    // The item whose id is given, or null.
    FrequencyItem *findFrequencyItemById(int id) const;

    // Copies the counters, the items (with their ids) and the spacing list.
    void copyFrom(const HistoryItem *other);
    HistoryItem *clone() const;

    // One element of "history_item_list".
    QJsonObject convertToJsonObject() const;

    // Result order: 0 id, 1 numberChannel, 2 concernedChannel; other columns id.
    static bool lessThan(const HistoryItem *a, const HistoryItem *b, int column);

signals:
    void historyItemChanged();

private:
    void clearItems();

    int m_id = 0;
    int m_txImCheck = 0;
    int m_numberChannel = 0;
    int m_concernedChannel = 0;
    QList<FrequencyItem *> m_frequencyItems;
    QList<SpacingItem *> m_spacingItems;
};
